#pragma once
// Words of the system that many screens and rules of every program share.

#include <QString>

namespace shared {

// The "yes" of switches and settings (CONFTELA, EMPRESA, Conf.ini).
inline const QString kSim = QStringLiteral("SIM");
// The caption of the programs' warning boxes.
inline const QString kAviso = QStringLiteral("::: Aviso :::");

}  // namespace shared
