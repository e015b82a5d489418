#include "acerto/core/program/errors.h"

#include "acerto/core/datamodule/datamodule.h"
#include "platform/clock/clock.h"
#include "platform/paths/paths.h"
#include "platform/text/datetimeformat.h"
#include "shared/core/errorlog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace acerto {

QString nomeDaClasse(const std::exception &e)
{
    const char *mangled = typeid(e).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                               &std::free);
    return QString::fromUtf8(status == 0 && demangled ? demangled.get() : mangled);
}

QStringList linhasDoLog(const QString &mensagem, const QString &classe)
{
    const QDateTime now = wallclock::now();
    return {mensagem + QLatin1Char(' ') + classe, QStringLiteral("Data: ") + text::DateToStr(now.date()) +
                                                     QStringLiteral(" Hora: ") + text::TimeToStr(now.time()) +
                                                     QStringLiteral(" ACERTO")};
}

void registrarFalhaNaoTratada(const std::exception &e)
{
    registrarFalhaNaoTratada(QString::fromUtf8(e.what()), nomeDaClasse(e));
}

void registrarFalhaNaoTratada(const QString &mensagem, const QString &classe)
{
    if (DM) DM->GravarErros(mensagem);
    // A log that cannot be written loses the lines; the program goes on.
    shared::appendToLog({.path = paths::besideProgram(QStringLiteral("arquivo.log"))}, linhasDoLog(mensagem, classe));
}

void handleEscapedFailure(const std::exception *failure)
{
    if (failure)
        registrarFalhaNaoTratada(*failure);
    else
        registrarFalhaNaoTratada(QStringLiteral("Erro desconhecido"), QStringLiteral("unknown"));
}

}  // namespace acerto
