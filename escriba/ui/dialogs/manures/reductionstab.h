#pragma once
// The maintenance form's first tab: the terminals, the reductions of the
// selected one, the edit panel of the current reduction with its two sums,
// and the terminal panel. Idle (grid enabled, panel disabled) → editing
// ("Incluir", "Alterar") → idle after a save without difference or
// "Cancelar".

#include "escriba/core/maintenance/reductions.h"
#include "escriba/core/maintenance/terminals.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace escriba {

class TDtm04;
class TerminalPanel;

class ReductionsTab : public QWidget {
public:
    ReductionsTab(TDtm04 &dm, QWidget *parent);

    // The form's show: the terminals, the reductions of the first one, the
    // sums of the first reduction, the focus on the day.
    void showFirstTerminal();

    void BTBuscaClick();  // also a click or a key in the terminal grid
    void Button1Click();  // "Calcular"
    void BTIncluirClick();
    void BTAlterarClick();
    void BTOkClick();
    void BTCancelaClick();
    void DbdeletarClick();
    void BTAdicClick();
    void BTALTClick();

    // The reduction the grid's cursor is on; none in an empty list.
    std::optional<Reduction> currentReduction() const;

    QTableWidget *DBGrid2;  // the terminals
    QLineEdit *MaskEdit1;   // "Informe o Dia:"
    QPushButton *BTBusca;
    QTableWidget *DBGrid4;  // the reductions
    QFrame *Panel4;         // the edit panel
    // The edit panel's fields, one per column.
    QLineEdit *Data_Mov;
    QLineEdit *SeqIni;
    QLineEdit *SeqFin;
    QLineEdit *Nreducoes;
    QLineEdit *VlVendaB;
    QLineEdit *VlTotGeral;
    QLineEdit *CRO_MOV;
    QLineEdit *COD_TERMINAL;
    std::array<QLineEdit *, kReductionSlots> T;
    std::array<QLineEdit *, kReductionSlots> V;
    QLabel *Label7;  // the slots' sum
    QLabel *Label8;  // the sum less the gross sales
    QPushButton *Button1;
    QPushButton *BTIncluir;
    QPushButton *BTAlterar;
    QPushButton *Dbdeletar;
    QPushButton *BTSair;
    QPushButton *BTOk;
    QPushButton *BTCancela;
    QPushButton *BTAdic;
    QPushButton *BTALT;
    TerminalPanel *GroupBox1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildGrids();
    void buildPanel();
    void buildButtons();
    void loadTerminals();
    std::optional<TerminalF> selectedTerminal() const;
    void list(const std::optional<ReductionFilter> &filter);
    void showCurrent();
    void showInPanel(const Reduction &reduction);
    // The gross sales and the slots' amounts typed in the panel.
    Reduction amountsInPanel() const;
    // The whole row typed in the panel; a day or number that is none throws.
    Reduction fromPanel() const;
    void showSums(const Reduction &reduction);
    // The edit of the row `original` names (none: a new row), whose
    // company and serial are those of `edited`.
    void startEditing(std::optional<ReductionKey> original, const ReductionKey &edited);
    void startAdding();
    void backToIdle();

    TDtm04 &dm_;
    std::vector<TerminalF> terminals_;
    std::vector<Reduction> reductions_;
    std::optional<ReductionFilter> listed_;
    bool editing_ = false;
    // The row being edited: its key before the change, and its company and
    // serial, which the panel does not show.
    std::optional<ReductionKey> original_;
    ReductionKey edited_;
};

}  // namespace escriba
