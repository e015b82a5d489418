#include "dav/core/printing/davloader.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "platform/fb/query.h"

#include <QHash>

namespace dav {

namespace {

int intOf(const fb::Row &row, const char *column) { return static_cast<int>(row[column].asInt64()); }
QString textOf(const fb::Row &row, const char *column) { return row[column].asString(); }
text::Currency moneyOf(const fb::Row &row, const char *column) { return row[column].asCurrency(); }

DavMov movOf(const fb::Row &r)
{
    return {intOf(r, "NUMERO"),         intOf(r, "CODC"),           textOf(r, "NOMECLI"),
            intOf(r, "CODFUNC"),        r["DATAMOV"].asDate(),      r["HORA"].asTime(),
            textOf(r, "STATUS"),        textOf(r, "CONDPGTP"),      textOf(r, "ACRECDESCONT"),
            moneyOf(r, "PORC_DESC"),    moneyOf(r, "DESCONTO"),     moneyOf(r, "VALORVENDA"),
            moneyOf(r, "VR_DAV_LIQ"),   moneyOf(r, "DEUPOCONTA"),   moneyOf(r, "VR_PAGO"),
            moneyOf(r, "VR_TROCO"),     intOf(r, "QTDEPGTO"),       textOf(r, "ENTREGAR"),
            textOf(r, "OBS"),           textOf(r, "OBS1")};
}

DavItem itemOf(const fb::Row &r)
{
    return {intOf(r, "CODLANC"),      intOf(r, "CODP"),       textOf(r, "DESCRICAO"), moneyOf(r, "QTDEMOV"),
            moneyOf(r, "VALORUNIT"),  moneyOf(r, "VALORTOTAL"), moneyOf(r, "VAL_DESC"), moneyOf(r, "PER_DESC")};
}

DavPayment paymentOf(const fb::Row &r)
{
    return {intOf(r, "NREG"), intOf(r, "ID_CONTROLE"), textOf(r, "DESCRICAO_CONTROLE"), intOf(r, "ID_CONDPGTO"),
            moneyOf(r, "VALOR"), r["DATA"].asDate()};
}

DavInstalment instalmentOf(const fb::Row &r)
{
    return {intOf(r, "NREG"), r["DATA"].asDate(), moneyOf(r, "VALOR"), textOf(r, "TIPOPAR")};
}

DavCompany companyOf(const fb::Row &r)
{
    return {textOf(r, "TIPOCUPOM"),
            textOf(r, "IMPRIMIRCUPOMPARCELAS"),
            textOf(r, "TIPODEIMPRESSORA"),
            intOf(r, "QTDELINHACUPOMPRINCIPAL"),
            intOf(r, "QTDELINHACUPOMPARCELA"),
            {textOf(r, "IMP_CONFIG"), textOf(r, "IMP_MODELO"), textOf(r, "IMP_PORTA"), textOf(r, "IMP_MEMO")},
            textOf(r, "NOME"),
            textOf(r, "NOMEFANTASIA"),
            textOf(r, "CPF_CGC"),
            textOf(r, "ENDERECO"),
            textOf(r, "ENDNUMERO"),
            textOf(r, "BAIRRO"),
            textOf(r, "CIDADE"),
            textOf(r, "ESTADO"),
            textOf(r, "CEP"),
            textOf(r, "TELEFONE1")};
}

DavCustomer customerOf(const fb::Row &r)
{
    return {intOf(r, "CODIGO"),   textOf(r, "NOME"),    textOf(r, "CPF"),    textOf(r, "TELEFONE"), textOf(r, "ENDERECO"),
            textOf(r, "NUM_END"), textOf(r, "BAIRRO"), textOf(r, "CIDADE"), textOf(r, "ESTADO")};
}

template <class T, class Convert>
std::vector<T> all(fb::Transaction &tx, const QString &sql, int numero, Convert convert)
{
    std::vector<T> result;
    for (const fb::Row &row : fb::queryAll(tx, traced(sql), {int64_t{numero}})) result.push_back(convert(row));
    return result;
}

// --- Thermal receipts and order ticket ------------------------------------
// Their columns come in queries of their own, matched to the rows loaded
// above by key, so that a payment without a condition or an item whose
// product was deleted keeps its row.
void loadReceiptColumns(fb::Transaction &tx, int numero, LoadedDav &dav)
{
    const std::vector<fb::Value> key{int64_t{numero}};
    QHash<int, DavItemReceipt> items;
    for (const fb::Row &r : fb::queryAll(
             tx,
             traced(QStringLiteral(
                 "SELECT M.CODLANC, M.NSERIE_PROD, M.CONDPGTO, M.NOMECLI, P.REFERENCIA, P.TAMANHO, P.PVENDA "
                 "FROM MOVPROD M LEFT JOIN PRODUTO P ON P.CODIGO = M.CODP WHERE M.NUMERO = ?")),
             key))
        items.insert(intOf(r, "CODLANC"), {textOf(r, "NSERIE_PROD"), textOf(r, "CONDPGTO"), textOf(r, "NOMECLI"),
                                           textOf(r, "REFERENCIA"), textOf(r, "TAMANHO"), moneyOf(r, "PVENDA")});
    for (DavItem &item : dav.itens) item.receipt = items.value(item.codLanc);

    QHash<int, QString> conditions;
    for (const fb::Row &r : fb::queryAll(
             tx,
             traced(QStringLiteral("SELECT F.NREG, C.DESCRICAO FROM FORPGTO F "
                                   "JOIN FORM_CODICAO C ON C.ID = F.ID_CONDPGTO WHERE F.DAV = ?")),
             key))
        conditions.insert(intOf(r, "NREG"), textOf(r, "DESCRICAO"));
    for (DavPayment &payment : dav.formasPagto) payment.descricaoCondicao = conditions.value(payment.nreg);

    if (const auto empresa = fb::queryOne(
            tx, traced(QStringLiteral("SELECT FIRST 1 DAV_OBSRODAPE FROM EMPRESA ORDER BY CODIGO"))))
        dav.empresa.davObsRodape = textOf(*empresa, "DAV_OBSRODAPE");

    if (const auto funcion = fb::queryOne(
            tx, traced(QStringLiteral("SELECT NOME, VEN_APELIDO FROM FUNCION WHERE CODIGO = ?")),
            {int64_t{dav.mov.codFunc}}))
        dav.funcionario = {textOf(*funcion, "NOME"), textOf(*funcion, "VEN_APELIDO")};
}

}  // namespace

std::optional<LoadedDav> loadDav(TDM_NEW &dm, int numero)
{
    return dm.read([&](fb::Transaction &tx) -> std::optional<LoadedDav> {
        const auto mov = fb::queryOne(
            tx,
            traced(QStringLiteral(
                "SELECT NUMERO, CODC, NOMECLI, CODFUNC, DATAMOV, HORA, STATUS, CONDPGTP, ACRECDESCONT, PORC_DESC, "
                "DESCONTO, VALORVENDA, VR_DAV_LIQ, DEUPOCONTA, VR_PAGO, VR_TROCO, QTDEPGTO, ENTREGAR, OBS, OBS1 "
                "FROM MOV WHERE NUMERO = ?")),
            {int64_t{numero}});
        if (!mov) return std::nullopt;
        LoadedDav dav;
        dav.mov = movOf(*mov);
        dav.itens = all<DavItem>(
            tx,
            QStringLiteral("SELECT CODLANC, CODP, DESCRICAO, QTDEMOV, VALORUNIT, VALORTOTAL, VAL_DESC, PER_DESC "
                           "FROM MOVPROD WHERE NUMERO = ? ORDER BY CODLANC"),
            numero, itemOf);
        dav.formasPagto = all<DavPayment>(
            tx,
            QStringLiteral("SELECT NREG, ID_CONTROLE, DESCRICAO_CONTROLE, ID_CONDPGTO, VALOR, DATA "
                           "FROM FORPGTO WHERE DAV = ? ORDER BY NREG"),
            numero, paymentOf);
        dav.parcelas = all<DavInstalment>(
            tx, QStringLiteral("SELECT NREG, DATA, VALOR, TIPOPAR FROM PARCELAS WHERE NDAV = ? ORDER BY NREG"), numero,
            instalmentOf);
        const auto empresa = fb::queryOne(
            tx, traced(QStringLiteral(
                    "SELECT FIRST 1 TIPOCUPOM, IMPRIMIRCUPOMPARCELAS, TIPODEIMPRESSORA, QTDELINHACUPOMPRINCIPAL, "
                    "QTDELINHACUPOMPARCELA, IMP_CONFIG, IMP_MODELO, IMP_PORTA, IMP_MEMO, NOME, NOMEFANTASIA, CPF_CGC, "
                    "ENDERECO, ENDNUMERO, BAIRRO, CIDADE, ESTADO, CEP, TELEFONE1 FROM EMPRESA ORDER BY CODIGO")));
        if (empresa) dav.empresa = companyOf(*empresa);
        loadReceiptColumns(tx, numero, dav);
        if ((*mov)["CODC"].isNull()) return dav;
        const auto cliente = fb::queryOne(
            tx,
            traced(QStringLiteral("SELECT CODIGO, NOME, CPF, TELEFONE, ENDERECO, NUM_END, BAIRRO, CIDADE, ESTADO "
                                  "FROM CLIENTES WHERE CODIGO = ?")),
            {int64_t{dav.mov.codC}});
        if (cliente) dav.cliente = customerOf(*cliente);
        return dav;
    });
}

}  // namespace dav
