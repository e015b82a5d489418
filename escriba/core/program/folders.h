#pragma once
// Escriba's folders beside the program: the data folder of its scratch
// table and the output folder of the SINTEGRA files, both looked up without
// regard to case.

#include <QString>

namespace escriba {

// $GOLM_ROOT/Dados.
QString dataFolder();
// $GOLM_ROOT/Sintegra.
QString outputFolder();

// Creates the folder with its missing parents; std::runtime_error naming it
// when that fails.
void makeFolder(const QString &folder);

}  // namespace escriba
