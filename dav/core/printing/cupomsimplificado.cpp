// CUPOM_Simplificado and CUPOM_SimplificadoOrcamento: the simplified
// coupons on a 43-row page for a 7,6 cm or 10 cm roll: a short top, the
// customer block of a credit sale or a return, the item rows, and a footer
// at fixed rows whatever the number of items. The estimate shows each item
// at its cash and its credit value.

#include "dav/core/printing/layout.h"
#include "dav/core/printing/pageparts.h"
#include "dav/core/program/printing.h"
#include "platform/print/textpage.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"

namespace dav {

namespace {

using print::Style;

const QString kTipo76 = QStringLiteral("6 - Dos 7,6 cm Simplificado");
// Quantities with their decimals when they have any: goods sold by weight.
const QString kQuantity = QStringLiteral("#,##0.###");

class SimplifiedCoupon : DavPage {
public:
    explicit SimplifiedCoupon(LayoutContext &c)
        : DavPage(c)
    {
    }

    void sale()
    {
        open();
        setNetTotal();
        top();
        compressed(4, 1, empresa_.endereco);
        compressed(5, 1, companyPlaceAndPhone(empresa_));
        compressed(7, 1, QStringLiteral("DATA...: ") + text::DateToStr(mov_.dataMov));
        compressed(7, 20, QStringLiteral("HORA: ") + text::TimeToStr(mov_.hora));
        compressed(8, 1, QStringLiteral("Func...: ") + QString::number(mov_.codFunc));
        const bool cash = mov_.condPgtp == QLatin1String("A VISTA");
        if (cash) compressed(8, 30, QStringLiteral("NºCupom: ") + QString::number(mov_.numero));
        row() = 9;
        const bool customerBlock = mov_.condPgtp == QLatin1String("A PRAZO") || isReturn(mov_.condPgtp);
        if (customerBlock) this->customerBlock();
        compressed(row(), 1,
                   empresa_.tipoCupom == kTipo76
                       ? QStringLiteral("Cod.Descricao                        Qtde  VUnit  VTotal")
                       : QStringLiteral("Cod.     Descricao                          Qtde    VUnit  VTotal"));
        for (const DavItem &item : dav_.itens) {
            ++row();
            compressed(row(), 1, QString::number(item.codP));
            compressed(row(), 6, item.descricao.left(35));
            compressed(row(), 23, formatted(kQuantity, item.qtdeMov, 9));
            compressed(row(), 29, formatted(QStringLiteral("#,##0.000"), item.valorUnit, 9));
            // What was charged for the item, also for a quantity by weight.
            compressed(row(), 35, rightAligned(text::moneyText(item.valorTotal), 6));
        }
        compressed(28, 5, QStringLiteral("Qtde de Itens:"));
        compressed(28, 15, itemCountText());
        compressed(28, 25, QStringLiteral("Total R$:"));
        compressed(28, 31, rightAligned(text::moneyText(printState.vTotalLiquido), 12));
        page_.Imp(30, 5, QString(31, QLatin1Char('_')));
        row() = 32;
        if (customerBlock) {
            compressed(31, 5, dav_.customerOrEmpty().nome);
            row() = 33;
        }
        compressed(row(), 1, empresa_.rodapeCupom);
        row() += 4;
        page_.ImpF(row(), 1, empresa_.cabecalhoCupom[0], Style::negrito);
        row() += 2;
        page_.ImpF(row(), 1, empresa_.cabecalhoCupom[3], Style::expandido);
        page_.Fechar();
    }

    void estimate()
    {
        open();
        top();
        compressed(4, 1,
                   QStringLiteral("Data...: ") + text::DateToStr(mov_.dataMov) + QLatin1Char(' ') +
                       text::TimeToStr(mov_.hora));
        compressed(4, 30, QStringLiteral("DAV: ") + QString::number(mov_.numero));
        page_.ImpF(6, 2, QStringLiteral("       O R C A M E N T O "), Style::negrito);
        compressed(7, 1, QStringLiteral("Cod.    Descricao                          Qtde    AVISTA APRAZO"));
        // The financial index of the DAV's instalment count; none: 0 %.
        const text::Currency indice = dav_.indice.value_or(text::Currency());
        text::Currency cashTotal;
        text::Currency creditTotal;
        row() = 9;
        for (const DavItem &item : dav_.itens) {
            const text::Currency cash = item.valorTotal;
            // Kept to the cent, so that the total is the sum of the column.
            const text::Currency credit = (cash + percentOf(cash, indice)).rounded(2);
            compressed(row(), 1, QString::number(item.codP));
            compressed(row(), 5, item.descricao.left(35));
            compressed(row(), 23, formatted(kQuantity, item.qtdeMov, 8));
            compressed(row(), 29, rightAligned(text::moneyText(cash), 8));
            compressed(row(), 34, rightAligned(text::moneyText(credit), 8));
            cashTotal += cash;
            creditTotal += credit;
            ++row();
        }
        compressed(25, 5, QStringLiteral("Qtde de Itens:"));
        compressed(25, 15, itemCountText());
        compressed(25, 20, QStringLiteral("Total R$:"));
        compressed(25, 26, rightAligned(text::moneyText(cashTotal), 12));
        compressed(25, 32, rightAligned(text::moneyText(creditTotal), 12));
        page_.Imp(28, 5, QString(31, QLatin1Char('_')));
        compressed(31, 1, empresa_.rodapeCupom);
        const print::Styles headerLine = Style::negrito | Style::comp12;
        page_.ImpF(37, 1, empresa_.cabecalhoCupom[0], Style::negrito);
        compressed(38, 1, empresa_.endereco);
        compressed(39, 1, companyPlace(empresa_));
        page_.ImpF(40, 1, empresa_.cabecalhoCupom[1], headerLine);
        page_.ImpF(41, 1, empresa_.cabecalhoCupom[2], headerLine);
        page_.ImpF(42, 1, empresa_.cabecalhoCupom[3], Style::expandido);
        page_.ImpF(43, 1, empresa_.cabecalhoCupom[4], headerLine);
        page_.ImpF(44, 1, empresa_.cabecalhoCupom[5], headerLine);
        page_.Fechar();
    }

private:
    void compressed(int at, int column, const QString &text) { page_.ImpF(at, column, text, Style::comp17); }

    void open()
    {
        countItems(dav_);
        row() = 1;
        openRollJob(page_, empresa_, 43, empresa_.tipoCupom == kTipo76);
    }

    // The sale coupon's net total: an empty surcharge/discount flag takes
    // the down payment off only outside a cash sale.
    void setNetTotal()
    {
        PrintState &s = printState;
        const QString &flag = mov_.acrecDescont;
        s.vTotalLiquido = {};
        if (flag == QLatin1String("A"))
            s.vTotalLiquido = s.vSubTotal + mov_.desconto - mov_.deuPoConta;
        else if (flag == QLatin1String("D"))
            s.vTotalLiquido = s.vSubTotal - mov_.desconto - mov_.deuPoConta;
        else if (flag.isEmpty())
            s.vTotalLiquido = mov_.condPgtp == QLatin1String("A VISTA") ? s.vSubTotal : s.vSubTotal - mov_.deuPoConta;
    }

    void top()
    {
        compressed(2, 1, QString(24, QLatin1Char(' ')));
        compressed(3, 1, QStringLiteral("                    CUPOM SEM EFEITO FISCAL"));
    }

    void customerBlock()
    {
        const DavCustomer &c = dav_.customerOrEmpty();
        const auto framed = [this](int at, int column, const QString &text) {
            page_.Imp(at, 1, QStringLiteral("|"));
            compressed(at, column, text);
        };
        page_.Imp(9, 2, QString(36, QLatin1Char('_')));
        framed(10, 2, QStringLiteral("NºCupom: ") + QString::number(mov_.numero));
        compressed(10, 28, QStringLiteral(" - P"));
        page_.Imp(10, 37, QStringLiteral("|"));
        framed(11, 2, QStringLiteral("Cliente: ") + QString::number(mov_.codC) + QStringLiteral(" - ") + mov_.nomeCli);
        page_.Imp(11, 37, QStringLiteral("|"));
        framed(12, 2, QStringLiteral("CPF....: ") + c.cpf);
        compressed(12, 22, QStringLiteral(" - Fone..: ") + c.telefone);
        page_.Imp(12, 37, QStringLiteral("|"));
        framed(13, 2, QStringLiteral("End.....: ") + c.endereco);
        page_.Imp(13, 37, QStringLiteral("|"));
        framed(14, 2, QStringLiteral("OBS.....: ") + mov_.obs);
        page_.Imp(14, 37, QStringLiteral("|"));
        page_.Imp(15, 1, QString(36, QLatin1Char('_')));
        row() = 16;
    }

};

bool CUPOM_Simplificado(LayoutContext &c)
{
    SimplifiedCoupon(c).sale();
    return true;
}

bool CUPOM_SimplificadoOrcamento(LayoutContext &c)
{
    SimplifiedCoupon(c).estimate();
    return false;
}

const LayoutRegistration sale(PrintLayout::CUPOM_Simplificado, CUPOM_Simplificado);
const LayoutRegistration estimate(PrintLayout::CUPOM_SimplificadoOrcamento, CUPOM_SimplificadoOrcamento);

}  // namespace

}  // namespace dav
