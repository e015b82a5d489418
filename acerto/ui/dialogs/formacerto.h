#pragma once
// TFormAcerto: the settlement form. The mode letter chooses one of three
// tabs (Q pay in full, D part payment, F refinancing); the tabs compute the
// amounts (acerto/core/settlement/amounts.h) and open the payment split and
// the cheque instalments; "Confirmar" runs the checks in order and hands one
// Settlement to the writes; the result panel then prints and clears.
//
// The form is created at start and shown modally for each settlement. It
// reads the main window's customer, grid and totals directly. Its handlers
// live in one file per concern: formacerto.cpp (frame, show, clear, close),
// formacerto_mode.cpp (mode, employee, release panel), formacerto_tabq.cpp,
// formacerto_tabd.cpp, formacerto_tabf.cpp and formacerto_confirm.cpp.

// moc cannot read the standard library's concepts that the money type pulls in.
#ifndef Q_MOC_RUN
#include "acerto/core/settlement/amounts.h"
#include "acerto/core/settlement/settlement.h"
#include "platform/text/currency.h"
#include "shared/core/pix/ultimacobranca.h"
#endif

#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace shared::ui {
class StringGrid;
}

namespace acerto {

class TDM;
class TFormFormasPagto;
class TFormPrincipal;
class TFrParcCheque;

class TFormAcerto : public QDialog {
    Q_OBJECT
public:
    TFormAcerto(TDM &dm, TFormPrincipal &principal, QWidget *parent = nullptr);
    ~TFormAcerto() override;

    TDM &dm() { return dm_; }
    TFormPrincipal &principal() { return principal_; }

    // --- Form fields ---------------------------------------------------------------
    QString ATALHO;       // mode preset by the main window, cleared once applied
    QString SENHA_FUNC;   // password of the employee last looked up
    bool LIBEROU = false; // the Q adjustment or F readjusted value is released
    bool VERIFICOU = false;  // the schema probe ran in this program run

    // --- Methods other parts call ----------------------------------------------------
    void Inicializar();
    bool BuscaFuncionario(const QString &Opcao, const QString &Func);
    void LimpaFormPrincipal();
    void LimparFormAcerto();
    void CapsLock_ONOFF(bool State);
    QString Verificar_ConfTela(const QString &Sigla);
    bool ValidarData();
    void PreencheValoresAcerto(const QString &Opcao_Acerto);
    bool VerificarDescontoFuncionario(const QString &CodFunc);
    void AplicaPercentual(const QString &aplicar);
    void GeraParcelas();
    // True when the split was shown (not the release panel, no refused employee).
    bool ImageQFormasPagtoClick();
    void ImageDFormasPagtoClick();
    // The result panel's "Sair" (and the receipt's clean-up): clears the form
    // and the main window, renews the connection and closes the form.
    void BotaoSairFinancClick();

    // The settlement as the form holds it now.
    Settlement lerAcerto() const;

    // --- Controls ---------------------------------------------------------------------
    QLabel *LabelModos;
    QFrame *PanelOpcoes;
    QLineEdit *EditOpcoes;
    QLabel *LabelIrComissao;
    QLineEdit *EDIR_Comissao;
    QLineEdit *MaskEditDataBaixa;

    QTabWidget *PageControlAcerto;
    QWidget *TabSheetQ;
    QWidget *TabSheetD;
    QWidget *TabSheetF;

    QLineEdit *EditQCodFunc;
    QLineEdit *EditQNomeFunc;
    QLabel *LabelQSenha;
    QLineEdit *EditQSenhaFunc;
    QLabel *LabelQIrCaixa;
    QLineEdit *EditQIrCaixa;
    QLineEdit *EditQTotalNotas;
    QLineEdit *EditQJuros;
    QLineEdit *EditQTotalCJuros;
    QLineEdit *EditQAcresDesc;
    QLineEdit *EditQPorcent;
    QLineEdit *EditQVlrPorcent;
    QLineEdit *EditQVlrRecebido;
    QLineEdit *EditQVlrDesc;
    QLineEdit *EditQVlrAcres;
    QLineEdit *EditQObs;
    QPushButton *ImageQFormasPagto;

    QLineEdit *EditDCodFunc;
    QLineEdit *EditDNomeFunc;
    QLabel *LabelDSenha;
    QLineEdit *EditDSenhaFunc;
    QLabel *LabelDIrCaixa;
    QLineEdit *EditDIrCaixa;
    QLineEdit *EditDTotalNotas;
    QLineEdit *EditDJuros;
    QLineEdit *EditDTotalCJuros;
    QLineEdit *EditDVlrRecebido;
    QComboBox *ComboBoxDRestCJuros;
    QLineEdit *EditDVlrRest;
    QLineEdit *MaskEditDDataRest;
    QLineEdit *EditDObs;
    QPushButton *ImageDFormasPagto;

    QLineEdit *EditFCodFunc;
    QLineEdit *EditFNomeFunc;
    QLabel *LabelFSenha;
    QLineEdit *EditFSenhaFunc;
    QLineEdit *EditFValor;
    QLineEdit *EditFNParcelas;
    QLineEdit *EditFReajustePorc;
    QLineEdit *EditFVlrReajuste;
    QLineEdit *EditF1Venc;
    shared::ui::StringGrid *StringGridFinanciar;
    QLineEdit *MKDTFina;
    QLineEdit *EDValor;
    QLabel *LBTotal_Financ;
    QLabel *LabelValorParcelas;
    QLabel *LBDifFinanc;
    QLabel *Label46;

    QFrame *PanelBotoes;
    QPushButton *BitBtnConfirmar;
    QPushButton *BitBtnCancelar;
    QPushButton *BitBtnSair;

    QFrame *PanelSenha;
    QLineEdit *EditSenhaLiberar;
    QPushButton *ButtonConfirmarLibSenha;
    QPushButton *Button1;

    QTabWidget *PageControl1;
    QWidget *TSFinanciamneto;
    QPushButton *BotaoFinanc;
    QPushButton *SpeedButtonGerar;
    QPushButton *BotaoSairFinanc;
    QWidget *TSRecibo;
    QGroupBox *GroupBoxRecibo;
    QPushButton *BTImpRecibo;
    QPushButton *BitBtnSairRecibo;

    TFormFormasPagto *FormFormasPagto;
    TFrParcCheque *FrParcCheque;

public slots:
    void BitBtnConfirmarClick();
    void BitBtnCancelarClick();
    void ButtonConfirmarLibSenhaClick();
    void Button1Click();
    void BotaoFinancClick();
    void SpeedButtonGerarClick();
    void BTImpReciboClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Keeps the focus handlers still while the form itself enables, disables
    // or hides controls (which moves the focus without the user).
    class Quieto {
    public:
        explicit Quieto(TFormAcerto &form);
        ~Quieto();
        Quieto(const Quieto &) = delete;
        Quieto &operator=(const Quieto &) = delete;

    private:
        TFormAcerto &form_;
    };

    void buildTop();
    void buildTabQ();
    void buildTabD();
    void buildTabF();
    void buildBottom();
    void connectControls();
    void FormShow();

    // The key handlers of each concern, by control (true: the key was theirs),
    // and the handlers of entering and leaving a control.
    bool teclaModo(QObject *watched, QKeyEvent *event);
    bool teclaQ(QObject *watched, QKeyEvent *event);
    bool teclaD(QObject *watched, QKeyEvent *event);
    bool teclaF(QObject *watched, QKeyEvent *event);
    void entrou(QObject *watched);
    void saiu(QObject *watched);

    // Moves the focus; inside a focus change it waits until that is over.
    void focar(QWidget *control);
    // The control's own enabled flag, whatever its parents say.
    static bool habilitado(const QWidget *control);

    // Mode, employee and release panel (formacerto_mode.cpp).
    void EditOpcoesEnter();
    void EditOpcoesExit();
    void codigoFuncionarioEnter(QLineEdit *codigo);
    void EditDCodFuncEnter();
    void EditQSenhaFuncExit();
    void EditDSenhaFuncExit();
    void EditFSenhaFuncExit();
    void abrirLiberacao(bool comPaginas);
    void fecharLiberacao();
    void recusarAjusteQ();
    void recusarReajusteF();
    void mostrarAviso(const QString &texto, bool erro = false);

    // Tab Q (formacerto_tabq.cpp).
    AjusteQ ajusteQ() const;
    void mostrarAjusteQ(const AjusteQ &ajuste);
    void valoresInvalidos(const QString &falha);
    void TabSheetQShow();
    void EditQAcresDescTecla();
    void EditQPorcentTecla();
    void EditQVlrRecebidoEnter();
    void EditQVlrRecebidoTecla();
    void EditQVlrRecebidoExit();
    std::optional<text::Currency> descFuncion(const QString &codFunc);

    // Tab D and the split and cheques of every tab (formacerto_tabd.cpp).
    struct ValoresD {
        text::Currency recebido;
        text::Currency totalNotas;
        text::Currency totalComJuros;
    };
    // Tab D's three amounts; none (reported as invalid values) when one of
    // them is not an amount.
    std::optional<ValoresD> valoresD();
    // The rest of tab D from its amounts, into EditDVlrRest.
    void mostrarRestoD(const ValoresD &valores);
    void EditDVlrRecebidoEnter();
    void EditDVlrRecebidoTecla();
    void EditDVlrRecebidoExit();
    void mostrarRecebidoD();
    void ComboBoxDRestCJurosTecla();
    void MaskEditDDataRestEnter();
    void caminhoCredito();
    // Opens the split for `valor` and answers whether it was confirmed.
    bool abrirSplit(const QString &rotulo, const QString &valor, const QString &tipo, text::Currency valorNotas);
    void abrirCheques();

    // Tab F (formacerto_tabf.cpp).
    void EditFNParcelasTecla();
    void EditFReajustePorcTecla();
    void EditFVlrReajusteTecla();
    void EditFVlrReajusteExit();
    void EditF1VencTecla();
    void StringGridFinanciarSelectCell(int row);
    void EDValorTecla();
    void mostrarDiferencaFinanc();
    std::vector<ParcelaGrade> parcelasF() const;

    // Confirmation and result panels (formacerto_confirm.cpp).
    void confirmarQuitar(SettlementWrites &escritas);
    void confirmarDeuPorConta(SettlementWrites &escritas);
    void confirmarFinanciamento(SettlementWrites &escritas);
    void focarCampo(CampoAcerto campo);
    void abrirRecibo();
    void abrirFinanciamento();
    void encerrarAcerto();
    void reconectar();
    void fecharStatus();

    TDM &dm_;
    TFormPrincipal &principal_;
    int silencio_ = 0;
    bool emEventoDeFoco_ = false;
    // Tab Q: "S" the adjustment needs no supervisor, "N" its check is pending,
    // empty after a refusal.
    QString vDescLiberado;
    // Tab D's received amount was taken over by a confirmed split (shown blue).
    bool recebidoDConfirmado_ = false;
    // The last PIX charge of this customer's settlement not known to be paid or
    // removed, so that a new opening never charges twice.
    shared::UltimaCobrancaPix ultimaPix_;
    QString clientePix_;
};

}  // namespace acerto
