#pragma once
// Words of the system that many screens and rules share.

#include <QString>

namespace dav {

// The "yes" of switches and settings (CONFTELA, EMPRESA, Conf.ini).
inline const QString kSim = QStringLiteral("SIM");
// The caption of the program's warning boxes.
inline const QString kAviso = QStringLiteral("::: Aviso :::");

}  // namespace dav
