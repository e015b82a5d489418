#include "dav/core/cashdesk/cashreportlayouts.h"

#include "dav/core/datamodule/datamodule.h"
#include "platform/print/textpage.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "shared/core/utils.h"

namespace dav {

using text::Currency;

namespace {

const QString kRule = QString(42, QLatin1Char('='));
// The money mask of the page and the method receipt, and of the condition receipt.
using text::kMoneyPattern;
const QString kConditionMask = QStringLiteral("#,###,##0.00");
constexpr int kMoneyWidth = 12;
constexpr int kHistoryWidth = 30;
constexpr int kLabelWidth = 15;

QString r12(const QString &mask, Currency value)
{
    return shared::PreencheCopiaEsquerda(text::FormatFloat(mask, value), kMoneyWidth, QLatin1Char(' '));
}

QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

bool isClosing(const ReportHeading &heading)
{
    return heading.tipo == QLatin1String("Z");
}

bool isDetailed(const ReportHeading &heading)
{
    return heading.tipo == QLatin1String("XD");
}

QString printedAt(const QDateTime &moment)
{
    return text::DateToStr(moment.date()) + QStringLiteral("  ") + text::TimeToStr(moment.time());
}

QString historyLine(const CashMovementLine &line)
{
    return QLatin1Char('-') + line.historico.left(kHistoryWidth);
}

// One line per payment method: cash, cheque, on account, card.
QStringList methodLines(const QString &mask, Currency dinheiro, Currency cheque, Currency prazo, Currency cartao)
{
    return {QStringLiteral("Dinheiro......:") + r12(mask, dinheiro),
            QStringLiteral("Cheque........:") + r12(mask, cheque),
            QStringLiteral("Prazo.........:") + r12(mask, prazo),
            QStringLiteral("Cartão........:") + r12(mask, cartao)};
}

QStringList methodLines(const QString &mask, const MethodFigures &m)
{
    return methodLines(mask, m.C, m.Q, m.P, m.K);
}

QStringList netSalesLines(const CashFigures &f)
{
    const MethodFigures &m = f.metodos;
    return methodLines(kMoneyPattern, m.C + m.DC, m.Q + m.DQ, m.P + m.DP, m.K);
}

QStringList returnLines(const MethodFigures &m)
{
    return {QStringLiteral("Dev. Dinheiro.:") + r12(kMoneyPattern, m.DC),
            QStringLiteral("Dev.Cheque....:") + r12(kMoneyPattern, m.DQ),
            QStringLiteral("Dev Prazo.....:") + r12(kMoneyPattern, m.DP)};
}

QStringList receiptLines(const ReceiptFigures &r)
{
    return {QStringLiteral("Dinheiro......:") + r12(kMoneyPattern, r.RC),
            QStringLiteral("Cheque........:") + r12(kMoneyPattern, r.RQ),
            QStringLiteral("Cartão........:") + r12(kMoneyPattern, r.RK)};
}

QString totalVendasLine(const MethodFigures &m)
{
    return QStringLiteral("TOTAL VENDAS..:") + r12(kMoneyPattern, m.totalVendas());
}

QString totalLiquidoLine(const CashFigures &f)
{
    return QStringLiteral("TOTAL LIQUIDO.:") + r12(kMoneyPattern, f.totalLiquido());
}

QString saldoDinheiroLine(const CashFigures &f)
{
    return QStringLiteral("SALDO DINHEIRO:") + r12(kMoneyPattern, f.saldoDinheiro());
}

void placeLines(print::TextPage &page, int firstRow, int column, const QStringList &lines)
{
    for (int i = 0; i < lines.size(); ++i) page.Imp(firstRow + i, column, lines[i]);
}

// The withdrawal lines of the pages from `firstRow` on; answers the row after the last.
int placeWithdrawals(print::TextPage &page, int firstRow, const std::vector<CashMovementLine> &withdrawals)
{
    int row = firstRow;
    for (const CashMovementLine &line : withdrawals) {
        page.Imp(row, 4, historyLine(line));
        page.Imp(row, 31, r12(kMoneyPattern, -line.valor));
        ++row;
    }
    return row;
}

// From "VENDAS" to the final "." of both pages; answers the page length.
int placeSalesRows(print::TextPage &page, int L, const CashFigures &f)
{
    page.Imp(L + 2, 20, QStringLiteral("VENDAS"));
    placeLines(page, L + 4, 2, methodLines(kMoneyPattern, f.metodos));
    page.Imp(L + 9, 2, totalVendasLine(f.metodos));
    page.Imp(L + 12, 20, QStringLiteral("DEVOLUCAO"));
    placeLines(page, L + 14, 2, returnLines(f.metodos));
    page.Imp(L + 20, 20, QStringLiteral("RECEBIMENTO"));
    placeLines(page, L + 22, 2, receiptLines(f.recebimentos));
    page.Imp(L + 28, 20, QStringLiteral("VEND.LIQUIDA"));
    placeLines(page, L + 30, 2, netSalesLines(f));
    page.Imp(L + 35, 2, totalLiquidoLine(f));
    page.Imp(L + 36, 2, saldoDinheiroLine(f));
    page.Imp(L + 46, 1, QStringLiteral("."));
    return L + 47;
}

QString titleLine(const ReportHeading &heading)
{
    return isClosing(heading) ? blanks(16) + QStringLiteral("FECHAMENTO DE CAIXA") : blanks(22) + QStringLiteral("RESUMO");
}

// Title, rule, register and operator: the same on both receipts.
QStringList identificationLines(const ReportHeading &heading)
{
    return {titleLine(heading), kRule, QStringLiteral("Caixa...: ") + heading.caixa,
            QStringLiteral("Funcion.: ") + heading.codFunc + QStringLiteral(" - ") + heading.nomeFunc};
}

QString companyAddressLine(const ReportCompany &empresa)
{
    return empresa.endereco + QStringLiteral(",Tel:") + empresa.telefone1;
}

// Supplies and withdrawals of both receipts, each movement listed for "XD".
QStringList cashMovementBlock(const ReportHeading &heading, const QString &mask, Currency S, Currency W,
                              const std::vector<CashMovementLine> &supplies,
                              const std::vector<CashMovementLine> &withdrawals)
{
    QStringList lines{QStringLiteral("Suprimento....:") + r12(mask, S)};
    if (isDetailed(heading)) {
        for (const CashMovementLine &line : supplies) lines << historyLine(line) << r12(mask, line.valor);
    }
    lines << QStringLiteral("Sangria.......:") + r12(mask, -W);
    if (isDetailed(heading)) {
        for (const CashMovementLine &line : withdrawals) lines << historyLine(line) << r12(mask, -line.valor);
    }
    return lines;
}

const print::PosLines kReceiptEnd{print::PosCommand::AbreGaveta, print::PosCommand::CorteTotal};

}  // namespace

ReportCompany readReportCompany(TDM_NEW &dm)
{
    const auto row =
        dm.empresa(QStringLiteral("NOMEFANTASIA, ENDERECO, ENDNUMERO, BAIRRO, CIDADE, ESTADO, CEP, TELEFONE1"));
    if (!row) return {};
    const fb::Row &r = *row;
    return {r["NOMEFANTASIA"].asString(), r["ENDERECO"].asString(), r["ENDNUMERO"].asString(),
            r["BAIRRO"].asString(),       r["CIDADE"].asString(),   r["ESTADO"].asString(),
            r["CEP"].asString(),          r["TELEFONE1"].asString()};
}

QString conditionLabel(const QString &descricao)
{
    return (descricao.left(kLabelWidth) + QString(kLabelWidth, QLatin1Char('.'))).left(kLabelWidth);
}

int printSummaryPage(print::TextPage &page, const ReportHeading &heading, const CashFigures &figures,
                     const std::vector<CashMovementLine> &withdrawals)
{
    const ReportCompany &e = heading.empresa;
    page.Imp(1, 1, QStringLiteral("_"));
    if (isClosing(heading))
        page.Imp(2, 15, QStringLiteral("FECHAMENTO DE CAIXA"));
    else
        page.Imp(2, 22, QStringLiteral("RESUMO"));
    page.Imp(4, 2, QStringLiteral("Data da impressão:") + printedAt(heading.impressao));
    page.ImpF(5, 2, QStringLiteral("Data do Movimento:  ") + text::DateToStr(heading.movimento),
              print::Style::negrito);
    page.Imp(6, 2, e.nomeFantasia);
    page.Imp(7, 2, e.endereco + QLatin1Char(',') + e.endNumero + QLatin1Char(',') + e.bairro);
    page.Imp(8, 2, e.cidade + QLatin1Char('-') + e.estado + QLatin1Char(',') + e.cep);
    page.Imp(9, 1, kRule);
    page.Imp(10, 2, QStringLiteral("Caixa...:") + heading.caixa);
    page.Imp(11, 2, QStringLiteral("Funcion.:") + heading.codFunc + QLatin1Char('-') + heading.nomeFunc);
    page.Imp(13, 2, QStringLiteral("Suprimento....:") + r12(kMoneyPattern, figures.S));
    page.Imp(14, 2, QStringLiteral("Sangria.......:") + r12(kMoneyPattern, -figures.W));
    const int L = isDetailed(heading) ? placeWithdrawals(page, 15, withdrawals) : 14;
    return placeSalesRows(page, L, figures);
}

int printGeneralBalancePage(print::TextPage &page, const QDateTime &impressao, const ReportCompany &empresa,
                            const CashFigures &figures, const std::vector<CashMovementLine> &withdrawals)
{
    page.Imp(1, 1, QStringLiteral("_"));
    page.Imp(2, 22, QStringLiteral("RESUMO GERAL"));
    page.Imp(4, 10, QStringLiteral("  ") + printedAt(impressao));
    page.Imp(5, 7, QStringLiteral("  ") + empresa.nomeFantasia);
    page.Imp(6, 7, empresa.endereco);
    page.Imp(7, 1, kRule);
    page.Imp(9, 2, QStringLiteral("Suprimento....:") + r12(kMoneyPattern, figures.S));
    page.Imp(10, 2, QStringLiteral("Sangria.......:") + r12(kMoneyPattern, -figures.W));
    return placeSalesRows(page, placeWithdrawals(page, 11, withdrawals), figures);
}

print::PosLines methodReceiptLines(const ReportHeading &heading, const MethodReceipt &receipt)
{
    const CashFigures &f = receipt.figures;
    print::PosLines lines{QStringLiteral("Data da impressão:") + printedAt(heading.impressao),
                      QStringLiteral("Data do Movimento:  ") + text::dottedDate(heading.movimento),
                      heading.empresa.nomeFantasia, companyAddressLine(heading.empresa)};
    lines << identificationLines(heading);
    lines << cashMovementBlock(heading, kMoneyPattern, f.S, f.W, receipt.supplies, receipt.withdrawals);
    lines << QString() << blanks(10) + QStringLiteral("FORMA DE PAGAMENTOS") << QString();
    lines << methodLines(kMoneyPattern, f.metodos);
    lines << QString() << totalVendasLine(f.metodos) << QString();
    if (receipt.porCondicao) {
        lines << blanks(10) + QStringLiteral("CONDIÇÃO DE PAGAMENTOS") << QString();
        for (const ConditionSum &sum : receipt.condicoes)
            lines << conditionLabel(sum.descricao) + r12(kMoneyPattern, sum.valor);
        lines << QString();
    }
    lines << blanks(10) + QStringLiteral("DEVOLUCAO") << QString();
    lines << returnLines(f.metodos);
    lines << QString() << QString() << blanks(10) + QStringLiteral("RECEBIMENTO") << QString();
    lines << receiptLines(f.recebimentos);
    lines << QString() << blanks(10) + QStringLiteral("VEND.LIQUIDA") << QString();
    lines << netSalesLines(f);
    lines << totalLiquidoLine(f) << saldoDinheiroLine(f) << QString();
    lines << blanks(2) + QStringLiteral("INFORMATIVO ( VALORES DO BALCAO )") << QString();
    lines << methodLines(kMoneyPattern, receipt.balcao);
    lines << QString() << blanks(2) + QStringLiteral("INFORMATIVO ( VALORES DA ENTREGA )") << QString();
    lines << methodLines(kMoneyPattern, receipt.entrega);
    lines << QString() << QString() << QString() << QString();
    return lines + kReceiptEnd;
}

print::PosLines conditionReceiptLines(const ReportHeading &heading, const ConditionReceipt &receipt)
{
    auto conditionLine = [](const ConditionRow &row, Currency value) {
        return conditionLabel(row.condicao.descricao) + r12(kConditionMask, value);
    };
    print::PosLines lines{QStringLiteral("Data da impressão: ") + printedAt(heading.impressao),
                      QStringLiteral("Data do Movimento: ") + text::dottedDate(heading.movimento),
                      heading.empresa.nomeFantasia, companyAddressLine(heading.empresa)};
    lines << identificationLines(heading);
    lines << cashMovementBlock(heading, kConditionMask, receipt.totais.S, receipt.totais.W, receipt.supplies,
                               receipt.withdrawals);
    lines << QString() << blanks(14) + QStringLiteral("VENDAS") << QString();
    for (const ConditionRow &row : receipt.rows) lines << conditionLine(row, row.venda);
    lines << QString() << QString() << blanks(14) + QStringLiteral("DEVOLUCAO") << QString();
    for (const ConditionRow &row : receipt.rows) lines << conditionLine(row, row.devolucao);
    lines << QString() << QString() << blanks(10) + QStringLiteral("RECEBIMENTO") << QString();
    for (const ConditionRow &row : receipt.rows) lines << conditionLine(row, row.recebimento);
    lines << QString() << QString() << blanks(10) + QStringLiteral("TOTAL GERAL ") << QString();
    // The drawer's own movements belong to the first condition, cash.
    Currency total;
    for (const ConditionRow &row : receipt.rows) {
        Currency T = row.acerto;
        if (row.condicao.id == 1) T += receipt.totais.S - receipt.totais.W;
        total += T;
        lines << conditionLine(row, T);
    }
    lines << QString() << QStringLiteral("Total Liquido...............").left(kLabelWidth) + r12(kConditionMask, total)
          << QString();
    lines << QString() << QStringLiteral("INFORMATIVO ( BUSCA DAS VENDAS A ENTREGA )") << QString();
    for (const ConditionRow &row : receipt.rows) lines << conditionLine(row, row.entrega);
    lines << QString() << QString() << QString() << QString() << QString();
    return lines + kReceiptEnd;
}

}  // namespace dav
