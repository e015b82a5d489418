#include "vitrine/core/orders/davimport.h"

#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/text/numberformat.h"
#include "shared/core/db/generators.h"
#include "shared/core/db/keys.h"
#include "vitrine/core/datamodule/local.h"
#include "vitrine/core/datamodule/web.h"

#include <algorithm>
#include <optional>

namespace vitrine {

namespace {

// Tries of a whole order whose key another station took meanwhile.
constexpr int kRodadas = 5;

// The store's row is no longer pending: another station imported it.
struct JaImportada {};

// The order's number is linked to DAV `numero` by a row without its date
// and total.
struct Indistinta {
    int numero;
};

// The order's number and date are linked to DAV `numero` with another
// total: the same order, changed in its store after its import.
struct Alterada {
    int numero;
    text::Currency total;
};

// The order's number, date and total are linked to DAV `numero`, whose
// items are not the order's: changed in its store after its import.
struct ItensAlterados {
    int numero;
};

// The store changed the order between its read and the lock of its row: it
// now gives it `total`.
struct MudouNaLeitura {
    text::Currency total;
};

bool tomado(fb::Database &db, const QString &sql, const std::vector<fb::Value> &params)
{
    return shared::inTransaction(db, fb::TxOptions::readOnlyCommitted(), [&](fb::Transaction &tx) {
        return fb::queryValue(tx, sql, params).has_value();
    });
}

NumerosDav numerar(fb::Database &db, int itens)
{
    const shared::DavNumbers drawn = shared::drawDavNumbers(db, {true, itens, {}});
    return {drawn.numero, drawn.items};
}

// After a clash on a key of the try: the DAV's number, or its items' keys,
// that another writer took meanwhile are drawn again (retried as they
// were, they would clash every time); the others are kept.
NumerosDav renumerar(fb::Database &db, const NumerosDav &numeros, int itens)
{
    if (tomado(db, QStringLiteral("SELECT FIRST 1 1 FROM MOV WHERE NUMERO = ?"), {int64_t{numeros.numero}}))
        return numerar(db, itens);
    if (itens > 0 && tomado(db, QStringLiteral("SELECT FIRST 1 1 FROM MOVPROD WHERE CODLANC BETWEEN ? AND ?"),
                            {numeros.codlancs.first, numeros.codlancs[itens - 1]}))
        return {numeros.numero, shared::drawDavNumbers(db, {false, itens, {}}).items};
    return numeros;
}

Importacao falhou(Etapa etapa, const QString &mensagem)
{
    return {.resultado = Importacao::Resultado::Falhou, .etapa = etapa, .mensagem = mensagem};
}

// The generators of the tables written raised past the keys given here,
// so that rows the database numbers never take them; the DAV stands
// without it.
void seguirGeradores(fb::Transaction &tx)
{
    for (const char *tabela : {"MOV", "MOVPROD", "CLIENTES"})
        aParte(Etapa::Fechamento,
               [&] { shared::drawKeys(tx, shared::generatorTable(QString::fromLatin1(tabela)), 0); });
}

// The order's date and time as the link keeps it: to the second.
QDateTime aoSegundo(const QDateTime &momento)
{
    const QTime hora = momento.time();
    return QDateTime(momento.date(), QTime(hora.hour(), hora.minute(), hora.second()));
}

bool mesmoMomento(const QDateTime &a, const QDateTime &b)
{
    const QDateTime x = aoSegundo(a), y = aoSegundo(b);
    return x.date() == y.date() && x.time() == y.time();
}

// The items of DAV `numero`, as the import compares them.
std::vector<ItemDaOrigem> itensDoDav(fb::Transaction &tx, int numero)
{
    auto valor = [](const fb::Value &v) { return v.isNull() ? text::Currency() : v.asCurrency(); };
    std::vector<ItemDaOrigem> itens;
    for (const fb::Row &row : fb::queryAll(
             tx, QStringLiteral("SELECT CODP, QTDEMOV, VALORUNIT FROM MOVPROD WHERE NUMERO = ?"), {int64_t{numero}}))
        itens.push_back({row.value("CODP").isNull() ? std::nullopt : std::optional(row.value("CODP").asInt64()),
                         valor(row.value("QTDEMOV")), valor(row.value("VALORUNIT"))});
    return itens;
}

// The DAV an earlier try wrote for the order: linked to its store and
// number with its date and total, and holding its items (ItensAlterados
// when it does not). When there is none, throws Alterada when a link to
// that number and date keeps another total (the last DAV of them), else
// Indistinta when a link to that number keeps neither.
std::optional<int> davDaOrigem(fb::Transaction &tx, const Origem &origem)
{
    std::optional<int> semDataOuTotal;
    std::optional<Alterada> alterada;
    for (const fb::Row &row :
         fb::queryAll(tx, QStringLiteral("SELECT NUMERO, DATA, TOTAL FROM ECOMMERCE_DAV WHERE LOJA = ? AND PEDIDO = ? "
                                         "ORDER BY NUMERO"),
                      {int64_t{origem.loja}, origem.pedido})) {
        const int numero = static_cast<int>(row.value("NUMERO").asInt64());
        const fb::Value data = row.value("DATA"), total = row.value("TOTAL");
        if (data.isNull() || total.isNull()) {
            if (!semDataOuTotal) semDataOuTotal = numero;
        } else if (mesmoMomento(data.asDateTime(), origem.momento)) {
            if (total.asCurrency() == origem.total) {
                if (!mesmosItens(itensDoDav(tx, numero), origem.itens)) throw ItensAlterados{numero};
                return numero;
            }
            alterada = Alterada{numero, total.asCurrency()};
        }
    }
    if (alterada) throw *alterada;
    if (semDataOuTotal) throw Indistinta{*semDataOuTotal};
    return std::nullopt;
}

void ligarOrigem(fb::Transaction &tx, const Origem &origem, int numero)
{
    fb::execute(tx,
                QStringLiteral("INSERT INTO ECOMMERCE_DAV (LOJA, PEDIDO, NUMERO, DATA, TOTAL) VALUES (?, ?, ?, ?, ?)"),
                {int64_t{origem.loja}, origem.pedido, int64_t{numero}, aoSegundo(origem.momento), origem.total});
}

// Locks the order's row in the store and marks it. Throws JaImportada when
// it is no longer pending, MudouNaLeitura when its total or items are no
// longer those read.
void marcar(const TDMWeb &web, const Marca &marca, const Origem &origem)
{
    const std::optional<NaLoja> agora = marca.travar(web);
    if (!agora || !agora->pendente) throw JaImportada{};
    if (agora->total != origem.total || !mesmosItens(agora->itens, origem.itens)) throw MudouNaLeitura{agora->total};
    web.executar(marca.marcar, marca.parametrosMarcar);
}

// A total as the store keeps it, to four decimals: two that differ below a
// cent read apart.
QString totalDaLoja(text::Currency total) { return text::FormatFloat(QStringLiteral("#,##0.00##"), total); }

}  // namespace

FalhaEtapa::FalhaEtapa(Etapa etapa_, const QString &mensagem_, bool chaveTomada_)
    : std::runtime_error(mensagem_.toStdString()), etapa(etapa_), mensagem(mensagem_), chaveTomada(chaveTomada_)
{
}

void naEtapa(Etapa etapa, const std::function<void()> &passo)
{
    try {
        passo();
    } catch (const fb::Error &e) {
        if (e.isUpdateConflict() || e.isConnectionLost()) throw;
        throw FalhaEtapa(etapa, e.message(), shared::isKeyClash(e));
    } catch (const FalhaEtapa &) {
        throw;
    } catch (const std::exception &e) {
        // A value that cannot go in (a code that is no number).
        throw FalhaEtapa(etapa, QString::fromUtf8(e.what()));
    }
}

std::optional<QString> aParte(Etapa etapa, const std::function<void()> &passo)
{
    try {
        passo();
    } catch (const fb::Error &e) {
        if (e.isUpdateConflict() || e.isConnectionLost()) throw;
        if (shared::isKeyClash(e)) throw FalhaEtapa(etapa, e.message(), true);
        return e.message();
    }
    return std::nullopt;
}

bool mesmosItens(std::vector<ItemDaOrigem> a, std::vector<ItemDaOrigem> b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

bool Importacao::recusada() const
{
    return resultado == Resultado::Indistinta || resultado == Resultado::Alterada ||
           resultado == Resultado::ItensAlterados || resultado == Resultado::MudouNaLeitura;
}

QString recusaDaOrigem(const QString &quem, int loja, const Importacao &importacao)
{
    if (importacao.resultado == Importacao::Resultado::MudouNaLeitura) {
        const QString mudanca =
            importacao.totalNaLoja != importacao.totalImportado
                ? QStringLiteral("o total era %1 e agora é %2")
                      .arg(totalDaLoja(importacao.totalImportado), totalDaLoja(importacao.totalNaLoja))
                : QStringLiteral("os itens mudaram, com o mesmo total %1").arg(totalDaLoja(importacao.totalNaLoja));
        return QStringLiteral("%1 da loja %2 mudou na loja durante a importação (%3); nada gravado nem marcado, "
                              "importe de novo, VERIFIQUE!")
            .arg(quem)
            .arg(loja)
            .arg(mudanca);
    }
    const QString inicio = QStringLiteral("%1 da loja %2: esse número já foi importado como DAV %3")
                               .arg(quem)
                               .arg(loja)
                               .arg(importacao.numero);
    if (importacao.resultado == Importacao::Resultado::Alterada)
        return inicio + QStringLiteral(" com total %1, e na loja o total agora é %2 (alterado depois da "
                                       "importação); nada gravado, VERIFIQUE!")
                            .arg(totalDaLoja(importacao.totalImportado), totalDaLoja(importacao.totalNaLoja));
    if (importacao.resultado == Importacao::Resultado::ItensAlterados)
        return inicio + QStringLiteral(" com total %1, e na loja os itens agora são outros (produto, quantidade ou "
                                       "valor alterados depois da importação); nada gravado, VERIFIQUE!")
                            .arg(totalDaLoja(importacao.totalImportado));
    return inicio + QStringLiteral(", num registro sem data nem total para saber se é o mesmo; nada gravado, "
                                   "VERIFIQUE!");
}

QString recusaSemItensOuData(const QString &quem, bool temItens, const QDate &data)
{
    if (!temItens) return quem + QStringLiteral(" sem itens, VERIFIQUE!");
    if (!data.isValid()) return quem + QStringLiteral(" sem data, VERIFIQUE!");
    return {};
}

std::vector<shared::Column> colunasMov(const CabecalhoDav &c, const ClienteDav &cliente, int numero)
{
    std::vector<shared::Column> colunas{
        {"NUMERO", int64_t{numero}},
        {"CODC", cliente.codigo},
        {"NOMECLI", cliente.nome},
        {"DATAMOV", c.data},
        {"DATACOND", c.data},
        {"CONDPGTP", c.condpgtp},
        {"CODFUNC", int64_t{0}},
        {"VALORVENDA", c.total},
        {"DESCONTO", c.desconto},
        {"ACRECDESCONT", QStringLiteral("D")},
        {"OBS1", c.obs1},
        {"STATUS", c.status},
        {"COD_EMPRESA", int64_t{1}},
    };
    if (c.obs) colunas.push_back({"OBS", *c.obs});
    return colunas;
}

std::vector<shared::Column> colunasMovprod(const ItemMovprod &item, const ClienteDav &cliente, int numero,
                                           int64_t codlanc)
{
    std::vector<shared::Column> colunas{
        {"CODLANC", codlanc},
        {"NUMERO", int64_t{numero}},
        {"CODP", item.codp},
        {"QTDEMOV", item.qtde},
        {"VALORUNIT", item.valor},
        {"VALORTOTAL", item.total},
        {"SOMATOTAL", item.total},
        {"DESCRICAO", textoSuite(item.descricao, 60)},
    };
    if (item.data) colunas.push_back({"DATAMOV", *item.data});
    colunas.insert(colunas.end(), {{"CODCLI", cliente.codigo}, {"CODFUNC", int64_t{0}}, {"NOMECLI", cliente.nome}});
    return colunas;
}

Importacao gravarDav(TDMLocal &dm, TDMWeb &web, const Origem &origem, int itens, const EscritaDav &escrever,
                     const Marca &marca)
{
    fb::Database &db = dm.IBDatabase();
    // Drawn when the order is first written, and kept across the tries.
    std::optional<NumerosDav> numeros;
    LinhasSuite linhas;
    QStringList avisos;
    for (int rodada = 1;; ++rodada) {
        std::optional<TransacaoWeb> naLoja;
        int numero = 0;  // the try's DAV: written by it, or by an earlier try whose mark the store lost
        try {
            // One snapshot: a customer another station committed between
            // the look-up by document and the read of the highest code
            // clashes on its key and is found on the next try, instead of
            // being created twice.
            fb::retryOnConflict(
                db, fb::TxOptions::snapshot(),
                [&](fb::Transaction &tx) {
                    try {
                        avisos.clear();
                        std::optional<int> gravada;
                        naEtapa(Etapa::Cabecalho, [&] { gravada = davDaOrigem(tx, origem); });
                        if (gravada) {
                            numero = *gravada;
                        } else {
                            if (!numeros) naEtapa(Etapa::Cabecalho, [&] { numeros = numerar(db, itens); });
                            escrever(tx, *numeros, linhas, avisos);
                            naEtapa(Etapa::Cabecalho, [&] { ligarOrigem(tx, origem, numeros->numero); });
                            seguirGeradores(tx);
                            numero = numeros->numero;
                        }
                        naLoja.emplace(web);
                        marcar(web, marca, origem);
                    } catch (...) {
                        // The store's row is let go at once, not after the pause before the next try.
                        naLoja.reset();
                        throw;
                    }
                },
                fb::RetryPolicy::wholeUnit());
        } catch (const JaImportada &) {
            return {.resultado = Importacao::Resultado::JaImportada};
        } catch (const Indistinta &indistinta) {
            return {.resultado = Importacao::Resultado::Indistinta, .numero = indistinta.numero};
        } catch (const Alterada &alterada) {
            return {.resultado = Importacao::Resultado::Alterada,
                    .numero = alterada.numero,
                    .totalImportado = alterada.total,
                    .totalNaLoja = origem.total};
        } catch (const ItensAlterados &alterados) {
            return {.resultado = Importacao::Resultado::ItensAlterados,
                    .numero = alterados.numero,
                    .totalImportado = origem.total,
                    .totalNaLoja = origem.total};
        } catch (const MudouNaLeitura &mudou) {
            return {.resultado = Importacao::Resultado::MudouNaLeitura,
                    .totalImportado = origem.total,
                    .totalNaLoja = mudou.total};
        } catch (const FalhaEtapa &falha) {
            if (!falha.chaveTomada || rodada >= kRodadas) return falhou(falha.etapa, falha.mensagem);
            try {
                if (numeros) numeros = renumerar(db, *numeros, itens);
            } catch (const std::exception &e) {
                return falhou(Etapa::Cabecalho, QString::fromUtf8(e.what()));
            }
            continue;
        } catch (const MySqlError &e) {
            return falhou(Etapa::Fechamento, QString::fromUtf8(e.what()));
        } catch (const fb::Error &e) {
            return falhou(Etapa::Fechamento, e.message());
        }
        try {
            naLoja->commit();
        } catch (const MySqlError &) {
            return {.resultado = Importacao::Resultado::NaoMarcada, .numero = numero};
        }
        return {.resultado = Importacao::Resultado::Gravada, .numero = numero, .avisos = avisos};
    }
}

}  // namespace vitrine
