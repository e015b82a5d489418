#include "push/core/mensageiro/agentlog.h"

#include "platform/paths/paths.h"
#include "push/core/mensageiro/datamodule.h"
#include "platform/text/codepage.h"
#include "shared/core/errorlog.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace mensageiro {

namespace {

shared::LogFile agenteLog()
{
    return {.path = agenteLogPath(),
            .encoding = shared::LogFile::Encoding::Win1252,
            .lineEnd = shared::LogFile::LineEnd::CrLf,
            .createsFolder = true};
}

}  // namespace

QString agenteLogPath()
{
    return QDir(paths::logsDir()).filePath(QStringLiteral("agente.log"));
}

void registrarErro(const QString &mensagem)
{
    shared::appendToLog(agenteLog(), {shared::errorLine(mensagem, QStringLiteral(" MENSAGEIRO "))});
}

void TDM::geralog(const QString &texto) const
{
    if (!shared::appendToLog(agenteLog(), {texto, QString()}))
        throw std::runtime_error(("Não foi possível gravar o arquivo " + agenteLogPath()).toStdString());
}

std::optional<QStringList> lerAgenteLog()
{
    QFile file(agenteLogPath());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QString content = text::fromWin1252(file.readAll());
    content.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (content.isEmpty()) return QStringList();
    // A line end closes its line; only text after the last one is a line more.
    if (content.endsWith(QLatin1Char('\n'))) content.chop(1);
    return content.split(QLatin1Char('\n'));
}

}  // namespace mensageiro
