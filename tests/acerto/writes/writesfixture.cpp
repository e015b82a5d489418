#include "tests/acerto/writes/writesfixture.h"

#include "acerto/core/program/state.h"
#include "platform/text/numberformat.h"

const QString WritesTest::kNomeCliente = QStringLiteral("JOSÉ DA SILVA");

WritesTest::WritesTest() : AcertoTest(QDateTime(QDate(2026, 5, 15), QTime(10, 30)))
{
    acerto::vVersao = QStringLiteral("v 1.0.7.2");
    acerto::vTela = QStringLiteral("UAcerto");
    // The error counter exists, so that error rows carry the step's marker
    // (creating it marks the first row "pos122").
    exec(QStringLiteral("INSERT INTO TAB_AUXILIAR (NREG, TITULO, SEQUENCIA) VALUES (100, 'NUM_ERROS', 0)"));
}

int WritesTest::addReceivable(const Receivable &r)
{
    const auto key = row(QStringLiteral("INSERT INTO CONTREC (CODCLI, NOME, CODFUNC, NOMEFUNC, NNOTA, NTITULO, "
                                        "HISTORICO, PREVBAIXA, DATALANC, DATAVENC, VALOR, VALORINICIAL, VALOR_JUROS, "
                                        "JUROS, DESCONTO, COMISSAO) "
                                        "VALUES (?, ?, ?, 'VENDEDOR UM', ?, 'NF1/1', 'VENDA A PRAZO', NULL, ?, ?, ?, ?, ?, "
                                        "0, 0, 0) RETURNING CONTLANC"),
                         {int64_t{kCliente}, kNomeCliente, int64_t{r.codFunc}, r.nnota, QDate(2026, 4, 1), r.vencimento,
                          money(r.valor), money(r.valor), money(r.valor)});
    return static_cast<int>(key->value(0).asInt64());
}

std::vector<int> WritesTest::threeReceivables()
{
    return {addReceivable({QDate(2026, 5, 10), "40.00", QStringLiteral("NF1")}),
            addReceivable({QDate(2026, 5, 20), "35.00", QStringLiteral("NF2")}),
            addReceivable({QDate(2026, 5, 15), "25.00", QStringLiteral("NF3")})};
}

namespace {

acerto::Settlement comum(const std::vector<fb::Row> &contas, acerto::ModoAcerto modo)
{
    acerto::Settlement a;
    a.modo = modo;
    a.codCli = QString::number(WritesTest::kCliente);
    a.nomeCli = WritesTest::kNomeCliente;
    a.dataBaixa = QDate(2026, 5, 15);
    a.codFunc = QStringLiteral("12");
    a.nomeFunc = QStringLiteral("MARIA CAIXA");
    a.irComissao = QStringLiteral("S");
    a.irCaixa = true;
    a.codFuncNota = QStringLiteral("3");
    a.versao = QStringLiteral("v 1.0.7.2");
    for (const fb::Row &c : contas) {
        acerto::NotaMarcada n;
        n.contlanc = static_cast<int>(c["CONTLANC"].asInt64());
        n.nnota = c["NNOTA"].asString();
        n.codFunc = c["CODFUNC"].asString();
        n.vencimento = c["DATAVENC"].asDate();
        n.valor = c["VALOR"].asCurrency();
        n.valorJuros = c["VALOR_JUROS"].asCurrency();
        a.notas.push_back(n);
        a.totalNotas += n.valor;
        a.totalComJuros += n.valorJuros;
    }
    a.juros = a.totalComJuros - a.totalNotas;
    return a;
}

}  // namespace

acerto::PagamentoAcerto pagamento(const QString &forma, const char *valor, const QString &conta)
{
    acerto::PagamentoAcerto p;
    p.idControle = forma == QLatin1String("Cheque") ? QStringLiteral("3") : QStringLiteral("1");
    p.formaPagto = forma;
    p.valor = money(valor);
    p.valorTexto = text::FormatFloat(QStringLiteral("###0.00"), p.valor);
    p.idCondicao = QStringLiteral("1");
    p.condicao = QStringLiteral("A VISTA");
    p.conta = conta;
    return p;
}

acerto::Settlement WritesTest::quitar(const std::vector<int> &contlancs, const char *recebido, const QString &forma)
{
    std::vector<fb::Row> contas;
    for (int k : contlancs)
        contas.push_back(*row(QStringLiteral("SELECT * FROM CONTREC WHERE CONTLANC = ?"), {int64_t{k}}));
    acerto::Settlement a = comum(contas, acerto::ModoAcerto::Quitar);
    a.vlrRecebido = money(recebido);
    a.obs = QStringLiteral("PAGO NO BALCÃO");
    a.acresDesc = QStringLiteral("D");
    a.desconto = a.totalComJuros - *a.vlrRecebido;
    a.acrescimo = text::Currency();
    a.pagamentos = {pagamento(forma, recebido)};
    a.totalPagto = a.recebidoPagto = *a.vlrRecebido;
    return a;
}

acerto::Settlement WritesTest::deuPorConta(const std::vector<int> &contlancs, const char *recebido)
{
    acerto::Settlement a = quitar(contlancs, recebido);
    a.modo = acerto::ModoAcerto::DeuPorConta;
    a.desconto.reset();
    a.acrescimo.reset();
    a.acresDesc.clear();
    a.restComJuros = QStringLiteral("NAO");
    a.vlrRestante = a.totalNotas - *a.vlrRecebido;
    a.dataRestante = QDate(2026, 6, 15);
    return a;
}

acerto::Settlement WritesTest::financiar(const std::vector<int> &contlancs, int parcelas)
{
    acerto::Settlement a = quitar(contlancs, "0.00");
    a.modo = acerto::ModoAcerto::Financiar;
    a.irCaixa = false;
    a.vlrRecebido.reset();
    a.desconto.reset();
    a.acrescimo.reset();
    a.acresDesc.clear();
    a.obs.clear();
    a.pagamentos.clear();
    a.totalPagto = a.recebidoPagto = text::Currency();
    a.juros = a.totalComJuros = text::Currency();
    a.nParcelas = QString::number(parcelas);
    a.reajustePorc = money("10");
    a.vlrReajuste = a.totalNotas + a.totalNotas * money("0.1");
    a.primeiroVenc = QStringLiteral("30");
    // Every instalment but the last the cents nearest to an equal share; the
    // last what is left.
    const int64_t centavos = a.vlrReajuste->toScaled(2);
    const text::Currency parte = text::Currency::fromScaled((2 * centavos + parcelas) / (2 * parcelas), 2);
    text::Currency resto = *a.vlrReajuste;
    for (int i = 1; i <= parcelas; ++i) {
        acerto::ParcelaAcerto p;
        p.vencimento = QDate(2026, 5, 15).addDays(30 * i);
        p.vencimentoTexto = p.vencimento.toString(QStringLiteral("dd/MM/yyyy"));
        p.valor = i == parcelas ? resto : parte;
        resto -= p.valor;
        p.valorTexto = text::FormatFloat(QStringLiteral("####0.00"), p.valor);
        a.parcelas.push_back(p);
    }
    return a;
}

std::vector<int> WritesTest::openKeys()
{
    std::vector<int> keys;
    for (const fb::Row &r : rows(QStringLiteral("SELECT CONTLANC FROM CONTREC ORDER BY CONTLANC")))
        keys.push_back(static_cast<int>(r.value(0).asInt64()));
    return keys;
}

int64_t WritesTest::settlementRows()
{
    int64_t rows = 0;
    for (const char *table : {"CONTREC_QUIT", "FORPGTO", "BANC", "CHEQUE_PRE", "NOTAS_PG", "LANCFUNC", "MOVDIAFU"})
        rows += count(QString::fromLatin1(table));
    return rows;
}

QString WritesTest::lastErrorMarker()
{
    const auto r = row(QStringLiteral("SELECT FIRST 1 POSICAO_FONTE FROM ERROS ORDER BY ID DESC"));
    return r ? r->value(0).asString() : QString();
}
