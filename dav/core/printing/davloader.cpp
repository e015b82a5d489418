#include "dav/core/printing/davloader.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "platform/fb/query.h"

namespace dav {

namespace {

int intOf(const fb::Row &row, const char *column) { return static_cast<int>(row[column].asInt64()); }
QString textOf(const fb::Row &row, const char *column) { return row[column].asString(); }
text::Currency moneyOf(const fb::Row &row, const char *column) { return row[column].asCurrency(); }

// Field by field, so that a column added for one layout is one line here.

DavMov movOf(const fb::Row &r)
{
    DavMov mov;
    mov.numero = intOf(r, "NUMERO");
    mov.codC = intOf(r, "CODC");
    mov.nomeCli = textOf(r, "NOMECLI");
    mov.codFunc = intOf(r, "CODFUNC");
    mov.dataMov = r["DATAMOV"].asDate();
    mov.hora = r["HORA"].asTime();
    mov.status = textOf(r, "STATUS");
    mov.condPgtp = textOf(r, "CONDPGTP");
    mov.acrecDescont = textOf(r, "ACRECDESCONT");
    mov.porcDesc = moneyOf(r, "PORC_DESC");
    mov.desconto = moneyOf(r, "DESCONTO");
    mov.valorVenda = moneyOf(r, "VALORVENDA");
    mov.vrDavLiq = moneyOf(r, "VR_DAV_LIQ");
    mov.deuPoConta = moneyOf(r, "DEUPOCONTA");
    mov.vrPago = moneyOf(r, "VR_PAGO");
    mov.vrTroco = moneyOf(r, "VR_TROCO");
    mov.qtdePgto = intOf(r, "QTDEPGTO");
    mov.entregar = textOf(r, "ENTREGAR");
    mov.obs = textOf(r, "OBS");
    mov.obs1 = textOf(r, "OBS1");
    // Page layouts
    mov.codFLib = intOf(r, "COD_F_LIB");
    mov.dias = intOf(r, "DIAS");
    return mov;
}

DavItem itemOf(const fb::Row &r)
{
    DavItem item;
    item.codLanc = intOf(r, "CODLANC");
    item.codP = intOf(r, "CODP");
    item.descricao = textOf(r, "DESCRICAO");
    item.qtdeMov = moneyOf(r, "QTDEMOV");
    item.valorUnit = moneyOf(r, "VALORUNIT");
    item.valorTotal = moneyOf(r, "VALORTOTAL");
    item.valDesc = moneyOf(r, "VAL_DESC");
    item.perDesc = moneyOf(r, "PER_DESC");
    // Page layouts
    item.descMax = moneyOf(r, "DESCMAX");
    // Thermal receipts and order ticket
    item.nserieProd = textOf(r, "NSERIE_PROD");
    item.condPgto = textOf(r, "CONDPGTO");
    item.nomeCli = textOf(r, "NOMECLI");
    return item;
}

DavPayment paymentOf(const fb::Row &r)
{
    return {intOf(r, "NREG"), intOf(r, "ID_CONTROLE"), textOf(r, "DESCRICAO_CONTROLE"), intOf(r, "ID_CONDPGTO"),
            moneyOf(r, "VALOR"), r["DATA"].asDate(), textOf(r, "DESCRICAO_CONDICAO")};
}

DavInstalment instalmentOf(const fb::Row &r)
{
    return {intOf(r, "NREG"), r["DATA"].asDate(), moneyOf(r, "VALOR"), textOf(r, "TIPOPAR")};
}

DavCompany companyOf(const fb::Row &r)
{
    DavCompany company;
    company.tipoCupom = textOf(r, "TIPOCUPOM");
    company.imprimirCupomParcelas = textOf(r, "IMPRIMIRCUPOMPARCELAS");
    company.tipoDeImpressora = textOf(r, "TIPODEIMPRESSORA");
    company.qtdeLinhaCupomPrincipal = intOf(r, "QTDELINHACUPOMPRINCIPAL");
    company.qtdeLinhaCupomParcela = intOf(r, "QTDELINHACUPOMPARCELA");
    company.printer = {textOf(r, "IMP_CONFIG"), textOf(r, "IMP_MODELO"), textOf(r, "IMP_PORTA"), textOf(r, "IMP_MEMO")};
    company.nome = textOf(r, "NOME");
    company.nomeFantasia = textOf(r, "NOMEFANTASIA");
    company.cpfCgc = textOf(r, "CPF_CGC");
    company.endereco = textOf(r, "ENDERECO");
    company.endNumero = textOf(r, "ENDNUMERO");
    company.bairro = textOf(r, "BAIRRO");
    company.cidade = textOf(r, "CIDADE");
    company.estado = textOf(r, "ESTADO");
    company.cep = textOf(r, "CEP");
    company.telefone1 = textOf(r, "TELEFONE1");
    // Page layouts
    company.tipoCaixa = textOf(r, "TIPOCAIXA");
    company.impDescDav = textOf(r, "IMP_DESC_DAV");
    company.davTransPcusto = textOf(r, "DAV_TRANS_PCUSTO");
    company.davTransPcustoTipo = textOf(r, "DAV_TRANS_PCUSTO_TIPO");
    company.usarIndiceFinanceiro = textOf(r, "USARINDICEFINANCEIRO");
    for (std::size_t i = 0; i < company.cabecalhoCupom.size(); ++i)
        company.cabecalhoCupom[i] = r[QStringLiteral("CABECALHOCUPOM%1").arg(i + 1)].asString();
    company.rodapeCupom = textOf(r, "RODAPECUPOM");
    company.davObsRodape = textOf(r, "DAV_OBSRODAPE");
    return company;
}

DavCustomer customerOf(const fb::Row &r)
{
    DavCustomer customer;
    customer.codigo = intOf(r, "CODIGO");
    customer.nome = textOf(r, "NOME");
    customer.cpf = textOf(r, "CPF");
    customer.telefone = textOf(r, "TELEFONE");
    customer.endereco = textOf(r, "ENDERECO");
    customer.numEnd = textOf(r, "NUM_END");
    customer.bairro = textOf(r, "BAIRRO");
    customer.cidade = textOf(r, "CIDADE");
    customer.estado = textOf(r, "ESTADO");
    // Page layouts
    customer.apelido = textOf(r, "APELIDO");
    customer.razSocial = textOf(r, "RAZSOCIAL");
    customer.cep = textOf(r, "CEP");
    if (!r["CODLOCAL"].isNull()) customer.codLocal = intOf(r, "CODLOCAL");
    customer.matricula = textOf(r, "MATRICULA");
    customer.linha = textOf(r, "LINHA");
    customer.conjuge = textOf(r, "CONJUGE");
    customer.refResid = textOf(r, "REFRESID");
    return customer;
}

// Page layouts: the look-ups of DAV1 and the coupons.

std::map<int, DavProduct> productsOf(fb::Transaction &tx, int numero)
{
    std::map<int, DavProduct> products;
    const auto rows = fb::queryAll(
        tx,
        traced(QStringLiteral("SELECT DISTINCT P.CODIGO, P.ESTMEDIO, P.REF, P.REFERENCIA, P.TAMANHO, P.PCUSTO, "
                              "P.CUSTOCONTAB, P.PVENDA "
                              "FROM MOVPROD M JOIN PRODUTO P ON P.CODIGO = M.CODP WHERE M.NUMERO = ?")),
        {int64_t{numero}});
    for (const fb::Row &r : rows) {
        DavProduct &product = products[intOf(r, "CODIGO")];
        product.estMedio = moneyOf(r, "ESTMEDIO");
        product.ref = textOf(r, "REF");
        product.referencia = textOf(r, "REFERENCIA");
        product.tamanho = textOf(r, "TAMANHO");
        product.pcusto = moneyOf(r, "PCUSTO");
        product.custoContab = moneyOf(r, "CUSTOCONTAB");
        product.pvenda = moneyOf(r, "PVENDA");
    }
    return products;
}

DavLocality localityOf(fb::Transaction &tx, const std::optional<DavCustomer> &cliente)
{
    if (!cliente || !cliente->codLocal) return {};
    const auto r =
        fb::queryOne(tx, traced(QStringLiteral("SELECT LOCALIDADE, CIDADE, ESTADO FROM LOCAL WHERE CODIGO = ?")),
                     {int64_t{*cliente->codLocal}});
    if (!r) return {};
    return {textOf(*r, "LOCALIDADE"), textOf(*r, "CIDADE"), textOf(*r, "ESTADO")};
}

QString loginOf(fb::Transaction &tx, int codFunc)
{
    const auto r =
        fb::queryOne(tx, traced(QStringLiteral("SELECT USUARIO FROM CONSPW WHERE CODFUNC = ?")), {int64_t{codFunc}});
    return r ? textOf(*r, "USUARIO") : QString();
}

DavStaff staffOf(fb::Transaction &tx, const DavMov &mov)
{
    DavStaff staff;
    const auto funcionario =
        fb::queryOne(tx, traced(QStringLiteral("SELECT NOME, CARGO, VEN_APELIDO FROM FUNCION WHERE CODIGO = ?")),
                     {int64_t{mov.codFunc}});
    if (funcionario) {
        staff.nome = textOf(*funcionario, "NOME");
        staff.cargo = textOf(*funcionario, "CARGO");
        staff.venApelido = textOf(*funcionario, "VEN_APELIDO");
    }
    staff.usuario = loginOf(tx, mov.codFunc);
    if (mov.codFLib != 0) staff.usuarioLiberacao = loginOf(tx, mov.codFLib);
    return staff;
}

std::optional<text::Currency> financialIndexOf(fb::Transaction &tx, int qtdePgto)
{
    const auto r =
        fb::queryOne(tx, traced(QStringLiteral("SELECT INDICE FROM INDICE WHERE NPARCELA = ?")), {int64_t{qtdePgto}});
    if (!r) return std::nullopt;
    return moneyOf(*r, "INDICE");
}

template <class T, class Convert>
std::vector<T> all(fb::Transaction &tx, const QString &sql, int numero, Convert convert)
{
    std::vector<T> result;
    for (const fb::Row &row : fb::queryAll(tx, traced(sql), {int64_t{numero}})) result.push_back(convert(row));
    return result;
}

}  // namespace

const DavProduct &LoadedDav::produto(const DavItem &item) const
{
    static const DavProduct none;
    const auto found = produtos.find(item.codP);
    return found == produtos.end() ? none : found->second;
}

const DavCustomer &LoadedDav::customerOrEmpty() const
{
    static const DavCustomer none;
    return cliente ? *cliente : none;
}

std::optional<LoadedDav> loadDav(TDM_NEW &dm, int numero)
{
    return dm.read([&](fb::Transaction &tx) -> std::optional<LoadedDav> {
        const auto mov = fb::queryOne(
            tx,
            traced(QStringLiteral(
                "SELECT NUMERO, CODC, NOMECLI, CODFUNC, DATAMOV, HORA, STATUS, CONDPGTP, ACRECDESCONT, PORC_DESC, "
                "DESCONTO, VALORVENDA, VR_DAV_LIQ, DEUPOCONTA, VR_PAGO, VR_TROCO, QTDEPGTO, ENTREGAR, OBS, OBS1"
                // Page layouts
                ", COD_F_LIB, DIAS"
                " FROM MOV WHERE NUMERO = ?")),
            {int64_t{numero}});
        if (!mov) return std::nullopt;
        LoadedDav dav;
        dav.mov = movOf(*mov);
        dav.itens = all<DavItem>(
            tx,
            QStringLiteral("SELECT CODLANC, CODP, DESCRICAO, QTDEMOV, VALORUNIT, VALORTOTAL, VAL_DESC, PER_DESC"
                           // Page layouts
                           ", DESCMAX"
                           // Thermal receipts and order ticket
                           ", NSERIE_PROD, CONDPGTO, NOMECLI"
                           " FROM MOVPROD WHERE NUMERO = ? ORDER BY CODLANC"),
            numero, itemOf);
        dav.formasPagto = all<DavPayment>(
            tx,
            // Left join: a payment without a condition (ID_CONDPGTO 0) keeps its row.
            QStringLiteral("SELECT F.NREG, F.ID_CONTROLE, F.DESCRICAO_CONTROLE, F.ID_CONDPGTO, F.VALOR, F.DATA, "
                           "C.DESCRICAO AS DESCRICAO_CONDICAO "
                           "FROM FORPGTO F LEFT JOIN FORM_CODICAO C ON C.ID = F.ID_CONDPGTO "
                           "WHERE F.DAV = ? ORDER BY F.NREG"),
            numero, paymentOf);
        dav.parcelas = all<DavInstalment>(
            tx, QStringLiteral("SELECT NREG, DATA, VALOR, TIPOPAR FROM PARCELAS WHERE NDAV = ? ORDER BY NREG"), numero,
            instalmentOf);
        const auto empresa = fb::queryOne(
            tx, traced(QStringLiteral(
                    "SELECT FIRST 1 TIPOCUPOM, IMPRIMIRCUPOMPARCELAS, TIPODEIMPRESSORA, QTDELINHACUPOMPRINCIPAL, "
                    "QTDELINHACUPOMPARCELA, IMP_CONFIG, IMP_MODELO, IMP_PORTA, IMP_MEMO, NOME, NOMEFANTASIA, CPF_CGC, "
                    "ENDERECO, ENDNUMERO, BAIRRO, CIDADE, ESTADO, CEP, TELEFONE1"
                    // Page layouts
                    ", TIPOCAIXA, IMP_DESC_DAV, DAV_TRANS_PCUSTO, DAV_TRANS_PCUSTO_TIPO, USARINDICEFINANCEIRO, "
                    "CABECALHOCUPOM1, CABECALHOCUPOM2, CABECALHOCUPOM3, CABECALHOCUPOM4, CABECALHOCUPOM5, "
                    "CABECALHOCUPOM6, RODAPECUPOM, DAV_OBSRODAPE"
                    " FROM EMPRESA ORDER BY CODIGO")));
        if (empresa) dav.empresa = companyOf(*empresa);
        // Page layouts
        dav.produtos = productsOf(tx, numero);
        dav.funcionario = staffOf(tx, dav.mov);
        dav.indice = financialIndexOf(tx, dav.mov.qtdePgto);
        if ((*mov)["CODC"].isNull()) return dav;
        const auto cliente = fb::queryOne(
            tx,
            traced(QStringLiteral("SELECT CODIGO, NOME, CPF, TELEFONE, ENDERECO, NUM_END, BAIRRO, CIDADE, ESTADO"
                                  // Page layouts
                                  ", APELIDO, RAZSOCIAL, CEP, CODLOCAL, MATRICULA, LINHA, CONJUGE, REFRESID"
                                  " FROM CLIENTES WHERE CODIGO = ?")),
            {int64_t{dav.mov.codC}});
        if (cliente) dav.cliente = customerOf(*cliente);
        // Page layouts
        dav.local = localityOf(tx, dav.cliente);
        return dav;
    });
}

}  // namespace dav
