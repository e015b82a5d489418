// The open-DAV search by its criteria and check boxes, and the cancel of an
// open DAV, on fixture DAVs.
#include "dav/core/opendavs/opendavs.h"
#include "dav/core/program/sale.h"
#include "platform/text/conversionerror.h"
#include "tests/dav/opendav/opendav_rows.h"
#include "tests/dav/support/davtest.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

using Criterio = dav::OpenDavFilter::Criterio;

const QDate kHoje(2025, 3, 13);

class OpenDavs : public DavTest {
protected:
    OpenDavs() : DavTest(QDateTime(kHoje, QTime(9, 30)))
    {
        mov({.numero = 10, .datamov = kHoje, .codc = 5, .nomecli = QStringLiteral("ANA SOUZA"),
             .datafechamento = QDate(2025, 3, 20)});
        mov({.numero = 11, .condpgtp = QStringLiteral("CONDIC."), .datamov = QDate(2025, 3, 12), .codc = 123,
             .nomecli = QStringLiteral("JOAO ANALISTA"), .codfunc = 8, .datafechamento = QDate(2025, 3, 14)});
        mov({.numero = 12, .status = QStringLiteral("FECHADO"), .condpgtp = QStringLiteral("ORCAMENTO"),
             .datamov = kHoje, .codc = 123, .nomecli = QStringLiteral("MARCOS"), .codfunc = 8});
        mov({.numero = 13, .status = QStringLiteral("FECHADO"), .datamov = kHoje, .codc = 5,
             .nomecli = QStringLiteral("ANA FECHADA")});
        mov({.numero = 14, .datamov = kHoje, .codc = 5, .nomecli = QStringLiteral("ANA CANCELADA"),
             .cancela = QStringLiteral("CANCELADO")});
        mov({.numero = 15, .status = QString(), .condpgtp = QStringLiteral("ROMANEIO"), .datamov = QDate(2025, 3, 5),
             .codc = 9, .nomecli = QStringLiteral("PEDRO"), .codfunc = 9});
        // The 3rd of May: a date read month first would take it for the 5th of March.
        mov({.numero = 16, .datamov = QDate(2025, 5, 3), .codc = 9, .nomecli = QStringLiteral("PEDRO MAIO"),
             .codfunc = 9, .datafechamento = QDate(2025, 3, 15)});
        item({.codlanc = 1, .numero = 10, .codp = 30, .descricao = QStringLiteral("MESA")});
        item({.codlanc = 2, .numero = 10, .codp = 31, .descricao = QStringLiteral("CADEIRA")});
        item({.codlanc = 3, .numero = 13, .codp = 30, .descricao = QStringLiteral("MESA")});
    }

    void mov(const MovRow &m)
    {
        exec(QStringLiteral("INSERT INTO MOV (NUMERO, STATUS, CONDPGTP, DATAMOV, CODC, NOMECLI, CODFUNC, CANCELA, "
                            "DATAFECHAMENTO, VALORVENDA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 10)"),
             {int64_t{m.numero}, textOrNull(m.status), m.condpgtp, m.datamov, int64_t{m.codc}, m.nomecli,
              int64_t{m.codfunc}, textOrNull(m.cancela), dateOrNull(m.datafechamento)});
    }
    void item(const MovprodRow &i)
    {
        exec(QStringLiteral("INSERT INTO MOVPROD (CODLANC, NUMERO, CODP, DESCRICAO) VALUES (?, ?, ?, ?)"),
             {int64_t{i.codlanc}, int64_t{i.numero}, int64_t{i.codp}, i.descricao});
    }

    std::vector<int> search(Criterio criterio, const QString &texto, bool retroativa, bool todas,
                            const QString &data = {})
    {
        std::vector<int> numbers;
        for (const dav::OpenDavRow &r :
             dav::searchOpenDavs(dm, {criterio, texto, data, retroativa, todas}, dav::dataBusca()))
            numbers.push_back(r.numero);
        return numbers;
    }
};

struct SearchCase {
    const char *name;
    Criterio criterio;
    QString texto;
    bool retroativa, todas;
    std::vector<int> expected;
    QString data{};
};

TEST_F(OpenDavs, EachCriterionListsItsOpenDavsInItsOrder)
{
    const std::vector<SearchCase> cases = {
        {"number, empty, today's waiting for the cash desk", Criterio::NumDav, "", true, false, {10}},
        {"number, empty, every date by closing day", Criterio::NumDav, "", false, true, {11, 16, 10}},
        {"number, empty, neither box as today's", Criterio::NumDav, "", false, false, {10}},
        {"number, a closed estimate is still open", Criterio::NumDav, "12", true, false, {12}},
        {"number, a closed sale is not", Criterio::NumDav, "13", true, false, {}},
        {"number, a cancelled DAV is not", Criterio::NumDav, "14", true, false, {}},
        {"customer, empty, today's", Criterio::Cliente, "", true, false, {12, 10}},
        {"customer, empty, every date", Criterio::Cliente, "", false, true, {16, 15, 12, 11, 10}},
        {"customer, a code", Criterio::Cliente, "123", true, false, {12, 11}},
        {"customer, a name part today", Criterio::Cliente, "ANA", true, false, {10}},
        {"customer, a name part any day", Criterio::Cliente, "ANA", false, true, {11, 10}},
        {"employee, empty, every date by number", Criterio::Funcionario, "", false, true, {10, 11, 12, 15, 16}},
        {"employee, a code by code then newest", Criterio::Funcionario, "8", true, false, {12, 11}},
        {"employee, empty, today's", Criterio::Funcionario, "", true, false, {12, 10}},
        {"date typed, day first", Criterio::Data, "", true, false, {15}, "05/03/2025"},
        {"date typed, the 3rd of May", Criterio::Data, "", true, false, {16}, "03/05/2025"},
        {"date left empty, today's", Criterio::Data, "", true, false, {12, 10}, "//"},
        {"date left empty, every date", Criterio::Data, "", false, true, {16, 15, 12, 11, 10}, "//"},
    };
    for (const SearchCase &c : cases)
        EXPECT_EQ(search(c.criterio, c.texto, c.retroativa, c.todas, c.data), c.expected) << c.name;
}

TEST_F(OpenDavs, TheSearchDateIsTheOneTheCashMenuLeftElseTodayKeptForLater)
{
    dav::vDataBusca = QStringLiteral("05.03.2025");
    EXPECT_EQ(search(Criterio::Cliente, "", true, false), std::vector<int>{15});
    dav::vDataBusca.clear();
    EXPECT_EQ(search(Criterio::Cliente, "", true, false), (std::vector<int>{12, 10}));
    EXPECT_EQ(dav::vDataBusca, "13/03/2025");
}

TEST_F(OpenDavs, ANumberOrDateThatIsNoneFailsTheSearch)
{
    EXPECT_THROW(search(Criterio::NumDav, "1A", true, false), text::ConversionError);
    EXPECT_THROW(search(Criterio::Funcionario, "X", true, false), text::ConversionError);
    EXPECT_THROW(search(Criterio::Data, "", true, false, "31/02/2025"), text::ConversionError);
    EXPECT_TRUE(search(Criterio::NumDav, "99999999999", true, false).empty()) << "beyond any key";
}

TEST_F(OpenDavs, TheCancelMarksTheDavAndItsItemsOnlyWhileItIsStillOpen)
{
    EXPECT_TRUE(dav::cancelOpenDav(dm, 10, QStringLiteral("CLIENTE DESISTIU")));
    const auto cancelled = row(QStringLiteral("SELECT CANCELA, HISTORICO, DATA_CANCELAMENTO FROM MOV WHERE NUMERO = 10"));
    EXPECT_EQ((*cancelled)["CANCELA"].asString(), "CANCELADO");
    EXPECT_EQ((*cancelled)["HISTORICO"].asString(), "CLIENTE DESISTIU");
    EXPECT_EQ((*cancelled)["DATA_CANCELAMENTO"].asDate(), kHoje);
    for (const fb::Row &r : rows(QStringLiteral("SELECT CANCELADO FROM MOVPROD WHERE NUMERO = 10")))
        EXPECT_EQ(r["CANCELADO"].asString(), "CANC");

    // Closed at the cash desk, or cancelled, since the list was read.
    EXPECT_FALSE(dav::cancelOpenDav(dm, 13, QStringLiteral("TARDE DEMAIS")));
    EXPECT_FALSE(dav::cancelOpenDav(dm, 10, QStringLiteral("OUTRA VEZ")));
    EXPECT_TRUE((*row(QStringLiteral("SELECT CANCELA FROM MOV WHERE NUMERO = 13")))["CANCELA"].isNull());
    EXPECT_TRUE((*row(QStringLiteral("SELECT CANCELADO FROM MOVPROD WHERE NUMERO = 13")))["CANCELADO"].isNull());
    EXPECT_EQ((*row(QStringLiteral("SELECT HISTORICO FROM MOV WHERE NUMERO = 10")))["HISTORICO"].asString(),
              "CLIENTE DESISTIU");
}

}  // namespace
