#include "acerto/ui/startup/application.h"

#include "acerto/core/program/errors.h"

namespace acerto {

AcertoApplication::AcertoApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool AcertoApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        registrarFalhaNaoTratada(e);
    } catch (...) {
        registrarFalhaNaoTratada(QStringLiteral("Erro desconhecido"), QStringLiteral("unknown"));
    }
    return false;
}

}  // namespace acerto
