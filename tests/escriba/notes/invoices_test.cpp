#include "escriba/core/sintegra/generator.h"
#include "escriba/ui/dialogs/frsintegr.h"

#include "tests/escriba/support/filetest.h"
#include "tests/support/printers.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Registers 50 and 54 over the month of tests/escriba/month, whose golden
// holds their lines; here what stops the file, what it tells, and the
// rules that need the month changed.
class SintegraInvoices : public EscribaFileTest {
protected:
    SintegraInvoices() { loadMonth(); }

    // The month's file with register 50 left out, so that a note it would
    // stop on reaches register 54.
    static escriba::GenerationInput without50()
    {
        escriba::GenerationInput input = march2024();
        input.registers.tipo50 = false;
        return input;
    }

    // The register-54 line of an item: note number (6 digits), party, item.
    QString item54(const QString &path, const QString &ndoc, const QString &cnpj, const QString &item)
    {
        for (const QString &line : linesOf(path, "54")) {
            if (line.mid(21, 6) == ndoc && line.mid(2, 14) == cnpj && line.mid(34, 3) == item) return line;
        }
        return QStringLiteral("(no line)");
    }
};

TEST_F(SintegraInvoices, ANoteTheFileCannotCarryStopsItWithAWarning)
{
    const QString earlier = root.writeFile("Sintegra/" + QFileInfo(monthFile()).fileName(), "earlier\r\n");
    const struct {
        const char *change;
        const char *undo;
        const char *warning;
    } cases[] = {
        {"UPDATE LANCNF1 SET NDOC = NULL WHERE NLANC = 102", "UPDATE LANCNF1 SET NDOC = 5001 WHERE NLANC = 102",
         "Nota Fiscal não foi informado o número da nota [ CNPJ: JOSÉ DA SILVA ], VERIFIQUE!"},
        {"UPDATE LANCNF1 SET MODELO = ' ' WHERE NLANC = 201", "UPDATE LANCNF1 SET MODELO = '55' WHERE NLANC = 201",
         "Nota Fiscal N.[ 88 ] sem modelo, VERIFIQUE!"},
        {"UPDATE LANCNF2 SET CFOP = NULL WHERE NLANC = 105", "UPDATE LANCNF2 SET CFOP = '1102' WHERE NLANC = 105",
         "Nota Fiscal N.[ 7001 ] sem CFOP no item, VERIFIQUE!"},
        {"UPDATE PRODUTO SET CODIGOBARRA = 'SEM CODIGO' WHERE CODIGO = 16",
         "UPDATE PRODUTO SET CODIGOBARRA = NULL WHERE CODIGO = 16",
         "Campo Código de Barra no produto 16 contém caracter inválido, VERIFIQUE!"},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.warning);
        exec(QString::fromUtf8(tc.change));
        const escriba::GenerationResult result = generate(march2024());
        exec(QString::fromUtf8(tc.undo));

        EXPECT_FALSE(result.written);
        EXPECT_EQ(result.stopText, QString::fromUtf8(tc.warning));
        EXPECT_EQ(result.box, escriba::StopBox::Warning);
        EXPECT_EQ(QDir(root.filePath("Sintegra")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(earlier).fileName()});
    }
}

TEST_F(SintegraInvoices, TheFormShowsANoteStopInAWarningBoxAndGerarStaysUsable)
{
    exec("UPDATE LANCNF1 SET MODELO = NULL WHERE NLANC = 201");
    escriba::TFrSintegr form(dm);
    form.show();
    form.txtMes->setText("03");
    form.txtAno->setText("2024");

    form.BTGerar->click();

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, "Nota Fiscal N.[ 88 ] sem modelo, VERIFIQUE!");
    EXPECT_EQ(dialogs->shown()[0].icon, dialogs::Icon::Warning);
    EXPECT_TRUE(form.BTGerar->isEnabled());
}

TEST_F(SintegraInvoices, ReceivedNotesThatCannotBeReadAreToldAndTheOwnAreStillWritten)
{
    exec("ALTER TABLE LANCNF1 DROP DIG_FRETE_NF");

    const escriba::GenerationResult result = generate(march2024());

    ASSERT_TRUE(result.written) << result.stopText.toStdString();
    ASSERT_EQ(result.failures.size(), 1);
    EXPECT_TRUE(result.failures[0].startsWith("Erro LancNf1: ")) << result.failures[0].toStdString();
    EXPECT_TRUE(result.failures[0].contains("DIG_FRETE_NF")) << result.failures[0].toStdString();
    QStringList kinds;
    for (const QString &line : linesOf(result.path, "50")) kinds << line.mid(55, 1);
    EXPECT_EQ(kinds, QStringList(5, "P")) << "88 twice, 89 twice and 91";
    EXPECT_EQ(linesOf(result.path, "54").size(), 15);
}

TEST_F(SintegraInvoices, TheTaxSituationFollowsTheReceiversSwitch)
{
    exec("UPDATE LANCNF2 SET CST = 'X1' WHERE NLANC = 201 AND CODP = 123");
    exec("UPDATE LANCNF2 SET CST_DEST = '040' WHERE NLANC = 101 AND CODP = 7");
    const struct {
        const char *cstDestNf;
        const char *own;       // columns 32-34 of 88's first item
        const char *received;  // of 1234567's item of product 7 and 5001's
        const char *receivedEmpty;
        QStringList warnings;
        QStringList informations;
    } cases[] = {
        {"NAO", "   ", "020", "000", {"CST X1 inválido na NF num.: 88"}, {}},
        // Once per received item without one: 5001's, 5004's, four of 7001
        // and four of 1234567 (not its product 7).
        {"SIM", "   ", "040", "   ", {"CST X1 inválido na NF n 88"},
         QStringList{"CST adquirinte não informado na NF: 5001", "CST adquirinte não informado na NF: 5004"} +
             QStringList(4, "CST adquirinte não informado na NF: 7001") +
             QStringList(4, "CST adquirinte não informado na NF: 1234567")},
    };
    exec("INSERT INTO CONFTELA (SIGLA, STATUS) VALUES ('CST_DEST_NF', 'NAO')");
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.cstDestNf);
        exec("UPDATE CONFTELA SET STATUS = ? WHERE SIGLA = 'CST_DEST_NF'", {QString::fromLatin1(tc.cstDestNf)});
        view.warnings.clear();
        view.informations.clear();

        const escriba::GenerationResult result = generate(march2024());

        ASSERT_TRUE(result.written);
        EXPECT_EQ(item54(result.path, "000088", "55666777000188", "001").mid(31, 3), tc.own);
        EXPECT_EQ(item54(result.path, "234567", "12345678000195", "003").mid(31, 3), tc.received);
        EXPECT_EQ(item54(result.path, "005001", "00098765432100", "001").mid(31, 3), tc.receivedEmpty);
        EXPECT_EQ(view.warnings, tc.warnings);
        EXPECT_EQ(view.informations, tc.informations);
    }
}

TEST_F(SintegraInvoices, TheStepOf50SetsAnEmptyVfcpstToZeroTickedOrNot)
{
    for (const bool tipo50 : {true, false}) {
        SCOPED_TRACE(tipo50);
        exec("UPDATE LANCNF2 SET VFCPST = NULL WHERE NLANC = 101");
        escriba::GenerationInput input = march2024();
        input.registers.tipo50 = tipo50;

        // The file without the zero fill that "Gerar" runs first.
        ASSERT_TRUE(escriba::writeSintegraFile(dm, input, view).written);

        EXPECT_EQ(row("SELECT COUNT(*) FROM LANCNF2 WHERE VFCPST IS NULL")->value(0).asInt64(), 0);
    }
}

TEST_F(SintegraInvoices, AnItemOfANoteWithoutModelTakesTheFirstOfItsNumberPartyAndDay)
{
    exec("UPDATE LANCNF1 SET MODELO = '1', SERIE = '2' WHERE NLANC = 105");
    for (const char *none : {"NULL", "'NULL'"}) {
        SCOPED_TRACE(none);
        exec(QStringLiteral("UPDATE LANCNF1 SET MODELO = %1, SERIE = 'X' WHERE NLANC = 106").arg(QLatin1String(none)));

        const escriba::GenerationResult result = generate(without50());

        ASSERT_TRUE(result.written);
        EXPECT_EQ(item54(result.path, "007001", "33444555000166", "002").mid(16, 5), "012  ");
    }
}

}  // namespace
