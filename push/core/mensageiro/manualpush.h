#pragma once
// The panel's manual push: one cycle over every company of the company list,
// or over the single company of the data module, posting the datasets the
// operator ticked (the panel's older variants of the daemon's, and three of
// its own) and keeping the two watermarks of TAB_AUXILIAR. It runs on a
// worker of the thread list, holding the data module for the whole cycle;
// everything it shows goes through a PushScreen, which the window carries
// out on its own thread.

#include "push/core/cycle/turn.h"
#include "push/core/datasets/dataset.h"
#include "shared/core/multiempdb.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

namespace push {
struct Endpoint;
class Envelope;
}  // namespace push

namespace mensageiro {

class TDM;
// How a dataset is framed on screen and in the log (manualpush.cpp).
struct QuadroDoDataset;

// The check boxes of "Aba Desativada" as they stood when "Envar API" was
// pressed. "Hora" and "Hora Dia" have no dataset.
struct Selecao {
    bool cbEmpresa = true;
    bool cbUsuario = true;
    bool CBRelacao = true;
    bool cbpessoas = true;
    bool CBFat_FormaPgto = true;
    bool cbFat_SubGrupo = true;
    bool cbFat_Grupo = true;
    bool cbFatDia = true;
    bool CBSemana = true;
    bool CBporMes = true;
    bool CB_Fat_Vendedor = true;
    bool CB_Fat_Vendedor_dia = true;
    bool CB20Produtos = true;
    bool CBContasPagar = true;
    bool CBContasPagar_delt = true;
    bool CBContas_Receber = true;
    bool CBAuditoria = true;
    // Single company: the sales datasets also without new DAVs.
    bool CHSinc = false;
};

// What "Envar API" hands the cycle.
struct Envio {
    Selecao selecao;
    // The window's progress switch.
    bool progressLines = false;
    // The window's date: the day it was created or last shown.
    QDate diaDeTrabalho;
    // The company list's rows; none: the single-company cycle.
    std::vector<shared::Empresa> empresas;
};

// What the push shows, called from its worker in the order it happens.
class PushScreen {
public:
    virtual ~PushScreen() = default;
    // The status bar's company name and CNPJ.
    virtual void showCompany(const QString &nome, const QString &cnpj) = 0;
    virtual void addProgressLine(const QString &line) = 0;
    virtual void selectLastProgressLine() = 0;
    virtual void clearMemo() = 0;
    virtual void addMemoLines(const QStringList &lines) = 0;
    // The end step: the tray icon still, "Envar API" enabled again.
    virtual void endStep() = 0;
};

class ManualPush {
public:
    ManualPush(TDM &dm, PushScreen &screen);

    // One cycle, on the calling thread; however it ends, the end step is
    // shown last. A failure that ends it writes its error entry and the
    // progress line "ERRO: " + message; a post the service did not take,
    // the progress line of the dataset's label, " não enviado: " and the
    // reason.
    void run(const Envio &envio);
    // A running cycle ends before its next dataset, posting nothing more
    // (the program is ending); no cycle runs any more.
    void requestStop() { stop_ = true; }

private:
    using Rotina = std::function<push::DatasetResult(const push::DatasetEnv &, push::TurnContext &)>;

    void cicloMultEmpresas(const std::vector<shared::Empresa> &empresas);
    void cicloNormal();
    void inicioDoTurno();
    // vDataDia, vMes and vAno of the working day.
    void diaDoTurno();
    void empresaUsuario();
    // The sales block; the single-company cycle adds the payables, their
    // detail and the customers.
    void vendas(bool normal);
    void gravarMarcas();
    // The progress list's moments in one form, dd/mm/yyyy hh:nn:ss:
    // vDataHora, which holds the last DAV's stamp once the company dataset
    // has run.
    QString momentoDaLista() const;
    void linhasFinais();

    void dataset(bool marcado, const QuadroDoDataset &quadro, const Rotina &rotina);
    void relacao();
    push::DatasetEnv envDe(const QuadroDoDataset &quadro);
    bool postar(const QuadroDoDataset &quadro, const push::Endpoint &endpoint, const push::Envelope &envelope);
    void testarParada() const;

    TDM &dm_;
    PushScreen &screen_;
    std::atomic<bool> stop_{false};
    // The status bar's first panel: the company the multi-company cycle
    // served last, as the window shows it.
    QString painel_;

    // The cycle's and the turn's state.
    Selecao selecao_;
    bool progressLines_ = false;
    QDate diaDeTrabalho_;
    push::TurnContext turn_;
    QString agDtGestaoLido_;
    bool marcasRetidas_ = false;
};

}  // namespace mensageiro
