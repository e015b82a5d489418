#include "escriba/core/pdvimport/registration.h"

#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/datamodule/terminaladdress.h"
#include "escriba/core/pdvimport/serial.h"
#include "escriba/core/pdvimport/sintegrarows.h"
#include "escriba/core/pdvimport/terminaltables.h"
#include "platform/fb/query.h"

#include <vector>

namespace escriba {

namespace {

struct SuiteTerminal {
    QString nome;
    QString endereco;
};

std::vector<SuiteTerminal> suiteTerminals(TDtm04 &dm)
{
    return dm.inSuite([](fb::Transaction &tx) {
        std::vector<SuiteTerminal> found;
        for (const fb::Row &row :
             fb::queryAll(tx, QStringLiteral("SELECT TERMINAL, ENDERECO FROM TERMINAL ORDER BY CODIGO")))
            found.push_back({row["TERMINAL"].asString(), row["ENDERECO"].asString()});
        return found;
    });
}

// The terminal's ConfImp record, its number given: the one it has, else
// the counter's next, written back. nullopt when it cannot be read.
std::optional<pdv::Record> numbered(const QString &folder, int64_t &counter)
{
    try {
        pdv::Table table = pdv::Table::open(folder, terminal::kConfImpFile);
        pdv::Cursor cursor = table.walk();
        if (!cursor.next()) return std::nullopt;
        pdv::Record record = cursor.record();
        const fb::Value &own = record["COD_TERMINAL"];
        counter = own.isNull() ? counter + 1 : own.asInt64();
        record.set("COD_TERMINAL", counter);
        table.edit(record);
        return record;
    } catch (const pdv::TableError &) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<QString> AtTerminal(TDtm04 &dm, const SerieTables &tables)
{
    int64_t counter = 0;
    for (const SuiteTerminal &terminal : suiteTerminals(dm)) {
        const std::optional<pdv::Record> confImp = numbered(terminal.endereco, counter);
        if (!confImp) {
            // An NFC-e terminal's database, which register 61 reads, is no
            // folder of terminal tables: the next row follows.
            if (namesDatabaseFile(terminal.endereco)) continue;
            return terminal.endereco;
        }
        const QString nSerieMaq = (*confImp)["NSerieMaq"].asString();
        const QString decoded = DecifraSerie(nSerieMaq, tables);
        dm.inSintegra([&](fb::Transaction &tx) {
            upsertRow(tx, QStringLiteral("TERMINALF"), {{"COD_TERMINAL", counter}, {"COD_EMPRESA", int64_t(1)}},
                      {{"NOME_TERMINAL", terminal.nome},
                       {"END_TERMINAL", terminal.endereco},
                       {"MECANICO", int64_t(1)},
                       {"NSERIEECF", printerSerial((*confImp)["CaminhoMapear"].asString(), nSerieMaq, tables)}});
            fb::execute(tx, QStringLiteral("DELETE FROM CONFIMP WHERE COD_TERMINAL = ? AND COD_EMPRESA = 1"),
                        {counter});
            insertRow(tx, QStringLiteral("CONFIMP"),
                      {{"NSERIEECF", decoded},
                       {"COD_TERMINAL", counter},
                       {"COD_EMPRESA", int64_t(1)},
                       {"REGISTRO", (*confImp)["REGISTRO"]},
                       {"PORTA", (*confImp)["PORTA"]},
                       {"NSERIEMAQ", decoded},
                       {"MODELODOCF", (*confImp)["MODELODOCF"]},
                       {"CRO", (*confImp)["CRO"]}});
        });
    }
    return std::nullopt;
}

QString unreachableTerminalText(const QString &endereco)
{
    return QStringLiteral("Não é possível completar a operação verifique se o PDV(s) esta na rede\n") + endereco;
}

}  // namespace escriba
