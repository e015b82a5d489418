#include "escriba/core/datamodule/terminaladdress.h"

#include <algorithm>

namespace escriba {

QString addressFileName(const QString &endereco)
{
    const qsizetype separator = std::max(endereco.lastIndexOf(u'/'), endereco.lastIndexOf(u'\\'));
    return endereco.mid(separator + 1);
}

bool namesDatabaseFile(const QString &endereco)
{
    const QString file = addressFileName(endereco.trimmed());
    return file.endsWith(QLatin1String(".FDB"), Qt::CaseInsensitive) ||
           file.endsWith(QLatin1String(".GDB"), Qt::CaseInsensitive);
}

}  // namespace escriba
