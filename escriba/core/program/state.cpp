#include "escriba/core/program/state.h"

namespace escriba {

QString suitePath;
QString sintegraPath;
QString companyName;

void resetState()
{
    suitePath.clear();
    sintegraPath.clear();
    companyName.clear();
}

}  // namespace escriba
