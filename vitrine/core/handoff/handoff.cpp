#include "vitrine/core/handoff/handoff.h"

#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/keys.h"
#include "vitrine/core/datamodule/local.h"

#include <QFileInfo>

#include <optional>
#include <vector>

namespace vitrine {

namespace {

// The terminal's program writes ORCAMENTO rows too; a clash on the key is
// rare and each new try reads the highest key again.
constexpr int kAttempts = 10;

struct ItemDav {
    fb::Value codP;
    text::Currency qtdeMov;
    text::Currency valorTotal;
};

struct Dav {
    int64_t numero = 0;
    fb::Value dataMov;
    int64_t codC = 0;
    fb::Value valorVenda;
    std::vector<ItemDav> itens;
};

// An item that failed: the hand-off ends and nothing stays.
struct FalhaItem {
    QString codigo;
    QString mensagem;
};

std::optional<Dav> lerDav(TDMLocal &dm, const QString &vDAV)
{
    const std::optional<int> numero = text::tryStrToInt(vDAV.trimmed());
    if (!numero) return std::nullopt;
    return dm.inSuite(IBTransaction(), [&](fb::Transaction &tx) -> std::optional<Dav> {
        const auto mov = fb::queryOne(tx, QStringLiteral("SELECT NUMERO, DATAMOV, CODC, VALORVENDA FROM MOV "
                                                         "WHERE NUMERO = ?"),
                                      {int64_t{*numero}});
        if (!mov) return std::nullopt;
        Dav dav{mov->value("NUMERO").asInt64(), mov->value("DATAMOV"), mov->value("CODC").asInt64(),
                mov->value("VALORVENDA"), {}};
        for (const fb::Row &item : fb::queryAll(tx,
                                                QStringLiteral("SELECT CODP, QTDEMOV, VALORTOTAL FROM MOVPROD "
                                                               "WHERE NUMERO = ? ORDER BY DESCRICAO, CODLANC"),
                                                {dav.numero}))
            dav.itens.push_back(
                {item.value("CODP"), item.value("QTDEMOV").asCurrency(), item.value("VALORTOTAL").asCurrency()});
        return dav;
    });
}

// VALOR: the unit price after the item's discount, to four decimals.
text::Currency valorUnitario(const ItemDav &item)
{
    if (item.qtdeMov.isZero())
        throw FalhaItem{item.codP.asString(), QStringLiteral("Quantidade 0: o valor unitário não pode ser calculado")};
    return item.valorTotal / item.qtdeMov;
}

// Writes the hand-off in `tx`; false when the terminal has the DAV already,
// whatever its cash register number says.
bool gravar(fb::Transaction &tx, const Dav &dav, int64_t vendedor)
{
    if (fb::queryValue(tx, QStringLiteral("SELECT FIRST 1 1 FROM ORCAMENTO WHERE SEQUENCIA_DAV = ?"), {dav.numero}))
        return false;
    const int caixa = buscaINI(paths::frenteConfIni(), QStringLiteral("ConfiguracaoLocal"), QStringLiteral("Caixa"));
    if (!fb::queryValue(tx, QStringLiteral("SELECT FIRST 1 1 FROM VENDEDOR WHERE COD_VEND = ?"), {vendedor}))
        fb::execute(tx,
                    QStringLiteral("insert into VENDEDOR(COD_VEND,NOME_VEND,ATIVO_VEND) values (?, ?, ?)"),
                    {vendedor, "FUNC", "S"});
    const int64_t codigo =
        fb::queryValue(tx, QStringLiteral("Select max(codigo) as vnOrc from ORCAMENTO"))->asInt64() + 1;
    fb::execute(tx,
                QStringLiteral("insert into ORCAMENTO(CODIGO,SEQUENCIA_DAV,COD_EMP,DATA,COD_CLI,COD_TPV,COD_VEND,"
                               "TOTAL,STATUS,COO,COO_VENDA, COD_CAI,CCF_VENDA,CHAVE) "
                               "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {codigo, dav.numero, int64_t{1}, dav.dataMov, dav.codC == 0 ? int64_t{1} : dav.codC, int64_t{1},
                 int64_t{1}, dav.valorVenda, int64_t{0}, int64_t{0}, int64_t{1}, int64_t{caixa}, int64_t{0},
                 int64_t{0}});
    int64_t ordem = 0;
    for (const ItemDav &item : dav.itens) {
        ++ordem;
        const text::Currency valor = valorUnitario(item);
        try {
            fb::execute(tx,
                        QStringLiteral("insert into ITENS_ORCAMENTO(CODIGO,ORDEM,COD_PRO,DESCONTO,COD_EMP,QUANT,VALOR ,"
                                       "PRODUTO_PROMOCAO,CANCELADO) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {codigo, ordem, item.codP, int64_t{0}, int64_t{1}, item.qtdeMov, valor, "N", int64_t{0}});
        } catch (const fb::Error &e) {
            // A connection lost here is no fault of the item.
            if (e.isConnectionLost()) throw;
            throw FalhaItem{item.codP.asString(), e.message()};
        }
    }
    return true;
}

Entrega falhou(const QString &mensagem) { return {.resultado = Entrega::Resultado::Falhou, .mensagem = mensagem}; }

}  // namespace

int buscaINI(const QString &caminhoArq, const QString &titulo, const QString &campo)
{
    if (!QFileInfo::exists(caminhoArq)) return 1;
    const int numero = text::StrToInt(ini::IniFile(caminhoArq).readString(titulo, campo));
    return numero == 0 ? 1 : numero;
}

Entrega Enviar_NFCe(TDMLocal &dm, const QString &vDAV, const QString &vCodFunc)
{
    const std::optional<Dav> dav = lerDav(dm, vDAV);
    if (!dav) return {.resultado = Entrega::Resultado::DavNaoEncontrada};
    const QString endereco = dm.enderecoTerminal();
    try {
        dm.conectarFrente(endereco);
    } catch (const std::exception &) {
        return {.resultado = Entrega::Resultado::SemConexao, .endereco = endereco};
    }
    for (int attempt = 1;; ++attempt) {
        try {
            const int64_t vendedor = text::StrToInt(vCodFunc);
            const bool enviada = shared::inTransaction(dm.DB_FRENTE(), IBTransFRENTE(), [&](fb::Transaction &tx) {
                return gravar(tx, *dav, vendedor);
            });
            return {.resultado = enviada ? Entrega::Resultado::Enviada : Entrega::Resultado::JaEnviada};
        } catch (const FalhaItem &item) {
            return {.resultado = Entrega::Resultado::ItemFalhou, .codigo = item.codigo, .mensagem = item.mensagem};
        } catch (const fb::Error &e) {
            if (e.isConnectionLost()) return {.resultado = Entrega::Resultado::SemConexao, .endereco = endereco};
            if (!shared::isKeyClash(e) || attempt >= kAttempts) return falhou(e.message());
        } catch (const std::exception &e) {
            // The seller's code or the cash register number is no number.
            return falhou(QString::fromUtf8(e.what()));
        }
        fb::detail::backOff(attempt);
    }
}

}  // namespace vitrine
