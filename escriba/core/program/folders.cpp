#include "escriba/core/program/folders.h"

#include "platform/paths/paths.h"

#include <QDir>

#include <stdexcept>

namespace escriba {

QString dataFolder() { return paths::besideProgram(QStringLiteral("Dados")); }

QString outputFolder() { return paths::besideProgram(QStringLiteral("Sintegra")); }

void makeFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error(QStringLiteral("Não foi possível criar a pasta %1").arg(folder).toStdString());
}

}  // namespace escriba
