#pragma once
// What the main window's show reads and writes: the company's name for the
// caption, the first settings of a company without a SINTEGRA path, and the
// two databases' names for the status bar.

#include <QString>

namespace escriba {

class TDtm04;

struct MainFormData {
    QString companyName;   // EMPRESA.NOME
    QString suiteName;     // status bar, panel 1
    QString sintegraName;  // status bar, panel 2
};

// The show's steps: EMPRESA read, its NOME kept in companyName; when its
// CAMINHO_SINTEGRA is empty, CAMINHO_SINTEGRA set to the SINTEGRA
// connection's name (every row) and the invoice items' empty VFCPST set to
// 0, each committed; the SINTEGRA connection's name kept in sintegraPath.
// Throws what the suite database throws.
MainFormData prepareMainForm(TDtm04 &dm);

}  // namespace escriba
