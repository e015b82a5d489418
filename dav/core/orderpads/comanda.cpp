#include "dav/core/orderpads/comanda.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/pricing/pricing.h"
#include "dav/core/program/sale.h"
#include "dav/core/sale/itemgrid.h"
#include "platform/fb/query.h"
#include "platform/text/numberformat.h"

namespace dav {

namespace {

// Boxes `prefix`1 .. `prefix`n; box i stands for the group digit followed by i.
std::vector<ComandaBox> numbered(const QString &prefix, QChar group, const QStringList &captions)
{
    std::vector<ComandaBox> boxes;
    for (int i = 0; i < captions.size(); ++i)
        boxes.push_back({prefix + QString::number(i + 1), captions[i], group + QString::number(i + 1)});
    return boxes;
}

bool inRange(const QString &code, int first, int last)
{
    bool ok = false;
    const int value = code.toInt(&ok);
    return ok && value >= first && value <= last;
}

bool isMilkShake(const QString &code) { return inRange(code, 51, 54); }
bool isSpecialCup(const QString &code) { return inRange(code, 41, 46); }

}  // namespace

const ComandaGroup &comandaSizes()
{
    static const ComandaGroup sizes{
        QStringLiteral("AÇAI"),
        {{QStringLiteral("RB200ML"), QStringLiteral("200ML"), QStringLiteral("11")},
         {QStringLiteral("RB300ML"), QStringLiteral("300ML"), QStringLiteral("12")},
         {QStringLiteral("RB400ML"), QStringLiteral("400ML"), QStringLiteral("13")},
         {QStringLiteral("RB500ML"), QStringLiteral("500ML"), QStringLiteral("14")},
         {QStringLiteral("RB700ML"), QStringLiteral("700ML"), QStringLiteral("15")},
         {QStringLiteral("RB1LT"), QStringLiteral("1 LITRO"), QStringLiteral("16")},
         {QStringLiteral("RBTIGELA"), QStringLiteral("AÇAI NA TIGELA 500ML"), QStringLiteral("17")},
         {QStringLiteral("RBFITNES"), QStringLiteral("AÇAI FITNES"), QStringLiteral("18")}}};
    return sizes;
}

const std::vector<ComandaGroup> &comandaGroups()
{
    static const std::vector<ComandaGroup> groups{
        {QStringLiteral("COMPLEMENTO GRÁTIS"),
         numbered(QStringLiteral("COMPLE"), u'2',
                  {QStringLiteral("AMENDOIM PICADO"), QStringLiteral("BANANA"), QStringLiteral("GRANULADO"),
                   QStringLiteral("GOTAS DE CHOCOLATE"), QStringLiteral("FLOCO DE ARROZ"), QStringLiteral("GRANOLA"),
                   QStringLiteral("LEITE CONDENSADO"), QStringLiteral("LEITE EM PÓ"), QStringLiteral("MEL"),
                   QStringLiteral("PAÇOCA")})},
        {QStringLiteral("ADICIONAIS"),
         numbered(QStringLiteral("CBADICIONA"), u'3',
                  {QStringLiteral("CHANTILLY"), QStringLiteral("MANGA"), QStringLiteral("UVA"),
                   QStringLiteral("MOUSSE DE MARACUJA"), QStringLiteral("CONFETE"), QStringLiteral("KIWI"),
                   QStringLiteral("MORANGO"), QStringLiteral("MOUSSE DE NINHO"), QStringLiteral("MOUSSE DE MORANGO"),
                   QStringLiteral("NUTELLA"), QStringLiteral("SORVETE"), QStringLiteral("OVOMALTINE")})},
        {QStringLiteral("TAÇAS ESPECIAIS"),
         numbered(QStringLiteral("CBTacas"), u'4',
                  {QStringLiteral("FERRERO ROCHER"), QStringLiteral("FRAPUCCINO"), QStringLiteral("FONDUE AO SORVETE"),
                   QStringLiteral("SUNDAE"), QStringLiteral("FREAKSHAKE"), QStringLiteral("TAÇA RAFFAELLO")})},
        {QStringLiteral("MILK SHAKE"),
         numbered(QStringLiteral("CBMILK"), u'5',
                  {QStringLiteral("300ML"), QStringLiteral("300ML"), QStringLiteral("500ML"), QStringLiteral("500ML")})},
        {QStringLiteral("COBERTURA"),
         numbered(QStringLiteral("CBCOBERTURA"), u'7',
                  {QStringLiteral("CARAMELO"), QStringLiteral("CHOCOLATE"), QStringLiteral("MORANGO"),
                   QStringLiteral("UVA"), QStringLiteral("MENTA")})},
    };
    return groups;
}

const QStringList &comandaSabores()
{
    static const QStringList sabores{
        QString(),
        QStringLiteral("ABACAXI"),           QStringLiteral("ABACAXI AO VINHO"),
        QStringLiteral("AMEIXA"),            QStringLiteral("AMENDOIM"),
        QStringLiteral("BANANA CARAMELADA"), QStringLiteral("CEREJA"),
        QStringLiteral("CÉU AZUL"),          QStringLiteral("CHOCOLATE"),
        QStringLiteral("CHOCOLATE BRANCO"),  QStringLiteral("CHOCOMENTA"),
        QStringLiteral("COCO"),              QStringLiteral("CREME"),
        QStringLiteral("CREME AO RUM"),      QStringLiteral("CREME COM PASSAS AO RUM"),
        QStringLiteral("DANETTE"),           QStringLiteral("FLOCOS"),
        QStringLiteral("FLORESTA NEGRA"),    QStringLiteral("FRUTAS DEL BOSCO"),
        QStringLiteral("LAKA"),              QStringLiteral("LEITE CONDENSADO"),
        QStringLiteral("MILHO VERDE"),       QStringLiteral("MORANGO"),
        QStringLiteral("MOUSSE DE LIMÃO"),   QStringLiteral("MOUSSE DE MARACUJA"),
        QStringLiteral("OURO BRANCO"),       QStringLiteral("PASSAS AO RUM"),
        QStringLiteral("PISTACHE"),          QStringLiteral("PRESTÍGIO"),
        QStringLiteral("ROMEU & JULIETA"),   QStringLiteral("TENSAÇÃO"),
        QStringLiteral("TORTA ALEMÃ"),       QStringLiteral("UVA")};
    return sabores;
}

void MONTARCODIGOS(TextGrid &lista, const QString &tamanho, const std::vector<TickedBox> &ticked)
{
    lista.clearCells();
    lista.setRowCount(static_cast<int>(ticked.size()) + 2);
    lista.setCell(0, 0, tamanho);
    int row = 1;
    for (const TickedBox &box : ticked) {
        lista.setCell(0, row, box.code);
        if (isMilkShake(box.code)) lista.setCell(1, row, box.sabor);
        ++row;
    }
}

bool hasSpecialCup(const TextGrid &lista)
{
    for (int row = 0; row < lista.rowCount(); ++row)
        if (isSpecialCup(lista.cell(0, row))) return true;
    return false;
}

void AlimentarItens_Venda(TDM_NEW &dm, const TextGrid &lista, TamanhoTaca taca, TextGrid &itens)
{
    int r = 0;
    for (int item = 0; item < lista.rowCount(); ++item) {
        const QString code = lista.cell(0, item);
        if (code.isEmpty()) continue;
        if (itens.rowCount() <= r) itens.setRowCount(r + 1);
        itens.setCell(ColCodigo, r, code);
        vCodigoProduto = code;
        const std::optional<int> key = integerKey(code);
        const auto product = key ? dm.read([&](fb::Transaction &tx) {
            return fb::queryOne(tx, traced(QStringLiteral("SELECT DESCRICAO, PVENDA FROM PRODUTO WHERE CODIGO = ?")),
                                {int64_t{*key}});
        })
                                 : std::nullopt;
        const QString descricao = product ? (*product)["DESCRICAO"].asString() : QString();
        const text::Currency pvenda = product ? (*product)["PVENDA"].asCurrency() : text::Currency();
        QString coluna1 = descricao;
        if (isMilkShake(code)) {
            coluna1 = descricao + u' ' + lista.cell(1, item).toUpper();
        } else if (isSpecialCup(code)) {
            if (taca == TamanhoTaca::Ml300) coluna1 = descricao + QStringLiteral(" 300ml");
            else if (taca == TamanhoTaca::Ml500) coluna1 = descricao + QStringLiteral(" 500ml");
            else coluna1.clear();
        }
        itens.setCell(ColDescricao, r, coluna1);
        itens.setCell(ColQtde, r, QStringLiteral("1"));
        const QString preco = text::moneyText(pvenda);
        itens.setCell(ColVrUnit, r, preco);
        itens.setCell(ColVrTotal, r, preco);
        itens.setRowCount(r + 1);
        ++r;
    }
}

}  // namespace dav
