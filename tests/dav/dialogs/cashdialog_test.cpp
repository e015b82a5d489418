#include "tests/dav/support/suprisang_fixture.h"

#include "dav/core/cashdesk/suprisang.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/sale.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "platform/ini/inifile.h"
#include "platform/print/pagecapture.h"
#include "platform/text/codepage.h"
#include "tests/support/printers.h"
#include "tests/support/hidden_tabs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using dav::TFrSupri_Sang;
using text::Currency;

namespace {

const QByteArray kInit("\x1B\x40\x1B\x74\x02", 5);
const QByteArray kDrawer("\x1B\x70\x00\x19\xFA", 5);
const QByteArray kFullCut("\x1D\x56\x41\x00", 4);
const QString kRule(42, QLatin1Char('='));

// The bytes of a thermal receipt whose printed lines are `lines`.
QByteArray thermalBytes(const QStringList &lines)
{
    return kInit + text::toCodePage(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), QStringLiteral("CP850")) +
           kDrawer + kFullCut;
}

// Types `text` key by key, accented letters too (QTest's key names are ASCII only).
void type(QWidget *field, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
    }
}

// "row,column[ style]:text" of every run of the page, in the order placed.
QStringList runsOf(const print::PageContent &page)
{
    QStringList runs;
    for (const print::PageRun &run : page.runs) {
        QString style;
        if (run.styles.testFlag(print::Style::normal)) style = QStringLiteral(" normal");
        if (run.styles.testFlag(print::Style::comp17)) style = QStringLiteral(" comp17");
        runs << QStringLiteral("%1,%2%3:%4").arg(run.row).arg(run.column).arg(style, run.text);
    }
    return runs;
}

class CashDialogTest : public SupriSangTest {
protected:
    CashDialogTest() { setControle(deskSection(), QStringLiteral("NCAIXA"), QStringLiteral("3")); }

    QByteArray receiptBytes() const { return root.readFile(kReceiptFile); }
};

TEST_F(CashDialogTest, NoWheelKeyOrClickReachesThePageOfAnotherMovement)
{
    // The product whose serial numbers "NSERIE" lists.
    dav::vCodigoProduto = QStringLiteral("10");
    const QStringList pages{"Abertura", "Suprimento", "Sangria", "", "Número Série"};
    struct Place {
        const char *mode;
        const char *shown;
    };
    for (const Place place : {Place{"AB", "Abertura"}, Place{"SU", "Suprimento"}, Place{"SA", "Sangria"},
                              Place{"NSERIE", "Número Série"}}) {
        SCOPED_TRACE(place.mode);
        auto dialog = open(QString::fromLatin1(place.mode));
        QStringList hidden = pages;
        hidden.removeOne(QString::fromUtf8(place.shown));
        expectHiddenTabsOutOfReach(*dialog, QStringLiteral("Abertura"), hidden, {QString::fromUtf8(place.shown)});
    }
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();
}

TEST_F(CashDialogTest, OpeningOnTheThirteenthRecordsTheFloatAndOpensTheRegister)
{
    auto dialog = open(QStringLiteral("AB"));
    EXPECT_EQ(dialog->PageControl1->currentWidget(), dialog->TSAbertura);
    EXPECT_EQ(dialog->focusWidget(), dialog->EDValor);
    EXPECT_EQ(dialog->MaskData->text(), QStringLiteral("13/03/2026"));
    EXPECT_EQ(dialog->MaskHora->text(), QStringLiteral("10:20:30"));
    EXPECT_EQ(dialog->EDCodCaixa->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog->EDNomeFunc->text(), QStringLiteral("MARIA"));

    QTest::keyClicks(dialog->EDValor, QStringLiteral("150,5"));
    QTest::keyClick(dialog->EDValor, Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), dialog->btOK);
    clock().advanceSecs(45);
    QTest::keyClick(dialog->btOK, Qt::Key_Return);

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->EDValor->text(), QStringLiteral("150,50"));
    const auto rows = supriSangRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["ID"].asInt64(), 1);
    EXPECT_EQ(rows[0]["DATA"].asDate(), QDate(2026, 3, 13));
    EXPECT_EQ(rows[0]["HORA"].asTime(), QTime(10, 20, 30));
    EXPECT_EQ(rows[0]["CODFUNC"].asInt64(), 7);
    EXPECT_EQ(rows[0]["CODCAIXA"].asInt64(), 3);
    EXPECT_EQ(rows[0]["TIPO_SUPRI_SANG"].asString(), QStringLiteral("SUPRIMENTO"));
    EXPECT_EQ(rows[0]["VALOR"].asCurrency(), money("150.5"));
    EXPECT_EQ(rows[0]["HISTORICO"].asString(), QStringLiteral("ABERTURA DE CAIXA"));
    // The opening is stamped when it is confirmed, not when the dialog opened.
    EXPECT_EQ(controle(operatorSection(), QStringLiteral("DATA_ABERTURA")), QStringLiteral("13/03/2026"));
    EXPECT_EQ(controle(operatorSection(), QStringLiteral("HORA_ABERTURA")), QStringLiteral("10:21:15"));
    EXPECT_EQ(controle(deskSection(), QStringLiteral("VISUALIZAR_IMP")), QStringLiteral("N"));
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(CashDialogTest, SupplyRecordsItsRowAndPrintsTheThermalReceipt)
{
    auto dialog = open(QStringLiteral("SU"));
    EXPECT_EQ(dialog->focusWidget(), dialog->EDValorSuprimento);
    QTest::keyClicks(dialog->EDSuprimento, QStringLiteral("troco do cofre"));
    QTest::keyClick(dialog->EDSuprimento, Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), dialog->EDValorSuprimento);
    QTest::keyClicks(dialog->EDValorSuprimento, QStringLiteral("1.234,5"));
    QTest::keyClick(dialog->EDValorSuprimento, Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), dialog->btOK);
    dialog->btOK->click();

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const auto rows = supriSangRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["TIPO_SUPRI_SANG"].asString(), QStringLiteral("SUPRIMENTO"));
    EXPECT_EQ(rows[0]["VALOR"].asCurrency(), money("1234.5"));
    EXPECT_EQ(rows[0]["HISTORICO"].asString(), QStringLiteral("TROCO DO COFRE"));
    // Only an opening moves the register's state.
    EXPECT_TRUE(controle(operatorSection(), QStringLiteral("DATA_ABERTURA")).isEmpty());

    EXPECT_EQ(receiptBytes().toHex(' '),
              thermalBytes({"13/03/2026  10:20:30", "LOJA CENTRAL", "RUA DAS FLORES, 10,Tel:(11) 5555-0101", kRule,
                            "Data....:13/03/2026", "Hora....:10:20:30", "Caixa...:3", "Funcion.:7-MARIA",
                            QStringLiteral("Operação:Suprimento"), "Valor...:    1.234,50", "", kRule, "", "", "."})
                  .toHex(' '));
    EXPECT_EQ(paperCuts, 0);
}

TEST_F(CashDialogTest, WithdrawalRecordsItsRowAndPrintsTheThermalReceipt)
{
    auto dialog = open(QStringLiteral("SA"));
    EXPECT_EQ(dialog->focusWidget(), dialog->EDHistoricoSAngria);
    type(dialog->EDHistoricoSAngria, QStringLiteral("pagamento água"));
    QTest::keyClick(dialog->EDHistoricoSAngria, Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), dialog->EDValorSangria);
    QTest::keyClicks(dialog->EDValorSangria, QStringLiteral("80"));
    dialog->btOK->click();

    const auto rows = supriSangRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["TIPO_SUPRI_SANG"].asString(), QStringLiteral("SANGRIA"));
    EXPECT_EQ(rows[0]["VALOR"].asCurrency(), money("80"));
    EXPECT_EQ(rows[0]["HISTORICO"].asString(), QStringLiteral("PAGAMENTO ÁGUA"));
    EXPECT_EQ(receiptBytes().toHex(' '),
              thermalBytes({"13/03/2026  10:20:30", "LOJA CENTRAL", "RUA DAS FLORES, 10,Tel:(11) 5555-0101", kRule,
                            "Data....:13/03/2026", "Hora....:10:20:30", "Caixa...:3", "Funcion.:7-MARIA",
                            QStringLiteral("Operação:Sangria"), QStringLiteral("Histórico: PAGAMENTO ÁGUA"),
                            "Valor...:       80,00", "", kRule, "", "", "."})
                  .toHex(' '));
}

TEST_F(CashDialogTest, WithdrawalLimits)
{
    using dialogs::Button;
    struct Case {
        const char *amount;
        std::vector<Button> answers;
        QStringList shown;
        const char *recorded;  // the VALOR stored, nullptr when nothing is
    };
    const Case cases[] = {
        {"10000,00", {}, {}, "10000"},
        {"10000,01", {Button::No}, {"confima o valor de 10000,01 na sangria?"}, nullptr},
        {"10000,01", {Button::Yes}, {"confima o valor de 10000,01 na sangria?"}, "10000.01"},
        {"1000000000,01", {Button::Yes},
         {"confima o valor de 1000000000,01 na sangria?", QStringLiteral("Valor acima 1000000000,01 não permitido")},
         nullptr},
        {"", {}, {QStringLiteral("Sangria zerado não permitido")}, nullptr},
        {"0,00", {}, {QStringLiteral("Sangria zerado não permitido")}, nullptr},
        {"1.500,00", {}, {}, "1500"},
        {"  ", {}, {QStringLiteral("Valor inválido,VERIFIQUE!")}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amount);
        ScopedScriptedDialogs scripted;
        for (Button answer : c.answers) scripted->answer(answer);
        const std::size_t before = supriSangRows().size();
        auto dialog = open(QStringLiteral("SA"));
        dialog->EDHistoricoSAngria->setText(QStringLiteral("DEPOSITO"));
        dialog->EDValorSangria->setText(QString::fromUtf8(c.amount));
        dialog->btOK->click();

        EXPECT_EQ(scripted->shownTexts(), c.shown);
        EXPECT_TRUE(scripted->allAnswersUsed());
        const auto rows = supriSangRows();
        if (c.recorded) {
            ASSERT_EQ(rows.size(), before + 1);
            EXPECT_EQ(rows.back()["VALOR"].asCurrency(), money(c.recorded));
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
        } else {
            EXPECT_EQ(rows.size(), before);
            EXPECT_TRUE(dialog->isVisible());
        }
    }
}

TEST_F(CashDialogTest, AmountsOfEveryMode)
{
    struct Case {
        const char *mode;
        const char *amount;
        const char *recorded;  // the VALOR stored, nullptr when "Valor inválido,VERIFIQUE!" refuses it
    };
    const Case cases[] = {
        {"AB", "1.000,00", "1000"},
        {"SU", "1.000,00", "1000"},
        {"SU", "12.345.678,9", "12345678.9"},
        {"AB", "0", "0"},  // the register opens with an empty drawer
        {"SU", "0", nullptr},
        {"AB", "-5", nullptr},
        {"SU", "-5", nullptr},
        {"SA", "-5", nullptr},
        {"SU", "12,345", nullptr},
        {"SU", "12,340", "12.34"},
        {"SU", "1,00001", nullptr},  // not rounded away into 1,00
        {"AB", "0,00001", nullptr},
        {"SU", "10.50", nullptr},  // a dot that groups no thousands
        {"SU", "1.00,00", nullptr},
        {"SU", "9.999.999.999,99", "9999999999.99"},
        {"SU", "10.000.000.000,00", nullptr},
        {"AB", "900.000.000.000.000,00", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.amount);
        ScopedScriptedDialogs scripted;
        const std::size_t before = supriSangRows().size();
        auto dialog = open(QString::fromLatin1(c.mode));
        QLineEdit *field = c.mode == std::string("AB")   ? dialog->EDValor
                           : c.mode == std::string("SU") ? dialog->EDValorSuprimento
                                                         : dialog->EDValorSangria;
        field->setText(QString::fromLatin1(c.amount));
        dialog->btOK->click();

        const auto rows = supriSangRows();
        if (c.recorded) {
            EXPECT_TRUE(scripted->shown().empty());
            ASSERT_EQ(rows.size(), before + 1);
            EXPECT_EQ(rows.back()["VALOR"].asCurrency(), money(c.recorded));
        } else {
            EXPECT_EQ(scripted->shownTexts(), QStringList{QStringLiteral("Valor inválido,VERIFIQUE!")});
            EXPECT_EQ(rows.size(), before);
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(dialog->focusWidget(), field);
        }
    }
}

TEST_F(CashDialogTest, TheConfirmationQuestionIsAWarningWithYesAndNo)
{
    dialogs->answer(dialogs::Button::No);
    auto dialog = open(QStringLiteral("SA"));
    dialog->EDValorSangria->setText(QStringLiteral("20000"));
    dialog->btOK->click();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    const ShownDialog &question = dialogs->shown()[0];
    EXPECT_EQ(question.title, QStringLiteral("::: Aviso :::"));
    EXPECT_EQ(question.icon, dialogs::Icon::Information);
    EXPECT_EQ(question.buttons, dialogs::Button::Yes | dialogs::Button::No);
}

TEST_F(CashDialogTest, RegisterNumberMustBeConfiguredUnlessTheRegisterIsNotUsed)
{
    struct Case {
        const char *setting;  // T_FECH_DAV_CAIXA, nullptr when missing
        bool recorded;
    };
    const Case cases[] = {{nullptr, false}, {"SIM", false}, {"NAO", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "missing");
        ini::IniFile(root.filePath(QStringLiteral("CONTROLE.INI"))).eraseSection(deskSection());
        exec(QStringLiteral("DELETE FROM CONFTELA"));
        if (c.setting)
            exec(QStringLiteral("INSERT INTO CONFTELA (SIGLA, STATUS) VALUES ('T_FECH_DAV_CAIXA', ?)"),
                 {QString::fromLatin1(c.setting)});
        ScopedScriptedDialogs scripted;

        auto dialog = open(QStringLiteral("AB"));
        EXPECT_EQ(controle(deskSection(), QStringLiteral("NCAIXA")), QStringLiteral("0"));
        EXPECT_EQ(controle(deskSection(), QStringLiteral("VISUALIZAR_IMP")), QStringLiteral("N"));
        EXPECT_EQ(dialog->lbCaixa->isVisible(), !c.recorded);
        EXPECT_EQ(dialog->EDCodCaixa->isVisible(), !c.recorded);
        dialog->btOK->click();  // an empty float is an opening of 0,00

        const auto rows = supriSangRows();
        if (c.recorded) {
            EXPECT_TRUE(scripted->shown().empty());
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0]["CODCAIXA"].asInt64(), 0);
            EXPECT_EQ(rows[0]["VALOR"].asCurrency(), Currency());
            EXPECT_EQ(controle(operatorSection(), QStringLiteral("DATA_ABERTURA")), QStringLiteral("13/03/2026"));
        } else {
            EXPECT_EQ(scripted->shownTexts(),
                      QStringList{QStringLiteral("Número do Caixa não configurado, entre em contato com seu suporte.")});
            EXPECT_TRUE(rows.empty());
            EXPECT_TRUE(controle(operatorSection(), QStringLiteral("DATA_ABERTURA")).isEmpty());
        }
    }
}

TEST_F(CashDialogTest, FailedInsertIsReportedAndTheRegisterStaysClosed)
{
    exec(QStringLiteral("ALTER TABLE SUPRI_SANG ADD CONSTRAINT SUPRI_SANG_RECUSA CHECK (ID < 0)"));
    auto dialog = open(QStringLiteral("AB"));
    dialog->EDValor->setText(QStringLiteral("50"));
    dialog->btOK->click();

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("::: Aviso :::"));
    EXPECT_TRUE(dialogs->shown()[0].text.startsWith(QStringLiteral("Erro ao gravar o movimento do caixa, VERIFIQUE!\n")))
        << dialogs->shown()[0].text.toStdString();
    EXPECT_TRUE(supriSangRows().empty());
    EXPECT_TRUE(controle(operatorSection(), QStringLiteral("DATA_ABERTURA")).isEmpty());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(receiptBytes().isEmpty());
}

TEST_F(CashDialogTest, PageReceiptOfAWithdrawalInPreviewWidth)
{
    print::PageCapture capture;
    print::ScopedPageOutput output(capture);
    dav::vImpMemo = QStringLiteral("N");
    setControle(deskSection(), QStringLiteral("VISUALIZAR_IMP"), QStringLiteral("S"));
    auto dialog = open(QStringLiteral("SA"));
    dialog->EDHistoricoSAngria->setText(QStringLiteral("VALE"));
    dialog->EDValorSangria->setText(QStringLiteral("25,5"));
    dialog->btOK->click();

    const print::TextPageJob &job = capture.lastJob();
    EXPECT_EQ(job.settings.Impressora, print::PrinterKind::EscPos) << "the receipt printer speaks ESC/POS";
    EXPECT_EQ(job.settings.TamanhoQteColunas, 40);
    EXPECT_EQ(job.settings.TamanhoQteLinhas, 20);
    EXPECT_EQ(job.settings.FonteTamanhoPadrao, print::Pitch::S12cpp);
    EXPECT_TRUE(job.settings.UsaGerenciadorImpr);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(runsOf(job.pages[0]),
              (QStringList{"1,1:_", "2,10:  13/03/2026  10:20:30", "3,7:  LOJA CENTRAL", "4,7 normal:RUA DAS FLORES, 10",
                           "5,1:" + kRule, "6,1:Data....:13/03/2026", "7,1:Hora....:10:20:30", "8,1:Caixa...:3",
                           "9,1:Funcion.:7-MARIA", QStringLiteral("10,1:Operação:Sangria"),
                           QStringLiteral("11,1:Histórico: VALE"), "12,1:Valor...:     25,50", "13,1:" + kRule,
                           "19,1 comp17:."}));
    EXPECT_EQ(paperCuts, 1);
    EXPECT_TRUE(receiptBytes().isEmpty());
}

TEST_F(CashDialogTest, PageReceiptOfASupplyInFullWidth)
{
    print::PageCapture capture;
    print::ScopedPageOutput output(capture);
    dav::vImpMemo = QStringLiteral("N");
    setCompany({{QStringLiteral("IMP_CONFIG"), QStringLiteral("EMPRESA")}, {QStringLiteral("IMP_MODELO"), int64_t{0}}});
    auto dialog = open(QStringLiteral("SU"));
    // Wider than its 10 columns, the amount loses its leftmost characters.
    dialog->EDValorSuprimento->setText(QStringLiteral("1234567,8"));
    dialog->btOK->click();

    const print::TextPageJob &job = capture.lastJob();
    EXPECT_EQ(job.settings.Impressora, print::PrinterKind::Epson) << "the company's text-only model keeps the page";
    EXPECT_EQ(job.settings.TamanhoQteColunas, 150);
    EXPECT_EQ(job.settings.TamanhoQteLinhas, 19);
    const QStringList runs = runsOf(job.pages[0]);
    ASSERT_EQ(runs.size(), 13);
    EXPECT_EQ(runs.mid(9),
              (QStringList{QStringLiteral("10,1:Operação:Suprimento"), "11,1:Valor...:234.567,80", "12,1:" + kRule,
                           "18,1 comp17:."}));
}

TEST_F(CashDialogTest, LeavingRecordsNothing)
{
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Esc" : "Sair");
        auto dialog = open(QStringLiteral("SU"));
        dialog->EDValorSuprimento->setText(QStringLiteral("10"));
        if (byEscape)
            QTest::keyClick(dialog->EDValorSuprimento, Qt::Key_Escape);
        else
            dialog->btSAIR->click();
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_FALSE(dialog->isVisible());
    }
    EXPECT_TRUE(supriSangRows().empty());
    EXPECT_TRUE(receiptBytes().isEmpty());
}

}  // namespace
