// The thermal layouts' lines and the bytes the receipt printer gets: one
// golden case per layout, and the receipt's line variants over the fixture.
#include "dav/core/printing/layout.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/sale.h"
#include "tests/dav/printing/thermal_fixture.h"
#include "tests/support/golden.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using dav::PrintLayout;

class ThermalLines : public ThermalTest {
protected:
    // Only the receipt: no ticket, no debit receipt, no notes.
    ThermalLines() { setCompany({{QStringLiteral("IMPRIMIRCUPOMPARCELAS"), QStringLiteral("NAO")}}); }

    void expectGoldenPrint(const QString &name, const print::PosLines &lines)
    {
        EXPECT_TRUE(matchesGolden(kGolden, name + QStringLiteral(".txt"), print::shownLines(lines)));
        EXPECT_TRUE(matchesGolden(kGolden, name + QStringLiteral(".hex"), hexLines(printed())));
    }
};

TEST_F(ThermalLines, TheReceiptWithADiscountTwoPaymentsChangeAndACustomer)
{
    EXPECT_TRUE(run(PrintLayout::Cupom_autentic_MEMO, 41));
    expectGoldenPrint(QStringLiteral("thermal-receipt"), impMemo);
    EXPECT_EQ(printedJobs(), QStringList{"recibo"});
}

TEST_F(ThermalLines, TheNotesForThreeInstalments)
{
    EXPECT_TRUE(run(PrintLayout::CupomParcelas_MEMO, 42));
    expectGoldenPrint(QStringLiteral("thermal-notes"), impMemo);
}

TEST_F(ThermalLines, TheNotesNameTheFantasyNameAsPayeeWhenAskedAndAMissingCustomerPrintsEmpty)
{
    setSwitch(QStringLiteral("DAV_NOME_FANTASIA"), QStringLiteral("SIM"));
    exec(QStringLiteral("DELETE FROM CLIENTES"));
    EXPECT_TRUE(run(PrintLayout::CupomParcelas_MEMO, 42));
    EXPECT_TRUE(impMemo.contains(QStringLiteral("Cliente: -")));
    EXPECT_TRUE(impMemo.contains(QStringLiteral("CPF....: ")));
    EXPECT_TRUE(impMemo.contains(
        QStringLiteral("LOJA CENTRAL CNPJ:12.345.678/0001-90 ou a  sua ordem a quantia de 1.234,50")));
}

TEST_F(ThermalLines, TheDebitReceiptForThreeInstalmentsOfOneHundred)
{
    EXPECT_TRUE(run(PrintLayout::Cupom_autentic_MEMO_Parcelas, 43));
    expectGoldenPrint(QStringLiteral("thermal-debit"), richEdit1);
}

TEST_F(ThermalLines, TheOrderTicketEndsInACutWithoutADrawerPulse)
{
    EXPECT_FALSE(run(PrintLayout::ImprimirComanda_MEMO, 41)) << "the receipt follows the ticket";
    expectGoldenPrint(QStringLiteral("thermal-ticket"), impMemo);
    EXPECT_FALSE(printed().contains("\x1bp")) << "no drawer pulse";
}

// One DAV, numbered 60 and up, per case: what its rows are, the switches and
// order-pad values in force, and a run of lines its receipt must hold.
struct Variant {
    const char *name;
    int numero;
    QStringList sql;
    QStringList expected;
    const char *davOferta = "NAO";
    const char *davImpCod = "NAO";
    std::function<void()> orderPad = {};
};

QString mov(int numero, const char *columns = "", const char *values = "")
{
    return QStringLiteral("INSERT INTO MOV (NUMERO, CODFUNC, CONDPGTP%1) VALUES (%2, 7, 'VENDA'%3)")
        .arg(QLatin1String(columns))
        .arg(numero)
        .arg(QLatin1String(values));
}

QString item(int numero, int codp, const char *descricao, const char *unit, const char *total,
             const char *extraColumns = "", const char *extraValues = "")
{
    static int codLanc = 100;
    return QStringLiteral("INSERT INTO MOVPROD (CODLANC, NUMERO, CODP, DESCRICAO, QTDEMOV, VALORUNIT, VALORTOTAL%1) "
                          "VALUES (%2, %3, %4, '%5', 1, %6, %7%8)")
        .arg(QLatin1String(extraColumns))
        .arg(++codLanc)
        .arg(numero)
        .arg(codp)
        .arg(QLatin1String(descricao), QLatin1String(unit), QLatin1String(total), QString::fromUtf8(extraValues));
}

TEST_F(ThermalLines, ReceiptLineVariants)
{
    setCompany({{QStringLiteral("IMPRIMIRCUPOMPARCELAS"), QStringLiteral("")}});
    const QString amount1 = QStringLiteral("   1,000   X           49,90          49,90");
    const std::vector<Variant> variants{
        {"offer below the list price: marked, cut to 35, no serial number",
         60, {mov(60), item(60, 101, "CAMISA POLO AZUL MARINHO MANGA CURTA GOLA V ALGODAO PIMA", "49.9", "49.9",
                        ", NSERIE_PROD", ", 'SN-1'")},
         {"Nº : 60", QString(48, '-'), "[OFERTA] CAMISA POLO AZUL MARINHO M", amount1},
         "SIM"},
        {"offer at the list price: the first 45 characters, with the code",
         61, {mov(61), item(61, 101, "CAMISA POLO AZUL MARINHO MANGA CURTA GOLA V ALGODAO PIMA", "59.9", "59.9")},
         {QString(48, '-'), "101 CAMISA POLO AZUL MARINHO MANGA CURTA GOLA",
          "   1,000   X           59,90          59,90"},
         "SIM",
         "SIM"},
        {"code and reference",
         62, {mov(62), item(62, 102, "CALCA JEANS", "120", "120")},
         {QString(48, '-'), "102 CALCA JEANS - CJ-09", "   1,000   X          120,00         120,00"},
         "NAO",
         "SIM"},
        {"serial number: the description alone, then the number",
         63, {mov(63), item(63, 102, "CALCA JEANS", "120", "120", ", NSERIE_PROD", ", 'SN-77'")},
         {"CALCA JEANS", " - NSERIE =SN-77", "   1,000   X          120,00         120,00"},
         "NAO",
         "SIM"},
        {"reference and size after the first 45 characters",
         64, {mov(64), item(64, 101, "CAMISA POLO AZUL MARINHO MANGA CURTA GOLA V ALGODAO PIMA", "49.9", "49.9")},
         {"CAMISA POLO AZUL MARINHO MANGA CURTA GOLA V A -CP-01- TAM:M", amount1}},
        {"a product deleted since the sale still prints",
         65, {mov(65), item(65, 999, "PRODUTO EXCLUIDO", "49.9", "49.9")},
         {"PRODUTO EXCLUIDO", amount1, QString(30, ' ') + QString(13, '-')}},
        {"order pad: a 0,00 complement prints no amount line but counts; a table; the customer again",
         66, {mov(66, ", CODC, NOMECLI", ", 5, 'ANA PAULA SOUZA'"), item(66, 103, "MEIA SOQUETE", "49.9", "49.9"),
          item(66, 102, "CALCA JEANS", "0", "0")},
         {"MEIA SOQUETE", amount1, "CALCA JEANS - CJ-09", QString(30, ' ') + QString(13, '-'),
          "Qtde de Itens:      2                 49,90", "VALOR TOTAL....                       49,90",
          QString(48, '-'), "Func.:7-MARIA", "Cliente.: BALCAO 3", "CPF.....: ", "Telefone: 3232-0000",
          "N. Mesa.: 12", "", "OBS: SEM CEBOLA", "Cliente.: 5 - ANA PAULA SOUZA", "CPF.....: 123.456.789-09",
          "Telefone: (19) 99999-0000", "Endereco:  RUA DOS IPES ,N:20", "Bairro..: JARDIM EUROPA ", ""},
         "NAO",
         "NAO",
         [] {
             dav::vHabilComanda = QStringLiteral("SIM");
             dav::vComandaCliente = QStringLiteral("BALCAO 3");
             dav::vComandaTelefone = QStringLiteral("3232-0000");
             dav::vComandaEndereco = QStringLiteral("12");
             dav::vComandaTipo = QStringLiteral("M");
             dav::vComandaObs = QStringLiteral("SEM CEBOLA");
         }},
        {"order pad delivery of a walk-in customer",
         67, {mov(67, ", NOMECLI", ", 'JOAO'"), item(67, 103, "MEIA SOQUETE", "49.9", "49.9")},
         {"Endereco: RUA C, 5", "", "OBS: ", ""},
         "NAO",
         "NAO",
         [] {
             dav::vHabilComanda = QStringLiteral("SIM");
             dav::vComandaEndereco = QStringLiteral("RUA C, 5");
             dav::vComandaTipo = QStringLiteral("E");
         }},
        {"a return",
         68, {mov(68), item(68, 103, "MEIA SOQUETE", "49.9", "49.9", ", CONDPGTO", ", 'DEVOLUÇÃO'")},
         {"Nº ORC: 68                      DEVOLUÇÃO", QString(48, '-')}},
        {"a return stored without accents",
         69, {mov(69), item(69, 103, "MEIA SOQUETE", "49.9", "49.9", ", CONDPGTO", ", 'DEVOLUCAO'")},
         {"Nº ORC: 69                      DEVOLUÇÃO"}},
        {"a customer with a name",
         70, {mov(70, ", CODC, NOMECLI", ", 5, 'OUTRO NOME'")},
         {"Func.:7-MARIA", "Cliente.: 5 - ANA PAULA SOUZA", "CPF.....: 123.456.789-09", "Telefone: (19) 99999-0000",
          "Endereco: RUA DOS IPES,N:20", "Bairro..: JARDIM EUROPA", ""}},
        {"only the DAV's customer name",
         71, {mov(71, ", NOMECLI", ", 'JOAO'")},
         {"Func.:7-MARIA", "Cliente.: JOAO - (AVULSO)", ""}},
        {"no customer",
         72, {mov(72, ", CODC", ", 999")},
         {"Func.:7-MARIA", "Cliente.: CLIENTE BALCAO", ""}},
        {"a DAV without items: no underline, the total adjusted by the surcharge",
         73, {mov(73, ", ACRECDESCONT, DESCONTO", ", 'A', 5")},
         {"Nº : 73", QString(48, '-'), "Qtde de Itens:      0                  0,00",
          "Acrescimo......                        5,00", "VALOR TOTAL....                        5,00"}},
    };

    for (const Variant &v : variants) {
        SCOPED_TRACE(v.name);
        for (const QString &sql : v.sql) exec(sql);
        setSwitch(QStringLiteral("DAV_OFERTA"), QLatin1String(v.davOferta));
        setSwitch(QStringLiteral("DAV_IMPCOD"), QLatin1String(v.davImpCod));
        for (QString *value : {&dav::vHabilComanda, &dav::vComandaCliente, &dav::vComandaTelefone,
                               &dav::vComandaEndereco, &dav::vComandaTipo, &dav::vComandaObs})
            value->clear();
        if (v.orderPad) v.orderPad();

        run(PrintLayout::Cupom_autentic_MEMO, v.numero);
        const auto at = std::search(impMemo.begin(), impMemo.end(), v.expected.begin(), v.expected.end());
        EXPECT_NE(at, impMemo.end()) << "receipt:\n" << print::shownText(impMemo).toStdString();
    }
}

}  // namespace
