#pragma once
// Escriba's error log: Logs/escriba.log beside the program, one error line
// per uncaught error.

#include <QString>

namespace escriba {

// Appends "ERRO: " + message + " Dia: " + date + " Hora: " + time +
// " SINTEGRA" to the log, making the Logs folder when it is missing; a
// failure to write is ignored.
void logError(const QString &message);

}  // namespace escriba
