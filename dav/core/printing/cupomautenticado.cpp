// Cupom_Autenticado and Cupom_autentic: the DAV receipts of the
// authenticating printer (coupon type "8 - Autenticadora"), a narrow
// receipt printer driven as a text page at 12 cpi. The first is the cash
// sale's receipt; the second, for the other operations, lists references,
// sizes and the payment rows, the amount received and the change, and ends
// with the paper cut.

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/devices/devicesettings.h"
#include "dav/core/printing/layout.h"
#include "dav/core/printing/pageparts.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/texts.h"
#include "platform/print/textpage.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "shared/core/utils.h"

namespace dav {

namespace {

using print::Style;

const QString kRule45 = QString(45, QLatin1Char('-'));

// The job both receipts print: one row long until the receipt says
// otherwise, in the receipt printer's own language.
void setUpReceiptJob(LayoutContext &c)
{
    print::TextPage &page = c.output.RDprint1;
    page.TamanhoQteLinhas = 1;
    page.UsaGerenciadorImpr = true;
    page.FonteTamanhoPadrao = print::Pitch::S12cpp;
    chooseReceiptPageLanguage(page, receiptPrinter(c.dav.empresa.printer, c.printer.selectedModel()));
}

class CashReceipt : DavPage {
public:
    explicit CashReceipt(LayoutContext &c)
        : DavPage(c),
          nome_(companyName(c.dm, c.dav.empresa)),
          withHeader_(c.imprimirCabecalho)
    {
    }

    void print()
    {
        countItems(dav_);
        row() = 1;
        page_.Abrir();
        setNetTotal(mov_);
        if (withHeader_) companyHeader();
        identification();
        items();
        totals();
        companyFooter();
        page_.Fechar();
    }

private:
    void line(int column, const QString &text) { page_.Imp(row(), column, text); }

    void companyHeader()
    {
        for (const QString &text :
             {empresa_.cabecalhoCupom[0], empresa_.cpfCgc, empresa_.endereco, companyPlace(empresa_)}) {
            ++row();
            line(1, text);
        }
        ++row();
        line(2, kRule45);
        ++row();
    }

    void identification()
    {
        const DavCustomer &c = dav_.customerOrEmpty();
        line(2, QStringLiteral("Func...: ") + QString::number(mov_.codFunc));
        line(28, QStringLiteral("NUM.: : ") + QString::number(mov_.numero));
        ++row();
        line(2, kRule45);
        ++row();
        line(2, QStringLiteral("Data: ") + text::DateToStr(mov_.dataMov));
        line(30, QStringLiteral("Hora: ") + text::TimeToStr(mov_.hora));
        ++row();
        line(2,
             QStringLiteral("Cliente: ") + QString::number(mov_.codC) + QStringLiteral(" - ") + mov_.nomeCli.left(33));
        ++row();
        line(2, QStringLiteral("CPF....: ") + c.cpf);
        line(23, QStringLiteral("- ") + mov_.condPgtp);
        ++row();
        line(2, QStringLiteral("End.....: ") + c.endereco);
        ++row();
        line(2, QStringLiteral("Cidade..: ") + c.cidade);
        ++row();
        line(2, QStringLiteral("OBS.....: ") + mov_.obs);
        ++row();
        line(2, kRule45);
        ++row();
        line(1, QStringLiteral("Cod. Descricao               Qtde VUnit VTotal"));
        ++row();
    }

    void items()
    {
        // Each value under its header word: the quantity ends under "Qtde",
        // the unit price under "VUnit", the line value under "VTotal".
        for (const DavItem &item : dav_.itens) {
            line(1, QString::number(item.codP));
            line(6, item.descricao.left(22));
            line(28, rightAligned(generalNumber(item.qtdeMov), 5));
            line(33, formatted(QStringLiteral("###0.00"), item.valorUnit, 7));
            // What was charged for the item, also for a quantity by weight.
            line(40, formatted(QStringLiteral("###0.00"), item.valorTotal, 7));
            ++row();
        }
    }

    void amount(const QString &label, text::Currency value)
    {
        line(1, label);
        line(23, rightAligned(text::moneyText(value), 12));
    }

    void totals()
    {
        const PrintState &s = printState;
        ++row();
        line(1, QStringLiteral("Qtde de Itens:"));
        line(17, itemCountText());
        ++row();
        amount(QStringLiteral("   VALOR ..........:     "), s.vSubTotal);
        ++row();
        amount(QStringLiteral("   ") + s.vRotuloAcrescDesc, s.vDesconto);
        ++row();
        // The net total: the down payment a cash sale stores is 0.
        amount(QStringLiteral("   TOTAL...........:     "), s.vTotalLiquido);
        ++row();
        line(2, kRule45);
        ++row();
    }

    void companyFooter()
    {
        line(1, empresa_.rodapeCupom);
        ++row();
        line(1, empresa_.cabecalhoCupom[0]);
        ++row();
        line(1, shared::CentralizaTexto(nome_, 40, QLatin1Char(' ')));
        ++row();
        line(1, shared::CentralizaTexto(empresa_.cpfCgc, 40, QLatin1Char(' ')));
        ++row();
        line(1, empresa_.endereco + QStringLiteral("  -  ") + QStringLiteral("Fone: ") + empresa_.telefone1);
        ++row();
        line(1, companyPlace(empresa_));
    }

    const QString nome_;
    const bool withHeader_;
};

// The part of the sale sent to receivables, as the closing step sums it:
// the DAV's payments of the method "Prazo".
text::Currency receivablesPart(const LoadedDav &dav)
{
    text::Currency sum;
    for (const DavPayment &p : dav.formasPagto)
        if (p.descricaoControle == QLatin1String("Prazo")) sum += p.valor;
    return sum;
}

class DavReceipt : DavPage {
public:
    explicit DavReceipt(LayoutContext &c)
        : DavPage(c),
          printer_(c.printer),
          withCode_(c.dm.Verificar_ConfTela(QStringLiteral("DAV_IMPCOD")) == kSim)
    {
    }

    void print()
    {
        row() = 1;
        page_.Abrir();
        page_.Imp(1, 1, QStringLiteral("_"));
        page_.ImpC(2, 20, empresa_.nomeFantasia);
        page_.ImpC(3, 20, empresa_.cpfCgc);
        page_.ImpC(4, 20,
                   QStringLiteral("Data DAV: ") + text::DateToStr(mov_.dataMov) + QLatin1Char(' ') +
                       text::TimeToStr(mov_.hora));
        page_.ImpC(5, 20, empresa_.endereco + QStringLiteral(", N:") + empresa_.endNumero);
        page_.ImpC(6, 20, empresa_.telefone1);
        page_.Imp(7, 1, QString(42, QLatin1Char('=')));
        row() = 8;
        const text::Currency itemTotal = items();
        amounts(itemTotal);
        people();
        closing();
        page_.TamanhoQteLinhas = row();
        page_.Fechar();
        printer_.cortarPapel();
        page_.TamanhoQteLinhas = 1;
    }

private:
    void line(int column, const QString &text) { page_.Imp(row(), column, text); }
    void amount(const QString &label, text::Currency value)
    {
        line(1, label + formatted(QStringLiteral("###,###,##0.00"), value, 12));
        ++row();
    }

    // The item rows; answers their total.
    text::Currency items()
    {
        text::Currency total;
        for (const DavItem &item : dav_.itens) {
            const DavProduct &product = dav_.produto(item);
            const QString description =
                withCode_ ? QString::number(item.codP) + QLatin1Char(' ') + item.descricao : item.descricao;
            line(1, description.left(40));
            QString details;
            if (!product.referencia.isEmpty()) details = QStringLiteral("Ref:") + product.referencia;
            if (!product.tamanho.isEmpty())
                details +=
                    (details.isEmpty() ? QString() : QStringLiteral("   ")) + QStringLiteral("Tam:") + product.tamanho;
            if (!details.isEmpty()) {
                ++row();
                line(1, details);
            }
            ++row();
            line(2, formatted(QStringLiteral("#####0.000"), item.qtdeMov, 10));
            line(14, QStringLiteral(" X"));
            line(16, formatted(QStringLiteral("###,##0.00"), item.valorUnit, 7));
            line(28, formatted(QStringLiteral("###,###0.00"), item.valorTotal, 10));
            ++row();
            total += item.valorTotal;
        }
        if (!dav_.itens.empty()) {
            line(1, QString(42, QLatin1Char('-')));
            ++row();
        }
        return total;
    }

    void amounts(text::Currency itemTotal)
    {
        line(1, QStringLiteral("Qtde de Itens:(") +
                    rightAligned(text::FormatFloat(QStringLiteral("#,##0"), int(dav_.itens.size())), 3) +
                    QLatin1Char(')'));
        ++row();
        line(1,
             QStringLiteral("VALOR TOTAL....           ") + formatted(QStringLiteral("###,###,##0.00"), itemTotal, 12));
        ++row();
        text::Currency net = itemTotal;
        if (mov_.acrecDescont == QLatin1String("D")) {
            net = itemTotal - mov_.desconto;
            amount(QStringLiteral("Desconto.......           "), mov_.desconto);
        } else if (mov_.acrecDescont == QLatin1String("A")) {
            net = itemTotal + mov_.desconto;
            amount(QStringLiteral("Acrescimo......           "), mov_.desconto);
        }
        for (const DavPayment &p : dav_.formasPagto)
            amount((p.descricaoControle + QStringLiteral("................")).left(15), p.valor);
        amount(QStringLiteral("VALOR LIQUIDO..           "), net);
        if (mov_.vrTroco > text::Currency()) {
            ++row();
            amount(QStringLiteral("Vr Recebido....           "), mov_.vrPago);
            amount(QStringLiteral("TROCO..........           "), mov_.vrTroco);
        }
    }

    void people()
    {
        const DavCustomer &c = dav_.customerOrEmpty();
        line(1, QString(42, QLatin1Char('=')));
        ++row();
        line(1, QStringLiteral("Func.:") + QString::number(mov_.codFunc) + QLatin1Char('-') + dav_.funcionario.nome);
        ++row();
        line(1, c.nome.isEmpty()
                    ? QStringLiteral("Cliente.: CLIENTE BALCAO")
                    : QStringLiteral("Cliente.: ") + QString::number(c.codigo) + QStringLiteral(" - ") + c.nome);
        const auto nextLine = [this](const QString &text) {
            ++row();
            line(1, text);
        };
        // Rows without a value are left out rather than printed blank.
        if (!c.cpf.isEmpty()) nextLine(QStringLiteral("CPF.....: ") + c.cpf);
        if (!c.telefone.isEmpty()) nextLine(QStringLiteral("Telefone: ") + c.telefone);
        if (!c.endereco.isEmpty()) {
            nextLine(QStringLiteral("Endereco: ") + c.endereco + QStringLiteral(",N:") + c.numEnd);
            nextLine(QStringLiteral("Bairro..: ") + c.bairro);
        }
        if (!mov_.obs.isEmpty()) {
            nextLine(QStringLiteral("OBS: ") + mov_.obs);
            nextLine(mov_.obs1);
        }
    }

    void closing()
    {
        row() += 2;
        line(25, QStringLiteral("Nº ORC: ") + QString::number(mov_.numero));
        ++row();
        line(1, QString(42, QLatin1Char('-')));
        ++row();
        line(1, QStringLiteral("   Assinatura do Cliente Responsável"));
        ++row();
        line(2, QStringLiteral("     DOCUMENTO SEM VALOR FISCAL"));
        row() += 4;
        page_.ImpC(row(), 20, empresa_.davObsRodape);
        if (receivablesPart(dav_) > text::Currency()) {
            row() += 3;
            line(1, QString(48, QLatin1Char('-')));
            row() += 3;
        } else {
            row() += 5;
            page_.ImpF(row(), 1, QStringLiteral("."), Style::comp17);
            ++row();
        }
    }

    const ReceiptPrinterAccess &printer_;
    const bool withCode_;  // DAV_IMPCOD: the product code before each description
};

bool Cupom_Autenticado(LayoutContext &c)
{
    setUpReceiptJob(c);
    CashReceipt(c).print();
    return true;
}

bool Cupom_autentic(LayoutContext &c)
{
    setUpReceiptJob(c);
    DavReceipt(c).print();
    return true;
}

const LayoutRegistration cash(PrintLayout::Cupom_Autenticado, Cupom_Autenticado);
const LayoutRegistration other(PrintLayout::Cupom_autentic, Cupom_autentic);

}  // namespace

}  // namespace dav
