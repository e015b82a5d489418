#include "tests/escriba/support/terminals.h"

#include "tests/support/fb_databases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

QString templateOf(TerminalKind kind)
{
    static const QString pdv = templateDatabase(QStringLiteral("pdv"), suitedbScripts(QStringLiteral("pdvdb")));
    static const QString fiscal =
        templateDatabase(QStringLiteral("fiscal"), suitedbScripts(QStringLiteral("pdvdb/fiscal")));
    return kind == TerminalKind::Pdv ? pdv : fiscal;
}

}  // namespace

fb::Database makeTerminalDatabase(TerminalKind kind, const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    if (!QFile::copy(templateOf(kind), path)) throw std::runtime_error("cannot make " + path.toStdString());
    return fb::Database::attach(embeddedParams(path));
}
