// The payment split form: rows typed over the methods (and conditions),
// the sums and Confirm, the received amount and change, the results it
// leaves, and the PIX charge that keeps it open until paid.
#include "dav/core/program/operator.h"
#include "dav/core/program/payment.h"
#include "dav/ui/dialogs/formaspagto.h"
#include "shared/ui/stringgrid.h"
#include "tests/dav/support/davtest.h"
#include "tests/support/gridtexts.h"
#include "tests/support/printers.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class FormasPagto : public DavTest {
protected:
    FormasPagto()
    {
        for (const auto &[id, nome] : {std::pair{1, "Dinheiro"}, std::pair{2, "Cartão"}, std::pair{3, "Prazo"},
                                       std::pair{4, "PIX"}})
            exec(QStringLiteral("INSERT INTO CONTROLE (ID, DESCRICAO, ATIVO) VALUES (?, ?, 'SIM')"),
                 {int64_t{id}, nome});
        exec(QStringLiteral("INSERT INTO CONTROLE (ID, DESCRICAO, ATIVO) VALUES (5, 'Vale', 'NAO')"));
        exec(QStringLiteral("INSERT INTO FORM_CODICAO (ID, DESCRICAO, ID_CONTROLE) VALUES (10, 'A VISTA', 2)"));
        exec(QStringLiteral("INSERT INTO FORM_CODICAO (ID, DESCRICAO, ID_CONTROLE) VALUES (11, '3 VEZES', 2)"));
        previous_ = dav::dialogFactories();
        dav::dialogFactories().frPagamentoPix = [this](QWidget *) {
            pixCharges << dav::vValorPix;
            dav::vPixPago = pixPaid ? QStringLiteral("S") : QStringLiteral("N");
        };
    }
    ~FormasPagto() override
    {
        form.reset();
        dav::dialogFactories() = previous_;
    }

    dav::TFormFormasPagto &open(const QString &amount, const QString &operation = QStringLiteral("V"))
    {
        dav::vValorAPagar = amount;
        operacao = operation;
        form = std::make_unique<dav::TFormFormasPagto>(
            dm, dav::FormasPagtoJanela{[this] { return cliente; }, [this] { return operacao; },
                                       [] { return QString(); }, [this] { ++buttonEnabled; }});
        showActive(form.get());
        return *form;
    }

    // Enter on the method, then the value typed and Enter.
    void pay(const QString &method, const QString &value)
    {
        QListWidget &list = *form->ListBoxFormasPagto;
        list.setCurrentItem(list.findItems(method, Qt::MatchExactly).value(0));
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Return);
        QTest::keyClicks(form->EditValor, value);
        QTest::keyClick(form->EditValor, Qt::Key_Return);
    }

    QStringList row(int r) const { return form->StringGridHistorico->cells().row(r); }

    std::unique_ptr<dav::TFormFormasPagto> form;
    QString operacao;
    QString cliente = QStringLiteral("CLIENTE");
    QStringList pixCharges;
    bool pixPaid = false;
    int buttonEnabled = 0;

private:
    dav::DialogFactories previous_;
};

TEST_F(FormasPagto, TwoPaymentsFillTheSplitAndConfirmOpensOnlyOnTheExactAmount)
{
    dav::TFormFormasPagto &f = open(QStringLiteral("80,00"));
    ASSERT_EQ(f.ListBoxFormasPagto->count(), 4) << "inactive methods are not offered";
    EXPECT_EQ(cutCells(*f.StringGridHistorico, 0), QStringList());
    EXPECT_TRUE(f.Edit1->isHidden()) << "conditions off";

    pay(QStringLiteral("Dinheiro"), QStringLiteral("50"));
    EXPECT_EQ(row(1), (QStringList{"1", "Dinheiro", "50,00", "0", ""}));
    EXPECT_EQ(f.LabelTotalParcial->text(), "50,00");
    EXPECT_EQ(f.LabelRestante->text(), "30,00");
    EXPECT_FALSE(f.BitBtnConfirmar->isEnabled());
    EXPECT_EQ(dav::vValorPagtoDigitado, 1);

    pay(QStringLiteral("Cartão"), QStringLiteral("29,99"));
    EXPECT_EQ(f.LabelRestante->text(), "0,01");
    EXPECT_FALSE(f.BitBtnConfirmar->isEnabled()) << "a cent short";
    f.BitBtnLimpar->click();
    EXPECT_EQ(f.StringGridHistorico->cells().rowCount(), 2);

    pay(QStringLiteral("Dinheiro"), QStringLiteral("50"));
    pay(QStringLiteral("Cartão"), QString());
    EXPECT_EQ(row(2)[2], "30,00") << "an empty value takes what remains";
    EXPECT_TRUE(f.BitBtnConfirmar->isEnabled());
    f.BitBtnConfirmar->setFocus();
    QTest::keyClick(f.BitBtnConfirmar, Qt::Key_Return);  // Enter presses the focused button

    EXPECT_EQ(f.result(), QDialog::Accepted);
    ASSERT_EQ(dav::vFormasPagto.size(), 30);
    EXPECT_EQ(dav::vFormasPagto.entries().mid(0, 10),
              (QStringList{"1", "Dinheiro", "50,00", "0", "", "2", "Cartão", "30,00", "0", ""}));
    EXPECT_TRUE(dav::vFormasPagto.entries().mid(10).join(QString()).isEmpty());
    EXPECT_EQ(dav::vValorRecebido, money("0"));
    EXPECT_TRUE(pixCharges.isEmpty());
}

TEST_F(FormasPagto, AFifthPaymentIsRefusedAndAnEmptyFirstValueTakesTheWholeAmount)
{
    dav::TFormFormasPagto &f = open(QStringLiteral("87,50"));
    pay(QStringLiteral("Dinheiro"), QString());
    EXPECT_EQ(row(1)[2], "87,50");
    for (int i = 0; i < 3; ++i) pay(QStringLiteral("Dinheiro"), QStringLiteral("0"));
    pay(QStringLiteral("Cartão"), QStringLiteral("1"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Limite de 4 formas de pagamento, VERIFIQUE!"});
    EXPECT_EQ(f.StringGridHistorico->cells().rowCount(), 6) << "header, four payments, the empty row";
}

TEST_F(FormasPagto, AReturnStoresNegativeValuesAndASaleRefusesThem)
{
    dav::TFormFormasPagto &f = open(QStringLiteral("-25,00"), QStringLiteral("3"));
    pay(QStringLiteral("Dinheiro"), QStringLiteral("25"));
    EXPECT_EQ(row(1)[2], "-25,00");
    EXPECT_TRUE(f.BitBtnConfirmar->isEnabled());

    open(QStringLiteral("25,00"));
    pay(QStringLiteral("Dinheiro"), QStringLiteral("-5"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"O valor de venda não pode ser igual ou menor que 0,00!"});
    EXPECT_EQ(form->StringGridHistorico->cells().rowCount(), 2);
}

TEST_F(FormasPagto, ATermRowIsRefusedWithADiscountOrWithoutACustomerWhenTheSwitchesSaySo)
{
    struct Case {
        const char *descPrazo;   // T_DAV_DESC_PRAZO
        const char *desconto;    // vValorDescAcresc
        const char *semCliente;  // DAV_APRAZ_SEMCLI
        const char *cliente;
        const char *message;     // nullptr: the row is taken
    };
    const Case cases[] = {
        {"NAO", "5", "", "CLIENTE", "Não é permitido desconto na DAV para venda a PRAZO, VERIFIQUE!"},
        {"NAO", "0", "", "CLIENTE", nullptr},
        {"SIM", "5", "", "CLIENTE", nullptr},
        {"", "0", "SIM", "VENDA CONSUMIDOR", "Cliente não informado para venda a prazo!"},
        {"", "0", "SIM", "ANA", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.descPrazo) + "/" + c.desconto + "/" + c.semCliente + "/" + c.cliente);
        setSwitch(QStringLiteral("T_DAV_DESC_PRAZO"), QString::fromLatin1(c.descPrazo));
        setSwitch(QStringLiteral("DAV_APRAZ_SEMCLI"), QString::fromLatin1(c.semCliente));
        dav::vValorDescAcresc = money(c.desconto);
        cliente = QString::fromLatin1(c.cliente);
        open(QStringLiteral("100,00"));
        const qsizetype before = dialogs->shownTexts().size();
        pay(QStringLiteral("Prazo"), QStringLiteral("100"));
        if (c.message) {
            EXPECT_EQ(dialogs->shownTexts().value(before), QString::fromUtf8(c.message));
            EXPECT_EQ(form->StringGridHistorico->cells().rowCount(), 2) << "no row taken";
        } else {
            EXPECT_EQ(dialogs->shownTexts().size(), before);
            EXPECT_EQ(row(1)[1], "Prazo");
        }
    }
}

TEST_F(FormasPagto, AConditionIsChosenFromTheMethodsListAndGoesWithTheRow)
{
    setSwitch(QStringLiteral("COND_PGTO_DAV"), QStringLiteral("SIM"));
    dav::TFormFormasPagto &f = open(QStringLiteral("40,00"));
    QListWidget &list = *f.ListBoxFormasPagto;
    list.setCurrentRow(1);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Return);
    ASSERT_FALSE(f.DBForm_Condicao->isHidden());
    ASSERT_EQ(f.DBForm_Condicao->rowCount(), 2);
    f.DBForm_Condicao->setCurrentCell(1, 0);
    QTest::keyClick(f.DBForm_Condicao, Qt::Key_Return);
    EXPECT_EQ(f.Edit2->text(), "3 VEZES");
    QTest::keyClicks(f.EditValor, QStringLiteral("40"));
    QTest::keyClick(f.EditValor, Qt::Key_Return);
    EXPECT_EQ(row(1), (QStringList{"2", "Cartão", "40,00", "11", "3 VEZES"}));
}

TEST_F(FormasPagto, TheReceivedAmountGivesTheChangeAndZeroTakesTheAmount)
{
    setSwitch(QStringLiteral("DAV_HAB_VRRECEB"), QStringLiteral("SIM"));
    dav::TFormFormasPagto &f = open(QStringLiteral("87,50"));
    EXPECT_EQ(form->focusWidget(), f.EDVrRecebido);
    f.EDVrRecebido->clear();
    QTest::keyClicks(f.EDVrRecebido, QStringLiteral("1a00"));
    QTest::keyClick(f.EDVrRecebido, Qt::Key_Return);
    EXPECT_EQ(f.EDTroco->text(), "12,50");
    EXPECT_EQ(form->focusWidget(), f.ListBoxFormasPagto);

    pay(QStringLiteral("Dinheiro"), QString());
    f.BitBtnConfirmar->click();
    EXPECT_EQ(dav::vValorRecebido, money("100"));
    EXPECT_EQ(dav::vValorTroco, money("12.5"));

    open(QStringLiteral("87,50"));
    form->EDVrRecebido->setText(QStringLiteral("0"));
    QTest::keyClick(form->EDVrRecebido, Qt::Key_Return);
    EXPECT_EQ(form->EDVrRecebido->text(), "87,50");
}

TEST_F(FormasPagto, AnUnpaidPixKeepsTheFormOpenUnderTheIntegration)
{
    setSwitch(QStringLiteral("PIX_INTEGRA_BANCO"), QStringLiteral("SIM"));
    dav::TFormFormasPagto &f = open(QStringLiteral("60,00"));
    pay(QStringLiteral("PIX"), QStringLiteral("20"));
    pay(QStringLiteral("Dinheiro"), QStringLiteral("40"));
    f.BitBtnConfirmar->click();
    EXPECT_EQ(pixCharges, QStringList{"20,00"});
    EXPECT_TRUE(f.isVisible());
    pixPaid = true;
    f.BitBtnConfirmar->click();
    EXPECT_EQ(pixCharges.size(), 2);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(dav::vFormasPagto.rows().size(), 2u);
}

TEST_F(FormasPagto, CancelAndEscBothCancelButOnlyEscLetsAvancarBePressedAgain)
{
    dav::TFormFormasPagto &f = open(QStringLiteral("10,00"));
    pay(QStringLiteral("Dinheiro"), QStringLiteral("10"));
    f.BitBtnCancelar->click();
    EXPECT_EQ(dav::vCancelouPagto, "S");
    EXPECT_EQ(dav::vValorPagtoDigitado, 1);
    EXPECT_EQ(buttonEnabled, 0);

    dav::vCancelouPagto.clear();
    open(QStringLiteral("10,00"));
    pay(QStringLiteral("Dinheiro"), QStringLiteral("10"));
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_EQ(dav::vCancelouPagto, "S");
    EXPECT_EQ(dav::vValorPagtoDigitado, 0);
    EXPECT_EQ(dav::vTelaRetorno, "FormasPgto");
    EXPECT_EQ(buttonEnabled, 1);
    EXPECT_EQ(form->StringGridHistorico->cells().rowCount(), 2);
}

}  // namespace
