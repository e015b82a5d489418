// What the database holds prints as text on the thermal DAV receipt: a tag
// or a printer command in a name, a description or an observation is not
// obeyed and its control characters (line breaks included) print as blanks.
// The receipt's own drawer pulse and cut stay its only commands, and no
// value adds a line.
#include "dav/core/printing/layout.h"
#include "platform/print/poscommands.h"
#include "tests/dav/printing/thermal_fixture.h"
#include "tests/support/printers.h"
#include "tests/support/receiptbytes.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class ThermalValues : public ThermalTest {
protected:
    // The receipt of DAV 44, a cash sale to a walk-in customer, as the
    // printer got it.
    QByteArray receipt()
    {
        QFile::remove(root.filePath(kReceiptFile));
        EXPECT_TRUE(run(dav::PrintLayout::Cupom_autentic_MEMO, 44));
        return printed();
    }
};

TEST_F(ThermalValues, HostileValuesFromTheDatabasePrintAsTextAndTheReceiptKeepsItsOwnCommands)
{
    const qsizetype linesFed = receipt().count('\n');
    ASSERT_GT(linesFed, 20);

    const QString nul(QChar(0));
    struct Case {
        const char *name;
        const char *sql;  // sets the value, its one parameter
        QString value;
        fb::Value original;
        QString line;  // the line it prints
    };
    const std::vector<Case> cases{
        {"a walk-in customer's name with the drawer tag", "UPDATE MOV SET NOMECLI = ? WHERE NUMERO = 44",
         QStringLiteral("</abre_gaveta>FULANO"), fb::Value(),
         QStringLiteral("Cliente.: </abre_gaveta>FULANO - (AVULSO)")},
        {"a product description with the full-cut tag", "UPDATE MOVPROD SET DESCRICAO = ? WHERE NUMERO = 44",
         QStringLiteral("</corte_total>ARROZ"), QStringLiteral("MEIA SOQUETE"), QStringLiteral("</corte_total>ARROZ")},
        {"the seller's name with ESC @, ESC p and a NUL", "UPDATE FUNCION SET VEN_APELIDO = ? WHERE CODIGO = 7",
         QStringLiteral("\x1b@\x1bp") + nul + QStringLiteral("MARIA"), QStringLiteral("MARIA"),
         QStringLiteral("Func.:7- @ p MARIA")},
        {"a description whose line feed would forge a total", "UPDATE MOVPROD SET DESCRICAO = ? WHERE NUMERO = 44",
         QStringLiteral("ARROZ\nTOTAL....: 0,01"), QStringLiteral("MEIA SOQUETE"),
         QStringLiteral("ARROZ TOTAL....: 0,01")},
        {"an observation with a carriage return and the partial-cut tag", "UPDATE MOV SET OBS = ? WHERE NUMERO = 44",
         QStringLiteral("PORTAO AZUL\r</corte_parcial>"), fb::Value(),
         QStringLiteral("OBS: PORTAO AZUL </corte_parcial>")},
        {"a description that is the drawer tag alone on its line", "UPDATE MOVPROD SET DESCRICAO = ? WHERE NUMERO = 44",
         QStringLiteral("</abre_gaveta>"), QStringLiteral("MEIA SOQUETE"), QStringLiteral("</abre_gaveta>")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        exec(QString::fromLatin1(c.sql), {c.value});
        const QByteArray bytes = receipt();
        exec(QString::fromLatin1(c.sql), {c.original});
        ASSERT_TRUE(print::shownText(impMemo).contains(c.value)) << "the value reaches the receipt as stored";

        expectValuePrintedAsText(bytes, linesFed, c.line);
    }
}

}  // namespace
