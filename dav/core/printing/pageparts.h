#pragma once
// What the page layouts of a DAV (the full page and the text-page coupons)
// have in common: number and text forms, the print state's first pass and
// net total, the company name the coupons print, the printer kind they take
// from EMPRESA.TipodeImpressora and the promissory note's lines. The thermal
// receipts share its text forms, return test, print state and company name.

#include "dav/core/printing/davloader.h"
#include "dav/core/printing/layout.h"
#include "dav/core/program/printing.h"
#include "platform/text/currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace print {
class TextPage;
}

namespace dav {

class TDM_NEW;

// What a page layout holds while it prints one DAV; the current row is the
// print state's vLinha.
class DavPage {
protected:
    explicit DavPage(LayoutContext &c)
        : page_(c.output.RDprint1), dav_(c.dav), mov_(c.dav.mov), empresa_(c.dav.empresa)
    {
    }
    static int &row() { return printState.vLinha; }

    print::TextPage &page_;
    const LoadedDav &dav_;
    const DavMov &mov_;
    const DavCompany &empresa_;
};

inline const QString kRotuloAcrescimo = QStringLiteral("ACRESCIMO..:");
inline const QString kRotuloDesconto = QStringLiteral("DESCONTO...:");

// `text` right-aligned in `width` characters, blanks on the left; a longer
// text keeps its rightmost characters.
QString rightAligned(const QString &text, int width);
// `value` with `pattern` (FormatFloat), right-aligned in `width`.
QString formatted(const QString &pattern, text::Currency value, int width);
// The number in `width` digits with leading zeros.
QString zeroPadded(int number, int width);
// A quantity in the general number form: decimals only when present, no
// grouping ("2", "1,25").
QString generalNumber(text::Currency value);
// "(" + vItemImpressao right-aligned in 2 + " )", beside "Qtde de Itens:".
QString itemCountText();
// Bairro + ", " + Cidade + ", " + Estado of the company.
QString companyPlace(const DavCompany &empresa);
// The same followed by ", " + Telefone1.
QString companyPlaceAndPhone(const DavCompany &empresa);

// `percent` % of `value`.
text::Currency percentOf(text::Currency value, text::Currency percent);

// A return, stored with or without its accents ("DEVOLUCAO", "DEVOLUÇÃO").
bool isReturn(const QString &condPgtp);

// The first pass over the items: vItemImpressao := their number,
// vSubTotal := the sum of their ValorTotal.
void countItems(const LoadedDav &dav);
// vDeuPorConta, vDesconto, vRotuloAcrescDesc and vTotalLiquido by
// AcrecDescont: "A" (and empty) add the surcharge, "D" takes the discount
// off, both take the down payment off; any other value gives an empty label
// and a net total of 0.
void setNetTotal(const DavMov &mov);

// CONFTELA DAV_NOME_FANTASIA "SIM" names the company by its trade name,
// anything else by its name.
QString companyName(TDM_NEW &dm, const DavCompany &empresa);

// Which kind names of EMPRESA.TipodeImpressora a layout knows: the full
// page's mixed-case names, or the coupons' upper-case ones with or without
// "HP".
enum class KindNames { MixedCase, UpperCase, UpperCaseWithoutHp };
// The kind whose name equals `tipo` exactly; any other text keeps the
// page's kind.
void setPrinterKind(print::TextPage &page, const QString &tipo, KindNames names);

// The job of the coupons on a roll (simplified and instalment coupons): no
// title, `lines` rows a page, the spooler, the kind by its upper-case name
// ("HP" excepted) and, on the narrow roll, 12 cpi at 6 lines per inch.
// Opens it (Abrir).
void openRollJob(print::TextPage &page, const DavCompany &empresa, int lines, bool narrowRoll);

// The four lines of a promissory note for `amount` due on `due`, the last
// one the amount in words.
QStringList promissoryNote(const QDate &due, const QString &creditor, const QString &cpfCgc, text::Currency amount);

}  // namespace dav
