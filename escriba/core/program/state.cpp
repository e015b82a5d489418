#include "escriba/core/program/state.h"

namespace escriba {

QString suitePath;
QString sintegraPath;
QString companyName;
std::optional<QString> numeroOrdemEcf;

void resetState()
{
    suitePath.clear();
    sintegraPath.clear();
    companyName.clear();
    numeroOrdemEcf.reset();
}

}  // namespace escriba
