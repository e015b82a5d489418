#pragma once
// The main window in the PDV layout with a logged-in cashier whose register
// was opened today, a few products with their units and barcodes, and a way
// to work the real modal dialogs the entry opens.

#include "dav/core/cashdesk/caixa.h"
#include "dav/core/program/sale.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "tests/dav/support/mainwindow_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

class PdvWindowTest : public MainWindowTest {
protected:
    PdvWindowTest()
    {
        addUser(7, QStringLiteral("MARIA"), QStringLiteral("MARIA1"));
        setCompany({{QStringLiteral("DAV_MODELO_VISUAL"), QStringLiteral("PDV")}});
        exec(QStringLiteral("UPDATE PWSUPER SET EXCLUIRNOTA = 'SUPER', SALTPRECOTELAVENDAR = 'CHEFE'"));
        setControle(dav::registerSection(kCnpj, QStringLiteral("7")), QStringLiteral("DATA_ABERTURA"),
                    QStringLiteral("13/03/2025"));
        product({.codigo = 10, .descricao = QStringLiteral("ARROZ BRANCO 5KG"), .pvenda = money("25.90")},
                QStringLiteral("UN"), QStringLiteral("7891000100103"));
        product({.codigo = 11,
                 .descricao = QStringLiteral("FEIJAO CARIOCA TIPO 1 PACOTE 1KG"),
                 .codigoBarra = QStringLiteral("7891000200200"),
                 .pvenda = money("8.50")},
                QStringLiteral("UN"));
        product({.codigo = 16, .descricao = QStringLiteral("SAL"), .pvenda = money("2")}, QStringLiteral("UN"),
                QStringLiteral("0000000000015"));
        product({.codigo = 20,
                 .descricao = QStringLiteral("BANANA"),
                 .pvenda = money("5"),
                 .pesado = QStringLiteral("SIM")},
                QStringLiteral("KG"), QStringLiteral("7890000000206"));
    }
    ~PdvWindowTest() override { modalTimer_.stop(); }

    void product(const ProductRow &row, const QString &unit, const QString &barra = {})
    {
        insertProduct(row);
        exec(QStringLiteral("UPDATE PRODUTO SET REF = ? WHERE CODIGO = ?"), {unit, int64_t{row.codigo}});
        if (!barra.isEmpty())
            exec(QStringLiteral("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES (?, ?)"), {barra, int64_t{row.codigo}});
    }

    void login()
    {
        start();
        typePassword(QStringLiteral("MARIA1"));
    }

    dav::CheckoutPage &caixa() { return *window->TSPDV; }
    dav::TextGrid &grid() { return caixa().SG_PDV->cells(); }
    // Column 0 to 6 of every row.
    QList<QStringList> gridRows()
    {
        QList<QStringList> all;
        for (int row = 0; row < grid().rowCount(); ++row) all << grid().row(row).mid(0, 7);
        return all;
    }

    // Types into the code field and presses Enter there.
    void scan(const QString &text)
    {
        caixa().EDCodBarra->setText(text);
        QTest::keyClick(caixa().EDCodBarra, Qt::Key_Return);
    }
    bool focused(const QWidget *widget) const { return window->focusWidget() == widget; }

    // Works the dialog of type D once the next step has it open and running.
    template <class D>
    void whenModal(std::function<void(D &)> act)
    {
        QObject::disconnect(&modalTimer_, nullptr, nullptr, nullptr);
        QObject::connect(&modalTimer_, &QTimer::timeout, [this, act] {
            auto *dialog = dynamic_cast<D *>(QApplication::activeModalWidget());
            if (!dialog) return;
            modalTimer_.stop();
            act(*dialog);
        });
        modalTimer_.start(5);
    }

private:
    QTimer modalTimer_;
};
