// The PDV text import run twice over one export: the second run writes
// nothing, whatever the order of the export's lines.
#include "escriba/core/pdvimport/textimport.h"
#include "tests/escriba/ecf/exports.h"
#include "tests/escriba/support/escribatest.h"

#include <gtest/gtest.h>

namespace {

using namespace ecftest;

const QString kSerieA = QStringLiteral("BE0910SN000000000077");
const QString kSerieB = QStringLiteral("BE0910SN000000000078");
const QDate kDia(2024, 2, 5);

class ReimportedExport : public EscribaTest {
protected:
    void import(const QStringList &lines)
    {
        const QString path = root.writeFile("pdv/export.txt", file(lines));
        fb::Database db = sintegra.attach();
        escriba::Gravar_GDB(db, path, ordem, view);
    }

    // The rows of every table the import writes.
    QList<int64_t> counts()
    {
        QList<int64_t> found;
        for (const char *table : {"TERMINALF", "CONFIMP", "RESUMOD", "TIPO60D", "TIPO60I"})
            found << rowsSintegra(QString("SELECT COUNT(*) AS N FROM %1").arg(table)).front()["N"].asInt64();
        return found;
    }

    QString ordem = QStringLiteral("0");
    escriba::ImportView view{[](const QString &) {}, [] {}};
};

TEST_F(ReimportedExport, ASecondImportWritesNothingWhateverTheOrderOfTheLines)
{
    const QString masterA = line60M(kDia, kSerieA, "001", 1, 2, 1, 100, 100);
    const QString masterB = line60M(kDia, kSerieB, "002", 1, 2, 1, 100, 100);
    const QString productA = line60D(kDia, kSerieA, 123, 1000, 100, "1800", 18);
    const QString itemA = line60I(kDia, kSerieA, 10, 1, 123, 1000, 100, "1800", 18);
    const struct {
        const char *order;
        QStringList lines;
    } cases[] = {
        {"the products before the file's first master", {productA, itemA, masterA}},
        {"the products after another printer's master", {masterA, masterB, productA, itemA}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.order);
        for (const char *table : {"TIPO60I", "TIPO60D", "RESUMOD", "CONFIMP", "TERMINALF"})
            execSintegra(QString("DELETE FROM %1").arg(table));
        import(c.lines);
        const QList<int64_t> first = counts();
        ASSERT_EQ(first.mid(3), QList<int64_t>({1, 1})) << "one product row and one item row";

        import(c.lines);

        EXPECT_EQ(counts(), first);
    }
}

}  // namespace
