#include "dav/core/devices/devicesettings.h"

#include "dav/core/datamodule/datamodule.h"
#include "platform/devices/scale.h"
#include "platform/fb/query.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "platform/print/posprinter.h"
#include "platform/print/textpage.h"
#include "platform/text/numberparse.h"

namespace dav {

namespace {

const QString kPosPrinter = QStringLiteral("PosPrinter");
const QString kBalanca = QStringLiteral("Balanca");
constexpr int kEpsonModel = 1;  // ppEscPosEpson
// The queue name the shops' Epson receipt printers are installed under.
const QString kStandardCutQueue = QStringLiteral("RAW:EPSON TM-T(203dpi) Receipt6");

ini::IniFile confIni()
{
    return ini::IniFile(paths::confIni());
}

bool namesKnownPrinter(const QString &port)
{
    return port.contains(QLatin1String("MP-4200")) || port.contains(QLatin1String("TM-T20"));
}

ReceiptPrinter companyPrinter(const CompanyPrinter &company)
{
    return {text::StrToInt(company.impModelo), company.impPorta};
}

}  // namespace

CompanyPrinter readCompanyPrinter(TDM_NEW &dm)
{
    const auto row = dm.empresa(QStringLiteral("IMP_CONFIG, IMP_MODELO, IMP_PORTA, IMP_MEMO"));
    if (!row)
        return {};
    return {(*row)["IMP_CONFIG"].asString(), (*row)["IMP_MODELO"].asString(), (*row)["IMP_PORTA"].asString(),
            (*row)["IMP_MEMO"].asString()};
}

PrinterSettings loadPrinterSettings(const CompanyPrinter &company)
{
    if (company.keepsSettings())
        return {company.impModelo, company.impPorta,
                company.impMemo == QLatin1String("True") ? QStringLiteral("S") : QStringLiteral("N")};
    const ini::IniFile conf = confIni();
    return {conf.readString(kPosPrinter, QStringLiteral("Modelo")), conf.readString(kPosPrinter, QStringLiteral("Porta")),
            conf.readString(kPosPrinter, QStringLiteral("ImpMemo")) == QLatin1String("S") ? QStringLiteral("S")
                                                                                       : QStringLiteral("N")};
}

void savePrinterSettings(int model, const QString &port, bool memo)
{
    ini::IniFile conf = confIni();
    conf.writeString(kPosPrinter, QStringLiteral("Modelo"), QString::number(model));
    conf.writeString(kPosPrinter, QStringLiteral("Porta"), port);
    conf.writeString(kPosPrinter, QStringLiteral("ImpMemo"), memo ? QStringLiteral("S") : QStringLiteral("N"));
}

DetectedPrinter storeDefaultPrinterModel(const QString &defaultPrinter)
{
    DetectedPrinter detected;
    if (defaultPrinter.contains(QLatin1String("TM-T20")))
        detected.model = QStringLiteral("1");
    if (defaultPrinter.contains(QLatin1String("MP-4200")))
        detected.model = QStringLiteral("2");
    if (!detected.model.isEmpty())
        detected.port = defaultPrinter;
    ini::IniFile conf = confIni();
    conf.writeString(kPosPrinter, QStringLiteral("Modelo"), detected.model);
    conf.writeString(kPosPrinter, QStringLiteral("Porta"), detected.port);
    return detected;
}

QString loadPixSide()
{
    return confIni().readString(QStringLiteral("DAV"), QStringLiteral("POSICAO_QRCODE_PIX"));
}

void savePixSide(int side)
{
    confIni().writeString(QStringLiteral("DAV"), QStringLiteral("POSICAO_QRCODE_PIX"), QString::number(side));
}

ReceiptPrinter receiptPrinter(const CompanyPrinter &company, int selectedModel)
{
    if (company.keepsSettings())
        return companyPrinter(company);
    return {selectedModel, confIni().readString(kPosPrinter, QStringLiteral("Porta"))};
}

ReceiptPrinter storedReceiptPrinter(const CompanyPrinter &company)
{
    if (company.keepsSettings())
        return companyPrinter(company);
    const ini::IniFile conf = confIni();
    return {text::StrToInt(conf.readString(kPosPrinter, QStringLiteral("Modelo"))),
            conf.readString(kPosPrinter, QStringLiteral("Porta"))};
}

ReceiptPrinter paperCutPrinter(const CompanyPrinter &company, int selectedModel, const QString &loadedPort)
{
    if (company.keepsSettings())
        return companyPrinter(company);
    if (namesKnownPrinter(loadedPort))
        return receiptPrinter(company, selectedModel);
    return {kEpsonModel, confIni().readString(kPosPrinter, QStringLiteral("Porta_Corte"), kStandardCutQueue)};
}

void chooseReceiptPageLanguage(print::TextPage &page, const ReceiptPrinter &printer)
{
    try {
        if (print::posCommandSet(printer.model) == print::PosCommandSet::EscPosEpson)
            page.Impressora = print::PrinterKind::EscPos;
    } catch (const print::PrintError &) {
        // A model we cannot drive: the page goes out as it would anyway.
    }
}

void printReceipt(const ReceiptPrinter &printer, const print::PosLines &lines)
{
    print::PosPrinter pos;
    pos.setModel(printer.model);
    pos.setPort(printer.port);
    pos.activate();
    pos.print(lines);
    pos.deactivate();
}

void cutPaperAndOpenDrawer(const ReceiptPrinter &printer)
{
    print::PosPrinter pos;
    pos.setModel(printer.model);
    pos.setPort(printer.port);
    pos.activate();
    pos.cutPaper(true);
    pos.openDrawer();
    pos.deactivate();
}

std::optional<StoredScale> loadScaleSettings()
{
    const ini::IniFile conf = confIni();
    StoredScale stored{conf.readString(kBalanca, QStringLiteral("Modelo")), conf.readString(kBalanca, QStringLiteral("Porta")),
                       conf.readString(kBalanca, QStringLiteral("BaudRate")),
                       conf.readString(kBalanca, QStringLiteral("iTimeOut"))};
    if (stored.model.isEmpty())
        return std::nullopt;
    return stored;
}

void saveScaleSettings(const QString &description, const StoredScale &values)
{
    ini::IniFile conf = confIni();
    conf.writeString(kBalanca, QStringLiteral("Descricao"), description);
    conf.writeString(kBalanca, QStringLiteral("Modelo"), values.model);
    conf.writeString(kBalanca, QStringLiteral("Porta"), values.port);
    conf.writeString(kBalanca, QStringLiteral("BaudRate"), values.baudRate);
    conf.writeString(kBalanca, QStringLiteral("iTimeOut"), values.timeout);
}

std::optional<QString> scaleReadingMessage(text::Currency weight, text::Currency lastReading)
{
    if (weight > text::Currency())
        return QStringLiteral("Leitura OK !");
    switch (lastReading.truncToUnits()) {
    case devices::ScaleReading::Overweight: return QStringLiteral("Sobrepeso !");
    case devices::ScaleReading::Negative: return QStringLiteral("Peso Negativo !");
    case devices::ScaleReading::Unstable: return QStringLiteral("Peso Instavel ! \nTente Nova Leitura");
    case devices::ScaleReading::TimeOut: return QStringLiteral("TimeOut !\nColoque o produto sobre a Balança!");
    default: return std::nullopt;
    }
}

}  // namespace dav
