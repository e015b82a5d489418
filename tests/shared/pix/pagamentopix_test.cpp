#include "shared/ui/pix/pagamentopix.h"

#include "tests/shared/pix/pix_fixture.h"
#include "tests/support/fake_clock.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

using dialogs::Button;
using pix::StatusCobranca;
using shared::TfrPagamentoPix;

class PixFormTest : public PixFlowTest {
protected:
    // A DAV form over the fake provider, shown.
    std::unique_ptr<TfrPagamentoPix> abrir(std::function<shared::DadosPix()> lerDados = {})
    {
        if (!lerDados) lerDados = [this] { return shared::DadosPix{QStringLiteral("MERCADO BOM PRECO"), config}; };
        auto form = std::make_unique<TfrPagamentoPix>(
            shared::ProgramaPix::Dav, ultima, [this](const QString &texto) { erros << texto; }, std::move(lerDados),
            shared::VariaveisPix{vValorPix, &vPosicaoQRCodePix, vPixPago});
        form->fluxo().setTempos(20, 10);
        form->show();
        return form;
    }

    static bool aguardando(const TfrPagamentoPix &form)
    {
        return form.pnFluxoBackground->isEnabled() && form.btFluxoCancelarCobranca->isVisibleTo(&form);
    }

    ScopedFakeClock clock{QDateTime(QDate(2026, 3, 13), QTime(10, 20, 30))};
    QString vValorPix = QStringLiteral("150,00");
    QString vPosicaoQRCodePix;
    QString vPixPago = QStringLiteral("?");
};

TEST_F(PixFormTest, ShowsTheChargeAndClosesPaid)
{
    vPosicaoQRCodePix = QStringLiteral("1");
    psp->pagarNaConsulta = 4;
    auto form = abrir();
    EXPECT_EQ(vPixPago, QStringLiteral("N"));
    EXPECT_FALSE(form->pnFluxoBackground->isEnabled()) << "disabled while the charge is made";
    EXPECT_EQ(form->P_Lado1->pos(), QPoint(440, 69));
    EXPECT_EQ(form->P_Lado2->pos(), QPoint(10, 64));
    EXPECT_EQ(form->LBEmpresa->text(), QStringLiteral("MERCADO BOM PRECO"));
    EXPECT_EQ(form->LBRecebedor->text(), QStringLiteral("Loja Teste"));
    EXPECT_EQ(form->LBDataHora->text(), QStringLiteral("13/03/2026 10:20:30"));
    EXPECT_EQ(form->pnFluxoTotalStr->text(), QStringLiteral("150,00"));
    EXPECT_EQ(form->Label7->text(), QStringLiteral(" - Solicite o cliente para ler o Qrcode"));

    ASSERT_TRUE(esperar([&] { return aguardando(*form); }));
    EXPECT_FALSE(form->btFluxoPagar->isVisibleTo(form.get()));
    EXPECT_TRUE(form->pnFluxoQRCode->isVisibleTo(form.get()));
    EXPECT_TRUE(form->pnFluxoCopiaECola->isVisibleTo(form.get()));
    EXPECT_EQ(form->pnFluxoStatus->text(), QStringLiteral("AGUARDANDO PAGAMENTO"));
    EXPECT_EQ(form->pnFluxoStatus->palette().color(QPalette::Window), QColor(0xE3, 0xDA, 0x1A));
    const QString copiaECola = form->edFluxoCopiaECola->toPlainText();
    EXPECT_TRUE(copiaECola.contains(form->fluxo().txid()));
    EXPECT_FALSE(form->imFluxoQRCode->pixmap().isNull());
    form->btCobVCopiaECola->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), copiaECola);

    ASSERT_TRUE(esperar([&] { return !form->isVisible(); }));
    EXPECT_EQ(vPixPago, QStringLiteral("S"));
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(form->pnFluxoStatus->text(), QStringLiteral("PAGAMENTO FINALIZADO"));
    EXPECT_EQ(form->Label7->text(), QStringLiteral("Aprovado Ok"));
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join(QLatin1Char('|')).toStdString();
}

TEST_F(PixFormTest, EscCancelsTheChargeAfterTheQuestion)
{
    auto form = abrir();
    EXPECT_EQ(form->P_Lado1->pos(), QPoint(10, 64)) << "the QR side is on the left unless set to the right";
    ASSERT_TRUE(esperar([&] { return aguardando(*form); }));
    dialogs->answer(Button::Ok);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    ASSERT_TRUE(esperar([&] { return !form->isVisible(); }));

    EXPECT_EQ(vPixPago, QStringLiteral("N"));
    EXPECT_EQ(dialogs->shownTexts(), (QStringList{QStringLiteral("Deseja realmente Cancelar a Cobrança?"),
                                                  QStringLiteral("Cobrança cancelada com sucesso")}));
    EXPECT_EQ(psp->cobrancas().at(form->fluxo().txid()).status, QStringLiteral("REMOVIDA_PELO_USUARIO_RECEBEDOR"));
}

TEST_F(PixFormTest, TheCloseBoxWaitsForALastQueryAndKeepsAnOpenChargeRemembered)
{
    auto form = abrir();
    ASSERT_TRUE(esperar([&] { return aguardando(*form); }));
    const int antes = psp->chamadas();
    form->close();
    EXPECT_TRUE(form->isVisible()) << "held until the charge was queried";
    ASSERT_TRUE(esperar([&] { return !form->isVisible(); }));

    EXPECT_EQ(vPixPago, QStringLiteral("N"));
    EXPECT_GT(psp->chamadas(), antes);
    ASSERT_TRUE(ultima.has_value());
    EXPECT_EQ(ultima->txid, form->fluxo().txid());
}

TEST_F(PixFormTest, PagarRetriesARefusedCreationAndTheCashierConfirmsByHand)
{
    psp->recusarCriacao = true;
    auto form = abrir();
    ASSERT_TRUE(esperar([&] { return dialogs->shown().size() == 2 && form->pnFluxoBackground->isEnabled(); }));
    EXPECT_TRUE(form->btFluxoPagar->isVisibleTo(form.get()));
    EXPECT_TRUE(form->btFluxoPagar->isEnabled());
    EXPECT_FALSE(form->pnFluxoQRCode->isVisibleTo(form.get()));
    EXPECT_EQ(form->pnFluxoStatus->palette().color(QPalette::Window), form->palette().color(QPalette::Highlight));

    psp->recusarCriacao = false;
    form->btFluxoPagar->click();
    ASSERT_TRUE(esperar([&] { return aguardando(*form); }));
    form->SpeedButton1->click();
    ASSERT_TRUE(esperar([&] { return !form->isVisible(); }));
    EXPECT_EQ(vPixPago, QStringLiteral("S"));
    EXPECT_EQ(psp->cobrancas().size(), 1u);
}

TEST_F(PixFormTest, SettingsThatCannotBeReadCloseTheFormUnpaid)
{
    auto form = abrir([]() -> shared::DadosPix { throw std::runtime_error("conexão perdida"); });
    ASSERT_TRUE(esperar([&] { return !form->isVisible(); }));
    EXPECT_EQ(vPixPago, QStringLiteral("N"));
    EXPECT_EQ(erros, QStringList{QStringLiteral("conexão perdida")});
    EXPECT_EQ(psp->chamadas(), 0);
}

}  // namespace
