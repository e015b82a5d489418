#include "escriba/core/datamodule/scratch.h"

#include "escriba/core/program/folders.h"

namespace escriba {

namespace {

const QString kTipo75 = QStringLiteral("tipo75.dat");

}  // namespace

const pdv::TableDef &TDM::tipo75()
{
    using pdv::FieldType;
    static const pdv::TableDef definition{
        .fields = {{"NREG", FieldType::AutoInc},
                   {"GRUPO", FieldType::Integer},
                   {"CODIGO", FieldType::Text, 14},
                   {"DESCRICAO", FieldType::Text, 40},
                   {"REF", FieldType::Text, 3},
                   {"IPI", FieldType::Currency},
                   {"ALIQ", FieldType::Text, 5}},
        .primaryKey = {"NREG"},
        .indexes = {{.name = "CODIGO", .fields = {"CODIGO"}, .caseInsensitive = true}},
    };
    return definition;
}

void TDM::create()
{
    const QString folder = dataFolder();
    makeFolder(folder);
    if (!pdv::Table::exists(folder, kTipo75)) {
        pdv::Table::create(folder, kTipo75, tipo75());
        return;
    }
    pdv::Table table = TBTipo75();
    if (!(table.definition() == tipo75())) table.restructure(tipo75());
}

pdv::Table TDM::TBTipo75() const { return pdv::Table::open(dataFolder(), kTipo75); }

}  // namespace escriba
