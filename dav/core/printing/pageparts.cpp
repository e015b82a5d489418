#include "dav/core/printing/pageparts.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/texts.h"
#include "platform/print/textpage.h"
#include "platform/text/numberformat.h"
#include "shared/core/utils.h"

#include <array>
#include <utility>

namespace dav {

QString rightAligned(const QString &text, int width)
{
    return shared::PreencheCopiaEsquerda(text, width, QLatin1Char(' '));
}

QString formatted(const QString &pattern, text::Currency value, int width)
{
    return rightAligned(text::FormatFloat(pattern, value), width);
}

QString zeroPadded(int number, int width)
{
    return shared::FormataNumeroZeros(width, 0, text::Currency::fromUnits(number));
}

QString generalNumber(text::Currency value)
{
    return text::CurrToStr(value);
}

QString itemCountText()
{
    return QLatin1Char('(') + rightAligned(text::FormatFloat(QStringLiteral("#,##0"), vItemImpressao), 2) +
           QStringLiteral(" )");
}

QString companyPlace(const DavCompany &empresa)
{
    return empresa.bairro + QStringLiteral(", ") + empresa.cidade + QStringLiteral(", ") + empresa.estado;
}

text::Currency percentOf(text::Currency value, text::Currency percent)
{
    return value * percent / text::Currency::fromUnits(100);
}

QString companyPlaceAndPhone(const DavCompany &empresa)
{
    return companyPlace(empresa) + QStringLiteral(", ") + empresa.telefone1;
}

bool isReturn(const QString &condPgtp)
{
    return condPgtp == QLatin1String("DEVOLUCAO") || condPgtp == QStringLiteral("DEVOLUÇÃO");
}

void countItems(const LoadedDav &dav)
{
    vItemImpressao = int(dav.itens.size());
    printState.vSubTotal = {};
    for (const DavItem &item : dav.itens) printState.vSubTotal += item.valorTotal;
}

void setNetTotal(const DavMov &mov)
{
    PrintState &s = printState;
    s.vDeuPorConta = mov.deuPoConta;
    s.vDesconto = mov.desconto;
    s.vTotalLiquido = {};
    s.vRotuloAcrescDesc.clear();
    if (mov.acrecDescont == QLatin1String("A")) {
        s.vRotuloAcrescDesc = kRotuloAcrescimo;
        s.vTotalLiquido = s.vSubTotal + mov.desconto - mov.deuPoConta;
    } else if (mov.acrecDescont == QLatin1String("D")) {
        s.vRotuloAcrescDesc = kRotuloDesconto;
        s.vTotalLiquido = s.vSubTotal - mov.desconto - mov.deuPoConta;
    } else if (mov.acrecDescont.isEmpty()) {
        s.vRotuloAcrescDesc = kRotuloAcrescimo;
        s.vTotalLiquido = s.vSubTotal - mov.deuPoConta;
    }
}

QString companyName(TDM_NEW &dm, const DavCompany &empresa)
{
    return dm.VerParamConfTela(QStringLiteral("DAV_NOME_FANTASIA")) == kSim ? empresa.nomeFantasia : empresa.nome;
}

void setPrinterKind(print::TextPage &page, const QString &tipo, KindNames names)
{
    using print::PrinterKind;
    static const std::array<std::pair<QString, PrinterKind>, 4> kinds{
        {{QStringLiteral("Grafico"), PrinterKind::Grafico},
         {QStringLiteral("Epson"), PrinterKind::Epson},
         {QStringLiteral("Rima"), PrinterKind::Rima},
         {QStringLiteral("HP"), PrinterKind::HP}}};
    for (const auto &[name, kind] : kinds) {
        if (kind == PrinterKind::HP && names == KindNames::UpperCaseWithoutHp) continue;
        if (tipo == (names == KindNames::MixedCase ? name : name.toUpper())) page.Impressora = kind;
    }
}

void openRollJob(print::TextPage &page, const DavCompany &empresa, int lines, bool narrowRoll)
{
    page.TitulodoRelatorio.clear();
    page.TamanhoQteLinhas = lines;
    page.UsaGerenciadorImpr = true;
    setPrinterKind(page, empresa.tipoDeImpressora, KindNames::UpperCaseWithoutHp);
    if (narrowRoll) {
        page.FonteTamanhoPadrao = print::Pitch::S12cpp;
        page.TamanhoQteLPP = print::LinesPerInch::Seis;
    }
    page.Abrir();
}

QStringList promissoryNote(const QDate &due, const QString &creditor, const QString &cpfCgc, text::Currency amount)
{
    return {QStringLiteral("Aos ") + shared::DataPorExtenso(due) + QStringLiteral(", pagarei  por  esta única"),
            QStringLiteral("via de NOTA PROMISSRORIA ao ") + creditor,
            QStringLiteral("CGC:") + cpfCgc + QStringLiteral(" ou a sua ordem a quantia de ") + text::moneyText(amount),
            shared::ValorPorExtenso(amount).trimmed()};
}

}  // namespace dav
