#include "escriba/core/datamodule/scratch.h"

#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

namespace {

using escriba::TDM;
using pdv::FieldType;

class EscribaScratchTable : public ::testing::Test {
protected:
    TempGolmRoot root;
};

TEST_F(EscribaScratchTable, AMissingTableIsCreatedWithItsFolder)
{
    TDM().create();

    const pdv::Table table = TDM().TBTipo75();
    EXPECT_EQ(table.path(), root.filePath("Dados/tipo75.dat"));
    const pdv::TableDef &definition = table.definition();
    ASSERT_EQ(definition.fields.size(), 7u);
    EXPECT_EQ(definition, TDM::tipo75());
    EXPECT_EQ(definition.primaryKey, QStringList{"NREG"});
    ASSERT_EQ(definition.indexes.size(), 1u);
    EXPECT_EQ(definition.indexes[0].name, "CODIGO");
    EXPECT_TRUE(definition.indexes[0].caseInsensitive);
}

TEST_F(EscribaScratchTable, ATableOfAnotherDefinitionIsRestructuredKeepingItsRows)
{
    // As an older start left it: ALIQ money, CODIGO shorter, no index.
    pdv::TableDef older = TDM::tipo75();
    older.fields[2].size = 10;
    older.fields[6] = {"ALIQ", FieldType::Currency};
    older.indexes.clear();
    QDir().mkpath(root.filePath("Dados"));
    pdv::Table::create(root.filePath("Dados"), "TIPO75.DAT", older)
        .append({{"CODIGO", "7891234"}, {"ALIQ", text::Currency::fromUnits(18)}});

    TDM().create();
    TDM().create();

    const pdv::Table table = TDM().TBTipo75();
    EXPECT_EQ(table.path(), root.filePath("Dados/TIPO75.DAT"));
    EXPECT_EQ(table.definition(), TDM::tipo75());
    const auto row = table.findKey("CODIGO", {"7891234"});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value("ALIQ").asString(), "18");
}

TEST_F(EscribaScratchTable, ADataFolderThatCannotBeMadeFailsNamingIt)
{
    root.writeFile("Dados", "a file where the folder should be");
    try {
        TDM().create();
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Não foi possível criar a pasta " + root.filePath("Dados"));
    }
}

}  // namespace
