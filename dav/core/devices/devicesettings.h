#pragma once
// The machine's device settings in Conf.ini and the company's printer
// columns: which receipt printer receipts, paper cuts and the drawer go to,
// the scale settings of the "Config" tab, and the PIX form's QR side.

#include "platform/print/poscommands.h"
#include "platform/text/currency.h"

#include <QString>

#include <optional>

namespace print {
class TextPage;
}

namespace dav {

class TDM_NEW;

// EMPRESA's receipt-printer columns.
struct CompanyPrinter {
    QString impConfig;  // "EMPRESA": the company keeps the printer settings
    QString impModelo;
    QString impPorta;
    QString impMemo;  // "True": memo mode

    bool keepsSettings() const { return impConfig == QLatin1String("EMPRESA"); }
};
// Empty when EMPRESA has no row.
CompanyPrinter readCompanyPrinter(TDM_NEW &dm);

// Model index (text), port and memo mode ("S" / "N") as the settings load finds them.
struct PrinterSettings {
    QString model;
    QString port;
    QString memo;
};
// From the company's columns when it keeps the settings, else Conf.ini [PosPrinter].
PrinterSettings loadPrinterSettings(const CompanyPrinter &company);
// Conf.ini [PosPrinter] Modelo, Porta, ImpMemo. Throws ini::IniError.
void savePrinterSettings(int model, const QString &port, bool memo);

// The receipt printer model guessed from the default printer's name ("1"
// for a TM-T20, "2" for an MP-4200, else empty), stored in Conf.ini
// [PosPrinter] Modelo and Porta together with that name as the port.
struct DetectedPrinter {
    QString model;
    QString port;
};
DetectedPrinter storeDefaultPrinterModel(const QString &defaultPrinter);

// Conf.ini [DAV] POSICAO_QRCODE_PIX: "0" left, "1" right.
QString loadPixSide();
void savePixSide(int side);

// A receipt printer to open: model index and port text.
struct ReceiptPrinter {
    int model = 0;
    QString port;
};
// Where receipts go: the company's printer when it keeps the settings, else
// the model selected on the "Config" tab and Conf.ini [PosPrinter] Porta as
// stored now. Throws text::ConversionError for a company model that is no number.
ReceiptPrinter receiptPrinter(const CompanyPrinter &company, int selectedModel);
// Where the drawer pulse of the print dialog's "Sair" goes: the company's
// printer when it keeps the settings, else Conf.ini [PosPrinter] Modelo and
// Porta. Throws text::ConversionError for a model that is no number.
ReceiptPrinter storedReceiptPrinter(const CompanyPrinter &company);
// Where the paper cut goes. The port loaded at start names the printer kind:
// unless it is a TM-T20 or an MP-4200, the cut goes to the shop's standard
// Epson queue (Conf.ini [PosPrinter] Porta_Corte) whatever the configured port.
ReceiptPrinter paperCutPrinter(const CompanyPrinter &company, int selectedModel, const QString &loadedPort);

// The layouts printed as text pages on the receipt printer (the cash
// receipts and reports, the authenticated coupon) go out in ESC/POS when
// its model speaks it, since such a printer misreads ESC/P; for any other
// model the page keeps its printer kind.
void chooseReceiptPageLanguage(print::TextPage &page, const ReceiptPrinter &printer);

// One session on the printer: the receipt's lines, then deactivation. Its
// texts print as text and only the commands its layout placed command the
// printer (print::posLines). Throws on any failure.
void printReceipt(const ReceiptPrinter &printer, const print::PosLines &lines);
// One session: partial cut, then a drawer pulse. Throws on any failure.
void cutPaperAndOpenDrawer(const ReceiptPrinter &printer);

// Conf.ini [Balanca] as the scale tab shows it; nullopt when no model is stored.
struct StoredScale {
    QString model;
    QString port;
    QString baudRate;
    QString timeout;
};
std::optional<StoredScale> loadScaleSettings();
// Writes [Balanca] Descricao (the model's name) and the values. Throws ini::IniError.
void saveScaleSettings(const QString &description, const StoredScale &values);

// What a reading means for the operator: "Leitura OK !" for a weight, else
// the text of the scale's reading code; nullopt for a code without a text.
std::optional<QString> scaleReadingMessage(text::Currency weight, text::Currency lastReading);

}  // namespace dav
