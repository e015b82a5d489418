#pragma once
// The Sentinela daemon's run: with "/install" or "--install" it registers
// itself with the system and with "/uninstall" or "--uninstall" removes
// itself; without a switch it runs the service in the foreground, as
// systemd starts it, until SIGTERM or SIGINT (SIGUSR1 pauses it, SIGUSR2
// lets it go on), its log's lines also on a terminal it runs in. Needs a
// QCoreApplication; answers the exit code.

#include <QStringList>

namespace push {

inline constexpr const char *kUnidade = "srvgolm.service";

int runSentinela(const QStringList &arguments);

}  // namespace push
