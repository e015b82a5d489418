#pragma once
// PDV terminals' folders in the stand-in format that the terminal import
// reads (escriba/core/pdvimport/terminaltables.h), built by a test: the
// five tables, the printer's configuration, its rates, coupons with their
// items and the daily reductions.

#include "platform/pdvtables/table.h"
#include "platform/text/currency.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

struct TerminalItem {
    QString aliquota;     // the rate slot or situation ("T3", "01", "FF")
    text::Currency total = {};
    std::optional<text::Currency> percDesc = {};  // empty: the field left empty
    QString descricao = QStringLiteral("ITEM");
};

struct TerminalCoupon {
    int64_t cupom = 0;
    QDate data = {};
    std::vector<TerminalItem> items = {};
    QString acresDesc = {};            // "D", "A" or empty
    text::Currency valorAcresDesc = {};
    QString status = {};               // "CANCELADO" or empty
};

class TerminalFolder {
public:
    // Makes the folder with the five tables, empty.
    explicit TerminalFolder(QString path);

    const QString &path() const { return path_; }

    // The one ConfImp record; `codTerminal` empty leaves the field empty.
    void setConfImp(std::optional<int64_t> codTerminal, const QString &nSerieMaq, const QString &caminhoMapear = {});
    // ConfImp's COD_TERMINAL as it stands (null when empty).
    fb::Value confImpTerminal() const;

    void addRate(double aliq, const QString &sequencia);
    // The coupon and its items (nItem 1, 2, ... with the products 101, 102,
    // ... and their barcodes "7890000000101", ...); its registro.
    int64_t addCoupon(const TerminalCoupon &coupon);
    // status_cp "CANCELADO" on the coupon of that registro.
    void cancelCoupon(int64_t registro);
    // A Z reduction of the day with its gross sales.
    void addReduction(const QDate &day, text::Currency vendaBruta, int64_t reducoes);

    // Deletes one of its table files.
    void removeTable(const QString &fileName);

private:
    pdv::Table table(const QString &fileName) const;

    QString path_;
};
