#include "dav/core/printing/layout.h"

#include "platform/print/textpage.h"

namespace dav {

QString layoutName(PrintLayout layout)
{
    switch (layout) {
    case PrintLayout::DAV1: return QStringLiteral("DAV1");
    case PrintLayout::CupomIMP: return QStringLiteral("CupomIMP");
    case PrintLayout::CUPOM_Simplificado: return QStringLiteral("CUPOM_Simplificado");
    case PrintLayout::CUPOM_SimplificadoOrcamento: return QStringLiteral("CUPOM_SimplificadoOrcamento");
    case PrintLayout::RelCupom: return QStringLiteral("RelCupom");
    case PrintLayout::Cupom_Autenticado: return QStringLiteral("Cupom_Autenticado");
    case PrintLayout::Cupom_autentic: return QStringLiteral("Cupom_autentic");
    case PrintLayout::CupomPARCELAS: return QStringLiteral("CupomPARCELAS");
    case PrintLayout::Cupom_autentic_MEMO: return QStringLiteral("Cupom_autentic_MEMO");
    case PrintLayout::CupomParcelas_MEMO: return QStringLiteral("CupomParcelas_MEMO");
    case PrintLayout::Cupom_autentic_MEMO_Parcelas: return QStringLiteral("Cupom_autentic_MEMO_Parcelas");
    case PrintLayout::ImprimirComanda_MEMO: return QStringLiteral("ImprimirComanda_MEMO");
    }
    return {};
}

LayoutNotBuilt::LayoutNotBuilt(PrintLayout layout)
    : std::runtime_error(QStringLiteral("Layout de impressão não disponível: %1").arg(layoutName(layout)).toStdString())
{
}

bool runLayout(PrintLayout layout, LayoutContext &context)
{
    const LayoutRoutine routine = LayoutRegistry::get(layout);
    if (!routine) throw LayoutNotBuilt(layout);
    return routine(context);
}

void setPrintDialogDesign(print::TextPage &page)
{
    // The component's own defaults are the rest of the design.
    static_cast<print::TextPageSettings &>(page) = print::TextPageSettings{};
    page.TamanhoQteColunas = 150;
    page.TamanhoQteLinhas = 1;
    page.TitulodoRelatorio = QStringLiteral("Gerado por RDprint");
}

}  // namespace dav
