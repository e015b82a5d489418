#include "tests/dav/printing/thermal_fixture.h"

#include "dav/core/devices/printeraccess.h"
#include "dav/core/printing/davloader.h"
#include "platform/print/textpage.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QByteArray kReset("\x1b@");

QString kindOf(const QByteArray &job)
{
    if (job.contains("SEM VALOR FISCAL")) return QStringLiteral("recibo");
    if (job.contains("COMPROVANTE DE D")) return QStringLiteral("debito");
    if (job.contains("PROMISSRORIA")) return QStringLiteral("notas");
    if (job.contains("comanda:")) return QStringLiteral("comanda");
    return QStringLiteral("?");
}

}  // namespace

ThermalTest::ThermalTest() : DavTest(QDateTime(QDate(2026, 3, 13), QTime(10, 20, 30)))
{
    setCompany({{QStringLiteral("NOMEFANTASIA"), QStringLiteral("LOJA CENTRAL")},
                {QStringLiteral("NOME"), QStringLiteral("CENTRAL COMERCIO DE ROUPAS LTDA")},
                {QStringLiteral("CPF_CGC"), QStringLiteral("12.345.678/0001-90")},
                {QStringLiteral("ENDERECO"), QStringLiteral("RUA DAS FLORES")},
                {QStringLiteral("ENDNUMERO"), QStringLiteral("10")},
                {QStringLiteral("BAIRRO"), QStringLiteral("CENTRO")},
                {QStringLiteral("CIDADE"), QStringLiteral("CAMPINAS")},
                {QStringLiteral("ESTADO"), QStringLiteral("SP")},
                {QStringLiteral("TELEFONE1"), QStringLiteral("(19) 3333-0101")},
                {QStringLiteral("TIPOCUPOM"), QStringLiteral("8 - Autenticadora")},
                {QStringLiteral("IMPRIMIRCUPOMPARCELAS"), QStringLiteral("NAO")},
                {QStringLiteral("DAV_OBSRODAPE"), QStringLiteral("TROCAS EM ATE 30 DIAS")}});
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Porta"), root.filePath(kReceiptFile));
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("ImpMemo"), QStringLiteral("S"));
    setSwitch(QStringLiteral("IMP_PARC_MEMO"), QStringLiteral("NAO"));

    const QStringList rows{
        "INSERT INTO FUNCION (CODIGO, NOME, VEN_APELIDO) VALUES (7, 'MARIA DA SILVA', 'MARIA')",
        "INSERT INTO CLIENTES (CODIGO, NOME, CPF, TELEFONE, ENDERECO, NUM_END, BAIRRO) "
        "VALUES (5, 'ANA PAULA SOUZA', '123.456.789-09', '(19) 99999-0000', ' RUA DOS IPES ', '20', 'JARDIM EUROPA ')",
        "INSERT INTO FORM_CODICAO (ID, DESCRICAO) VALUES (3, '30/60 DIAS')",
        "INSERT INTO PRODUTO (CODIGO, DESCRICAO, REFERENCIA, TAMANHO, PVENDA) "
        "VALUES (101, 'CAMISA POLO AZUL MARINHO MANGA CURTA GOLA V ALGODAO PIMA', 'CP-01', 'M', 59.9)",
        "INSERT INTO PRODUTO (CODIGO, DESCRICAO, REFERENCIA, PVENDA) VALUES (102, 'CALCA JEANS', 'CJ-09', 120)",
        "INSERT INTO PRODUTO (CODIGO, DESCRICAO, PVENDA) VALUES (103, 'MEIA SOQUETE', 10)",

        "INSERT INTO MOV (NUMERO, CODC, NOMECLI, CODFUNC, DATAMOV, HORA, CONDPGTP, ACRECDESCONT, DESCONTO, VR_PAGO, "
        "VR_TROCO, QTDEPGTO, OBS, OBS1) VALUES (41, 5, 'ANA PAULA SOUZA', 7, '2026-03-12', '16:45:00', 'VENDA', 'D', "
        "9.8, 150, 20, 2, 'ENTREGAR NA PORTARIA', 'APOS AS 18H')",
        "INSERT INTO MOVPROD (CODLANC, NUMERO, CODP, DESCRICAO, QTDEMOV, VALORUNIT, VALORTOTAL, CONDPGTO, NOMECLI) "
        "VALUES (2, 41, 102, 'CALCA JEANS', 1, 120, 120, 'VENDA', 'ANA PAULA SOUZA')",
        "INSERT INTO MOVPROD (CODLANC, NUMERO, CODP, DESCRICAO, QTDEMOV, VALORUNIT, VALORTOTAL, CONDPGTO, NOMECLI) "
        "VALUES (1, 41, 101, 'CAMISA POLO AZUL MARINHO MANGA CURTA GOLA V ALGODAO PIMA', 2, 59.9, 119.8, 'VENDA', "
        "'ANA PAULA SOUZA')",
        "INSERT INTO MOVPROD (CODLANC, NUMERO, CODP, DESCRICAO, QTDEMOV, VALORUNIT, VALORTOTAL, CONDPGTO, NOMECLI) "
        "VALUES (3, 41, 103, 'MEIA SOQUETE', 0.5, 10, 5, 'VENDA', 'ANA PAULA SOUZA')",
        "INSERT INTO FORPGTO (NREG, DAV, DESCRICAO_CONTROLE, ID_CONDPGTO, VALOR) VALUES (10, 41, 'Dinheiro', 0, 130)",
        "INSERT INTO FORPGTO (NREG, DAV, DESCRICAO_CONTROLE, ID_CONDPGTO, VALOR) VALUES (11, 41, 'Prazo', 3, 105)",
        "INSERT INTO PARCELAS (NREG, NDAV, DATA, VALOR) VALUES (20, 41, '2026-04-12', 52.5)",
        "INSERT INTO PARCELAS (NREG, NDAV, DATA, VALOR) VALUES (21, 41, '2026-05-12', 52.5)",

        "INSERT INTO MOV (NUMERO, CODC, NOMECLI, CODFUNC, DATAMOV, HORA, CONDPGTP, QTDEPGTO) "
        "VALUES (42, 5, 'ANA PAULA SOUZA', 7, '2026-03-12', '16:50:00', 'A PRAZO', 3)",
        "INSERT INTO MOVPROD (CODLANC, NUMERO, CODP, DESCRICAO, QTDEMOV, VALORUNIT, VALORTOTAL, CONDPGTO) "
        "VALUES (4, 42, 102, 'CALCA JEANS', 1, 1434.5, 1434.5, 'A PRAZO')",
        "INSERT INTO PARCELAS (NREG, NDAV, DATA, VALOR) VALUES (30, 42, '2026-04-12', 100)",
        "INSERT INTO PARCELAS (NREG, NDAV, DATA, VALOR) VALUES (31, 42, '2026-05-12', 1234.5)",
        "INSERT INTO PARCELAS (NREG, NDAV, DATA, VALOR) VALUES (32, 42, '2026-06-12', 100)",

        "INSERT INTO MOV (NUMERO, CODC, NOMECLI, CODFUNC, DATAMOV, HORA, CONDPGTP, QTDEPGTO) "
        "VALUES (43, 5, 'ANA PAULA SOUZA', 7, '2026-03-12', '17:05:00', 'A PRAZO', 3)",
        "INSERT INTO MOVPROD (CODLANC, NUMERO, CODP, DESCRICAO, QTDEMOV, VALORUNIT, VALORTOTAL, CONDPGTO) "
        "VALUES (5, 43, 102, 'CALCA JEANS', 1, 300, 300, 'A PRAZO')",
        "INSERT INTO PARCELAS (NREG, NDAV, DATA, VALOR) VALUES (40, 43, '2026-05-12', 100)",
        "INSERT INTO PARCELAS (NREG, NDAV, DATA, VALOR) VALUES (41, 43, '2026-04-12', 100)",
        "INSERT INTO PARCELAS (NREG, NDAV, DATA, VALOR) VALUES (42, 43, '2026-06-12', 100)",

        "INSERT INTO MOV (NUMERO, CODFUNC, DATAMOV, HORA, CONDPGTP) VALUES (44, 7, '2026-03-13', '09:00:00', 'VENDA')",
        "INSERT INTO MOVPROD (CODLANC, NUMERO, CODP, DESCRICAO, QTDEMOV, VALORUNIT, VALORTOTAL, CONDPGTO) "
        "VALUES (6, 44, 103, 'MEIA SOQUETE', 1, 10, 10, 'VENDA')",
    };
    for (const QString &sql : rows) exec(sql);
}

bool ThermalTest::run(dav::PrintLayout layout, int numero)
{
    const auto dav = dav::loadDav(dm, numero);
    if (!dav) throw std::runtime_error("no such DAV");
    print::TextPage page;
    dav::LayoutOutput output{page, impMemo, richEdit1};
    const dav::ReceiptPrinterAccess printer{[this] { return selectedModel; }, [] {}};
    dav::LayoutContext context{*dav, output, 1, false, dm, printer};
    return dav::runLayout(layout, context);
}

QStringList ThermalTest::printedJobs() const
{
    QStringList kinds;
    const QByteArray bytes = printed();
    for (qsizetype at = bytes.indexOf(kReset); at >= 0;) {
        const qsizetype next = bytes.indexOf(kReset, at + 1);
        kinds << kindOf(bytes.mid(at, next < 0 ? -1 : next - at));
        at = next;
    }
    return kinds;
}

QStringList hexLines(const QByteArray &bytes)
{
    QStringList lines;
    for (qsizetype from = 0; from < bytes.size();) {
        const qsizetype feed = bytes.indexOf('\n', from);
        const qsizetype to = feed < 0 ? bytes.size() : feed + 1;
        lines << QString::fromLatin1(bytes.mid(from, to - from).toHex(' '));
        from = to;
    }
    return lines;
}

QByteArray goldenBytes(const QString &name)
{
    QFile file(kGolden + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no golden file " << name.toStdString();
    return QByteArray::fromHex(file.readAll());
}
