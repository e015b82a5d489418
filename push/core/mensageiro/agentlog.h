#pragma once
// The panel's log, Logs/agente.log in the install folder, in the ANSI code
// page (WIN1252) with CR LF line ends. It holds the manual push's entries
// (TDM::geralog: a text and an empty line) and the error entries of the
// panel's exceptions. Both writers go through the one appender of the
// programs, so the window's thread and the push's worker never interleave,
// and both create the Logs folder when it is missing.

#include <QString>
#include <QStringList>

#include <optional>

namespace mensageiro {

QString agenteLogPath();

// The error entry: "ERRO: " + message + " Dia: " + dd/mm/yyyy + " Hora: " +
// hh:mm:ss + " MENSAGEIRO ", with no empty line after it. A line that cannot
// be written is dropped: reporting an error never raises.
void registrarErro(const QString &mensagem);

// The file's lines, as the viewers show them; nullopt when it cannot be
// opened.
std::optional<QStringList> lerAgenteLog();

}  // namespace mensageiro
