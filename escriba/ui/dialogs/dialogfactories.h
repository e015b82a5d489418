#pragma once
// The tool forms the main window opens, each behind a replaceable function
// that creates the form over the main window, shows it modally and frees
// it. The program installs each form's function as the form comes to be; a
// test installs recorders. An empty function opens nothing.

#include <functional>

namespace escriba {

class TPrinc;

struct DialogFactories {
    std::function<void(TPrinc &)> FrSintegr;          // the SINTEGRA file generator
    std::function<void(TPrinc &)> FrManuRes;          // reduction maintenance
    std::function<void(TPrinc &)> FrConsPDV;          // PDV terminal import
    std::function<void(TPrinc &)> FRZerarImportacao;  // period deletion
    std::function<void(TPrinc &)> FrProcessTXT;       // PDV text import
};

// The factories of the run.
DialogFactories &dialogFactories();

}  // namespace escriba
