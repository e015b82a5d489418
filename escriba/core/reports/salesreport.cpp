#include "escriba/core/reports/salesreport.h"

#include "escriba/core/reports/rates.h"
#include "platform/print/textpage.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "shared/core/utils.h"

#include <array>
#include <stdexcept>

namespace escriba {

using text::Currency;

namespace {

// Past this line a page takes no more: the next line begins a new page.
constexpr int kLastLine = 62;
constexpr int kRuleWidth = 98;
// The rate lines' labels, in kSummaryRates' order.
const std::array<QString, 4> kRateLabels{QStringLiteral("RESUMO..:  T7:  "), QStringLiteral("          T12:  "),
                                         QStringLiteral("          T18:  "), QStringLiteral("          T25:  ")};

QString money(Currency value, int width)
{
    return shared::PreencheCopiaEsquerda(text::FormatFloat(text::kMoneyPattern, value), width, u' ');
}

QString quantity(Currency value, int width)
{
    return shared::PreencheCopiaEsquerda(text::FormatFloat(kQuantityPattern, value), width, u' ');
}

Currency taxOf(Currency amount, Currency percent) { return amount * percent / Currency::fromUnits(100); }

// One day's section: its pages numbered from 1, each begun with the header.
class DaySection {
public:
    DaySection(print::TextPage &rd, SalesReport kind, const QDate &day, const QString &shopTitle)
        : rd_(rd), detailed_(kind == SalesReport::Detalhado), day_(text::DateToStr(day)), shopTitle_(shopTitle)
    {
        header();
    }

    void products(const std::vector<ProductLine> &lines)
    {
        for (const ProductLine &p : lines) {
            const SituationRate rate = situationRate(p.aliquota_it);
            const Currency icms = taxOf(p.vtot, rate.percent);
            if (detailed_) {
                rd_.Imp(line_, 2, p.CODBARRA);
                rd_.Imp(line_, 16, p.Descr_it);
                rd_.Imp(line_, 50, quantity(p.qtde, 10));
                rd_.Imp(line_, 62, money(p.preco, 10));
                rd_.Imp(line_, 74, money(p.vtot, 10));
                rd_.Imp(line_, 87, rate.printed);
                rd_.Imp(line_, 92, money(icms, 6));
                next();
            }
            total_ += p.vtot;
            icms_ += icms;
        }
    }

    void totals(const DayReduction &r)
    {
        if (detailed_) {
            rd_.Imp(line_, 50, QStringLiteral("Total.:"));
            rd_.Imp(line_, 74, money(total_, 10));
            rd_.Imp(line_, 88, money(icms_, 10));
            next();
            next();
        }
        rd_.ImpF(line_, 2, QStringLiteral("VENDA BRUTA...: "), print::Style::negrito);
        rd_.ImpF(line_, 20, money(r.bruta, 12), print::Style::negrito);
        next();
        next();
        amountLine(QStringLiteral("CANCELADO.....: "), r.V14);
        amountLine(QStringLiteral("DESCONTO......: "), r.V15);
        amountLine(QStringLiteral("VENDA LIQUIDA.: "), r.bruta - r.V14 - r.V15);

        Currency rated;
        Currency taxes;
        for (std::size_t n = 0; n < kSummaryRates.size(); ++n) {
            rd_.Imp(line_, 2, kRateLabels[n]);
            rd_.Imp(line_, 20, money(r.byRate[n], 12));
            rd_.Imp(line_, 37, QStringLiteral("x %1% =").arg(text::CurrToStr(kSummaryRates[n])));
            const Currency tax = taxOf(r.byRate[n], kSummaryRates[n]);
            rd_.Imp(line_, 50, money(tax, 12));
            next();
            rated += r.byRate[n];
            taxes += tax;
        }
        next();
        rd_.Imp(line_, 2, QStringLiteral("TOTAL.........:  "));
        rd_.Imp(line_, 20, money(rated, 12));
        if (!detailed_) rd_.Imp(line_, 50, money(taxes, 12));
        next();
        next();
        if (!detailed_) next();
        amountLine(QStringLiteral("SUB.TRIBUTARIA: "), r.V11);
        amountLine(QStringLiteral("ISENTO........: "), r.V12);
    }

private:
    void header()
    {
        const QString dashes = shared::RepeteTexto(QStringLiteral("-"), kRuleWidth);
        rd_.Imp(2, 2, dashes);
        rd_.Imp(3, 2, shopTitle_);
        const QString period = day_ + QStringLiteral(" a ") + day_;
        if (detailed_) {
            rd_.Imp(4, 2, QStringLiteral("TABELA DE PRODUTOS VENDIDOS PERIODO: ") + period);
            rd_.Imp(4, 80, QStringLiteral("PAGINAS: %1").arg(page_));
            rd_.Imp(5, 2, dashes);
            rd_.Imp(6, 2, QStringLiteral("Data"));
            rd_.Imp(6, 16, QStringLiteral("DESCRICAO"));
            rd_.Imp(6, 55, QStringLiteral("Qtde"));
            rd_.Imp(6, 66, QStringLiteral("Vr.Unit"));
            rd_.Imp(6, 77, QStringLiteral("Vr.Total"));
            rd_.Imp(6, 86, QStringLiteral("Aliq."));
            rd_.Imp(6, 93, QStringLiteral("Vr.ICMS"));
            rd_.Imp(7, 2, shared::RepeteTexto(QStringLiteral("="), kRuleWidth));
            line_ = 8;
        } else {
            rd_.Imp(4, 2, QStringLiteral("TABELA DE PRODUTOS TRIBUTADOS PERIODO: ") + period);
            rd_.Imp(5, 2, dashes);
            line_ = 6;
        }
    }

    // The line after the one just printed (or left blank); one on the
    // last line begins a new page.
    void next()
    {
        if (line_ < kLastLine) {
            ++line_;
            return;
        }
        rd_.Novapagina();
        ++page_;
        header();
    }

    void amountLine(const QString &label, Currency value)
    {
        rd_.Imp(line_, 2, label);
        rd_.Imp(line_, 20, money(value, 12));
        next();
    }

    print::TextPage &rd_;
    bool detailed_;
    QString day_;
    QString shopTitle_;
    int page_ = 1;
    int line_ = 0;
    Currency total_;
    Currency icms_;
};

}  // namespace

void setUpSalesReport(print::TextPage &rd)
{
    rd.TitulodoRelatorio = QStringLiteral("TABELA DE PRODUTO DO PDV");
    rd.TamanhoQteColunas = 99;
    rd.TamanhoQteLinhas = 66;
    rd.FonteTamanhoPadrao = print::Pitch::S12cpp;
    rd.OpcoesPreview.Preview = true;
    rd.OpcoesPreview.Zoom = 97;
}

void printSalesDay(print::TextPage &rd, SalesReport kind, const QDate &day, const QString &shopTitle,
                   const std::vector<ProductLine> &products, const DayReduction &reduction)
{
    DaySection section(rd, kind, day, shopTitle);
    section.products(products);
    section.totals(reduction);
}

void printSalesReport(print::TextPage &rd, SalesReport kind, TDtm04 &dm, const QDate &first, const QDate &last,
                      const QString &shopTitle, const SalesDayShown &onDay)
{
    if (last < first) throw std::runtime_error("A data final não pode ser menor que a data inicial");
    setUpSalesReport(rd);
    rd.Abrir();
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        const std::vector<ProductLine> products = dayProducts(dm, day);
        onDay(day, products);
        if (day != first) rd.Novapagina();
        printSalesDay(rd, kind, day, shopTitle, products, dayReduction(dm, day));
    }
    rd.Fechar();
}

}  // namespace escriba
