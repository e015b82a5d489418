#include "dav/ui/startup/application.h"

#include "dav/core/program/errors.h"

namespace dav {

DavApplication::DavApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool DavApplication::notify(QObject *receiver, QEvent *event)
{
    return handingFailuresOver([&] { return QApplication::notify(receiver, event); });
}

bool DavApplication::handingFailuresOver(const std::function<bool()> &deliver)
{
    try {
        return deliver();
    } catch (const std::exception &e) {
        TratarErro(e);
    } catch (...) {
        TratarErro(QStringLiteral("Erro desconhecido"));
    }
    return false;
}

}  // namespace dav
