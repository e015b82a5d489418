#include "dav/core/printing/layoutchoice.h"

#include "dav/core/devices/devicesettings.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"

#include <algorithm>
#include <array>

namespace dav {

namespace {

const QString kTipoMeiaFolha = QStringLiteral("2- Dos Meia Folha");
const QString kTipoEstreito75 = QStringLiteral("3- Dos Estreito Larg. 7,5 cm");
const QString kTipoEstreito10 = QStringLiteral("4- Dos Estreito Larg.  10 cm");
const QString kTipoSimplificado76 = QStringLiteral("6 - Dos 7,6 cm Simplificado");
const QString kTipoSimplificado10 = QStringLiteral("7 - Dos 10 cm Simplificado");
const QString kTipoAutenticadora = QStringLiteral("8 - Autenticadora");
const QString kTipoDav = QStringLiteral("9 - DAV");

bool isNarrow(const QString &tipo) { return tipo == kTipoEstreito75 || tipo == kTipoEstreito10; }
bool isSimplified(const QString &tipo) { return tipo == kTipoSimplificado76 || tipo == kTipoSimplificado10; }

bool closesTheDialog(PrintLayout layout)
{
    constexpr std::array closing{PrintLayout::DAV1,           PrintLayout::CupomIMP,
                                 PrintLayout::CUPOM_Simplificado, PrintLayout::Cupom_Autenticado,
                                 PrintLayout::Cupom_autentic, PrintLayout::Cupom_autentic_MEMO};
    return std::find(closing.begin(), closing.end(), layout) != closing.end();
}

void addCashCoupon(const QString &tipo, std::vector<PrintLayout> &layouts)
{
    if (tipo == kTipoAutenticadora) layouts.push_back(PrintLayout::Cupom_Autenticado);
    if (isSimplified(tipo)) layouts.push_back(PrintLayout::CUPOM_Simplificado);
    if (isNarrow(tipo)) layouts.push_back(PrintLayout::CupomIMP);
    if (tipo == kTipoMeiaFolha) layouts.push_back(PrintLayout::RelCupom);
}

void addPrintedCoupon(const LayoutChoiceInput &in, std::vector<PrintLayout> &layouts)
{
    const QString &tipo = in.tipoCupom;
    if (tipo == kTipoMeiaFolha) {
        layouts.push_back(PrintLayout::RelCupom);
    } else if (isNarrow(tipo)) {
        layouts.push_back(PrintLayout::CupomIMP);
        if (in.imprimirCupomParcelas == QLatin1String("SIM") && in.qtdePgto > 1)
            layouts.push_back(PrintLayout::CupomPARCELAS);
    } else if (tipo == kTipoSimplificado76) {
        layouts.push_back(PrintLayout::CUPOM_Simplificado);
    } else if (tipo == kTipoSimplificado10) {
        layouts.push_back(in.condPgtp == QLatin1String("ORCAMENTO") ? PrintLayout::CUPOM_SimplificadoOrcamento
                                                                     : PrintLayout::CUPOM_Simplificado);
    } else if (tipo == kTipoAutenticadora) {
        if (in.impMemo == QLatin1String("S")) {
            for (int copy = 0; copy < in.copies; ++copy) layouts.push_back(PrintLayout::Cupom_autentic_MEMO);
        } else {
            layouts.push_back(PrintLayout::Cupom_autentic);
        }
    }
}

}  // namespace

OperationGroup operationGroup(const QString &condPgtp)
{
    if (condPgtp == QLatin1String("A VISTA")) return OperationGroup::Cash;
    static const QStringList printed{QStringLiteral("A PRAZO"),        QString(),
                                     QStringLiteral("CONDIC."),        QStringLiteral("ORCAMENTO"),
                                     QStringLiteral("DEVOLUCAO"),      QStringLiteral("DEVOL. ENTRADA"),
                                     QStringLiteral("DEVOL. SAIDA"),   QStringLiteral("TRANSF"),
                                     QStringLiteral("VENDA"),          QStringLiteral("DEVOLUÇÃO")};
    return printed.contains(condPgtp) ? OperationGroup::Printed : OperationGroup::Other;
}

bool isAuthenticatingBranch(const QString &tipoCupom, const QString &condPgtp)
{
    return tipoCupom == kTipoAutenticadora && operationGroup(condPgtp) == OperationGroup::Printed;
}

QString thermalModeOf(const CompanyPrinter &company)
{
    if (company.keepsSettings())
        return company.impMemo == QLatin1String("True") ? QStringLiteral("S") : QStringLiteral("N");
    return ini::IniFile(paths::confIni()).readString(QStringLiteral("PosPrinter"), QStringLiteral("ImpMemo"));
}

LayoutChoice chooseLayouts(const LayoutChoiceInput &input)
{
    LayoutChoice choice;
    if (input.tipoCupom == kTipoDav) choice.layouts.push_back(PrintLayout::DAV1);
    switch (operationGroup(input.condPgtp)) {
    case OperationGroup::Cash: addCashCoupon(input.tipoCupom, choice.layouts); break;
    case OperationGroup::Printed: addPrintedCoupon(input, choice.layouts); break;
    case OperationGroup::Other: break;
    }
    choice.closesDialog = std::any_of(choice.layouts.begin(), choice.layouts.end(), closesTheDialog);
    return choice;
}

}  // namespace dav
