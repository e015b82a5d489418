#pragma once
// TFrConsPDV, "Consolidação de Venda PDV...": the period, the terminals of
// TERMINALF, and "Copia Dados PDV >>", which copies the period from every
// terminal's folder into the SINTEGRA database and rebuilds its daily
// reductions (escriba/core/pdvimport/terminalimport.h), or "Atualizar
// Redução", which only rebuilds them. Opened from the main window's hidden
// menu item "Importar Dados ECF", shown modally and freed; it connects the
// SINTEGRA database when created and disconnects it when it closes.
//
// During an import only "Cancelar" is enabled: it asks for the stop of the
// coupon copy, confirmed after the coupon under way; "Sim" stops this
// terminal's coupons and the request stays for the next terminal, "Não"
// withdraws it.

#include "escriba/core/pdvimport/terminalimport.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace escriba {

class TDtm04;
class TPrinc;

class TFrConsPDV : public QDialog, private PdvImportView {
    Q_OBJECT
public:
    // Connects DB_SINT and lists TERMINALF; throws what that throws.
    explicit TFrConsPDV(TDtm04 &dm, QWidget *parent = nullptr);
    ~TFrConsPDV() override;

    // The main window's "Importar Dados ECF": a new form over it, shown modally.
    static void openModal(TPrinc &principal);

    void BitBtn4Click();             // "Copia Dados PDV >>"
    void BTAtualizarReducaoClick();  // "Atualizar Redução"
    void Button1Click();             // "Cancelar"

    QLineEdit *MaskEdit1;  // "Data Inicial:"
    QLineEdit *MaskEdit2;  // "Data Final:"
    QPushButton *BitBtn4;
    QPushButton *BTAtualizarReducao;
    QPushButton *BitBtn2;  // "Processa Venda": no action
    QPushButton *BitBtn1;  // "Soma Vendas": no action
    QPushButton *Button1;  // "Cancelar"
    QPushButton *BitBtn3;  // "Sair"
    QTableWidget *DBGrid1;  // TERMINALF (QrTerminalF)
    QLabel *Label8;   // the terminal's name
    QLabel *Label14;  // the progress text
    QLabel *Label13;  // "Aguarde...", red
    QProgressBar *ProgressBar1;

protected:
    // Escape closes as "Sair" does: not during a run, and disconnecting.
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    // QrTerminalF: "select * from TERMINALF" into the grid.
    void openTerminals();
    std::optional<PdvPeriod> period();
    // During a run only "Cancelar" works; after it, everything but it.
    void setRunning(bool running);

    // PdvImportView.
    void progress(const QString &text) override;
    void information(const QString &text) override;
    void progressStart(int steps) override;
    void progressStep() override;
    void pump() override;
    void terminalName(const QString &text) override;
    void terminalsChanged() override;
    bool stopCopy() override;

    TDtm04 &dm_;
    bool running_ = false;
    bool cancelRequested_ = false;
};

}  // namespace escriba
