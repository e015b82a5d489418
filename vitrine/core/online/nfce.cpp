#include "vitrine/core/online/nfce.h"

#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/text/datetimeformat.h"
#include "shared/core/db/keys.h"
#include "shared/core/db/transaction.h"
#include "shared/core/utils.h"
#include "vitrine/core/datamodule/local.h"
#include "vitrine/core/online/configuracao.h"
#include "vitrine/core/online/execucao.h"
#include "vitrine/core/online/onlinedb.h"
#include "vitrine/core/online/view.h"

#include <QDateTime>
#include <QSqlQuery>

#include <stdexcept>
#include <utility>
#include <vector>

namespace vitrine {

namespace {

// The terminal's own program writes VENDAS too; a clash on the key is rare
// and each new try reads the highest key again.
constexpr int kTentativas = 10;
// The terminal's product names hold 60 characters, as the suite's.
constexpr int kNomePdv = 60;

const QString kNaoExportada = QStringLiteral("COALESCE(observacao, '') <> 'S'");

struct VendaOnline {
    int64_t id = 0;
    QDateTime data_registro;
    text::Currency valor_total;
    QDateTime updated_at;
    bool aprovada = false;  // estado "APROVADO"
    QVariant chave;
    QVariant nfcnumero;
};

fb::Value valorFb(const QVariant &valor)
{
    if (valor.isNull()) return {};
    if (valor.typeId() == QMetaType::Int || valor.typeId() == QMetaType::LongLong ||
        valor.typeId() == QMetaType::UInt || valor.typeId() == QMetaType::ULongLong)
        return valor.toLongLong();
    return valor.toString();
}

std::vector<VendaOnline> vendasNaoExportadas(OnlineDb &online)
{
    QSqlQuery query = online.run(QStringLiteral("SELECT id, data_registro, valor_total, updated_at, estado, chave, "
                                                "nfcnumero FROM venda_caixas WHERE ") +
                                 kNaoExportada + QStringLiteral(" ORDER BY id"));
    std::vector<VendaOnline> vendas;
    while (query.next())
        vendas.push_back({query.value(0).toLongLong(), query.value(1).toDateTime(), decimalDe(query.value(2)),
                          query.value(3).toDateTime(), query.value(4).toString() == QLatin1String("APROVADO"),
                          query.value(5), query.value(6)});
    return vendas;
}

void inserirVenda(fb::Transaction &tx, int64_t codVen, const VendaOnline &v)
{
    // CODIGO_PAF, SERIE_NOTA_FISCAL, OBS, AUXILIAR, POSTO_PLACA and
    // POSTO_KILOMETRAGEM stay NULL. NFCE_STATUS "Autorizada" is what makes
    // an authorised sale count in the fiscal file, as the terminal's own.
    fb::execute(
        tx,
        QStringLiteral(
            "INSERT INTO VENDAS (COD_VEN, DATA_VEN, COD_EMP, COD_CAI, COD_CLI, DESCONTO_VEN, COD_TPV, TOTAL_VEN, "
            "CUPOM_FISCAL_VEN, TOTAL_CUSTO_VEN, DATA_HORA_VEN, DESC_PESSOA_AUTORIZADA, COD_NF, NUMERO_NOTA_FISCAL, "
            "COD_USU, CANCELADA_VEN, R04_CCF, R04_NOME_CLIENTE, R04_CNPJ_CLIENTE, COD_VEND, CODIFICACAO_FISCAL, CER, "
            "STATUS_EXPORTA, EXPORTA_CANCELADA, OFFLINE, CONSIGNADA, IMPORTADO_NFE, DATA_HORA_INS, NFCE_DATA_AUT, "
            "CHAVE_NFCE, NFCE_NUM, NFCE_SERIE, NFCE_PROTOCOLO, NFCE_CANCELADA, NFCE_STATUS) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?)"),
        {codVen,
         v.data_registro.date(),
         int64_t{1},
         int64_t{1},
         "1",
         text::Currency{},
         int64_t{1},
         v.valor_total,
         int64_t{0},
         text::Currency{},
         QDateTime(v.updated_at.date(), QTime(0, 0)),
         "",
         "",
         "",
         int64_t{1},
         int64_t{v.aprovada ? 0 : 1},
         int64_t{0},
         "VENDA AO CONSUMIDOR",
         cpfConsumidor(),
         int64_t{1},
         "2D",
         "0",
         "0",
         "0",
         "0",
         "N",
         "N",
         v.updated_at,
         v.updated_at,
         valorFb(v.chave),
         valorFb(v.nfcnumero),
         "1",
         v.aprovada ? protocoloNfce() : QString(),
         v.aprovada ? "N" : "S",
         v.aprovada ? fb::Value("Autorizada") : fb::Value()});
}

// Writes the sale in `tx`, unless the terminal has its NFC-e already.
void gravarVenda(OnlineDb &online, fb::Transaction &tx, const VendaOnline &venda, OnlineView &view)
{
    // An empty key names no NFC-e: such sales are not told apart by it.
    if (!venda.chave.toString().trimmed().isEmpty() &&
        fb::queryValue(tx, QStringLiteral("SELECT FIRST 1 1 FROM VENDAS WHERE CHAVE_NFCE = ?"), {valorFb(venda.chave)}))
        return;
    const int64_t codVen =
        fb::queryValue(tx, QStringLiteral("SELECT COALESCE(MAX(COD_VEN), 0) FROM VENDAS"))->asInt64() + 1;
    inserirVenda(tx, codVen, venda);
    const QString nfcnumero = venda.nfcnumero.toString();
    view.descricao(QStringLiteral("VENDA: ") + nfcnumero + u'-' +
                   text::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), venda.updated_at));
    Importar_Itens(online, tx, venda.id, codVen, nfcnumero, view);
}

// The sale in the terminal's database, tried again when the terminal took its key meanwhile.
void gravarNoPdv(ExecucaoOnline &x, OnlineDb &online, const VendaOnline &venda)
{
    for (int tentativa = 1;; ++tentativa) {
        try {
            shared::inTransaction(x.dm.DB_FRENTE(), IBTransFRENTE(),
                                  [&](fb::Transaction &tx) { gravarVenda(online, tx, venda, x.view); });
            return;
        } catch (const fb::Error &e) {
            if (!shared::isKeyClash(e) || tentativa >= kTentativas) throw;
        }
        fb::detail::backOff(tentativa);
    }
}

// The terminal's sale takes its day from data_registro and its times from
// updated_at: a sale without either is not written.
void exigirDatas(const VendaOnline &venda)
{
    for (const auto &[coluna, data] : {std::pair{"data_registro", venda.data_registro},
                                       std::pair{"updated_at", venda.updated_at}})
        if (!data.isValid())
            throw std::runtime_error(QStringLiteral("Venda %1 sem data na coluna %2")
                                         .arg(venda.id)
                                         .arg(QLatin1String(coluna))
                                         .toStdString());
}

void importarVenda(ExecucaoOnline &x, const VendaOnline &venda)
{
    OnlineDb online = x.online();
    QString mensagem;
    bool cadastro = false;  // the product's registration failed: said in a box too
    try {
        exigirDatas(venda);
        online.begin();
        // Another station may have taken the sale since it was listed.
        if (online.value(QStringLiteral("SELECT id FROM venda_caixas WHERE id = ? AND ") + kNaoExportada +
                             QStringLiteral(" FOR UPDATE"),
                         {QVariant::fromValue(venda.id)})
                .isValid()) {
            // Marked before the terminal's commit, so that only the online
            // commit itself can leave a sale there unmarked.
            online.run(QStringLiteral("UPDATE venda_caixas SET observacao = 'S' WHERE id = ?"),
                       {QVariant::fromValue(venda.id)});
            gravarNoPdv(x, online, venda);
        }
        online.commit();
        return;
    } catch (const FalhaCadastro &falha) {
        mensagem = falha.mensagem;
        cadastro = true;
    } catch (const std::exception &e) {
        mensagem = QString::fromUtf8(e.what());
    }
    online.rollback();
    x.view.status({});
    x.reconectar();
    if (cadastro) x.view.erro(QStringLiteral("Erro ") + mensagem);
    x.view.memo(mensagem);
    x.passou(QStringLiteral("venda %1").arg(venda.id), mensagem);
}

}  // namespace

void Cadastrar_Produto(fb::Transaction &tx, int64_t codigo, const QString &descricao, const QString &ncm)
{
    try {
        if (fb::queryValue(tx, QStringLiteral("SELECT FIRST 1 1 FROM PRODUTO WHERE COD_PRO = ?"), {codigo})) return;
        fb::execute(tx,
                    QStringLiteral("INSERT INTO PRODUTO (COD_PRO, COD_LAB, COD_SEC, VALOR_PRO, CONTROLA_ESTOQUE_PRO, "
                                   "ATIVO_PRO, ISENTO_PIS_COFINS_PRO, NOME_PRO, DESC_CUPOM, PRODUTO_PESADO_PRO, "
                                   "COMPLEMENTO_PRO, ST_CONT_EST, CODIGO_TIPO, TIPO_PRODUCAO, CODIGO_UNIDADE_SAIDA, "
                                   "CODIGO_UNIDADE_ENTRADA, CODIGO_SETOR_ESTOQUE, COD_PRODUTO_ESTOQUE, "
                                   "PRECO_PRAZO_PRO, COD_NCM, CODIGO_BARRA_PRO) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {codigo, int64_t{1}, int64_t{1}, text::Currency{}, "S", "S", "S", descricao, descricao, "N", "N",
                     "1", "1", "1", "1", "1", "1", "0", "0", ncm,
                     shared::FormataNumeroZeros(13, 0, text::Currency::fromUnits(codigo))});
    } catch (const fb::Error &e) {
        if (shared::isKeyClash(e)) throw;
        throw FalhaCadastro{e.message()};
    }
}

void Importar_Itens(OnlineDb &online, fb::Transaction &tx, int64_t id_venda, int64_t COD_VEN,
                    const QString &nfcnumero, OnlineView &view)
{
    QSqlQuery itens = online.run(
        QStringLiteral("SELECT i.produto_id, i.quantidade, i.valor, p.cst_csosn, p.ncm, p.nome "
                       "FROM item_venda_caixas i JOIN produtos p ON p.id = i.produto_id "
                       "WHERE i.venda_caixa_id = ? ORDER BY i.id"),
        {QVariant::fromValue(id_venda)});
    int64_t ordem = 0;
    while (itens.next()) {
        const int64_t produto = itens.value(0).toLongLong();
        const QString csosn = itens.value(3).toString();
        const QString ncm = shared::SoNumeros(itens.value(4).toString());
        const QString nome = itens.value(5).toString();
        const bool st = csosn == QLatin1String("500");
        view.descricao(QStringLiteral("VENDA: ") + nfcnumero + QStringLiteral(" -ITEM: %1-").arg(produto) + nome);
        const QString nomePdv = nome.left(kNomePdv);
        Cadastrar_Produto(tx, produto, nomePdv, ncm);
        fb::execute(tx,
                    QStringLiteral("INSERT INTO ITENS_VENDA (COD_VEN, COD_PRO, ORDEM, DESCONTO, COD_EMP, QUANT, VALOR, "
                                   "VALOR_CUSTO, PRODUTO_PROMOCAO, CANCELADO, VENDA_CANCELADA, COD_VEND, "
                                   "STATUS_EXPORTA, NOME_PRO_V, REF_V, CST_CF_EST_V, CST_CF_FORA_V, CSOSN_V, "
                                   "ICMS_CF_EST_V, ICMS_CF_FORA_V, COD_NCM_V, CFOP_VENDAS_CF_EST_V, "
                                   "CFOP_VENDAS_CF_FORA_V) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {COD_VEN, produto, ++ordem, text::Currency{}, int64_t{1}, decimalDe(itens.value(1)),
                     decimalDe(itens.value(2)), text::Currency{}, "N", int64_t{0}, int64_t{0}, int64_t{1}, int64_t{1},
                     nomePdv, "UN", st ? "060" : "000", st ? "060" : "000", csosn, "1", "0", ncm,
                     st ? "5405" : "5102", st ? "6403" : "6102"});
    }
}

void Integrador_NFCe(ExecucaoOnline &x)
{
    x.view.maximo(Barra::NFCe,
                  x.online().value(QStringLiteral("SELECT COUNT(*) FROM venda_caixas WHERE ") + kNaoExportada).toInt());
    x.reconectar();
    const QString endereco = x.dm.enderecoTerminal();
    try {
        x.dm.conectarFrente(endereco);
    } catch (const std::exception &) {
        x.view.mensagem(QStringLiteral("Erro conexão, VERIFIQUE A REDE!\r") + endereco);
        return;
    }
    OnlineDb online = x.online();
    for (const VendaOnline &venda : vendasNaoExportadas(online)) {
        importarVenda(x, venda);
        x.view.passo(Barra::NFCe);
    }
}

}  // namespace vitrine
