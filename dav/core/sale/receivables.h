#pragma once
// The rules of the instalment tab "Contas à receber" and what the cheque tab
// shares with it: the instalments proposed for the term part, the due-date
// checks, the value column's sum and difference, and the checks of "Fechar".
// The grids are TextGrids whose row 0 holds the titles; the window shows
// what these rules answer.

#include "dav/core/sale/textgrid.h"
#include "platform/text/currency.h"

#include <QDate>
#include <QString>

#include <optional>

namespace dav {

// Columns of StringGridContaRec ("DIAS", "DATA", "VALOR"); the cheque grid
// keeps its date and value in the same columns.
constexpr int kColDias = 0;
constexpr int kColData = 1;
constexpr int kColValor = 2;

// What generating the rows of a grid leaves for the window.
struct Geracao {
    // An information box to show; empty when none.
    QString mensagem;
    // Row 1 was written: its cells go to the tab's entry fields.
    bool primeiraLinha = false;
    // "Total das Parcelas", once every row was written.
    std::optional<QString> totalParcelas;
};

// The quantity of a generation: "1" (blanks around allowed) asks for the
// single whole-amount row.
bool umaParcela(const QString &quantidade);
// A whole number from 1 to shared::kMaxParts that splits `total` into parts
// of at least a cent (shared::splitsInto), else nullopt: refused with
// kQuantidadeInvalida.
std::optional<int> quantidadeDeParcelas(const QString &quantidade, text::Currency total);
// "Quantidade inválida, VERIFIQUE!"
extern const QString kQuantidadeInvalida;

// GeraParcelas' inputs.
struct PedidoParcelas {
    QString quantidade;    // EditContRecQuantPag
    QString diaPadrao;     // EDDiaPadrao: a day of the month for every due date, or blank
    int diasPrazo = 0;     // vDiasPrazo: days between instalments (0 counts as 30)
    text::Currency total;  // vSomaPrazo
    QDate hoje;
};

// GeraParcelas: "1" gives one instalment of the whole term part due in 30
// days ("DIAS" reads diasPrazo); N gives N instalments diasPrazo days apart,
// split by shared::equalSplit. A default day moves each due date to that
// day of its month; a date that does not exist stops the generation there,
// with its message, leaving the rows already written. A day that is no
// whole number, and a quantity refused by quantidadeDeParcelas, change
// nothing.
Geracao GeraParcelas(TextGrid &grid, const PedidoParcelas &pedido);

// EDDIA: the due date `dias` days after `hoje`. A text that is no whole
// number throws text::ConversionError.
QDate vencimentoEmDias(const QString &dias, const QDate &hoje);

// A due date text is a date.
bool Validar_Data(const QString &data);
// ... and not before `hoje`.
bool Validar_DataNaoPassada(const QString &data, const QDate &hoje);
// False when `data` stands in the "DATA" column of more than one row.
bool Validar_DataVenc_repetida(const TextGrid &grid, const QString &data);

// The value column from row 1 on, each cell read as an amount (thousands
// dots dropped, an empty cell 0). A cell that is no amount throws
// text::ConversionError.
text::Currency somaValores(const TextGrid &grid);

// The totals of a tab after a value was entered.
struct TotaisDaAba {
    QString totalParcelas;  // "Total das Parcelas", "####0.00"
    QString diferenca;      // the tab's total less that sum, "####0.00"
    bool diferente() const;  // drawn red: not "0,00"
};
// The typed value (a "." taken as the decimal comma) into the value cell of
// `row`, shown "####0.00", and the tab's totals against `total`. A value
// that is no amount throws text::ConversionError and changes nothing.
TotaisDaAba gravarValor(TextGrid &grid, int row, const QString &valor, text::Currency total);

// A refusal of "Fechar": the box and its text.
struct Recusa {
    enum class Caixa {
        Aviso,            // a warning dialog
        AvisoComTitulo,   // a warning box titled "::: Aviso :::"
    };
    Caixa caixa;
    QString texto;
    bool operator==(const Recusa &) const = default;
};

// The instalment rows as "Fechar" checks them: each due date once, today or
// later, then the two totals shown alike.
std::optional<Recusa> conferirParcelas(const TextGrid &grid, const QDate &hoje, const QString &totalAPrazo,
                                       const QString &totalParcelas);

}  // namespace dav
