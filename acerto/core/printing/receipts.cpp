#include "acerto/core/printing/receipts.h"

#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/printing/booklet.h"
#include "acerto/core/printing/negotiation.h"
#include "acerto/core/printing/pagereceipts.h"
#include "acerto/core/printing/thermalreceipts.h"
#include "acerto/core/program/state.h"
#include "platform/dialogs/dialogs.h"

namespace acerto {

namespace {

void relatarFalha(TDM &dm, const QString &posicao, const std::exception &e)
{
    const QString motivo = QString::fromUtf8(e.what());
    vPosicao = posicao;
    dm.GravarErros(motivo);
    dialogs::messageDlg(QStringLiteral("Não foi possível imprimir: ") + motivo, dialogs::DlgType::Error,
                        dialogs::Button::Ok);
}

int tipoCarne(TDM &dm)
{
    const auto row = dm.empresa(QStringLiteral("TIPOCARNE"));
    return row ? static_cast<int>((*row)["TIPOCARNE"].asInt64()) : 0;
}

}  // namespace

void imprimirRecibo(TDM &dm, const Settlement &acerto, int numero)
{
    try {
        const EmpresaImpressora empresa = lerEmpresaImpressora(dm);
        if (acerto.modo == ModoAcerto::Quitar) {
            ImprimeQuitar(dm, lerReciboAcerto(dm, acerto, numero), empresa);
        } else if (acerto.modo == ModoAcerto::DeuPorConta) {
            const ReciboAcerto recibo = lerReciboAcerto(dm, acerto, numero);
            if (empresa.termica())
                ImprimeDeuPorConta_Autenticadora(dm, recibo, empresa);
            else
                ImprimeDeuPorConta(dm, recibo);
        }
    } catch (const std::exception &e) {
        relatarFalha(dm, QStringLiteral("ImpRecibo"), e);
    }
}

void ImprimeQuitar(TDM &dm, const ReciboAcerto &recibo, const EmpresaImpressora &empresa)
{
    if (empresa.termica())
        imprimirTermica(escolherImpressora(dm, empresa), linhasQuitarTermica(recibo));
    else if (imprimirQuitarPagina(recibo))
        abrirGavetaAposPagina(dm);
}

void ImprimeDeuPorConta(TDM &dm, const ReciboAcerto &recibo)
{
    if (imprimirDeuPorContaPagina(recibo)) abrirGavetaAposPagina(dm);
}

void ImprimeDeuPorConta_Autenticadora(TDM &dm, const ReciboAcerto &recibo, const EmpresaImpressora &empresa)
{
    const ImpressoraAcerto impressora = escolherImpressora(dm, empresa);
    if (!empresa.guardaImpressora() && impressora.modelo.isEmpty()) {
        dialogs::messageDlg(QStringLiteral("Impressora não configurada, no conf.ini, VERIFIQUE!"),
                            dialogs::DlgType::Information, dialogs::Button::Ok);
        return;
    }
    const print::PosLines linhas = linhasDeuPorContaTermica(recibo);
    try {
        imprimirTermica(impressora, linhas);
    } catch (const std::exception &) {
        ImprimeDeuPorConta(dm, recibo);
    }
}

bool ImprimeNegociacao(TDM &dm, const Settlement &acerto)
{
    try {
        const print::PosLines linhas = linhasNegociacao(lerReciboNegociacao(dm, acerto));
        imprimirTermica(impressoraDoAcerto(dm), linhas);
        return true;
    } catch (const std::exception &e) {
        relatarFalha(dm, QStringLiteral("ImpNegoc"), e);
        return false;
    }
}

bool GerarCarne(TDM &dm, const Settlement &acerto, const QString &fatura)
{
    try {
        const Carne carne{tipoCarne(dm), acerto.codCli, acerto.nomeCli, fatura, acerto.nParcelas, acerto.parcelas};
        imprimirCarne(carne, [&dm] { return lerEmpresaRecibo(dm); });
        return true;
    } catch (const std::exception &e) {
        relatarFalha(dm, QStringLiteral("GerarCarne"), e);
        return false;
    }
}

}  // namespace acerto
