#pragma once
// Process-wide values of the Escriba program, set by its start and read by
// the forms and the generator. Only the GUI thread touches these. Texts
// start empty; resetState() puts them back so.

#include <QString>

#include <optional>

namespace escriba {

// The suite database's connection: the first command-line parameter, else
// Conf.ini [DADOS] Caminho_Dados.
extern QString suitePath;
// The SINTEGRA database's path: the local part of a loopback connection at
// start, then the SINTEGRA connection's name once the main window shows.
extern QString sintegraPath;
// EMPRESA.NOME, shown after the main window's caption.
extern QString companyName;
// The fiscal printer's order number that the PDV text import gives its new
// reductions: Conf.ini [PDV] N_ECF when the import first shows, then as
// the imports change it, for as long as the program runs.
extern std::optional<QString> numeroOrdemEcf;

// Empties every process-wide value (tests, and nothing else, call it).
void resetState();

}  // namespace escriba
