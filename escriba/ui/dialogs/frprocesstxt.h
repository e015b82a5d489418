#pragma once
// TFrProcessTXT: the PDV text import (escriba/core/pdvimport/textimport.h).
// The folder of the exports, its files not yet processed or processed, and
// "Processar TXT", which imports the selected file and every one after it
// into the SINTEGRA database, renames each to ".TX_", says "Concluído" and
// closes. Opened from the main window's hidden menu item, shown modally
// and freed. Without the SINTEGRA database it says why and the program
// ends.

#include "escriba/core/pdvimport/textimport.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace escriba {

class TDtm04;
class TPrinc;

class TFrProcessTXT : public QDialog {
    Q_OBJECT
public:
    explicit TFrProcessTXT(TDtm04 &dm, QWidget *parent = nullptr);
    ~TFrProcessTXT() override;

    // The main window's "[    Processar Arquivo TXT    ]".
    static void openModal(TPrinc &principal);

    void FormShow();
    void ArqProcessarClick();   // "Arq. Processar"
    void ArqProcessadoClick();  // "Arq. já Processado"
    void Button1Click();        // "Processar TXT"
    void EstoqueClick();        // the hidden stock import

    QLineEdit *Edit2;  // the folder
    QLineEdit *Edit1;  // the current file's path
    QListWidget *FileListBox1;
    QPushButton *BtnArqProcessar;
    QPushButton *BtnArqProcessado;
    QPushButton *Button1;
    QPushButton *BtnEstoque;  // hidden
    QLabel *Label14;          // progress
    QGroupBox *GroupBox1;     // the imported registers, disabled

protected:
    void showEvent(QShowEvent *event) override;

private:
    void listFiles(bool processed);
    // The file loop of both imports: from the selected file to the last.
    void processFiles(const std::function<void(const QString &)> &importFile);
    // The start failed: its message, then the program ends.
    void endProgram(const QString &text);
    ImportView importView();

    TextImport import_;
    PdvSettings settings_;
    QString folder_;  // the folder the list shows
    bool shown_ = false;
};

}  // namespace escriba
