#pragma once
// Escriba's main window TPrinc: the commands that open the generator and
// the tools, start the validator and the synchronisation program, open the
// output folder and patch the SINTEGRA database. Commands that are hidden
// are built and wired like the others, and nothing shows them.

#include "escriba/ui/mainwindow/salesreportpanel.h"
#include "platform/print/textpage.h"

#include <QMainWindow>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QShowEvent;
class QToolButton;

namespace escriba {

class TDtm04;

class TPrinc : public QMainWindow {
    Q_OBJECT
public:
    // The caption before the show adds the company's name.
    static const QString kCaption;

    explicit TPrinc(TDtm04 &dm, QWidget *parent = nullptr);

    TDtm04 &dm() { return dm_; }

    // The show: the caption + "  -  " + the company's name, the first
    // settings of a company without a SINTEGRA path, and both databases'
    // names in the status bar. Throws what reading the company throws.
    void FormShow();

    // --- Commands (tools.cpp) ----------------------------------------------------
    void BitBtn1Click();             // "Gerar Sintegra": the generator
    void BitBtn5Click();             // "Abrir pasta Sintegra"
    void ValidadorClick();           // "[ Validador do Estado ]", "Abrir Validador"
    void BitBtn3Click();             // "Sincronizar"
    void BitBtn2Click();             // "Resumo Detalhado": reduction maintenance
    void ImportarDadosECFClick();    // the PDV terminal import
    void RestruturarClick();         // "Restruturar ": the SINTEGRA patches
    void ModuloClick();              // "Módulo": the suite's one change
    void ZerarImportacaoClick();     // "Zerar Importação no Período"
    void RelatorioVendasClick();     // "Relatório de Vendas": the report panel
    void ProcessarTXTClick();        // the PDV text import

    // --- Controls -------------------------------------------------------------------
    QPushButton *BitBtn1;   // "Gerar Sintegra"
    QPushButton *BitBtn5;   // "Abrir pasta Sintegra"
    QPushButton *BitBtn6;   // "Abrir Validador"
    QToolButton *SpeedButton12;  // "Sair"
    QPushButton *BitBtn3;   // "Sincronizar" (hidden)
    QPushButton *BitBtn2;   // "Resumo Detalhado" (hidden)
    QPushButton *BitBtn4;   // "1º Importação de Dados" (hidden, disabled)
    // The report panel, beyond the right edge of the client area.
    SalesReportPanel *Panel1;
    // The page report the sales summaries print on.
    print::TextPage RDprint1;
    // The status bar's panels: the suite and the SINTEGRA databases.
    QLabel *StatusPanel0;
    QLabel *StatusPanel1;

    // The main menu, in its order.
    QMenu *MenuRestruturar;           // "Restruturar" (hidden)
    QAction *MenuPDV;                 //   "PDV" (hidden)
    QAction *MenuModulo;              //   "Módulo" (hidden)
    QAction *MenuImportarDadosECF;    // "Importar Dados ECF" (hidden)
    QMenu *MenuManutencao;            // "[ Manutenção ]"
    QAction *MenuRestruturarSintegra; //   "Restruturar "
    QAction *MenuZerarImportacao;     //   "Zerar Importação no Período"
    QMenu *MenuRelatorio;             // "Relatório " (hidden)
    QAction *MenuRelatorioVendas;     //   "Relatório de Vendas"
    QAction *MenuValidador;           // "[ Validador do Estado ]"
    QAction *MenuProcessarTXT;        // "[    Processar Arquivo TXT    ]" (hidden)
    QAction *MenuSair;                // "[ Sair ]"

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildButtons();
    void buildMenu();
    void buildStatusBar();

    TDtm04 &dm_;
    bool shown_ = false;
};

}  // namespace escriba
