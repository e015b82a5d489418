#include "dav/ui/dialogs/pagamentopix.h"

#include "dav/core/program/payment.h"
#include "platform/ini/inifile.h"
#include "platform/ini/secrets.h"
#include "platform/paths/paths.h"
#include "shared/ui/pix/pagamentopix.h"
#include "tests/dav/support/davtest.h"
#include "tests/platform/pix/fake_psp.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using dav::TDM_NEW;

// DAV's PIX form against a provider on loopback, its settings in the database.
class DavPixTest : public DavTest {
protected:
    DavPixTest()
    {
        ini::writeSecret(QStringLiteral("PIX"), QStringLiteral("BANCO_CLIENTSECRET"),
                         QStringLiteral("segredo-da-loja"));
        ini::IniFile settings(paths::pixIni());
        settings.writeString(QStringLiteral("PSP1"), QStringLiteral("URL_API_0"), psp.urlApi());
        settings.writeString(QStringLiteral("PSP1"), QStringLiteral("URL_TOKEN_0"), psp.urlToken());
        settings.writeString(QStringLiteral("PIX"), QStringLiteral("ARQUIVO_CA"), certificateFile());
        setCompany({{QStringLiteral("NOME"), QStringLiteral("MERCADO BOM PRECO")}});
        exec(
            QStringLiteral("INSERT INTO CONFIG_PIX (ID, RECEBEDOR_NOME, RECEBEDOR_CIDADE, AMBIENTE, TIMEOUT, PIX_PSP, "
                           "BANCO_CHAVEPIX, BANCO_CLIENTID, COBRANCA_EXPIRAR) "
                           "VALUES (1, 'Loja Teste', 'Curitiba', 0, 3000, 1, 'chave@loja.com.br', 'id-da-loja', 600)"));
    }

    FakePsp psp;
};

// Runs DAV's PIX form as the payment split does; `act` gets it once its
// charge is shown.
void runForm(TDM_NEW &dm, const std::function<void(shared::TfrPagamentoPix &)> &act)
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *form = dynamic_cast<shared::TfrPagamentoPix *>(QApplication::activeModalWidget());
        if (!form || !form->pnFluxoBackground->isEnabled() || !form->btFluxoCancelarCobranca->isVisibleTo(form)) return;
        poll.stop();
        act(*form);
    });
    poll.start(20);
    dav::pixDialog(dm, [] { return QStringLiteral("0/12"); })(nullptr);
}

TEST_F(DavPixTest, AChargeLeftByTheCloseBoxIsShownAgainForTheSameSale)
{
    dav::vValorPix = QStringLiteral("87,30");
    dav::vPosicaoQRCodePix = QStringLiteral("1");
    QString empresa;
    QPoint ladoQr;
    runForm(dm, [&](shared::TfrPagamentoPix &form) {
        empresa = form.LBEmpresa->text();
        ladoQr = form.P_Lado1->pos();
        form.close();
    });
    EXPECT_EQ(dav::vPixPago, QStringLiteral("N"));
    EXPECT_EQ(empresa, QStringLiteral("MERCADO BOM PRECO"));
    EXPECT_EQ(ladoQr, QPoint(440, 69));
    ASSERT_TRUE(dav::vUltimaCobrancaPix.has_value());
    const QString txid = dav::vUltimaCobrancaPix->txid;

    QString shown;
    runForm(dm, [&](shared::TfrPagamentoPix &form) {
        shown = form.fluxo().txid();
        form.SpeedButton1->click();  // "a Confirmar"
    });
    EXPECT_EQ(dav::vPixPago, QStringLiteral("S"));
    EXPECT_EQ(shown, txid);
    const auto cobs = psp.cobrancas();
    ASSERT_EQ(cobs.size(), 1u);
    EXPECT_TRUE(cobs.begin()->second.body.contains(QStringLiteral(R"("original":"87.30")")));
    EXPECT_FALSE(dav::vUltimaCobrancaPix.has_value()) << "a paid charge is forgotten";
}

}  // namespace
