// The save of the sale on the main window: the copy of the screen the save
// writes, the failure that leaves the sale on screen, and what follows a
// committed DAV (generators, the customer's last purchase, Conf.ini, the
// screen reset, the print hand-over, the next sale or the end); and the
// cash limit indicator the save refreshes.
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/errors.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/outsideprograms.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/sale.h"
#include "dav/core/program/shutdown.h"
#include "dav/core/sale/save.h"
#include "dav/ui/dialogs/dialogfactories.h"
#include "dav/ui/mainwindow/instalments.h"
#include "dav/ui/mainwindow/mainwindow.h"
#include "dav/ui/mainwindow/pages/checkoutpage.h"
#include "dav/ui/mainwindow/pages/chequespage.h"
#include "dav/ui/mainwindow/pages/closingpage.h"
#include "dav/ui/mainwindow/pages/itemspage.h"
#include "dav/ui/mainwindow/pages/receivablespage.h"
#include "dav/ui/widgets/stringgrid.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace dav {

namespace {

const QString kSim = QStringLiteral("SIM");

QString orDefault(const QString &text, const QString &padrao) { return text.isEmpty() ? padrao : text; }

bool isPdv() { return vModeloDAV == QLatin1String("PDV"); }

// Whether the save closes the order pad recalled into the sale.
bool closesOrderPad(TDM_NEW &dm)
{
    if (vHabilComanda != kSim || vNumComanda.isEmpty()) return false;
    const auto empresa = dm.empresa(QStringLiteral("TIPO_COMANDA"));
    return empresa && empresa->value(0).asString() == QLatin1String("SISTEMA WINDOWS");
}

// The sale as the screen and the process-wide values hold it now.
SaleToSave copySale(TFormPrincipal &w, TDM_NEW &dm)
{
    const ClosingPage &fecha = *w.TabSheetFecha;
    SaleToSave venda;
    venda.modelo = vModeloDAV;
    venda.itens = isPdv() ? w.TSPDV->SG_PDV->cells() : w.TabSheetItens->StringGridItem->cells();
    venda.itens.setListener(nullptr);

    venda.operacao = fecha.EditOperacao->text();
    venda.condPgtp = orDefault(fecha.LabelOperacao->text(), QStringLiteral("VENDA"));
    venda.codVendedor = fecha.EditCodVendedor->text();
    venda.nomeVendedor = fecha.EditNomeVendedor->text();
    venda.codCaixa = fecha.EditCodCaixa->text();
    venda.cliNome = fecha.EditCliNome->text();
    venda.acresDesc = fecha.EditAcresDesc->text();
    venda.acrescDescValor = orDefault(fecha.EditAcrescDescValor->text(), QStringLiteral("0"));
    venda.acresDescPorcent = orDefault(fecha.EditAcresDescPorcent->text(), QStringLiteral("0"));
    venda.comissao = fecha.EditComissao->text();
    venda.entregar = fecha.EditEntregar->text();
    venda.nLote = orDefault(fecha.EditNLote->text(), QStringLiteral("0"));
    venda.obs1 = fecha.EditObs1->text();
    venda.obs2 = fecha.EditObs2->text();
    venda.cupomDesc = fecha.EDCupomDesc->text();
    venda.codProfiss = fecha.EDCodProfiss->text();
    venda.formaPagto = fecha.EditFormaPagto->text();
    const ReceivablesPage &rec = *w.TabSheetContaRec;
    venda.contRecQuantPag = rec.EditContRecQuantPag->text();
    venda.envContrec = rec.ComboBox1->currentText();

    venda.codigoCliente = orDefault(w.CODIGO_CLIENTE, QStringLiteral("0"));
    venda.colunaDesconto = w.COLUNA_DESCONTO;
    venda.reaberta = vDAVAberto == QLatin1String("Aberto");
    venda.statusAssumido = vStatusDAVAssumida;
    venda.ndavFVenda = vNDAVFVenda;
    venda.vOperacao = vOperacao;
    venda.fechaDavCaixa = vFechaDAVCaixa;
    venda.versao = vVersao;
    venda.valorRecebido = vValorRecebido;
    venda.valorTroco = vValorTroco;
    venda.ipMaquina = vIPMaquina;
    venda.nomeMaquina = vNomeMaquina;
    venda.codUsuLiberacao = orDefault(vCodUsuLiberacao, QStringLiteral("0"));
    venda.nomeUsuLiberacao = orDefault(vNomeUsuLiberacao, QStringLiteral("0"));
    venda.idLiberacao = vIdLiberacao;
    venda.pagamentos = vFormasPagto.rows();
    venda.codLocal = orDefault(vCodLocal, QStringLiteral("0"));
    venda.codSetor = orDefault(vCodSetor, QStringLiteral("0"));
    venda.agora = wallclock::now();
    venda.parcelada = instalmentSaleFromScreen(w, dm);
    venda.fechaComanda = closesOrderPad(dm);
    if (venda.fechaComanda) venda.comanda = recalledOrderPad();
    return venda;
}

// A step after the commit whose failure is reported and passed over: the
// DAV stays saved.
template <class Step>
void guarded(Step &&step)
{
    try {
        step();
    } catch (const std::exception &e) {
        TratarErro(e);
    }
}

class AfterSave {
public:
    AfterSave(TFormPrincipal &w, TDM_NEW &dm, const SavedDav &dav, bool reaberta)
        : w_(w), dm_(dm), dav_(dav), reaberta_(reaberta)
    {
    }

    void run();

private:
    // Says what the database steps after the commit could not do, each as
    // its step does: the MOV generator to TratarErro, the other steps to
    // the log, the last purchase as a warning.
    void reportAfterCommit(const AfterCommit &failed);
    void resetTotals();
    // Answers false when the main form closed and the save ends here.
    bool print();
    bool leaveWhenClosing();
    void printDialog();
    void reportProgram() { guarded([&] { startGrafilo(dav_.numero); }); }
    void endOfSale();

    TFormPrincipal &w_;
    TDM_NEW &dm_;
    SavedDav dav_;
    bool reaberta_;
};

void AfterSave::run()
{
    const QString numero = QString::number(dav_.numero);
    vNumDAV = dav_.numero;
    vStatusDAV = dav_.status;
    vNDAVFVenda = 0;
    vIdLiberacao = 0;
    vDescLiberado = 0;
    vPosicao = QStringLiteral("POS4063");
    vNumeroDAV = numero;
    w_.LabelUltDav->setText(QStringLiteral("Número DAV: ") + numero);
    guarded([&] { reportAfterCommit(recordSavedDav(dm_, dav_, reaberta_, w_.CODIGO_CLIENTE)); });

    ClosingPage &fecha = *w_.TabSheetFecha;
    if (dm_.switchOn(QStringLiteral("CUPOM_DESCONTO"))) {
        fecha.LBCupomDesc->show();
        fecha.EDCupomDesc->show();
    }
    if (vHabilComanda == kSim) {
        const auto empresa = dm_.empresa(QStringLiteral("DigitarSenhaFuncTVenda"));
        if (empresa && empresa->value(0).asString() == QLatin1String("NAO")) {
            fecha.Label44->hide();
            fecha.EditSenhaVendedor->hide();
        }
    }
    vNumComanda.clear();

    w_.Status(QStringLiteral("Finalizando "));
    w_.VerificarLimite_Saque_Caixa();
    vItemPDV = 1;

    vPosicao = QStringLiteral("POS4624");
    guarded([&] { recordLastDavInConf(dav_.numero); });

    vPosicao = QStringLiteral("POS010649");
    resetTotals();
    if (print()) endOfSale();
}

void AfterSave::reportAfterCommit(const AfterCommit &failed)
{
    if (failed.lastNumber) dm_.LogError(QStringLiteral("NUM_DAV"), *failed.lastNumber);
    if (failed.davGenerator) {
        vPosicao = QStringLiteral("POS4063");
        TratarErro(*failed.davGenerator);
    }
    for (const QString &generator : failed.generators) dm_.LogError(QStringLiteral("SETAR_GENERATOR"), generator);
    if (failed.lastPurchase) {
        vPosicao = QStringLiteral("POS4621");
        dialogs::messageDlg(*failed.lastPurchase, dialogs::DlgType::Warning, dialogs::Button::Ok);
    }
}

void AfterSave::resetTotals()
{
    for (QLabel *total : {w_.TabSheetItens->LabelTotalGeral, w_.TabSheetItens->LabelTotalVista, w_.LabelGeralVlrPagar,
                          w_.TabSheetFecha->LabelGeralVlrPagar_NetBook, w_.LabelGeralAcresDesc, w_.LabelGeralVlrTotal})
        total->setText(QStringLiteral("0,00"));
    vOperacao.clear();
    for (QLabel *count : {w_.TabSheetItens->LabelNItens, w_.TSPDV->LabelItens}) count->setText(QStringLiteral("0"));
    w_.CODIGO_CLIENTE = QStringLiteral("0");
    w_.Limpar_Variaveis();
    w_.Status({});
}

void AfterSave::printDialog()
{
    guarded([&] {
        if (dialogFactories().FrImprimir) dialogFactories().FrImprimir(&w_);
    });
}

bool AfterSave::leaveWhenClosing()
{
    if (!w_.limpar_Telas_Posicionar()) return true;
    runDavBat();
    return false;
}

bool AfterSave::print()
{
    vPosicao = QStringLiteral("POS4633");
    const bool impRv = dm_.switchOn(QStringLiteral("T_IMP_DAV_RV"));
    if (dm_.switchOn(QStringLiteral("DAV_SUPERMEC")) || isPdv()) {
        if (impRv) {
            reportProgram();
            return leaveWhenClosing();
        }
        printDialog();
        runDavBat();
        vPosicao = QStringLiteral("POS0810");
        resetTotals();
        return true;
    }
    if (vCompImpGrafico == kSim) {
        vPosicao = QStringLiteral("POS0810");
        resetTotals();
        reportProgram();
        return leaveWhenClosing();
    }
    w_.Status({});
    w_.CODIGO_CLIENTE = QStringLiteral("0");
    if (impRv) {
        reportProgram();
        return leaveWhenClosing();
    }
    printDialog();
    runDavBat();
    vPosicao = QStringLiteral("POS4686");
    return leaveWhenClosing();
}

void AfterSave::endOfSale()
{
    if (dm_.switchOn(QStringLiteral("DAV_FECH_FINAL")) && vCargoFunc != QLatin1String("CAIXA")) {
        requestEnd(0);
        w_.close();
        return;
    }
    guarded([&] { reconnectAfterSale(dm_); });
    vOperacao.clear();
    w_.limpar_Telas_Posicionar();
}

}  // namespace

bool TFormPrincipal::Fechamento()
{
    for (QLineEdit *field : {TabSheetFecha->EditAcresDescPorcent, TabSheetFecha->EditAcrescDescValor,
                             TabSheetFecha->EditAcresDesc})
        field->setEnabled(true);
    if (VerificarFechado()) {
        close();
        return false;
    }

    SaveProgress progress{[this](const QString &texto) { Status(texto); }, vPosicao};
    const std::optional<SavedDav> saved = salvarVenda(dm_, copySale(*this, dm_), vNumDAV, progress);
    if (!saved) {
        Status({});
        return false;
    }
    AfterSave(*this, dm_, *saved, vDAVAberto == QLatin1String("Aberto")).run();
    return true;
}

void TFormPrincipal::VerificarLimite_Saque_Caixa()
{
    if (cashLimitExceeded(dm_)) IMG_Limite->show();
}

}  // namespace dav
