#pragma once
// The program's handler of the failures that nothing else caught: an ERROS
// row and two lines in arquivo.log beside the program, nothing shown, and
// the program goes on. Nothing here raises.

#include <QString>
#include <QStringList>

#include <exception>

namespace acerto {

// The C++ type of the failure ("fb::Error", "std::runtime_error").
QString nomeDaClasse(const std::exception &e);

// The two lines the log gets: the message, a blank and the class; then
// "Data: " + date + " Hora: " + time + " ACERTO".
QStringList linhasDoLog(const QString &mensagem, const QString &classe);

void registrarFalhaNaoTratada(const std::exception &e);
// A failure that is no std::exception.
void registrarFalhaNaoTratada(const QString &mensagem, const QString &classe);
// The application's handler of what escaped an event handler (null: a
// thrown thing that is no std::exception).
void handleEscapedFailure(const std::exception *failure);

}  // namespace acerto
