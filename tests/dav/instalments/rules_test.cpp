// The instalment and cheque tabs' rules on their grids: the rows proposed
// for the term and cheque parts, the value entry and the checks of "Fechar".
#include "dav/core/sale/cheques.h"
#include "dav/core/sale/receivables.h"
#include "platform/text/conversionerror.h"
#include "platform/text/numberparse.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

using dav::Recusa;
using dav::TextGrid;

const QDate kHoje(2026, 3, 10);

text::Currency money(const char *plain) { return *text::Currency::parse(plain); }

TextGrid gridWithTitles()
{
    TextGrid grid(2, 3);
    grid.setCell(0, 0, QStringLiteral("DIAS"));
    grid.setCell(1, 0, QStringLiteral("DATA"));
    grid.setCell(2, 0, QStringLiteral("VALOR"));
    return grid;
}

// Rows 1.. as "dias|data|valor".
QStringList linhas(const TextGrid &grid)
{
    QStringList all;
    for (int row = 1; row < grid.rowCount(); ++row) all << grid.row(row).join(QLatin1Char('|'));
    return all;
}

TEST(GeraParcelas, ProposesTheInstalmentsOfTheTermPart)
{
    struct Case {
        const char *quantidade;
        const char *diaPadrao;
        int diasPrazo;
        const char *total;
        QDate hoje;
        QStringList expected;
        const char *totalParcelas;
        const char *mensagem;
    };
    const Case cases[] = {
        {"3", "", 30, "100", kHoje, {"30|09/04/2026|33,33", "60|09/05/2026|33,33", "90|08/06/2026|33,34"}, "100,00", ""},
        {"3", " 15 ", 30, "100", kHoje, {"36|15/04/2026|33,33", "66|15/05/2026|33,33", "97|15/06/2026|33,34"}, "100,00", ""},
        {"3", "", 0, "100", kHoje, {"30|09/04/2026|33,33", "60|09/05/2026|33,33", "90|08/06/2026|33,34"}, "100,00", ""},
        {"6", "", 30, "100", kHoje,
         {"30|09/04/2026|16,67", "60|09/05/2026|16,67", "90|08/06/2026|16,67", "120|08/07/2026|16,67",
          "150|07/08/2026|16,67", "180|06/09/2026|16,65"},
         "100,00", ""},
        {"2", "", 15, "-50", kHoje, {"15|25/03/2026|-25,00", "30|09/04/2026|-25,00"}, "-50,00", ""},
        // One instalment: due in 30 days whatever the company's step, which "DIAS" shows.
        {"1", "", 45, "250", kHoje, {"45|09/04/2026|250,00"}, "250,00", ""},
        {"1", "20", 0, "250", kHoje, {"30|20/04/2026|250,00"}, "250,00", ""},
        // 31/04 does not exist: the rows before it stay.
        {"2", "31", 30, "100", QDate(2026, 2, 10), {"49|31/03/2026|50,00", "||"}, nullptr,
         "Data 31/04/2026 não é válida, VERIFIQUE!"},
        {"1", "31", 30, "100", kHoje, {"||"}, nullptr, "Data não é válida, VERIFIQUE!"},
        {"3", "x", 30, "100", kHoje, {"||"}, nullptr, "Dia não é válido, VERIFIQUE!"},
        {"0", "", 30, "100", kHoje, {"||"}, nullptr, "Quantidade inválida, VERIFIQUE!"},
        {"a", "", 30, "100", kHoje, {"||"}, nullptr, "Quantidade inválida, VERIFIQUE!"},
        {"-2", "", 30, "100", kHoje, {"||"}, nullptr, "Quantidade inválida, VERIFIQUE!"},
        // Beyond thirty years of months: a typing slip, not a split.
        {"361", "", 30, "100", kHoje, {"||"}, nullptr, "Quantidade inválida, VERIFIQUE!"},
        {"2000000000", "", 30, "100", kHoje, {"||"}, nullptr, "Quantidade inválida, VERIFIQUE!"},
        // More instalments than the term part has cents.
        {"360", "", 30, "2.01", kHoje, {"||"}, nullptr, "Quantidade inválida, VERIFIQUE!"},
        {"3", "", 30, "-0.02", kHoje, {"||"}, nullptr, "Quantidade inválida, VERIFIQUE!"},
    };
    for (const Case &c : cases) {
        TextGrid grid = gridWithTitles();
        const dav::Geracao g = dav::GeraParcelas(
            grid, {QString::fromUtf8(c.quantidade), QString::fromUtf8(c.diaPadrao), c.diasPrazo, money(c.total), c.hoje});
        const QString what = QStringLiteral("%1 of %2, day '%3'").arg(c.quantidade, c.total, c.diaPadrao);
        EXPECT_EQ(linhas(grid), c.expected) << what.toStdString();
        EXPECT_EQ(g.mensagem, QString::fromUtf8(c.mensagem)) << what.toStdString();
        EXPECT_EQ(g.totalParcelas.has_value(), c.totalParcelas != nullptr) << what.toStdString();
        if (c.totalParcelas) {
            EXPECT_EQ(*g.totalParcelas, QString::fromUtf8(c.totalParcelas)) << what.toStdString();
        }
        EXPECT_EQ(grid.cell(0, 0), QStringLiteral("DIAS"));
    }
}

TEST(GeraParcelas_Cheque, ProposesCheques30DaysApart)
{
    struct Case {
        const char *quantidade;
        const char *total;
        QStringList expected;
        const char *totalParcelas;
    };
    const Case cases[] = {
        {"2", "300", {"|09/04/2026|150,00", "|09/05/2026|150,00"}, "300,00"},
        {"3", "100", {"|09/04/2026|33,33", "|09/05/2026|33,33", "|08/06/2026|33,34"}, "100,00"},
        {"1", "250", {"|09/04/2026|250,00"}, "250,00"},
    };
    for (const Case &c : cases) {
        TextGrid grid = gridWithTitles();
        grid.setRowCount(5);  // an earlier proposal's rows go
        grid.setCell(0, 4, QStringLiteral("000123"));
        const dav::Geracao g = dav::GeraParcelas_Cheque(grid, QString::fromUtf8(c.quantidade), money(c.total), kHoje);
        EXPECT_EQ(linhas(grid), c.expected) << c.quantidade;
        EXPECT_EQ(g.totalParcelas.value_or(QString()), QString::fromUtf8(c.totalParcelas)) << c.quantidade;
        EXPECT_TRUE(g.primeiraLinha);
    }
    for (const char *invalida : {"0", "a", "", "361", "5000000"}) {
        TextGrid grid = gridWithTitles();
        EXPECT_EQ(dav::GeraParcelas_Cheque(grid, QString::fromUtf8(invalida), money("100"), kHoje).mensagem,
                  QStringLiteral("Quantidade inválida, VERIFIQUE!"));
        EXPECT_EQ(linhas(grid), QStringList{"||"});
    }
    // More cheques than the cheque part has cents.
    TextGrid grid = gridWithTitles();
    EXPECT_EQ(dav::GeraParcelas_Cheque(grid, QStringLiteral("6"), money("0.05"), kHoje).mensagem,
              QStringLiteral("Quantidade inválida, VERIFIQUE!"));
    EXPECT_EQ(linhas(grid), QStringList{"||"});
}

// 359 instalments of 0,28 would leave the last -0,52: they are cut to 0,27
// and the last takes what is left.
TEST(GeraParcelas, NoInstalmentIsBelowACent)
{
    TextGrid grid = gridWithTitles();
    const dav::Geracao g = dav::GeraParcelas(grid, {QStringLiteral("360"), {}, 30, money("100"), kHoje});
    ASSERT_EQ(grid.rowCount(), 361);
    EXPECT_EQ(grid.cell(dav::kColValor, 1), QStringLiteral("0,27"));
    EXPECT_EQ(grid.cell(dav::kColValor, 359), QStringLiteral("0,27"));
    EXPECT_EQ(grid.cell(dav::kColValor, 360), QStringLiteral("3,07"));
    EXPECT_EQ(g.totalParcelas.value_or(QString()), QStringLiteral("100,00"));
}

TEST(GravarValor, TypedValueGoesToItsRowAndTheTotalsFollow)
{
    TextGrid grid = gridWithTitles();
    dav::GeraParcelas(grid, {QStringLiteral("3"), {}, 30, money("100"), kHoje});

    dav::TotaisDaAba totais = dav::gravarValor(grid, 3, QStringLiteral("33.33"), money("100"));
    EXPECT_EQ(grid.cell(2, 3), QStringLiteral("33,33"));
    EXPECT_EQ(totais.totalParcelas, QStringLiteral("99,99"));
    EXPECT_EQ(totais.diferenca, QStringLiteral("0,01"));
    EXPECT_TRUE(totais.diferente());

    totais = dav::gravarValor(grid, 3, QStringLiteral("33,34"), money("100"));
    EXPECT_EQ(totais.diferenca, QStringLiteral("0,00"));
    EXPECT_FALSE(totais.diferente());

    EXPECT_THROW(dav::gravarValor(grid, 2, QStringLiteral("3x"), money("100")), text::ConversionError);
    EXPECT_EQ(grid.cell(2, 2), QStringLiteral("33,33"));
}

TEST(ConferirParcelas, RefusesWhatFecharMustNotSave)
{
    struct Case {
        const char *name;
        QStringList datas;
        const char *totalParcelas;
        std::optional<Recusa> expected;
    };
    const auto aviso = [](const char *texto) { return Recusa{Recusa::Caixa::Aviso, QString::fromUtf8(texto)}; };
    const Case cases[] = {
        {"two rows, one date", {"09/04/2026", "09/04/2026"}, "100,00",
         aviso("Data Venc. repetida  09/04/2026, VERIFIQUE!")},
        {"three rows, one date", {"09/05/2026", "09/04/2026", "09/04/2026"}, "100,00",
         aviso("Data Venc. repetida  09/04/2026, VERIFIQUE!")},
        {"yesterday", {"09/03/2026", "09/04/2026"}, "100,00", aviso("Data Venc. menor data do dia  09/03/2026, VERIFIQUE!")},
        {"empty date", {"09/04/2026", ""}, "100,00", aviso("Data Venc. menor data do dia  , VERIFIQUE!")},
        {"no date", {"31/04/2026"}, "100,00", aviso("Data Venc. menor data do dia  31/04/2026, VERIFIQUE!")},
        {"99,99 of 100,00", {"10/03/2026", "09/04/2026"}, "99,99",
         Recusa{Recusa::Caixa::AvisoComTitulo, QStringLiteral("O Total das Parcelas diferente do Total do Aprazo, VERIFIQUE!")}},
        {"today and later", {"10/03/2026", "09/04/2026"}, "100,00", std::nullopt},
    };
    for (const Case &c : cases) {
        TextGrid grid = gridWithTitles();
        grid.setRowCount(c.datas.size() + 1);
        for (int i = 0; i < c.datas.size(); ++i) grid.setCell(1, i + 1, c.datas[i]);
        EXPECT_EQ(dav::conferirParcelas(grid, kHoje, QStringLiteral("100,00"), QString::fromUtf8(c.totalParcelas)),
                  c.expected)
            << c.name;
    }
}

TEST(ConferirCheques, EveryDateValidAndTheChequePartHeld)
{
    TextGrid grid = gridWithTitles();
    dav::GeraParcelas_Cheque(grid, QStringLiteral("2"), money("300"), kHoje);
    EXPECT_EQ(dav::conferirCheques(grid, QStringLiteral("300,00"), QStringLiteral("300,00")), std::nullopt);
    EXPECT_EQ(dav::conferirCheques(grid, QStringLiteral("300,00"), QStringLiteral("290,00")),
              (Recusa{Recusa::Caixa::AvisoComTitulo,
                      QStringLiteral("O Total das Parcelas diferente do Total do(s) Cheque(s), VERIFIQUE!")}));
    grid.setCell(1, 2, QString());
    EXPECT_EQ(dav::conferirCheques(grid, QStringLiteral("300,00"), QStringLiteral("300,00")),
              (Recusa{Recusa::Caixa::Aviso, QStringLiteral("Data inválida , verifique!")}));
}

}  // namespace
