#include "dav/core/printing/thermalreceipt.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/printing/davloader.h"
#include "dav/core/printing/thermal.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/texts.h"
#include "platform/clock/clock.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"

namespace dav {

namespace {

const QString kSeparator(48, QLatin1Char('-'));

print::PosLines headerLines(const LoadedDav &dav, const QDateTime &printedAt)
{
    const DavCompany &e = dav.empresa;
    const QString numero = QString::number(dav.mov.numero);
    const QString numberLine = isReturn(dav)
                                   ? QStringLiteral("Nº ORC: ") + numero + QString(22, QLatin1Char(' ')) + kDevolucao
                                   : QStringLiteral("Nº : ") + numero;
    return {centred(e.nomeFantasia, 40),
            centred(e.cpfCgc, 40),
            centred(e.cidade + QLatin1Char('-') + e.estado, 40),
            centred(e.endereco + QStringLiteral(",Tel:") + e.telefone1, 40),
            centred(QStringLiteral("Data Imp.: ") + text::DateToStr(printedAt.date()) + QStringLiteral("  ") +
                        text::TimeToStr(printedAt.time()),
                    40),
            centred(QStringLiteral("Data DAV: ") + text::DateToStr(dav.mov.dataMov) + QLatin1Char(' ') +
                        text::TimeToStr(dav.mov.hora),
                    40),
            numberLine,
            kSeparator};
}

// With the offer marks on, serial numbers, references and sizes give way
// to the mark.
print::PosLines descriptionLines(const DavItem &item, const DavProduct &product, const ThermalReceiptOptions &options)
{
    const QString described =
        options.davImpCod ? QString::number(item.codP) + QLatin1Char(' ') + item.descricao : item.descricao;
    if (options.davOferta) {
        const QString cut = described.left(45);
        if (product.pvenda > item.valorUnit) return {(QStringLiteral("[OFERTA] ") + cut).left(35)};
        return {cut};
    }
    if (!item.nserieProd.isEmpty()) return {item.descricao, QStringLiteral(" - NSERIE =") + item.nserieProd};
    if (!product.tamanho.isEmpty())
        return {described.left(45) + QStringLiteral(" -") + product.referencia + QStringLiteral("- TAM:") +
                product.tamanho};
    if (!product.referencia.isEmpty()) return {described.left(45) + QStringLiteral(" - ") + product.referencia};
    return {described};
}

QString amountLine(const DavItem &item)
{
    return rightAligned(text::FormatFloat(QStringLiteral("###0.000"), item.qtdeMov), 8) + QStringLiteral("   X    ") +
           rightAligned(text::moneyText(item.valorUnit), 12) + rightAligned(text::moneyText(item.valorTotal), 15);
}

struct ItemTotals {
    int count = 0;
    text::Currency total;
};

// Order-pad complements sold at no price print without an amount line.
ItemTotals addItemLines(const LoadedDav &dav, const ThermalReceiptOptions &options, print::PosLines &lines)
{
    ItemTotals totals;
    for (const DavItem &item : dav.itens) {
        lines += descriptionLines(item, dav.produto(item), options);
        if (!options.habilComanda || totals.count == 0 || item.valorTotal > text::Currency())
            lines += amountLine(item);
        totals.total += item.valorTotal;
        ++totals.count;
    }
    if (totals.count > 0) lines += QString(30, QLatin1Char(' ')) + QString(13, QLatin1Char('-'));
    return totals;
}

void addTotalLines(const LoadedDav &dav, const ItemTotals &items, print::PosLines &lines)
{
    const DavMov &mov = dav.mov;
    lines += summaryLine(
        QStringLiteral("Qtde de Itens: ") + rightAligned(text::FormatFloat(QStringLiteral("###0"), items.count), 6),
        items.total);
    text::Currency saleTotal = items.total;
    if (mov.acrecDescont == QLatin1String("D")) {
        saleTotal -= mov.desconto;
        lines += summaryLine(QStringLiteral("Desconto......."), mov.desconto);
    } else if (mov.acrecDescont == QLatin1String("A")) {
        saleTotal += mov.desconto;
        lines += summaryLine(QStringLiteral("Acrescimo......"), mov.desconto);
    }
    for (const DavPayment &payment : dav.formasPagto) {
        const QString &label =
            payment.descricaoCondicao.isEmpty() ? payment.descricaoControle : payment.descricaoCondicao;
        lines += summaryLine(label + QStringLiteral("......."), payment.valor);
    }
    lines += summaryLine(QStringLiteral("VALOR TOTAL...."), saleTotal);
    lines += kSeparator;
    if (mov.vrTroco > text::Currency()) {
        lines += summaryLine(QStringLiteral("Vr Recebido...."), mov.vrPago);
        lines += summaryLine(QStringLiteral("TROCO.........."), mov.vrTroco);
    }
}

// The order pad's receipt repeats the customer under the ticket's own
// lines, naming a walk-in customer a little differently and keeping the
// address as typed.
enum class CustomerForm { Sale, OrderPad };

void addCustomerLines(const LoadedDav &dav, CustomerForm form, print::PosLines &lines)
{
    const DavCustomer &c = dav.customerOrEmpty();
    if (!c.nome.isEmpty())
        lines += QStringLiteral("Cliente.: ") + QString::number(c.codigo) + QStringLiteral(" - ") + c.nome;
    else if (!dav.mov.nomeCli.isEmpty())
        lines += QStringLiteral("Cliente.: ") + dav.mov.nomeCli +
                 (form == CustomerForm::Sale ? QStringLiteral(" - (AVULSO)") : QStringLiteral(" - AVULSO"));
    else
        lines += QStringLiteral("Cliente.: CLIENTE BALCAO");
    if (!c.cpf.isEmpty()) lines += QStringLiteral("CPF.....: ") + c.cpf;
    if (!c.telefone.isEmpty()) lines += QStringLiteral("Telefone: ") + c.telefone;
    if (c.endereco.isEmpty()) return;
    const bool trim = form == CustomerForm::Sale;
    lines += QStringLiteral("Endereco: ") + (trim ? c.endereco.trimmed() : c.endereco) + QStringLiteral(",N:") +
             c.numEnd;
    lines += QStringLiteral("Bairro..: ") + (trim ? c.bairro.trimmed() : c.bairro);
}

void addOrderPadLines(const LoadedDav &dav, const OrderPadTicket &comanda, print::PosLines &lines)
{
    lines += {QStringLiteral("Cliente.: ") + comanda.cliente, QStringLiteral("CPF.....: "),
              QStringLiteral("Telefone: ") + comanda.telefone};
    if (comanda.tipo.isEmpty() || comanda.tipo == QLatin1String("E"))
        lines += QStringLiteral("Endereco: ") + comanda.endereco;
    else if (comanda.tipo == QLatin1String("M"))
        lines += QStringLiteral("N. Mesa.: ") + comanda.endereco;
    lines += {QString(), QStringLiteral("OBS: ") + comanda.obs};
    if (dav.mov.codC > 0) addCustomerLines(dav, CustomerForm::OrderPad, lines);
}

void addFooterLines(const LoadedDav &dav, print::PosLines &lines)
{
    if (dav.empresa.imprimirCupomParcelas == QLatin1String("NAO")) {
        lines += QString();
        if (!dav.parcelas.empty()) lines += QStringLiteral("         Data_Venc    Valor");
        for (const DavInstalment &parcela : dav.parcelas)
            lines += QString(9, QLatin1Char(' ')) + text::DateToStr(parcela.data) + QString(4, QLatin1Char(' ')) +
                     text::moneyText(parcela.valor);
    }
    lines += {QString(),
              centred(QString(36, QLatin1Char('_')), 45),
              centred(QStringLiteral("Assinatura do Cliente Responsável"), 45),
              centred(QStringLiteral("SEM VALOR FISCAL"), 45),
              QString(),
              centred(dav.empresa.davObsRodape, 45),
              QString(),
              QStringLiteral("OBS: ") + dav.mov.obs,
              QString(5, QLatin1Char(' ')) + dav.mov.obs1,
              QString(),
              QString(),
              kAbreGaveta,
              kCorteTotal};
}

// One copy: the ticket, the receipt, then the debit receipt and the notes.
// Answers whether one of its steps closes the print dialog: the receipt
// printed with IMP_PARC_MEMO "NAO", a debit receipt or notes printed, or no
// notes to print at all.
bool Cupom_autentic_MEMO(LayoutContext &context)
{
    TDM_NEW &dm = context.dm;
    if (dm.Verificar_ConfTela(QStringLiteral("IMP_COMANDA_CHAP")) == kSim)
        runLayout(PrintLayout::ImprimirComanda_MEMO, context);

    vPosicao = QStringLiteral("IMP3865");
    const ThermalReceiptOptions options{
        wallclock::now(),
        dm.Verificar_ConfTela(QStringLiteral("DAV_OFERTA")) == kSim,
        dm.Verificar_ConfTela(QStringLiteral("DAV_IMPCOD")) == kSim,
        vHabilComanda == kSim,
        {vComandaCliente, vComandaEndereco, vComandaTelefone, vComandaTipo, vComandaObs}};
    context.output.ImpMemo = davReceiptLines(context.dav, options);

    const QString impParcMemo = dm.VerParamConfTela(QStringLiteral("IMP_PARC_MEMO"));
    vPosicao = QStringLiteral("IMP4079");
    bool closes = printThermal(context, PrintLayout::Cupom_autentic_MEMO, context.output.ImpMemo) &&
                  impParcMemo == QLatin1String("NAO");

    // The debit receipt follows the DAV printed, never the sale concluded last.
    vPosicao = QStringLiteral("IMP4097");
    if (impParcMemo == kSim && !context.dav.parcelas.empty())
        closes = runLayout(PrintLayout::Cupom_autentic_MEMO_Parcelas, context) || closes;
    if (context.dav.empresa.imprimirCupomParcelas == kSim)
        closes = runLayout(PrintLayout::CupomParcelas_MEMO, context) || closes;
    else
        closes = true;
    return closes;
}

const LayoutRegistration registration(PrintLayout::Cupom_autentic_MEMO, Cupom_autentic_MEMO);

}  // namespace

print::PosLines davReceiptLines(const LoadedDav &dav, const ThermalReceiptOptions &options)
{
    print::PosLines lines = headerLines(dav, options.printedAt);
    vPosicao = QStringLiteral("IMP3899");
    const ItemTotals items = addItemLines(dav, options, lines);
    vPosicao = QStringLiteral("IMP3944");
    addTotalLines(dav, items, lines);

    const DavMov &mov = dav.mov;
    lines += QStringLiteral("Func.:") + QString::number(mov.codFunc) + QLatin1Char('-') +
             (dav.funcionario.venApelido.isEmpty() ? dav.funcionario.nome : dav.funcionario.venApelido);
    if (options.habilComanda)
        addOrderPadLines(dav, options.comanda, lines);
    else
        addCustomerLines(dav, CustomerForm::Sale, lines);
    addFooterLines(dav, lines);
    return lines;
}

}  // namespace dav
