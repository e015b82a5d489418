#include "dav/core/cashdesk/suprisangreceipt.h"

#include "dav/core/datamodule/datamodule.h"
#include "platform/fb/query.h"
#include "platform/print/textpage.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "shared/core/utils.h"

namespace dav {

namespace {

const QString kRule = QString(42, QLatin1Char('='));

bool isWithdrawal(const CashReceipt &receipt)
{
    return receipt.mode == CashMode::Sangria;
}

QString operationLine(const CashReceipt &receipt)
{
    return isWithdrawal(receipt) ? QStringLiteral("Operação:Sangria") : QStringLiteral("Operação:Suprimento");
}

QString historyLine(const CashReceipt &receipt)
{
    return QStringLiteral("Histórico: ") + receipt.historico;
}

QString amountLine(const QString &pattern, int width, text::Currency valor)
{
    return QStringLiteral("Valor...:") +
           shared::PreencheCopiaEsquerda(text::FormatFloat(pattern, valor), width, QLatin1Char(' '));
}

// Date, time, register and operator: the same four lines on both receipts.
QStringList identificationLines(const CashReceipt &receipt)
{
    return {QStringLiteral("Data....:") + receipt.data, QStringLiteral("Hora....:") + receipt.hora,
            QStringLiteral("Caixa...:") + receipt.caixa,
            QStringLiteral("Funcion.:") + receipt.codFunc + QLatin1Char('-') + receipt.nomeFunc};
}

QString printedAtText(const CashReceipt &receipt)
{
    return text::DateToStr(receipt.printedAt.date()) + QStringLiteral("  ") +
           text::TimeToStr(receipt.printedAt.time());
}

}  // namespace

CompanyHeader readCompanyHeader(TDM_NEW &dm)
{
    const auto row = dm.empresa(QStringLiteral("NOMEFANTASIA, ENDERECO, TELEFONE1"));
    if (!row) return {};
    return {(*row)["NOMEFANTASIA"].asString(), (*row)["ENDERECO"].asString(), (*row)["TELEFONE1"].asString()};
}

print::PosLines thermalReceiptLines(const CashReceipt &receipt)
{
    print::PosLines lines{printedAtText(receipt), receipt.company.nomeFantasia,
                      receipt.company.endereco + QStringLiteral(",Tel:") + receipt.company.telefone1, kRule};
    lines << identificationLines(receipt);
    lines += operationLine(receipt);
    if (isWithdrawal(receipt)) lines += historyLine(receipt);
    lines += amountLine(QStringLiteral("###,###,###0.00"), 12, receipt.valor);
    lines += {QString(), kRule, QString(), QString(), QStringLiteral("."), print::PosCommand::AbreGaveta,
              print::PosCommand::CorteTotal};
    return lines;
}

void printPageReceipt(print::TextPage &page, const CashReceipt &receipt, bool narrow)
{
    page.UsaGerenciadorImpr = true;
    // The rows are placed on a one-row page, which is lengthened to fit
    // them before the job is closed.
    page.TamanhoQteLinhas = 1;
    if (narrow) page.TamanhoQteColunas = 40;
    page.FonteTamanhoPadrao = print::Pitch::S12cpp;
    page.Abrir();

    page.Imp(1, 1, QStringLiteral("_"));
    page.Imp(2, 10, QStringLiteral("  ") + printedAtText(receipt));
    page.Imp(3, 7, QStringLiteral("  ") + receipt.company.nomeFantasia);
    page.ImpF(4, 7, receipt.company.endereco, print::Style::normal);
    page.Imp(5, 1, kRule);
    int row = 5;
    for (const QString &line : identificationLines(receipt)) page.Imp(++row, 1, line);
    page.Imp(++row, 1, operationLine(receipt));
    if (isWithdrawal(receipt)) page.Imp(++row, 1, historyLine(receipt));
    page.Imp(++row, 1, amountLine(QStringLiteral("###,###0.00"), 10, receipt.valor));
    const int last = row;
    page.Imp(last + 1, 1, kRule);
    page.ImpF(last + 7, 1, QStringLiteral("."), print::Style::comp17);

    page.TamanhoQteLinhas = last + 8;
    page.Fechar();
    page.TamanhoQteLinhas = 1;
}

}  // namespace dav
