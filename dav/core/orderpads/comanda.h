#pragma once
// The order pad of an açaí and ice-cream counter (TFrComanda): the boxes the
// seller ticks and the product code each stands for, the code list built
// from them (MONTARCODIGOS) and the sale's items written from the list
// (AlimentarItens_Venda), one per code, at quantity 1 and the list price.

#include "dav/core/sale/textgrid.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace dav {

class TDM_NEW;

// One box of the pad: its control, its caption and the product code it
// stands for.
struct ComandaBox {
    QString name;
    QString caption;
    QString code;
};
// A panel of boxes under its caption.
struct ComandaGroup {
    QString caption;
    std::vector<ComandaBox> boxes;
};

// "AÇAI": the cup sizes, at most one chosen.
const ComandaGroup &comandaSizes();
// The groups of boxes in the order their codes are listed: "COMPLEMENTO
// GRÁTIS", "ADICIONAIS", "TAÇAS ESPECIAIS", "MILK SHAKE" (each with its
// flavour list) and "COBERTURA".
const std::vector<ComandaGroup> &comandaGroups();
// The items of each milk shake's flavour list, an empty one first.
const QStringList &comandaSabores();

// A ticked box's code and, for a milk shake, the text of its flavour list.
struct TickedBox {
    QString code;
    QString sabor;
};
// MONTARCODIGOS: the code list StringGrid_Codigo (column 0 the code,
// column 1 a milk shake's flavour): row 0 the cup size's code (empty
// without one), then one row per ticked box in table order, then one empty
// row.
void MONTARCODIGOS(TextGrid &lista, const QString &tamanho, const std::vector<TickedBox> &ticked);

// The special cups' size: "Taca300", "Taca500" or none.
enum class TamanhoTaca { Nenhum, Ml300, Ml500 };

// AlimentarItens_Venda's rows: for each code of the list, in order, grid
// row r gets the code, its description (a milk shake's with its flavour in
// capitals, a special cup's with its size, empty without one), quantity "1"
// and PVENDA as unit price and total ("#,##0.00"); a code without a product
// has an empty description and 0,00. The grid has r + 1 rows after row r;
// vCodigoProduto is the code being written. A database failure stops it
// there, the rows written so far kept.
void AlimentarItens_Venda(TDM_NEW &dm, const TextGrid &lista, TamanhoTaca taca, TextGrid &itens);

// Whether the code list holds a special cup, which needs its size.
bool hasSpecialCup(const TextGrid &lista);

}  // namespace dav
