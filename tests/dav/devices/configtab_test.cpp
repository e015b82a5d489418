#include "dav/core/program/payment.h"
#include "dav/core/program/printing.h"
#include "dav/ui/mainwindow/pages/configtab.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "platform/print/transport.h"
#include "platform/text/codepage.h"
#include "tests/dav/support/davtest.h"
#include "tests/platform/devices/scripted_scale.h"
#include "tests/platform/print_pos/fake_cups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

using dav::ConfigTab;

namespace {

const QByteArray kInit("\x1B\x40\x1B\x74\x02", 5);
const QByteArray kPartialCut("\x1D\x56\x42\x00", 4);
const QByteArray kDrawer("\x1B\x70\x00\x19\xFA", 5);

class ConfigTabTest : public DavTest {
protected:
    ~ConfigTabTest() override { print::setComPortResolver({}); }

    void setCompanyPrinter(const QString &config, int model, const QString &port, const QString &memo)
    {
        setCompany({{QStringLiteral("IMP_CONFIG"), config},
                    {QStringLiteral("IMP_MODELO"), int64_t(model)},
                    {QStringLiteral("IMP_PORTA"), port},
                    {QStringLiteral("IMP_MEMO"), memo}});
    }
    // The tab after the configuration load of the start.
    ConfigTab &loadedTab()
    {
        tab_ = std::make_unique<ConfigTab>(dm);
        tab_->Configurar_IMPNF_CREATE();
        return *tab_;
    }

    std::unique_ptr<ConfigTab> tab_;
};

TEST_F(ConfigTabTest, WithoutPortTheDefaultPrinterNamesTheModel)
{
    struct Case {
        const char *defaultPrinter;
        const char *model;
        const char *port;
        QStringList shown;
    };
    const Case cases[] = {
        {"EPSON TM-T20 Receipt", "1", "EPSON TM-T20 Receipt", {}},
        // Detected, but we have no command set for it: said once, at detection.
        {"BEMATECH MP-4200 TH", "2", "BEMATECH MP-4200 TH",
         {QStringLiteral("Modelo de impressora \"ppEscBematech\" não suportado.")}},
        {"HP LaserJet", "", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.defaultPrinter);
        ini::IniFile(paths::confIni()).eraseSection(QStringLiteral("PosPrinter"));
        FakeCups cups({QString::fromLatin1(c.defaultPrinter)}, QString::fromLatin1(c.defaultPrinter));
        ScopedScriptedDialogs scripted;
        ConfigTab &tab = loadedTab();
        EXPECT_EQ(conf("PosPrinter", "Modelo"), QString::fromLatin1(c.model));
        EXPECT_EQ(conf("PosPrinter", "Porta"), QString::fromLatin1(c.port));
        EXPECT_EQ(scripted->shownTexts(), c.shown);
        if (*c.model) {
            EXPECT_EQ(tab.cbxModelo->currentIndex(), QString::fromLatin1(c.model).toInt());
            EXPECT_EQ(tab.cbxPorta->currentText(), QString::fromLatin1(c.port));
        }
        // The next start finds the model stored and says nothing.
        ScopedScriptedDialogs again;
        loadedTab();
        EXPECT_TRUE(again->shown().empty());
    }
    EXPECT_EQ(text::fromWin1252(root.readFile(QStringLiteral("Logs/dav.log"))).count(QStringLiteral("ppEscBematech")), 1);
}

TEST_F(ConfigTabTest, ChoosingAModelWithoutCommandSetIsSaidAndRecorded)
{
    FakeCups cups;
    ConfigTab &tab = loadedTab();
    tab.cbxModelo->setCurrentIndex(2);
    tab.btGravarImpressora->click();
    EXPECT_EQ(conf("PosPrinter", "Modelo"), QStringLiteral("2"));
    EXPECT_EQ(dialogs->shownTexts(), (QStringList{QStringLiteral("Configurações gravadas com sucesso!"),
                                                  QStringLiteral("Modelo de impressora \"ppEscBematech\" não suportado.")}));
    EXPECT_EQ(dialogs->shown()[1].icon, dialogs::Icon::Warning);
    EXPECT_TRUE(text::fromWin1252(root.readFile(QStringLiteral("Logs/dav.log"))).contains(QStringLiteral("ppEscBematech")));
}

TEST_F(ConfigTabTest, ConfIniSettingsAreLoadedAndShown)
{
    FakeCups cups({QStringLiteral("Caixa")}, QStringLiteral("Caixa"));
    setConf("PosPrinter", "Modelo", "6");
    setConf("PosPrinter", "Porta", "RAW:Caixa");
    setConf("PosPrinter", "ImpMemo", "S");
    setConf("DAV", "POSICAO_QRCODE_PIX", "1");
    ConfigTab &tab = loadedTab();
    EXPECT_EQ(dav::vModeloImpressora, QStringLiteral("6"));
    EXPECT_EQ(dav::vPortaImpressora, QStringLiteral("RAW:Caixa"));
    EXPECT_EQ(dav::vImpMemo, QStringLiteral("S"));
    EXPECT_EQ(dav::vPosicaoQRCodePix, QStringLiteral("1"));
    EXPECT_EQ(tab.cbxModelo->currentText(), QStringLiteral("ppEscEpsonP2"));
    EXPECT_EQ(tab.cbxPorta->currentText(), QStringLiteral("RAW:Caixa"));
    EXPECT_TRUE(tab.ckImpMemo->isChecked());
    EXPECT_EQ(tab.cbxLadoQrCode->currentText(), QStringLiteral("Direito"));
}

TEST_F(ConfigTabTest, CompanyKeepingThePrinterSettingsOverridesConfIni)
{
    FakeCups cups;
    setCompanyPrinter("EMPRESA", 9, "RAW:Balcao", "True");
    setConf("PosPrinter", "Modelo", "1");
    setConf("PosPrinter", "Porta", "RAW:Outra");
    setConf("PosPrinter", "ImpMemo", "N");
    ConfigTab &tab = loadedTab();
    EXPECT_EQ(dav::vModeloImpressora, QStringLiteral("9"));
    EXPECT_EQ(dav::vPortaImpressora, QStringLiteral("RAW:Balcao"));
    EXPECT_EQ(dav::vImpMemo, QStringLiteral("S"));
    EXPECT_EQ(tab.cbxModelo->currentIndex(), 9);
    EXPECT_TRUE(tab.ckImpMemo->isChecked());
}

TEST_F(ConfigTabTest, GravarIniStoresTheTabAndSaysSo)
{
    FakeCups cups;
    setConf("PosPrinter", "Porta", "RAW:Velha");
    ConfigTab &tab = loadedTab();
    tab.cbxModelo->setCurrentIndex(1);
    tab.cbxPorta->setEditText(QStringLiteral("/dev/usb/lp0"));
    tab.ckImpMemo->setChecked(true);
    tab.btGravarImpressora->click();
    EXPECT_EQ(conf("PosPrinter", "Modelo"), QStringLiteral("1"));
    EXPECT_EQ(conf("PosPrinter", "Porta"), QStringLiteral("/dev/usb/lp0"));
    EXPECT_EQ(conf("PosPrinter", "ImpMemo"), QStringLiteral("S"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Configurações gravadas com sucesso!")});
    EXPECT_EQ(dav::vPortaImpressora, QStringLiteral("RAW:Velha"));  // memory is not reloaded
}

TEST_F(ConfigTabTest, PaperCutAndDrawerBytes)
{
    FakeCups cups;
    const QString printer = root.filePath(QStringLiteral("EPSON-TM-T20.out"));
    setConf("PosPrinter", "Modelo", "1");
    setConf("PosPrinter", "Porta", printer);
    ConfigTab &tab = loadedTab();

    tab.Cortar_Papel();
    EXPECT_EQ(root.readFile(QStringLiteral("EPSON-TM-T20.out")).toHex(' '), (kInit + kPartialCut + kDrawer).toHex(' '));

    QFile::remove(printer);
    tab.AbrirGaveta();
    EXPECT_EQ(root.readFile(QStringLiteral("EPSON-TM-T20.out")).toHex(' '), (kInit + kDrawer).toHex(' '));
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(ConfigTabTest, ComPortPrintersUseTheMachineMappingWithoutTheSettingsLoad)
{
    FakeCups cups;
    setConf("PortasSeriais", "COM2", root.filePath(QStringLiteral("com2.out")));
    setCompanyPrinter("EMPRESA", 1, "COM2", "False");
    ConfigTab tab(dm);
    tab.AbrirGaveta();
    EXPECT_EQ(root.readFile(QStringLiteral("com2.out")).toHex(' '), (kInit + kDrawer).toHex(' '));
}

TEST_F(ConfigTabTest, PaperCutOfAnotherPrinterGoesToTheStandardEpsonQueue)
{
    FakeCups cups({QStringLiteral("EPSON TM-T(203dpi) Receipt6")});
    setConf("PosPrinter", "Modelo", "0");
    setConf("PosPrinter", "Porta", root.filePath(QStringLiteral("outra.out")));
    ConfigTab &tab = loadedTab();
    tab.Cortar_Papel();
    EXPECT_TRUE(root.readFile(QStringLiteral("outra.out")).isEmpty());
    ASSERT_EQ(cups.jobs.size(), 1u);
    EXPECT_EQ(cups.jobs[0].queue, QStringLiteral("EPSON TM-T(203dpi) Receipt6"));
    EXPECT_EQ(cups.jobs[0].bytes, kInit + kPartialCut + kDrawer);
}

TEST_F(ConfigTabTest, PaperCutFailuresAreSilent)
{
    FakeCups cups;  // the standard queue does not exist
    setConf("PosPrinter", "Porta", "RAW:Outra");
    ConfigTab &tab = loadedTab();
    tab.Cortar_Papel();
    tab.AbrirGaveta();
    EXPECT_TRUE(cups.jobs.empty());
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(ConfigTabTest, ActivationFailureStillStoresTheScaleSettings)
{
    FakeCups cups;
    ConfigTab &tab = loadedTab();
    tab.show();
    tab.pageControl->setCurrentWidget(tab.tsBalanca);
    tab.cbxBalancaModelo->setCurrentIndex(5);
    tab.cbxBaudRate->setCurrentText(QStringLiteral("4800"));
    tab.btAtivar->click();

    EXPECT_EQ(dialogs->shownTexts(),
              QStringList{QStringLiteral("Alimenta componente: Modelo de balança \"balUrano\" não suportado.")});
    EXPECT_EQ(conf("Balanca", "Descricao"), QStringLiteral("balUrano"));
    EXPECT_EQ(conf("Balanca", "Modelo"), QStringLiteral("5"));
    EXPECT_EQ(conf("Balanca", "Porta"), QStringLiteral("COM1"));
    EXPECT_EQ(conf("Balanca", "BaudRate"), QStringLiteral("4800"));
    EXPECT_EQ(conf("Balanca", "iTimeOut"), QStringLiteral("2000"));
    EXPECT_FALSE(tab.btAtivar->isEnabled());
    EXPECT_FALSE(tab.cbxBalancaModelo->isEnabled());
    EXPECT_TRUE(tab.btLerPeso->isEnabled());

    tab.btDesativar->click();
    EXPECT_TRUE(tab.btAtivar->isEnabled());
    EXPECT_TRUE(tab.cbxBalancaModelo->isEnabled());
    EXPECT_FALSE(tab.btLerPeso->isEnabled());
}

TEST_F(ConfigTabTest, ScaleTestReadsThroughTheStoredSettings)
{
    FakeCups cups;
    ScriptedScale scale;
    setConf("PortasSeriais", "COM3", scale.devicePath());
    setConf("Balanca", "Modelo", "2");
    setConf("Balanca", "Porta", "COM3");
    setConf("Balanca", "BaudRate", "9600");
    setConf("Balanca", "iTimeOut", "300");
    ConfigTab &tab = loadedTab();
    tab.show();
    tab.pageControl->setCurrentWidget(tab.tsBalanca);
    EXPECT_EQ(tab.cbxBalancaModelo->currentText(), QStringLiteral("balToledo"));
    EXPECT_EQ(tab.cbxBalancaPorta->currentText(), QStringLiteral("COM3"));
    EXPECT_EQ(tab.edTimeOut->text(), QStringLiteral("300"));
    tab.btAtivar->click();
    ASSERT_TRUE(dialogs->shown().empty()) << dialogs->shownTexts().join('|').toStdString();

    struct Reading {
        QByteArray answer;
        const char *weight;
        const char *answerShown;
        const char *message;
    };
    const Reading readings[] = {
        {QByteArray("\x02" "01250" "\x03"), "1,250", "#2 0 1 2 5 0 #3 ", "Leitura OK !"},
        {QByteArray("\x02" "IIIII" "\r"), "-1,000", "#2 I I I I I #13 ", "Peso Instavel ! \nTente Nova Leitura"},
        {QByteArray(), "0,000", "", "TimeOut !\nColoque o produto sobre a Balança!"},
    };
    for (const Reading &r : readings) {
        SCOPED_TRACE(r.message);
        if (!r.answer.isEmpty())
            scale.answer(r.answer);
        tab.btLerPeso->click();
        EXPECT_EQ(tab.lbUltimoPeso->text(), QString::fromUtf8(r.weight));
        EXPECT_EQ(tab.edUltimaResposta->text(), QString::fromUtf8(r.answerShown));
        EXPECT_EQ(tab.lbMensagem->text(), QString::fromUtf8(r.message));
    }
}

TEST_F(ConfigTabTest, PixSideIsStoredWithoutMessage)
{
    FakeCups cups;
    ConfigTab &tab = loadedTab();
    tab.cbxLadoQrCode->setCurrentIndex(1);
    tab.btGravarPix->click();
    EXPECT_EQ(conf("DAV", "POSICAO_QRCODE_PIX"), QStringLiteral("1"));
    EXPECT_TRUE(dialogs->shown().empty());
}

}  // namespace
