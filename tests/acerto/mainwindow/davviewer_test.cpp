// The DAV viewer opened from the receivables grid's pop-up menu.
#include "acerto/core/receivables/grid.h"
#include "acerto/ui/dialogs/verdav.h"
#include "shared/ui/stringgrid.h"
#include "tests/acerto/support/acertowindow.h"
#include "tests/support/gridtexts.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class DavViewer : public AcertoWindowTest {
protected:
    DavViewer() { addCliente(2, QStringLiteral("ANA PAULA FERREIRA"), "5000"); }

    void addDav(int numero, const char *acrecDescont, int itens)
    {
        exec(QStringLiteral("INSERT INTO MOV (NUMERO, CODC, NOMECLI, CODFUNC, DATAMOV, HORA, ACRECDESCONT, DESCONTO, "
                            "VALORVENDA, OBS, OBS1, DEUPOCONTA) VALUES (?, 2, 'ANA PAULA FERREIRA', 7, '2024-02-19', "
                            "'15:42:10', ?, 15, 200, 'ENTREGAR', 'APÓS 14H', 50)"),
             {int64_t{numero}, QString::fromLatin1(acrecDescont)});
        for (int item = 1; item <= itens; ++item) {
            exec(QStringLiteral("INSERT INTO MOVPROD (NUMERO, CODP, DESCRICAO, QTDEMOV, VALORUNIT, VALORTOTAL, "
                                "PER_DESC, CANCELADO) VALUES (?, ?, 'ARROZ 5KG', 1.5, 1234.5, 1851.75, 0, NULL)"),
                 {int64_t{numero}, int64_t{item}});
        }
    }
    // Opens the menu on the receivable of the DAV and asks to see it.
    void verDav(int row)
    {
        grade().setCurrentRow(row);
        emit grade().customContextMenuRequested(QPoint(10, 10));
        window->PopupMenuContasCli->close();
        if (window->VerDAV1->isEnabled()) window->VerDAV1->trigger();
    }
    acerto::TFormVerDAV &viewer() const { return *window->FormVerDAV; }
    int itemRows() const { return viewer().StringGridProdDav->cells().rowCount(); }
};

TEST_F(DavViewer, TheDavOfAReceivableShowsItsHeaderAmountsAndItems)
{
    addDav(601, "D", 10);
    addDav(602, "A", 3);
    addDav(603, "", 0);
    for (const char *nota : {"601", "602", "603", "999"})
        addConta(Conta().nota(QString::fromLatin1(nota)).vence(kHoje.addDays(std::atoi(nota) - 600)));
    start();
    buscar(QStringLiteral("2"));

    verDav(1);
    EXPECT_EQ(visualizacoes, 1);
    EXPECT_EQ(viewer().EditNDav->text(), "601");
    EXPECT_EQ(viewer().EditNomeCli->text(), "ANA PAULA FERREIRA");
    EXPECT_EQ(viewer().EditVendedor->text(), "7");
    EXPECT_EQ(viewer().EditDataMov->text(), "19/02/2024");
    EXPECT_EQ(viewer().EditHora->text(), "15:42:10");
    EXPECT_EQ(viewer().EDObs2->text(), "APÓS 14H");
    EXPECT_EQ(viewer().EditAcresDesc->text(), "  D");
    EXPECT_EQ(viewer().EditValorAcresDesc->text(), "15,00");
    EXPECT_EQ(viewer().EdEntrada->text(), "50,00");
    EXPECT_EQ(viewer().EditValorProd->text(), "200,00");
    EXPECT_EQ(viewer().EditValorDav->text(), "185,00");
    ASSERT_EQ(itemRows(), 11);
    EXPECT_EQ(viewer().StringGridProdDav->cells().row(1),
              (QStringList{"1", "ARROZ 5KG", "1,5", "1.234,50", "0", "1.851,75", ""}));

    verDav(2);
    EXPECT_EQ(viewer().EditValorDav->text(), "215,00");
    EXPECT_EQ(itemRows(), 4);
    viewer().show();
    EXPECT_EQ(viewer().StringGridProdDav->cells().cell(3, 0), "Valor Unitário");
    EXPECT_EQ(cutCells(*viewer().StringGridProdDav, 0), QStringList());

    verDav(3);
    EXPECT_EQ(viewer().EditValorDav->text(), "200,00");
    EXPECT_EQ(itemRows(), 4);
    EXPECT_TRUE(viewer().StringGridProdDav->cells().cell(1, 1).isEmpty());

    verDav(4);
    EXPECT_TRUE(viewer().EditNDav->text().isEmpty());
    EXPECT_TRUE(viewer().EditNomeCli->text().isEmpty());
    EXPECT_EQ(viewer().EditValorDav->text(), "0,00");
    EXPECT_EQ(visualizacoes, 4);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(DavViewer, ReceivablesWithoutADavOfferNoViewer)
{
    addConta(Conta().nota(QStringLiteral("601")).comTitulo(QStringLiteral("RESTANTE")));
    addConta(Conta().nota(QStringLiteral("602")).comTitulo(QStringLiteral("FINANCIADO")));
    addConta(Conta().nota(QStringLiteral(" ")).comTitulo(QStringLiteral("601/1")));
    addConta(Conta().nota(QStringLiteral("12A")).comTitulo(QStringLiteral("601/2")));
    start();
    buscar(QStringLiteral("2"));

    verDav(1);
    EXPECT_FALSE(window->VerDAV1->isEnabled());
    verDav(2);
    EXPECT_FALSE(window->VerDAV1->isEnabled());
    EXPECT_EQ(visualizacoes, 0);

    verDav(3);
    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Selecione uma DAV e tente novamente!")});
    EXPECT_EQ(visualizacoes, 0);

    verDav(4);
    ASSERT_EQ(dialogs->shown().size(), 2u);
    EXPECT_EQ(dialogs->shown()[1].text, "Erro ao Busca informações da DAV selecionada");
    EXPECT_EQ(dialogs->shown()[1].title, "*** Atenção Leia ***");
    EXPECT_EQ(dialogs->shown()[1].icon, dialogs::Icon::Error);
    EXPECT_EQ(visualizacoes, 1);
    EXPECT_EQ(count(QStringLiteral("ERROS")), 1);
}

}  // namespace
