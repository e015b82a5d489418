// The frame of a DAV's save: its number, the transaction and its retries,
// the rows of a reopened DAV it replaces, the header, the payment and
// cash-book rows, the coupon's use and the remote release; and the
// counters it leaves after the commit.
#include "dav/core/sale/save.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/printing.h"
#include "dav/core/customer/creditcheck.h"
#include "dav/core/sale/chequeswriter.h"
#include "dav/core/sale/saveitems.h"
#include "dav/core/sale/totals.h"
#include "platform/fb/query.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/fb/retry.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/davnumbers.h"
#include "shared/core/db/generators.h"
#include "shared/core/db/keys.h"
#include "shared/core/db/rows.h"
#include "shared/core/db/suitedb.h"

#include <optional>

namespace dav {

using shared::bestEffort;
using shared::Column;
using shared::insertRow;

namespace {

const QString kAberto = QStringLiteral("ABERTO");
const QString kFechado = QStringLiteral("FECHADO");

bool closingOperation(const QString &operacao)
{
    return operacao == QLatin1String("V") || operacao == QLatin1String("3") || operacao == QLatin1String("T");
}

// An integer field that may be left empty.
int64_t integerOr(const QString &text, int64_t empty)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? empty : text::StrToInt(trimmed);
}

// The payments the save writes: those with a value and a condition.
std::vector<const PaymentRow *> writablePayments(const SaleToSave &venda)
{
    std::vector<const PaymentRow *> rows;
    for (const PaymentRow &row : venda.pagamentos)
        if (!row.valor.isEmpty() && !row.idCondicao.isEmpty()) rows.push_back(&row);
    return rows;
}

// A DAV taken over from the open-DAV search is replaced only while its
// header is as it was taken over; else another station saved or cancelled
// it meanwhile and writing it again would move its stock twice.
void removeReopenedDav(fb::Transaction &tx, const SaleToSave &venda, int numero)
{
    // A refusal below rolls this back with the rest of the save.
    retirarDoHistorico(tx, numero);
    uint64_t headers = 0;
    try {
        headers = fb::executeCount(
            tx, QStringLiteral("DELETE FROM MOV WHERE NUMERO = ? AND CANCELA IS NULL AND COALESCE(STATUS, '') = ?"),
            {int64_t{numero}, venda.statusAssumido});
    } catch (const fb::Error &e) {
        // Another station deleted the header while this one waited for it:
        // tried again, the save then finds it changed.
        if (!e.message().contains(QLatin1String("erased record"))) throw;
        throw fb::Error(fb::ErrorKind::UpdateConflict, e.message(), e.sqlCode(), e.sqlState(), e.gdsCode());
    }
    if (headers != 1)
        throw SaveRefused(QStringLiteral("DAV %1 foi alterada em outra estação, VERIFIQUE!").arg(numero));
    for (const char *sql : {"DELETE FROM MOVPROD WHERE NUMERO = ?", "DELETE FROM FORPGTO WHERE DAV = ?",
                            "DELETE FROM PARCELAS WHERE NDAV = ?", "DELETE FROM PARCELAS_CHEQUE WHERE NDOC = ?"})
        fb::execute(tx, QString::fromLatin1(sql), {int64_t{numero}});
    fb::execute(tx, QStringLiteral("DELETE FROM LANCFUNC WHERE ORIGEM = 'VENDAS' AND NNOTA = ?"),
                {QString::number(numero)});
}

// VR_DAV_LIQ: the total less a discount or plus a surcharge, for a return
// worked out on the returned amount and then negated.
fb::Value netTotal(const SaleToSave &venda, text::Currency total, text::Currency desconto)
{
    text::Currency liquido = total;
    const QString letra = venda.acresDesc.trimmed();
    if (letra == QLatin1String("D"))
        liquido -= desconto;
    else if (letra == QLatin1String("A"))
        liquido += desconto;
    else if (!letra.isEmpty())
        return {};
    return venda.operacao == QLatin1String("3") ? -liquido : liquido;
}

void writeHeader(fb::Transaction &tx, const SaleToSave &venda, int numero, const QString &status)
{
    const QDate hoje = venda.agora.date();
    const text::Currency desconto = text::parseNumber(venda.acrescDescValor);
    TextGrid grid = venda.itens;
    const text::Currency total = BuscaValorTotal(grid, venda.modelo);
    std::vector<Column> columns{
        {"ACRECDESCONT", venda.acresDesc.trimmed()},
        {"COD_CAIXA", integerOr(venda.codCaixa, 0)},
        {"COD_EMPRESA", int64_t{0}},
        {"CODC", integerOr(venda.codigoCliente, 0)},
        {"CODFUNC", int64_t{text::StrToInt(venda.codVendedor)}},
        {"COMISSAO", int64_t{0}},
        {"CONDPGTP", venda.condPgtp},
        {"CONTABANC", int64_t{0}},
        {"DATACOND", hoje},
        {"DATAMOV", hoje},
        {"DATAVENC", hoje},
        {"DEUPOCONTA", int64_t{0}},
        {"DIAS", int64_t{venda.operacao == QLatin1String("1") ? 0 : 30}},
        {"ENTREGAR", venda.entregar},
        {"FORMAPGTO", venda.formaPagto},
        {"HORA", venda.agora.time()},
        {"LOTE", integerOr(venda.nLote, 0)},
        {"NOMECLI", venda.cliNome.left(40)},
        {"NUMERO", int64_t{numero}},
        {"OBS", venda.obs1.left(80)},
        {"OBS1", venda.obs2.left(80)},
        {"PESO", int64_t{0}},
        {"PORC_DESC", text::parseNumber(venda.acresDescPorcent)},
        {"QTDEPGTO", integerOr(venda.contRecQuantPag, 0)},
        {"STATUS", status},
        {"VALORVENDA", venda.operacao == QLatin1String("3") ? -total : total},
        {"DESCONTO", desconto},
        {"VRTOTALDESCMAX", int64_t{0}},
        {"PERC_COMISSAO", text::parseNumberOrZero(venda.comissao)},
        {"ENV_CONTREC", venda.envContrec},
        {"VERSAO_DAV", venda.versao},
        {"VR_PAGO", venda.valorRecebido},
        {"VR_TROCO", venda.valorTroco},
        {"VR_DAV_LIQ", netTotal(venda, total, desconto)},
        {"IP_MAQUINA", venda.ipMaquina},
        {"NOME_MAQUINA", venda.nomeMaquina},
        {"CODUSU_LIBE", integerOr(venda.codUsuLiberacao, 0)},
        {"NOMEOUSU_LIBE", venda.nomeUsuLiberacao},
        {"CUPOMDESCONTO", venda.cupomDesc},
        {"NDAV_FVENDA", int64_t{venda.ndavFVenda}},
        {"COD_ENTREGADOR", integerOr(venda.codProfiss, 0)},
    };
    // An estimate and the other open operations are not closed today.
    if (closingOperation(venda.operacao)) columns.push_back({"DATAFECHAMENTO", hoje});
    insertRow(tx, QStringLiteral("MOV"), columns);
}

// ID_CONDPGTO of a payment chosen without a condition.
QString conditionOf(const PaymentRow &row)
{
    if (row.idCondicao != QLatin1String("0")) return row.idCondicao;
    if (row.descricao == QLatin1String("Dinheiro")) return QStringLiteral("1");
    if (row.descricao == QLatin1String("Prazo")) return QStringLiteral("5");
    return QStringLiteral("0");
}

// The cash-book row of a payment; its key comes from LANCFUNC_NREG_GEN.
// A key another program took puts the generator past the highest key, and
// the row is tried once more.
void insertCashBookRow(fb::Transaction &tx, const std::vector<Column> &columns)
{
    try {
        insertRow(tx, QStringLiteral("LANCFUNC"), columns);
    } catch (const fb::Error &e) {
        if (e.isUpdateConflict() || !shared::isKeyClash(e)) throw;
        shared::drawKeys(tx, shared::generatorTable(QStringLiteral("LANCFUNC")), 0);
        insertRow(tx, QStringLiteral("LANCFUNC"), columns);
    }
}

void writePayments(fb::Transaction &tx, const SaleToSave &venda, int numero, const shared::NumberBlock &keys,
                   SaveProgress &progress)
{
    const std::vector<const PaymentRow *> rows = writablePayments(venda);
    if (rows.empty()) return;
    const QDate hoje = venda.agora.date();
    const std::optional<fb::Value> nome =
        fb::queryValue(tx, QStringLiteral("SELECT NOME FROM FUNCION WHERE CODIGO = ?"),
                       {int64_t{text::StrToInt(venda.codVendedor)}});
    const QString nomeFunc = nome ? nome->asString().trimmed() : QString();
    int key = 0;
    for (const PaymentRow *row : rows) {
        const text::Currency valor = text::parseNumber(row->valor);
        progress.at(QStringLiteral("POS3716"));
        progress.show(QStringLiteral("Aguarde, gravando dados FORPGTO"));
        insertRow(tx, QStringLiteral("FORPGTO"),
                  {{"NREG", keys[key++]},
                   {"ID_CONTROLE", int64_t{text::StrToInt(row->idControle)}},
                   {"DESCRICAO_CONTROLE", row->descricao},
                   {"DAV", int64_t{numero}},
                   {"VALOR", valor},
                   {"DATA", hoje},
                   {"ID_CONDPGTO", int64_t{text::StrToInt(conditionOf(*row))}},
                   {"ORIGEM", "DAV"}});
        progress.at(QStringLiteral("pos7669"));
        progress.show(QStringLiteral("Aguarde, gravando dados LANCFUNC"));
        insertCashBookRow(tx, {{"CODCLI", integerOr(venda.codigoCliente, 0)},
                               {"NOMECLI", venda.cliNome.left(40)},
                               {"DATALANC", hoje},
                               {"ORIGEM", "VENDAS"},
                               {"NTITULO", QString()},
                               {"CPLANOCONTA", QString()},
                               {"CODFUNC", int64_t{text::StrToInt(venda.codVendedor)}},
                               {"NOMEFUNC", nomeFunc},
                               {"VALORNOTA", valor},
                               {"NNOTA", QString::number(numero)},
                               {"DATAVENC", hoje},
                               {"VALOR", valor},
                               {"DESCONTO", int64_t{0}},
                               {"ACRESCIMO", int64_t{0}},
                               {"HISTORICO", QStringLiteral("VENDA ") + row->descricao +
                                                 QStringLiteral(" CONF. O TÍTULO N.") + QString::number(numero)}});
    }
}

// The coupon is used once: a coupon another sale used meanwhile stops the save.
void markCouponUsed(fb::Transaction &tx, const SaleToSave &venda, int numero)
{
    if (venda.cupomDesc.trimmed().isEmpty()) return;
    QDateTime usado = venda.agora;
    usado.setTime(QTime(usado.time().hour(), usado.time().minute(), usado.time().second()));
    std::optional<uint64_t> marked;
    bestEffort([&] {
        marked = fb::executeCount(tx,
                                  QStringLiteral("UPDATE CUPOMDESCONTO SET DATAHS_UTILIZADO = ?, OBS = ?, DISPONIVEL = 'NAO' "
                                                 "WHERE CUPOM_CHAVE = ? AND DISPONIVEL = 'SIM'"),
                                  {usado, QStringLiteral("Utilizou DAV: ") + QString::number(numero), venda.cupomDesc});
    });
    if (marked && *marked == 0) throw SaveRefused(QStringLiteral("Cupom de Desconto já utilizado!"));
}

// A writer that marks its own steps in vPosicao: its marker is the one a
// failure inside it records.
template <class Write>
void byWriter(SaveProgress &progress, const QString &marker, Write &&write)
{
    progress.at(marker);
    vPosicao = marker;
    try {
        write();
    } catch (...) {
        progress.at(vPosicao);
        throw;
    }
}

// The tabs' copy with what the save decided: the DAV, its status and the
// sale's customer and seller.
VendaParcelada termPartsOf(const SaleToSave &venda, int numero, const QString &status)
{
    VendaParcelada parcelada = venda.parcelada;
    parcelada.numDav = numero;
    parcelada.statusDav = status;
    parcelada.operacao = venda.operacao;
    parcelada.codCliente = venda.codigoCliente;
    parcelada.nomeCliente = venda.cliNome;
    parcelada.codVendedor = venda.codVendedor;
    parcelada.nomeVendedor = venda.nomeVendedor;
    return parcelada;
}

// The receivables and cheques of the sale.
void writeTermParts(fb::Transaction &tx, TDM_NEW &dm, const SaleToSave &venda, const SaveNumbers &numeros,
                    const QString &status, SaveProgress &progress)
{
    VendaParcelada parcelada = termPartsOf(venda, numeros.numero, status);
    parcelada.nregParcelas = numeros.parcelas;
    parcelada.codigosCheque = numeros.cheques;
    byWriter(progress, QStringLiteral("POS4110"), [&] { EnviaContasReceber(tx, dm, parcelada); });
    byWriter(progress, QStringLiteral("POS4114"), [&] { EnviaControleCheque(tx, dm, parcelada); });
}

void writeSale(fb::Transaction &tx, TDM_NEW &dm, const SaleToSave &venda, const SaveNumbers &numeros,
               const QString &status, SaveProgress &progress)
{
    const int numero = numeros.numero;
    if (venda.reaberta) removeReopenedDav(tx, venda, numero);
    progress.at(QStringLiteral("POS3599"));
    progress.show(QStringLiteral("Aguarde, gravando dados MOV"));
    writeHeader(tx, venda, numero, status);
    progress.at(QStringLiteral("POS3716"));
    writePayments(tx, venda, numero, numeros.forpgto, progress);
    progress.at(QStringLiteral("POS3791"));
    progress.show(QStringLiteral("Aguarde, gravando dados MOVPROD"));
    gravarItens(tx, venda, numero, status, static_cast<int>(numeros.codlanc.first), progress);
    markCouponUsed(tx, venda, numero);
    writeTermParts(tx, dm, venda, numeros, status, progress);
    if (venda.idLiberacao > 0)
        fb::execute(tx, QStringLiteral("UPDATE LIBERACAO_DAV SET NDAV = ? WHERE ID = ?"),
                    {int64_t{numero}, int64_t{venda.idLiberacao}});
    if (venda.fechaComanda) closeOrderPadRows(tx, venda.comanda);
}

}  // namespace

const QString kOutraEstacaoGravando =
    QStringLiteral("outra estação está gravando os mesmos dados; a venda continua na tela, grave novamente.");

bool isKnownOperation(const QString &operacao)
{
    return closingOperation(operacao) || operacao == QLatin1String("O") || operacao == QLatin1String("R") ||
           operacao == QLatin1String("C");
}

QString statusFor(const SaleToSave &venda)
{
    if (!closingOperation(venda.operacao)) return kAberto;
    // Without a cashier the DAV waits for the cash desk.
    if (venda.fechaDavCaixa == QLatin1String("SIM") && venda.codCaixa.isEmpty()) return kAberto;
    if (venda.vOperacao == QStringLiteral("Orçamento")) return kAberto;
    return kFechado;
}

bool movesStock(const SaleToSave &venda, const QString &status)
{
    return closingOperation(venda.operacao) && status == kFechado;
}

SaveNumbers numerarVenda(TDM_NEW &dm, const SaleToSave &venda, int numeroAssumido)
{
    std::vector<shared::NumberSource> others{shared::NumberSource::counter(
        QStringLiteral("NUM_FORPGTO"), shared::KeyFloor{QStringLiteral("FORPGTO"), QStringLiteral("NREG")},
        static_cast<int>(writablePayments(venda).size()))};
    const std::vector<shared::NumberSource> termParts =
        fontesDasChaves(termPartsOf(venda, numeroAssumido, statusFor(venda)));
    others.insert(others.end(), termParts.begin(), termParts.end());
    const shared::DavNumbers drawn = shared::drawDavNumbers(dm.IBDatabaseGolm(),
                                                            {!venda.reaberta, countItems(venda), std::move(others)},
                                                            [&] { dm.resynchroniseNumContrec(); });
    return {venda.reaberta ? numeroAssumido : drawn.numero, drawn.items, drawn.others[0], drawn.others[1],
            drawn.others[2]};
}

QString gravarVenda(TDM_NEW &dm, const SaleToSave &venda, const SaveNumbers &numeros, SaveProgress &progress,
                    const fb::RetryPolicy &retry)
{
    progress.at(QStringLiteral("POS3599"));
    if (!isKnownOperation(venda.operacao))
        throw SaveRefused(QStringLiteral("Operação inválida: ") + venda.operacao);
    const QString status = statusFor(venda);
    fb::retryOnConflict(
        dm.IBDatabaseGolm(), fb::TxOptions::readCommitted(),
        [&](fb::Transaction &tx) { writeSale(tx, dm, venda, numeros, status, progress); }, retry);
    return status;
}

std::optional<SavedDav> salvarVenda(TDM_NEW &dm, const SaleToSave &venda, int numeroAssumido, SaveProgress &progress,
                                    const fb::RetryPolicy &retry)
{
    auto fail = [&](const QString &texto, auto &&report) -> std::optional<SavedDav> {
        vPosicao = progress.posicao;
        dialogs::messageDlg(QStringLiteral("Erro") + texto, dialogs::DlgType::Information, dialogs::Button::Ok);
        report();
        return std::nullopt;
    };
    try {
        const SaveNumbers numeros = numerarVenda(dm, venda, numeroAssumido);
        return SavedDav{numeros.numero, gravarVenda(dm, venda, numeros, progress, retry)};
    } catch (const SaveRefused &e) {
        return fail(e.text(), [&] { TratarErro(e); });
    } catch (const fb::Error &e) {
        const QString texto = e.isUpdateConflict() ? kOutraEstacaoGravando : errorMessage(e);
        return fail(texto, [&] { TratarErro(e); });
    } catch (const std::exception &e) {
        return fail(errorMessage(e), [&] { TratarErro(e); });
    }
}

AfterCommit recordSavedDav(TDM_NEW &dm, const SavedDav &dav, bool reaberta, const QString &codCliente)
{
    AfterCommit failed;
    // Its rows are every station's (the counters, the walk-in customer):
    // tried again as patiently as the sale itself.
    fb::retryOnConflict(dm.IBDatabaseGolm(), fb::TxOptions::readCommitted(), [&](fb::Transaction &tx) {
        failed = {};
        failed.lastNumber = bestEffort([&] { shared::storeLastDavNumber(tx, dav.numero); });
        // The check number is a guard for the other writers of DAVs: the
        // DAV stands without it.
        bestEffort([&] { shared::storeCheckNumber(tx, dav.numero); });
        // A DAV taken over kept its number: MOV's generator is already past it.
        if (!reaberta)
            failed.davGenerator = bestEffort([&] { shared::drawKeys(tx, shared::generatorTable(QStringLiteral("MOV")), 0); });
        for (const char *tabela : {"FORPGTO", "MOVPROD", "CONTREC", "PARCELAS"}) {
            const QString table = QString::fromLatin1(tabela);
            if (const auto message = bestEffort([&] { shared::drawKeys(tx, shared::generatorTable(table), 0); }))
                failed.generators << table + QStringLiteral(": ") + *message;
        }
        failed.lastPurchase = bestEffort([&] { AtualizarDataCompra_Cliente(tx, codCliente, {}); });
    }, fb::RetryPolicy::wholeUnit());
    return failed;
}

text::Currency cashTakenToday(fb::Database &db, const QString &codFunc, const QDate &dia)
{
    const int64_t operador = text::StrToInt(codFunc);
    return fb::retryOnConflict(db, fb::TxOptions::readOnlyCommitted(), [&](fb::Transaction &tx) {
        text::Currency total =
            fb::queryValue(tx,
                           QStringLiteral("SELECT COALESCE(SUM(F.VALOR), 0) FROM MOV M JOIN FORPGTO F ON F.DAV = M.NUMERO "
                                          "WHERE M.CODFUNC = ? AND M.DATAMOV = ? AND M.CANCELA IS NULL "
                                          "AND (M.STATUS = 'FECHADO' OR M.STATUS IS NULL)"),
                           {operador, dia})
                ->asCurrency();
        for (const fb::Row &row :
             fb::queryAll(tx,
                          QStringLiteral("SELECT TIPO_SUPRI_SANG, SUM(VALOR) AS VALOR FROM SUPRI_SANG "
                                         "WHERE DATA = ? AND CODFUNC = ? GROUP BY TIPO_SUPRI_SANG"),
                          {dia, operador})) {
            const QString tipo = row.value(0).asString();
            if (tipo == QLatin1String("SUPRIMENTO"))
                total += row.value(1).asCurrency();
            else if (tipo == QLatin1String("SANGRIA"))
                total -= row.value(1).asCurrency();
        }
        return total;
    });
}

bool cashLimitExceeded(TDM_NEW &dm)
{
    if (vLimiteSaque <= text::Currency{}) return false;
    try {
        return cashTakenToday(dm.IBDatabaseGolm(), vCodFunc, wallclock::today()) > vLimiteSaque;
    } catch (const std::exception &) {
        // The indicator is a hint; it never stops the sale that asked for it.
        return false;
    }
}

void recordLastDavInConf(int numero)
{
    ini::IniFile conf(paths::confIni());
    const QString secao = QStringLiteral("DAV");
    if (conf.readString(secao, QStringLiteral("COMP_IMP_GRAFICO")).isEmpty())
        conf.writeString(secao, QStringLiteral("COMP_IMP_GRAFICO"), QStringLiteral("NAO"));
    vCompImpGrafico = conf.readString(secao, QStringLiteral("COMP_IMP_GRAFICO"));
    conf.writeString(secao, QStringLiteral("NDAV"), QString::number(numero));
}

void reconnectAfterSale(TDM_NEW &dm) { dm.attach(shared::suiteConnectParams(vConexao)); }

}  // namespace dav
