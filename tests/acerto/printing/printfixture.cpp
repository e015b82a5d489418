#include "tests/acerto/printing/printfixture.h"

#include "platform/print/poscommands.h"
#include "platform/text/numberformat.h"
#include "tests/support/pagejobs.h"

namespace {

acerto::NotaMarcada marcada(int contlanc, const char *nnota, const char *valor)
{
    acerto::NotaMarcada nota;
    nota.contlanc = contlanc;
    nota.nnota = QString::fromUtf8(nnota);
    nota.valor = money(valor);
    return nota;
}

acerto::ParcelaAcerto parcela(const QDate &vencimento, const char *valor)
{
    const text::Currency v = money(valor);
    return {vencimento, vencimento.toString(QStringLiteral("dd/MM/yyyy")), v,
            text::FormatFloat(QStringLiteral("####0.00"), v)};
}

}  // namespace

void expectEscPosJob(const QByteArray &bytes)
{
    using namespace print;
    EXPECT_TRUE(bytes.startsWith(posInitialise(PosCommandSet::EscPosEpson, PosCodePage::Cp850)));
    EXPECT_TRUE(bytes.endsWith(posDrawerPulse(PosCommandSet::EscPosEpson) + posCut(PosCommandSet::EscPosEpson, false)));
    EXPECT_FALSE(bytes.contains("</"));
}

PrintTest::PrintTest() : AcertoTest(QDateTime(QDate(2026, 3, 13), QTime(10, 20, 0)))
{
    setCompany({{QStringLiteral("NOME"), QStringLiteral("CENTRAL COMERCIO DE ROUPAS LTDA")},
                {QStringLiteral("NOMEFANTASIA"), QStringLiteral("LOJA CENTRAL")},
                {QStringLiteral("CPF_CGC"), QStringLiteral("12.345.678/0001-90")},
                {QStringLiteral("ENDERECO"), QStringLiteral("RUA DAS FLORES")},
                {QStringLiteral("ENDNUMERO"), QStringLiteral("10")},
                {QStringLiteral("BAIRRO"), QStringLiteral("CENTRO")},
                {QStringLiteral("CIDADE"), QStringLiteral("CAMPINAS")},
                {QStringLiteral("ESTADO"), QStringLiteral("SP")},
                {QStringLiteral("TELEFONE1"), QStringLiteral("(19) 3333-0101")},
                {QStringLiteral("DAV_OBSRODAPE"), QStringLiteral("OBRIGADO PELA PREFERENCIA")}});
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Modelo_Acerto"), QStringLiteral("1"));
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Porta_Acerto"), root.filePath(kReceiptFile));
    exec(
        QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME, CPF, ENDERECO) "
                       "VALUES (5, 'ANA PAULA SOUZA DE OLIVEIRA MARTINS', '123.456.789-09', 'RUA DOS IPES, 20')"));
    exec(QStringLiteral("INSERT INTO CONSPW (CODFUNC, USUARIO, NOMEFUNC) VALUES (7, 'MARIA', 'MARIA DA SILVA')"));
    addQuitacao(41, Pagos{"190"}, QStringLiteral("PAGO NO BALCAO"));
    addNota(41, 901, QStringLiteral("1520"), QDate(2026, 2, 10), "120");
    addNota(41, 902, QStringLiteral("1533"), QDate(2026, 3, 10), "80");
}

void PrintTest::addQuitacao(int numero, const Pagos &pagos, const QString &obs)
{
    exec(QStringLiteral("INSERT INTO CONTREC_QUIT (NREG, CODCLI, DINHEIRO, CARTAO, CHEQUE, BOLETO, OBS) "
                        "VALUES (?, 5, ?, ?, ?, ?, ?)"),
         {int64_t{numero}, money(pagos.dinheiro), money(pagos.cartao), money(pagos.cheque), money(pagos.boleto), obs});
}

void PrintTest::addNota(int numero, int contlanc, const QString &nnota, const QDate &vencimento, const char *valor)
{
    exec(QStringLiteral("INSERT INTO NOTAS_PG (CONTLANC, CODCLI, NNOTA, DATAVENC, VALOR, NLANC_CONTREC) "
                        "VALUES (?, 5, ?, ?, ?, ?)"),
         {int64_t{contlanc}, nnota, vencimento, money(valor), int64_t{numero}});
}

acerto::Settlement PrintTest::quitacao() const
{
    acerto::Settlement s;
    s.modo = acerto::ModoAcerto::Quitar;
    s.codCli = QStringLiteral("5");
    s.nomeCli = QStringLiteral("ANA PAULA SOUZA DE OLIVEIRA MARTINS");
    s.codFunc = QStringLiteral("7");
    s.nomeFunc = QStringLiteral("MARIA DA SILVA");
    s.notas = {marcada(901, "1520", "120"), marcada(902, "1533", "80")};
    s.totalNotas = money("200");
    s.totalComJuros = money("200");
    s.desconto = money("10");
    s.acrescimo = money("0");
    s.vlrRecebido = money("190");
    return s;
}

acerto::Settlement PrintTest::deuPorConta(const QString &restComJuros) const
{
    acerto::Settlement s = quitacao();
    s.modo = acerto::ModoAcerto::DeuPorConta;
    s.notas = {marcada(911, "1601", "250"), marcada(912, "1602", "150")};
    s.totalNotas = money("400");
    s.juros = money("30");
    s.totalComJuros = money("430");
    s.desconto.reset();
    s.acrescimo.reset();
    s.vlrRecebido = money("150");
    s.restComJuros = restComJuros;
    s.vlrRestante = money("250");
    s.dataRestante = QDate(2026, 5, 10);
    return s;
}

acerto::Settlement PrintTest::financiamento() const
{
    acerto::Settlement s = quitacao();
    s.modo = acerto::ModoAcerto::Financiar;
    s.totalNotas = money("1234.56");
    s.desconto.reset();
    s.acrescimo.reset();
    s.vlrRecebido.reset();
    s.nParcelas = QStringLiteral("2");
    s.vlrReajuste = money("1300");
    s.parcelas = {parcela(QDate(2026, 4, 12), "650"), parcela(QDate(2026, 5, 12), "650")};
    return s;
}

QStringList PrintTest::errorMessages()
{
    QStringList messages;
    for (const fb::Row &r : rows(QStringLiteral("SELECT MSN FROM ERROS ORDER BY ID"))) messages << r["MSN"].asString();
    return messages;
}

QStringList PrintTest::pageJobs(bool withRuns) const
{
    QStringList lines = describePageJobs(capture.jobs, withRuns ? RunListing::Always : RunListing::WhenCompressed);
    const QByteArray bytes = printed();
    if (!bytes.isEmpty()) lines << QStringLiteral("== receipt printer: %1").arg(QString::fromLatin1(bytes.toHex(' ')));
    return lines;
}
