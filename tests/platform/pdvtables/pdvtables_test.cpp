#include "platform/pdvtables/table.h"

#include "tests/support/fb_databases.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using pdv::Field;
using pdv::FieldType;
using pdv::Index;
using pdv::Table;
using pdv::TableDef;
using pdv::TableError;

namespace {

// A terminal's coupon table, trimmed: an auto-increment key, a two-field
// index, a case-insensitive one, and a field of every kind.
TableDef coupons()
{
    return TableDef{
        .fields = {{"registro", FieldType::AutoInc},
                   {"cupom", FieldType::Integer},
                   {"data", FieldType::Date},
                   {"cliente", FieldType::Text, 6},
                   {"total", FieldType::Currency},
                   {"quantidade", FieldType::Float},
                   {"HoraAbertura", FieldType::Time}},
        .primaryKey = {"registro"},
        .indexes = {{.name = "DataCupom", .fields = {"data", "cupom"}},
                    {.name = "Cliente", .fields = {"cliente"}, .caseInsensitive = true}},
    };
}

class PdvTableTest : public ::testing::Test {
protected:
    QString folder() const { return dir_.path(); }
    Table createCoupons() { return Table::create(folder(), "cupom.DAT", coupons()); }
    QString fileNamed(const QString &name) const { return dir_.filePath(name); }

    // The coupon numbers a walk gives, in order.
    static std::vector<int64_t> numbers(pdv::Cursor cursor)
    {
        std::vector<int64_t> seen;
        while (cursor.next()) seen.push_back(cursor.record()["cupom"].asInt64());
        return seen;
    }

private:
    QTemporaryDir dir_{testTmpFolder() + "/pdv-XXXXXX"};
};

TEST_F(PdvTableTest, ACreatedTableOpensAgainWithItsDefinitionFoundInAnyCase)
{
    createCoupons();

    const Table table = Table::open(folder(), "CUPOM.dat");
    EXPECT_EQ(table.path(), fileNamed("cupom.DAT"));
    EXPECT_EQ(table.definition(), coupons());
    EXPECT_EQ(table.definition().field("CLIENTE")->size, 6);
    EXPECT_TRUE(table.definition().index("cliente")->caseInsensitive);
    EXPECT_TRUE(Table::exists(folder(), "Cupom.Dat"));
    EXPECT_FALSE(Table::exists(folder(), "cupom2.DAT"));
}

TEST_F(PdvTableTest, AppendNumbersTheKeyCutsLongTextsAndKeepsEveryKindExact)
{
    Table table = createCoupons();
    const pdv::Record first = table.append({{"cupom", int64_t(10)},
                                            {"data", QDate(2024, 3, 5)},
                                            {"cliente", "ABCDEFGHI"},
                                            {"total", text::Currency::parse("1234.5678").value()},
                                            {"quantidade", 2.5},
                                            {"HoraAbertura", QTime(9, 15, 30)}});
    const pdv::Record second = table.append({{"cupom", int64_t(11)}});
    EXPECT_EQ(first["cliente"].asString(), "ABCDEF") << "the record as stored";

    const Table reopened = Table::open(folder(), "cupom.DAT");
    const auto stored = reopened.findKey("", {int64_t(1)});
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->id(), first.id());
    EXPECT_EQ(stored->value("cliente").asString(), "ABCDEF");
    EXPECT_EQ(stored->value("total").asCurrency(), text::Currency::parse("1234.5678").value());
    EXPECT_EQ(stored->value("data").asDate(), QDate(2024, 3, 5));
    EXPECT_EQ(stored->value("HoraAbertura").asTime(), QTime(9, 15, 30));
    EXPECT_DOUBLE_EQ(stored->value("quantidade").asDouble(), 2.5);
    EXPECT_EQ(second["registro"].asInt64(), 2);
    EXPECT_TRUE(reopened.findKey("", {int64_t(2)})->value("data").isNull());
    EXPECT_EQ(reopened.recordCount(), 2);
}

TEST_F(PdvTableTest, WhatDoesNotFitARecordFailsNamingTheFile)
{
    Table table = createCoupons();
    const struct {
        const char *what;
        pdv::FieldValues values;
    } cases[] = {
        {"an unknown field", {{"vendedor", int64_t(1)}}},
        {"money with cents in a whole-number field", {{"cupom", text::Currency::parse("1.5").value()}}},
        {"a text in a date field", {{"data", "05/03/2024"}}},
        {"a repeated primary key", {{"registro", int64_t(1)}}},
    };
    table.append({{"registro", int64_t(1)}});
    for (const auto &c : cases) {
        try {
            table.append(c.values);
            ADD_FAILURE() << c.what << " was stored";
        } catch (const TableError &e) {
            EXPECT_TRUE(e.message().contains(fileNamed("cupom.DAT"))) << c.what << ": " << e.message().toStdString();
        }
    }
    EXPECT_EQ(table.recordCount(), 1);
}

TEST_F(PdvTableTest, FindAndWalkFollowTheNamedIndex)
{
    Table table = createCoupons();
    table.append({{"cupom", int64_t(7)}, {"data", QDate(2024, 3, 6)}, {"cliente", "maria"}});
    table.append({{"cupom", int64_t(5)}, {"data", QDate(2024, 3, 6)}, {"cliente", "JOSE"}});
    table.append({{"cupom", int64_t(9)}, {"data", QDate(2024, 3, 4)}, {"cliente", "Ana"}});
    table.append({{"cupom", int64_t(3)}, {"data", QDate(2024, 3, 8)}, {"cliente", "bia"}});

    EXPECT_EQ(numbers(table.walk()), (std::vector<int64_t>{7, 5, 9, 3})) << "primary index: as appended";
    EXPECT_EQ(numbers(table.walk("DataCupom")), (std::vector<int64_t>{9, 5, 7, 3}));
    EXPECT_EQ(numbers(table.walk("DataCupom", {QDate(2024, 3, 5)})), (std::vector<int64_t>{5, 7, 3}));
    EXPECT_EQ(numbers(table.walk("DataCupom", {QDate(2024, 3, 6), int64_t(6)})), (std::vector<int64_t>{7, 3}));
    EXPECT_EQ(numbers(table.walk("Cliente")), (std::vector<int64_t>{9, 3, 5, 7})) << "without regard to case";

    EXPECT_EQ(table.findKey("DataCupom", {QDate(2024, 3, 6)})->value("cupom").asInt64(), 5) << "first of the day";
    EXPECT_EQ(table.findKey("datacupom", {QDate(2024, 3, 6), int64_t(7)})->value("cliente").asString(), "maria");
    EXPECT_FALSE(table.findKey("DataCupom", {QDate(2024, 3, 5)}));
    EXPECT_EQ(table.findKey("Cliente", {"MARIA"})->value("cupom").asInt64(), 7);
    EXPECT_THROW(table.findKey("Vendedor", {"MARIA"}), TableError);
}

TEST_F(PdvTableTest, EditWritesTheRecordBackAndEmptyRemovesEveryRecord)
{
    Table table = createCoupons();
    table.append({{"cupom", int64_t(1)}, {"cliente", "ANA"}});
    table.append({{"cupom", int64_t(2)}, {"cliente", "BIA"}});

    pdv::Record record = *table.findKey("Cliente", {"bia"});
    record.set("cliente", "CARLA MARIA");
    record.set("total", text::Currency::fromUnits(3));
    table.edit(record);
    const auto edited = table.findKey("", {record["registro"]});
    EXPECT_EQ(edited->value("cliente").asString(), "CARLA ");
    EXPECT_EQ(edited->value("total").asCurrency(), text::Currency::fromUnits(3));
    EXPECT_EQ(table.findKey("", {int64_t(1)})->value("cliente").asString(), "ANA");

    table.empty();
    EXPECT_EQ(table.recordCount(), 0);
    EXPECT_EQ(table.append({})["registro"].asInt64(), 1);
}

TEST_F(PdvTableTest, FilesThatAreNoTableOfTheirNameFailToOpenNamingTheFile)
{
    const QString missing = fileNamed("Aliq.DAT");
    // The head of a terminal's own table file: not this format.
    QFile dbisam(fileNamed("ResumoD.DAT"));
    ASSERT_TRUE(dbisam.open(QIODevice::WriteOnly));
    dbisam.write(QByteArray("\x00\x00\x00\x00DBISAM Table ResumoD", 24) + QByteArray(2048, '\x7f'));
    dbisam.close();
    createCoupons();
    ASSERT_TRUE(QFile::copy(fileNamed("cupom.DAT"), fileNamed("cupom2.DAT")));

    for (const QString &name : {QStringLiteral("Aliq.DAT"), QStringLiteral("ResumoD.DAT"), QStringLiteral("cupom2.DAT")}) {
        try {
            Table::open(folder(), name);
            ADD_FAILURE() << name.toStdString() << " opened";
        } catch (const TableError &e) {
            EXPECT_TRUE(e.message().contains(fileNamed(name))) << e.message().toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(missing)) << "opening creates nothing";
    EXPECT_THROW(createCoupons(), TableError) << "create over an existing table";
}

TEST_F(PdvTableTest, RestructureKeepsTheRecordsInTheNewDefinition)
{
    Table table = createCoupons();
    table.append({{"cupom", int64_t(4)}, {"cliente", "ABCDEF"}, {"total", text::Currency::parse("17.5").value()}});
    table.append({{"cupom", int64_t(8)}, {"cliente", "XY"}, {"quantidade", 1.25}});

    TableDef wider = coupons();
    wider.fields[3].size = 3;                                       // cliente cut to 3
    wider.fields[4].type = FieldType::Text;                         // total becomes text
    wider.fields[4].size = 10;
    wider.fields[5].type = FieldType::Date;                         // quantidade cannot follow
    wider.fields.push_back({"OS", FieldType::Text, 6});            // new, empty
    wider.indexes = {{.name = "Cupom", .fields = {"cupom"}, .unique = true}};
    table.restructure(wider);

    const Table reopened = Table::open(folder(), "cupom.DAT");
    EXPECT_EQ(reopened.definition(), wider);
    const auto first = reopened.findKey("Cupom", {int64_t(4)});
    EXPECT_EQ(first->value("registro").asInt64(), 1);
    EXPECT_EQ(first->value("cliente").asString(), "ABC");
    EXPECT_EQ(first->value("total").asString(), "17,5");
    EXPECT_TRUE(first->value("OS").isNull());
    EXPECT_TRUE(reopened.findKey("Cupom", {int64_t(8)})->value("quantidade").isNull());
    EXPECT_THROW(reopened.findKey("DataCupom", {}), TableError) << "the old index went";
}

TEST_F(PdvTableTest, ABatchIsWrittenWhenCommittedAndUndoneOtherwise)
{
    Table table = createCoupons();
    {
        Table::Batch batch(table);
        table.append({{"cupom", int64_t(1)}});
        table.append({{"cupom", int64_t(2)}});
        batch.commit();
    }
    {
        Table::Batch batch(table);
        table.append({{"cupom", int64_t(3)}});
        table.empty();
    }
    EXPECT_EQ(numbers(Table::open(folder(), "cupom.DAT").walk()), (std::vector<int64_t>{1, 2}));
}

}  // namespace
