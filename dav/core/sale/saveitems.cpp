// The item step of a DAV's save and the product sales history it keeps.
#include "dav/core/sale/saveitems.h"

#include "dav/core/pricing/pricingpercent.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/core/sale/save.h"
#include "platform/fb/query.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/conftela.h"
#include "shared/core/db/keys.h"
#include "shared/core/db/rows.h"

#include <optional>

namespace dav {

using shared::bestEffort;
using shared::insertRow;

namespace {

// Where each role sits in the grid of a layout; -1: the layout has none.
struct GridColumns {
    int codigo, descricao, qtde, unitario, desconto, total, lb, serie;
};
constexpr GridColumns kPedido{0, 1, 2, 3, 4, 5, 6, 7};
constexpr GridColumns kPdv{1, 2, 3, 4, -1, 5, 6, -1};

bool isPdv(const SaleToSave &venda) { return venda.modelo == QLatin1String("PDV"); }
const GridColumns &columnsOf(const SaleToSave &venda) { return isPdv(venda) ? kPdv : kPedido; }

// HISTORIC's year column of month `m`: ANO_01 .. ANO_12.
QString anoDoMes(int m) { return QStringLiteral("ANO_%1").arg(m, 2, 10, QLatin1Char('0')); }

bool isItemRow(const SaleToSave &venda, int row)
{
    const QString descricao = venda.itens.cell(columnsOf(venda).descricao, row).trimmed();
    return !descricao.isEmpty() && descricao != QLatin1String("0");
}

// The product's figures the item step reads, and its stock around the move.
struct Product {
    text::Currency pcusto, custoContab, pvenda;
    QString descricao;
    text::Currency antes, depois;
};

Product productOf(const fb::Row &row)
{
    return {row["PCUSTO"].asCurrency(), row["CUSTOCONTAB"].asCurrency(), row["PVENDA"].asCurrency(),
            row["DESCRICAO"].asString(), {}, {}};
}

std::optional<Product> readProduct(fb::Transaction &tx, int64_t codigo)
{
    const auto row = fb::queryOne(
        tx, QStringLiteral("SELECT PCUSTO, CUSTOCONTAB, PVENDA, DESCRICAO FROM PRODUTO WHERE CODIGO = ?"), {codigo});
    if (!row) return std::nullopt;
    return productOf(*row);
}

// A PDV row without a code takes the one product of exactly its description.
int64_t codeByDescription(fb::Transaction &tx, const QString &descricao)
{
    const std::vector<fb::Row> found = fb::queryAll(
        tx, QStringLiteral("SELECT FIRST 2 CODIGO FROM PRODUTO WHERE DESCRICAO = ?"), {descricao.trimmed()});
    if (found.size() != 1)
        throw SaveRefused(QStringLiteral("Produto sem código e sem descrição única: ") + descricao.trimmed());
    return found.front().value(0).asInt64();
}

class ItemWriter {
public:
    ItemWriter(fb::Transaction &tx, const SaleToSave &venda, int numero, const QString &status, SaveProgress &progress)
        : tx_(tx),
          venda_(venda),
          numero_(numero),
          moves_(movesStock(venda, status)),
          progress_(progress),
          cols_(columnsOf(venda)),
          hoje_(venda.agora.date()),
          devolucao_(venda.operacao == QLatin1String("3")),
          percentual_(text::parseNumber(venda.acresDescPorcent)),
          comissao_(text::parseNumberOrNone(venda.comissao))
    {
        if (moves_) {
            const QString es = shared::confTelaStatus(tx, QStringLiteral("DAV_ALIMENTAR_ES"));
            alimentarEs_ = es.isEmpty() || es == QLatin1String("SIM");
        }
    }

    void write(int row, int codlanc);

private:
    // The stock of a product moved by the row's quantity: down for a sale or
    // transfer, up for a return. Reads the stock as it is changed, so that
    // the ES row holds what another station's sale left.
    std::optional<Product> moveStock(int64_t codigo, text::Currency quantidade);
    void insertEs(int64_t codigo, const Product &p, text::Currency quantidade, const QString &origem,
                  const QString &historico, text::Currency pvenda);
    QString moveKit(const std::vector<fb::Row> &componentes, text::Currency quantidade, text::Currency unitario);
    QString moveProduct(int row, int64_t codigo, text::Currency quantidade, text::Currency unitario,
                        std::optional<Product> &product);
    void releaseSerial(const QString &serie, int64_t codigo);

    fb::Transaction &tx_;
    const SaleToSave &venda_;
    int numero_;
    bool moves_;
    SaveProgress &progress_;
    const GridColumns &cols_;
    QDate hoje_;
    bool devolucao_;
    text::Currency percentual_;
    std::optional<text::Currency> comissao_;
    bool alimentarEs_ = false;
};

std::optional<Product> ItemWriter::moveStock(int64_t codigo, text::Currency quantidade)
{
    const QDateTime agora = venda_.agora;
    const auto row = fb::queryOne(
        tx_,
        QStringLiteral("UPDATE PRODUTO SET EST1 = COALESCE(EST1, 0) + ?, EXP_FVENDA = ?, EXPORTAR = 1, "
                       "DATAULTIMAVENDA = ?, DATAATUALIZACAO = ? WHERE CODIGO = ? "
                       "RETURNING NEW.CODIGO, OLD.EST1, NEW.EST1, PCUSTO, CUSTOCONTAB, PVENDA, DESCRICAO"),
        {devolucao_ ? quantidade : -quantidade, hoje_, text::DateToStr(hoje_), QDateTime(hoje_, agora.time()),
         codigo});
    if (!row || row->value(0).isNull()) return std::nullopt;
    Product p = productOf(*row);
    p.antes = row->value(1).asCurrency();
    p.depois = row->value(2).asCurrency();
    return p;
}

void ItemWriter::insertEs(int64_t codigo, const Product &p, text::Currency quantidade, const QString &origem,
                          const QString &historico, text::Currency pvenda)
{
    insertRow(tx_, QStringLiteral("ES"),
              {{"CODES", codigo},
               {"DATAES", hoje_},
               {"TIPO", devolucao_ ? "E" : "S"},
               {"ESTATUAL_MEDIO", "M"},
               {"ESTOQUE", p.depois},
               {"ORIGEM", origem},
               {"ESTANTERIOR", p.antes},
               {"QTDEES", quantidade},
               {"DESCRICAO", p.descricao.left(40)},
               {"HISTORICO", historico + QString::number(numero_) + QStringLiteral(", F: ") + venda_.codVendedor},
               {"CODFUNC", int64_t{text::StrToInt(venda_.codVendedor)}},
               {"CODIGO", int64_t{text::StrToInt(venda_.codigoCliente)}},
               {"NNOTA", int64_t{numero_}},
               {"PCUSTO", p.pcusto},
               {"PVENDA", pvenda}});
}

void ItemWriter::releaseSerial(const QString &serie, int64_t codigo)
{
    if (serie.isEmpty()) return;
    progress_.at(QStringLiteral("POS6840"));
    bestEffort([&] {
        fb::execute(tx_,
                    QStringLiteral("UPDATE PROD_SERIE SET DT_SAIDA = ?, NDAV = ?, CLIENTE = ? "
                                   "WHERE NSERIE = ? AND COD_PROD = ?"),
                    {hoje_, int64_t{numero_}, int64_t{text::StrToInt(venda_.codigoCliente)}, serie, codigo});
    });
}

// The components' stock instead of the kit's own; answers the row's mark.
QString ItemWriter::moveKit(const std::vector<fb::Row> &componentes, text::Currency quantidade,
                            text::Currency unitario)
{
    const QString origem = devolucao_                                 ? QStringLiteral("D-COMP")
                           : venda_.operacao != QLatin1String("T")    ? QStringLiteral("V-COMP")
                           : isPdv(venda_)                            ? QStringLiteral("T-TRANS")
                                                                      : QStringLiteral("T-TRANF");
    progress_.show(QStringLiteral("Aguarde, analisando Produto COMPOSTO(KIT)"));
    for (const fb::Row &componente : componentes) {
        const int64_t codigo = componente["CODIGO"].asInt64();
        const text::Currency q = (componente["QTDE"].asCurrency() * quantidade).rounded(4);
        progress_.at(QStringLiteral("POS4825"));
        const std::optional<Product> moved = moveStock(codigo, q);
        progress_.at(QStringLiteral("4860"));
        progress_.show(QStringLiteral("Aguarde - 4860"));
        if (!alimentarEs_) continue;
        progress_.at(isPdv(venda_) ? QStringLiteral("POS6887") : QStringLiteral("POS6382"));
        progress_.show(QStringLiteral("Aguarde - ") + progress_.posicao);
        progress_.show(QStringLiteral("Aguarde, gravando dados ES ") + QString::number(codigo));
        insertEs(codigo, moved.value_or(Product{}), q, origem, QStringLiteral("PRODUTO_COMP: "), unitario);
    }
    progress_.show({});
    if (!alimentarEs_) return {};
    progress_.at(QStringLiteral("POS5516"));
    return QStringLiteral("<C");
}

QString ItemWriter::moveProduct(int row, int64_t codigo, text::Currency quantidade, text::Currency unitario,
                                std::optional<Product> &product)
{
    progress_.at(QStringLiteral("POS3969"));
    progress_.show(QStringLiteral("Aguarde - POS3969"));
    product = moveStock(codigo, quantidade);
    if (!isPdv(venda_)) releaseSerial(venda_.itens.cell(cols_.serie, row), codigo);
    progress_.at(QStringLiteral("POS4745"));
    progress_.show(QStringLiteral("Aguarde - POS4745"));
    if (!alimentarEs_) return {};
    progress_.at(isPdv(venda_) ? QStringLiteral("POS6742") : QStringLiteral("POS6214"));
    progress_.show(QStringLiteral("Aguarde, gravando dados ES ") + QString::number(codigo));
    const QString origem = devolucao_ ? QStringLiteral("D") : venda_.operacao;
    insertEs(codigo, product.value_or(Product{}), quantidade, origem, QStringLiteral("ORCAMENTO: "), unitario);
    progress_.at(isPdv(venda_) ? QStringLiteral("POS5389") : QStringLiteral("PO206"));
    return QStringLiteral("<");
}

void ItemWriter::write(int row, int codlanc)
{
    const TextGrid &grid = venda_.itens;
    const QString codigoTexto = grid.cell(cols_.codigo, row).trimmed();
    const QString descricao = grid.cell(cols_.descricao, row);
    const int64_t codigo = isPdv(venda_) && codigoTexto.isEmpty() ? codeByDescription(tx_, descricao)
                                                                   : int64_t{text::StrToInt(codigoTexto)};
    const text::Currency quantidade = text::StrToCurr(grid.cell(cols_.qtde, row));
    const text::Currency unitario = cellAmount(grid.cell(cols_.unitario, row));
    const text::Currency total = cellAmount(grid.cell(cols_.total, row));
    auto showRow = [&] {
        progress_.show(QStringLiteral("Aguarde - ") + progress_.posicao + QStringLiteral(" gravando dados MOVPROD: ") +
                       QString::number(codigo));
    };
    showRow();
    progress_.at(QStringLiteral("POS3945"));
    showRow();

    std::optional<Product> product;
    QString marca;
    if (moves_) {
        const std::vector<fb::Row> componentes = fb::queryAll(
            tx_, QStringLiteral("SELECT CODIGO, QTDE FROM PRODUTO_KIT WHERE CODIGO_VINCULO = ? ORDER BY CODIGO"),
            {codigo});
        if (componentes.empty()) {
            marca = moveProduct(row, codigo, quantidade, unitario, product);
        } else {
            progress_.at(QStringLiteral("POS6314"));
            marca = moveKit(componentes, quantidade, unitario);
        }
    }
    if (!product) {
        progress_.at(QStringLiteral("POS3925"));
        product = readProduct(tx_, codigo);
    }
    const Product p = product.value_or(Product{});

    const text::Currency valorTotal = devolucao_ ? -total : total;
    const QString letra = venda_.acresDesc.trimmed();
    text::Currency valDesc;
    if (!(isPdv(venda_) && percentual_ <= text::Currency{})) {
        if (letra == QLatin1String("A")) valDesc = percentOf(valorTotal, percentual_);
        if (letra == QLatin1String("D")) valDesc = -percentOf(valorTotal, percentual_);
    }
    text::Currency descMax;
    if (!isPdv(venda_) && venda_.colunaDesconto == QLatin1String("SIM") && !grid.cell(cols_.desconto, row).isEmpty())
        descMax = cellAmount(grid.cell(cols_.desconto, row));

    progress_.at(QStringLiteral("POS3791"));
    insertRow(tx_, QStringLiteral("MOVPROD"),
              {{"CODLANC", int64_t{codlanc}},
               {"CONFIRMA", marca.isEmpty() ? fb::Value{} : fb::Value{marca}},
               {"CFOPPRODUTO", int64_t{5102}},
               {"CODCLI", int64_t{text::StrToInt(venda_.codigoCliente)}},
               {"CODFUNC", int64_t{text::StrToInt(venda_.codVendedor)}},
               {"CODLOCAL", int64_t{text::StrToInt(venda_.codLocal)}},
               {"CODP", codigo},
               {"CODSETOR", int64_t{text::StrToInt(venda_.codSetor)}},
               {"COMISSAO", comissao_.value_or(text::Currency{})},
               {"CONDPGTO", venda_.condPgtp},
               {"CONFCAIXA", QString()},
               {"DATAMOV", hoje_},
               {"DESCMAX", descMax},
               {"DESCRICAO", descricao.left(60)},
               {"NOMECLI", venda_.cliNome.left(40)},
               {"NOMEFUNC", venda_.nomeVendedor.left(35)},
               {"NUMERO", int64_t{numero_}},
               {"PCUSTO", p.pcusto},
               {"PCUSTO_CONTAB", p.custoContab},
               {"PER_DESC", int64_t{0}},
               {"QTDEMOV", quantidade},
               {"SOMADESCONTO", int64_t{0}},
               {"SOMATOTAL", int64_t{0}},
               {"VAL_DESC", valDesc},
               {"VALORTOTAL", valorTotal},
               {"VALORUNIT", devolucao_ ? -unitario : unitario},
               {"VAL_COMISSAO", comissao_ ? percentOf(valorTotal, *comissao_) : text::Currency{}},
               {"NSERIE_PROD", isPdv(venda_) ? QString() : grid.cell(cols_.serie, row)},
               {"PROD_LB", grid.cell(cols_.lb, row)},
               {"IP_MAQUINA", venda_.ipMaquina},
               {"NOME_MAQUINA", venda_.nomeMaquina}});

    AtualizarHistorico(tx_, {QString::number(codigo), descricao, quantidade, p.pcusto, p.pvenda, devolucao_}, hoje_);
}

}  // namespace

int countItems(const SaleToSave &venda)
{
    int items = 0;
    for (int row = 0; row < venda.itens.rowCount(); ++row)
        if (isItemRow(venda, row)) ++items;
    return items;
}

void gravarItens(fb::Transaction &tx, const SaleToSave &venda, int numero, const QString &status, int firstCodlanc,
                 SaveProgress &progress)
{
    ItemWriter writer(tx, venda, numero, status, progress);
    int codlanc = firstCodlanc;
    for (int row = 0; row < venda.itens.rowCount(); ++row)
        if (isItemRow(venda, row)) writer.write(row, codlanc++);
}

void AtualizarHistorico(fb::Transaction &tx, const HistoryEntry &item, const QDate &hoje)
{
    const int m = hoje.month();
    const QString qtde = QStringLiteral("QTDEVENDA_%1").arg(m);
    const QString ano = anoDoMes(m);
    const QString sameMonth = QStringLiteral("(EXTRACT(YEAR FROM DATA_BASE) = %1 AND EXTRACT(MONTH FROM DATA_BASE) = %2)")
                                  .arg(hoje.year())
                                  .arg(m);
    const QString yyyy = QString::number(hoje.year());
    // A return takes its quantity back and leaves the month's year alone.
    const text::Currency delta = item.devolucao ? -item.quantidade : item.quantidade;
    const QString anoNoMes = item.devolucao ? ano : QStringLiteral("'%1'").arg(yyyy);
    const QString sql =
        QStringLiteral("UPDATE HISTORIC SET "
                       "%1 = CASE WHEN %3 THEN COALESCE(%1, 0) + CAST(? AS NUMERIC(18,4)) "
                       "ELSE CAST(? AS NUMERIC(18,4)) END, "
                       "%2 = CASE WHEN %3 THEN %4 ELSE '%5' END, "
                       "PCUSTO_%6 = CASE WHEN %3 THEN CAST(? AS NUMERIC(18,4)) ELSE PCUSTO_%6 END, "
                       "PVENDA_%6 = CASE WHEN %3 THEN CAST(? AS NUMERIC(18,4)) ELSE PVENDA_%6 END, "
                       "DATA_BASE = CASE WHEN %3 THEN DATA_BASE ELSE CAST(? AS DATE) END "
                       "WHERE CODPRO = ?")
            .arg(qtde, ano, sameMonth, anoNoMes, yyyy, QString::number(m));
    const auto update = [&] {
        return fb::executeCount(tx, sql, {delta, delta, item.pcusto, item.pvenda, hoje, item.codigo});
    };
    bestEffort([&] {
        if (update() > 0) return;
        try {
            fb::execute(tx,
                        QStringLiteral("INSERT INTO HISTORIC (NREG, CODPRO, NOMEPRO, %1, %2, DATA_BASE) "
                                       "VALUES (GEN_ID(HISTORIC_NREG_GEN, 1), ?, ?, ?, ?, ?)")
                            .arg(qtde, ano),
                        {item.codigo, item.descricao.left(40), delta, yyyy, hoje});
        } catch (const fb::Error &e) {
            // Another station's save created the product's row since the
            // update above looked: this sale adds to it.
            if (e.isUpdateConflict() || !shared::isKeyClash(e)) throw;
            update();
        }
    });
}

void retirarDoHistorico(fb::Transaction &tx, int numero)
{
    bestEffort([&] {
        // Only this program's save counted a DAV's items, and its header
        // names the program's version; an order another program imported
        // (its version empty) never was.
        const std::vector<fb::Row> itens = fb::queryAll(
            tx, QStringLiteral("SELECT P.CODP, P.QTDEMOV, P.VALORTOTAL, P.DATAMOV FROM MOVPROD P "
                               "JOIN MOV M ON M.NUMERO = P.NUMERO "
                               "WHERE P.NUMERO = ? AND TRIM(COALESCE(M.VERSAO_DAV, '')) <> ''"),
            {int64_t{numero}});
        for (const fb::Row &item : itens) {
            const QDate dia = item["DATAMOV"].asDate();
            if (!dia.isValid() || item["CODP"].isNull()) continue;
            const int m = dia.month();
            // A return was counted negative.
            const text::Currency quantidade = item["VALORTOTAL"].asCurrency().isNegative()
                                                  ? -item["QTDEMOV"].asCurrency()
                                                  : item["QTDEMOV"].asCurrency();
            fb::execute(tx,
                        QStringLiteral("UPDATE HISTORIC SET QTDEVENDA_%1 = COALESCE(QTDEVENDA_%1, 0) - "
                                       "CAST(? AS NUMERIC(18,4)) WHERE CODPRO = ? AND %2 = ?")
                            .arg(m)
                            .arg(anoDoMes(m)),
                        {quantidade, QString::number(item["CODP"].asInt64()), QString::number(dia.year())});
        }
    });
}

}  // namespace dav
