// CupomPARCELAS: one promissory note per instalment of a credit sale, after
// the narrow coupon on the same roll, each with the company, the operator,
// the DAV, the customer and the instalment's due date and amount in words.

#include "dav/core/printing/layout.h"
#include "dav/core/printing/pageparts.h"
#include "dav/core/program/printing.h"
#include "platform/print/textpage.h"
#include "platform/text/datetimeformat.h"
#include "shared/core/utils.h"

namespace dav {

namespace {

using print::Style;

const QString kTipo75 = QStringLiteral("3- Dos Estreito Larg. 7,5 cm");
// How far below the current row a note's closing line falls.
constexpr int kClosingLineOffset = 21;
// The last row a page addresses.
constexpr int kLastRow = 999;

class InstalmentNotes : DavPage {
public:
    explicit InstalmentNotes(LayoutContext &c)
        : DavPage(c),
          nome_(companyName(c.dm, c.dav.empresa))
    {
    }

    void print()
    {
        countItems(dav_);
        row() = 1;
        openRollJob(page_, empresa_, 45, empresa_.tipoCupom == kTipo75);
        int k = 0;
        for (const DavInstalment &parcela : dav_.parcelas) {
            // A note that would run past the last row goes on a new page
            // rather than being lost.
            if (row() + kClosingLineOffset > kLastRow) {
                page_.Novapagina();
                row() = 1;
            }
            note(++k, parcela);
        }
        row() += empresa_.qtdeLinhaCupomParcela;
        page_.Imp(row(), 1, QStringLiteral("-"));
        page_.Fechar();
    }

private:
    void line(int column, const QString &text) { page_.Imp(row(), column, text); }

    void note(int k, const DavInstalment &parcela)
    {
        const DavCustomer &c = dav_.customerOrEmpty();
        const QString dashes = QString(39, QLatin1Char('-'));
        row() += 2;
        line(1, shared::CentralizaTexto(nome_, 40, QLatin1Char(' ')));
        ++row();
        line(1, shared::CentralizaTexto(empresa_.cpfCgc, 40, QLatin1Char(' ')));
        ++row();
        line(1, QString(39, QLatin1Char('=')));
        ++row();
        page_.ImpF(row(), 1, empresa_.endereco, Style::comp17);
        ++row();
        page_.ImpF(row(), 1, companyPlaceAndPhone(empresa_), Style::comp17);
        ++row();
        line(1, QStringLiteral("Func...: ") + QString::number(mov_.codFunc));
        ++row();
        line(1, dashes);
        ++row();
        line(23, QStringLiteral("Data: ") + text::DateToStr(mov_.dataMov));
        line(3, QStringLiteral("NºDAV: ") + QString::number(mov_.numero));
        line(16, QLatin1Char('[') + QString::number(k) + QLatin1Char('/') + QString::number(mov_.qtdePgto) +
                     QLatin1Char(']'));
        ++row();
        line(3, QStringLiteral("Cliente: ") + QString::number(c.codigo) + QLatin1Char('-') + c.nome);
        ++row();
        line(3, QStringLiteral("CPF....: ") + c.cpf);
        ++row();
        line(1, dashes);
        const QStringList words = promissoryNote(parcela.data, nome_, empresa_.cpfCgc, parcela.valor);
        for (const QString &text : words) {
            ++row();
            page_.ImpF(row(), 1, text, Style::comp17);
        }
        row() += 3;
        line(1, dashes);
        ++row();
        line(1, QStringLiteral("      Obrigado pela Preferencia!"));
        ++row();
        line(1, QStringLiteral("            Volte Sempre!"));
        row() += 5;
    }

    const QString nome_;
};

bool CupomPARCELAS(LayoutContext &c)
{
    InstalmentNotes(c).print();
    // The narrow coupon printed before has already asked for the dialog to close.
    return false;
}

const LayoutRegistration registration(PrintLayout::CupomPARCELAS, CupomPARCELAS);

}  // namespace

}  // namespace dav
