#include "tests/escriba/support/terminals.h"

#include "tests/support/fb_databases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

fb::Database makeTerminalDatabase(TerminalKind kind, const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    const QString from = kind == TerminalKind::Pdv ? pdvTemplatePath() : fiscalTemplatePath();
    if (!QFile::copy(from, path)) throw std::runtime_error("cannot make " + path.toStdString());
    return fb::Database::attach(embeddedParams(path));
}
