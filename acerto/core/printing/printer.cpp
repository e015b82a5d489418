#include "acerto/core/printing/printer.h"

#include "acerto/core/datamodule/datamodule.h"
#include "platform/print/posprinter.h"
#include "platform/text/numberparse.h"

namespace acerto {

EmpresaImpressora lerEmpresaImpressora(TDM &dm)
{
    const auto row =
        dm.empresa(QStringLiteral("ACERTO_IMP_TERMICA, IMP_CONFIG_ACERTO, IMP_MODELO_ACERTO, IMP_PORTA_ACERTO"));
    if (!row) return {};
    const fb::Row &e = *row;
    return {e["ACERTO_IMP_TERMICA"].asString(), e["IMP_CONFIG_ACERTO"].asString(),
            QString::number(e["IMP_MODELO_ACERTO"].asInt64()), e["IMP_PORTA_ACERTO"].asString()};
}

ImpressoraAcerto escolherImpressora(TDM &dm, const EmpresaImpressora &empresa)
{
    if (empresa.guardaImpressora()) return {empresa.impModeloAcerto, empresa.impPortaAcerto};
    return {dm.BuscaConf_Impressora(QStringLiteral("modelo")), dm.BuscaConf_Impressora(QStringLiteral("porta"))};
}

ImpressoraAcerto impressoraDoAcerto(TDM &dm)
{
    return escolherImpressora(dm, lerEmpresaImpressora(dm));
}

void imprimirTermica(const ImpressoraAcerto &impressora, const print::PosLines &linhas)
{
    print::PosPrinter pos;
    pos.setModel(text::StrToInt(impressora.modelo));
    pos.setPort(impressora.porta);
    pos.activate();
    pos.print(linhas);
    pos.deactivate();
}

void abrirGavetaAposPagina(TDM &dm)
{
    try {
        imprimirTermica(impressoraDoAcerto(dm), {kAbreGaveta, kCorteTotal});
    } catch (const std::exception &) {
        // A shop without a drawer on the receipt printer prints its page receipts all the same.
    }
}

}  // namespace acerto
