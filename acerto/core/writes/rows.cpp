#include "acerto/core/writes/rows.h"

#include "acerto/core/receivables/selectionsql.h"
#include "platform/fb/query.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/rows.h"

#include <QStringList>

namespace acerto {

using shared::Column;
using shared::insertRow;
using text::Currency;

namespace {

// Columns named with no value.
void semValor(std::vector<Column> &colunas, const QStringList &nomes)
{
    for (const QString &nome : nomes) colunas.push_back({nome, fb::Value()});
}

fb::Value opcional(const std::optional<Currency> &valor) { return valor ? fb::Value(*valor) : fb::Value(); }

// The first `tamanho` characters of a text column; null stays null.
fb::Value cortado(const fb::Value &valor, int tamanho)
{
    return valor.isNull() ? valor : fb::Value(valor.asString().left(tamanho));
}

QString sn(bool flag) { return flag ? QStringLiteral("S") : QStringLiteral("N"); }

// The instalment list of a refinancing: a title line, then one line per
// instalment with its due date and value as the grid showed them.
QString historicoDasParcelas(const std::vector<ParcelaAcerto> &parcelas)
{
    QStringList linhas{QStringLiteral("DATA   VALOR")};
    for (const ParcelaAcerto &p : parcelas) linhas << p.vencimentoTexto + QStringLiteral("   ") + p.valorTexto;
    return linhas.join(QStringLiteral("\r\n"));
}

const QString kColunasDaConta = QStringLiteral(
    "CODCLI, CODFUNC, NNOTA, DATALANC, NTITULOINTEIRO, VALOR, VALORINICIAL, JUROS, DESCONTO, COMISSAO, DATAVENC, "
    "VALOR_JUROS, NOME, NOMEFUNC, NTITULO, HISTORICO, PREVBAIXA");

}  // namespace

ContaJaAcertada::ContaJaAcertada(int contlanc)
    : std::runtime_error(QStringLiteral("Conta %1 já foi acertada em outra estação, VERIFIQUE!").arg(contlanc).toStdString()),
      contlanc_(contlanc)
{
}

QString ContaJaAcertada::texto() const { return QString::fromUtf8(what()); }

fb::Value inteiroDe(const QString &codigo)
{
    if (codigo.trimmed().isEmpty()) return {};
    return int64_t{text::StrToInt(codigo)};
}

void inserirContrecQuit(fb::Transaction &tx, const Contexto &c)
{
    const Settlement &a = c.acerto;
    std::vector<Column> colunas{
        {QStringLiteral("NREG"), int64_t{c.numero}},
        {QStringLiteral("CODCLI"), a.codCli},
        {QStringLiteral("NOMECLI"), a.nomeCli.left(40)},
        {QStringLiteral("OPERACAO"), QString(QChar(static_cast<char>(a.modo)))},
        {QStringLiteral("DATABAIXA"), a.dataBaixa},
        {QStringLiteral("CODFUNC"), a.codFunc},
        {QStringLiteral("TOTALNOTAS"), a.totalNotas},
        {QStringLiteral("HORA_ACERTO"), c.agora},
        {QStringLiteral("VERSAO"), a.versao},
        {QStringLiteral("CODLANC_ORIGEM"), fb::Value()},
    };
    if (a.modo == ModoAcerto::Financiar) {
        colunas.insert(colunas.end(), {
            {QStringLiteral("TOTAL"), a.totalNotas},
            {QStringLiteral("P_VRREAJUSTADO"), opcional(a.vlrReajuste)},
            {QStringLiteral("P_VALOR"), a.totalNotas},
            {QStringLiteral("P_NPARCELA"), a.nParcelas},
            {QStringLiteral("P_REAJUSTE"), a.reajustePorc},
            {QStringLiteral("HISTORICO"), historicoDasParcelas(a.parcelas)},
        });
        semValor(colunas, {QStringLiteral("IR_CAIXA"), QStringLiteral("IR_COMISSAO"), QStringLiteral("JUROS"),
                           QStringLiteral("DESCONTO"), QStringLiteral("ACRESCIMO"), QStringLiteral("VRRECEBIDO"),
                           QStringLiteral("REST_C_JUROS"), QStringLiteral("VRRESTANTE"),
                           QStringLiteral("DATARESTANTE"), QStringLiteral("OBS")});
        for (int i = 1; i <= 15; ++i)
            semValor(colunas, {QStringLiteral("P_DATA%1").arg(i), QStringLiteral("P_VALOR%1").arg(i)});
    } else {
        const bool quitar = a.modo == ModoAcerto::Quitar;
        colunas.insert(colunas.end(), {
            {QStringLiteral("IR_CAIXA"), sn(a.irCaixa)},
            {QStringLiteral("IR_COMISSAO"), a.irComissao},
            {QStringLiteral("JUROS"), a.juros},
            {QStringLiteral("DESCONTO"), quitar ? opcional(a.desconto) : fb::Value()},
            {QStringLiteral("ACRESCIMO"), quitar ? opcional(a.acrescimo) : fb::Value()},
            {QStringLiteral("TOTAL"), a.totalComJuros},
            {QStringLiteral("VRRECEBIDO"), opcional(a.vlrRecebido)},
            {QStringLiteral("REST_C_JUROS"), quitar ? fb::Value() : fb::Value(a.restComJuros)},
            {QStringLiteral("VRRESTANTE"), quitar ? fb::Value() : opcional(a.vlrRestante)},
            {QStringLiteral("DATARESTANTE"), quitar || !a.dataRestante ? fb::Value() : fb::Value(*a.dataRestante)},
            {QStringLiteral("OBS"), a.obs.left(60)},
            {QStringLiteral("DINHEIRO"), BuscaVlrPagto(a.pagamentos, QStringLiteral("Dinheiro"))},
            {QStringLiteral("CARTAO"), BuscaVlrPagto(a.pagamentos, QStringLiteral("Cartao"))},
            {QStringLiteral("CHEQUE"), BuscaVlrPagto(a.pagamentos, QStringLiteral("Cheque"))},
            {QStringLiteral("BOLETO"), BuscaVlrPagto(a.pagamentos, QStringLiteral("BOLETO"))},
            {QStringLiteral("P_VRREAJUSTADO"), fb::Value()},
        });
    }
    insertRow(tx, QStringLiteral("CONTREC_QUIT"), colunas);
}

fb::Row travarConta(fb::Transaction &tx, int contlanc)
{
    const std::optional<fb::Row> conta =
        fb::queryOne(tx,
                     QStringLiteral("SELECT %1 FROM CONTREC C WHERE C.CONTLANC = ? AND %2 WITH LOCK")
                         .arg(kColunasDaConta, kContaAberta),
                     {int64_t{contlanc}});
    if (!conta) throw ContaJaAcertada(contlanc);
    return *conta;
}

void inserirNotaPg(fb::Transaction &tx, const Contexto &c, const fb::Row &origem, int64_t contlanc)
{
    // Mode D keeps cuts of its own and dates the copy today.
    const bool deuPorConta = c.acerto.modo == ModoAcerto::DeuPorConta;
    auto emModoD = [&](const char *coluna, int tamanho) {
        return deuPorConta ? cortado(origem[coluna], tamanho) : origem[coluna];
    };
    const QDate vencimento = origem["DATAVENC"].asDate();
    std::vector<Column> colunas{
        {QStringLiteral("CONTLANC"), int64_t{contlanc}},
        {QStringLiteral("NOME"), cortado(origem["NOME"], 40)},
        {QStringLiteral("NOMEFUNC"), emModoD("NOMEFUNC", 40)},
        {QStringLiteral("NTITULO"), cortado(origem["NTITULO"], 10)},
        {QStringLiteral("HISTORICO"), emModoD("HISTORICO", 70)},
        {QStringLiteral("PREVBAIXA"), emModoD("PREVBAIXA", 10)},
        {QStringLiteral("DATABAIXA"), deuPorConta ? c.hoje : c.acerto.dataBaixa},
        {QStringLiteral("NLANC_CONTREC"), int64_t{c.numero}},
        // Days paid late, negative when paid early.
        {QStringLiteral("QTDEDIAPG"),
         vencimento.isValid() ? fb::Value(int64_t{vencimento.daysTo(c.acerto.dataBaixa)}) : fb::Value()},
    };
    for (const char *mesma : {"CODCLI", "CODFUNC", "NNOTA", "DATALANC", "NTITULOINTEIRO", "VALOR", "VALORINICIAL",
                              "JUROS", "DESCONTO", "COMISSAO", "DATAVENC", "VALOR_JUROS"})
        colunas.push_back({QString::fromLatin1(mesma), origem[mesma]});
    semValor(colunas, {QStringLiteral("ABATER"), QStringLiteral("CONDPGTO"), QStringLiteral("CONTA"),
                       QStringLiteral("DATAVENCBAR"), QStringLiteral("JUROS_DESC"), QStringLiteral("LOGFUNC"),
                       QStringLiteral("MEMOPRODUTO"), QStringLiteral("PERC_ACREC"), QStringLiteral("PERC_DESC"),
                       QStringLiteral("SALDO_DEVEDOR"), QStringLiteral("TIPOREC"), QStringLiteral("VALORABATIDO"),
                       QStringLiteral("VR_ACREC"), QStringLiteral("VR_DESC"), QStringLiteral("VRECEBIDO")});
    insertRow(tx, QStringLiteral("NOTAS_PG"), colunas);
}

void apagarConta(fb::Transaction &tx, int contlanc)
{
    if (fb::executeCount(tx, QStringLiteral("DELETE FROM CONTREC WHERE CONTLANC = ?"), {int64_t{contlanc}}) != 1)
        throw ContaJaAcertada(contlanc);
}

void inserirForpgto(fb::Transaction &tx, const Contexto &c, const PagamentoAcerto &pagamento, int64_t nreg)
{
    std::vector<Column> colunas{
        {QStringLiteral("NREG"), nreg},
        {QStringLiteral("ID_CONTROLE"), inteiroDe(pagamento.idControle)},
        {QStringLiteral("DESCRICAO_CONTROLE"), pagamento.formaPagto},
        {QStringLiteral("DAV"), int64_t{0}},
        {QStringLiteral("VALOR"), pagamento.valor},
        {QStringLiteral("DATA"), c.hoje},
        {QStringLiteral("ID_CONDPGTO"), inteiroDe(pagamento.idCondicao)},
        {QStringLiteral("ORIGEM"), QStringLiteral("ACERTO")},
        {QStringLiteral("NLANC_CONTREC"), int64_t{c.numero}},
    };
    if (c.acerto.modo == ModoAcerto::Quitar) {
        const QString conta = pagamento.conta.trimmed();
        colunas.push_back({QStringLiteral("NCONTA"), int64_t{text::StrToInt(conta.isEmpty() ? QStringLiteral("0") : conta)}});
    }
    insertRow(tx, QStringLiteral("FORPGTO"), colunas);
}

void inserirBanc(fb::Transaction &tx, const Contexto &c, const PagamentoAcerto &pagamento)
{
    const QString conta = pagamento.conta.trimmed();
    if (conta.isEmpty() || text::StrToInt(conta) <= 0) return;
    insertRow(tx, QStringLiteral("banc"),
            {
                {QStringLiteral("Codigo"), int64_t{0}},
                {QStringLiteral("Datalanc"), c.hoje},
                {QStringLiteral("DebCred"), QStringLiteral("CREDITO")},
                {QStringLiteral("OPERACAO"), QStringLiteral("ACERTO")},
                {QStringLiteral("NCheque"), QString()},
                {QStringLiteral("CODPLANOCONTA"), QString()},
                {QStringLiteral("DataVenc"), c.hoje},
                {QStringLiteral("DESCRICAO"), QStringLiteral("RECEBIMENTO ") + pagamento.condicao},
                {QStringLiteral("Conta"), pagamento.conta},
                {QStringLiteral("cred"), pagamento.valor},
            });
}

void inserirCheque(fb::Transaction &tx, const Contexto &c, const ChequeAcerto &cheque, int64_t codigo)
{
    const Settlement &a = c.acerto;
    insertRow(tx, QStringLiteral("CHEQUE_PRE"),
            {
                {QStringLiteral("CODIGO"), codigo},
                {QStringLiteral("CodCli"), inteiroDe(a.codCli)},
                {QStringLiteral("Cliente"), a.nomeCli.left(50)},
                {QStringLiteral("Datarecebi"), c.hoje},
                {QStringLiteral("NCHEQUE"), cheque.numero.trimmed().isEmpty() ? fb::Value() : fb::Value(cheque.numero)},
                {QStringLiteral("DataVenc"), cheque.vencimento ? fb::Value(*cheque.vencimento) : fb::Value()},
                {QStringLiteral("Valor"), opcional(cheque.valor)},
                {QStringLiteral("DAV"), int64_t{0}},
                {QStringLiteral("ORIGEM"), QStringLiteral("ACERTO")},
                {QStringLiteral("OBS"), QString()},
                {QStringLiteral("SITUACAO_CHEQUE"), QStringLiteral("CHEQUE-PRE")},
                {QStringLiteral("CODLANC_ORIGEM"), int64_t{c.numero}},
            });
}

void inserirConta(fb::Transaction &tx, const Contexto &c, const NovaConta &conta)
{
    const Settlement &a = c.acerto;
    std::vector<Column> colunas{
        {QStringLiteral("CODCLI"), inteiroDe(a.codCli)},
        {QStringLiteral("NOME"), a.nomeCli.left(40)},
        {QStringLiteral("CODFUNC"), conta.codFunc},
        {QStringLiteral("OPERACAO"), conta.operacao},
        {QStringLiteral("NTITULO"), conta.ntitulo},
        {QStringLiteral("DATALANC"), c.hoje},
        {QStringLiteral("DATAVENC"), conta.vencimento},
        {QStringLiteral("VALOR"), conta.valor},
        {QStringLiteral("VALORINICIAL"), conta.valor},
        {QStringLiteral("HISTORICO"), QString()},
        {QStringLiteral("NNOTA"), conta.nnota},
        {QStringLiteral("CONTREC_QUIT"), int64_t{c.numero}},
    };
    // CONTLANC is the database's (its generator, brought up to the table first).
    semValor(colunas,
             {QStringLiteral("ABATER"), QStringLiteral("BANCO"), QStringLiteral("CAMINHO_PDV"), QStringLiteral("CIMENTO"),
              QStringLiteral("COD_EMPRESA"), QStringLiteral("CODE"), QStringLiteral("COMISSAO"),
              QStringLiteral("CONDPGTO"), QStringLiteral("CONTA"), QStringLiteral("DATA"), QStringLiteral("DATABAIXA"),
              QStringLiteral("DATAVENCBAR"), QStringLiteral("DESCONTO"), QStringLiteral("HORA"), QStringLiteral("JUROS"),
              QStringLiteral("LIBERACLIENTEBLOQ"), QStringLiteral("MARQ"), QStringLiteral("MARQACERTP"),
              QStringLiteral("N_DO_BANCO"), QStringLiteral("NBOLETO"), QStringLiteral("NCHEQUE"), QStringLiteral("NDAV"),
              QStringLiteral("NOMEFUNC"), QStringLiteral("NSERIEECF"), QStringLiteral("NTITULOINTEIRO"),
              QStringLiteral("ORIGEM"), QStringLiteral("PREVBAIXA"), QStringLiteral("VALOR_JUROS")});
    insertRow(tx, QStringLiteral("CONTREC"), colunas);
}

}  // namespace acerto
