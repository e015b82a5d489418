#pragma once
// TfrPagamentoPix: the PIX charge form of DAV and Acerto. A shell over
// FluxoPagamentoPix: its buttons and keys call the flow, it redraws from the
// flow on mudou() and closes on fechar().
//
// Each show is one payment flow: the form reads the company's name and
// CONFIG_PIX through the program's reader, writes vPixPago "N", and opens a
// charge of vValorPix. When it closes, vPixPago is "S" only for a charge found
// paid or confirmed by the cashier. DAV creates the form for each payment;
// Acerto keeps one and shows it again.

#include "shared/core/pix/configpix.h"
#include "shared/ui/pix/fluxopix.h"
#include "shared/core/pix/ultimacobranca.h"

#include <QDialog>
#include <QString>

#include <functional>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace shared {

// The program's process-wide values that the form reads at each show and
// writes at its close.
struct VariaveisPix {
    const QString &vValorPix;          // the PIX value, decimal comma ("150,00")
    const QString *vPosicaoQRCodePix;  // "1": QR code on the right; null: always on the left
    QString &vPixPago;                 // "N" / "S"
    // The sale and customer being charged, read at each show: a remembered
    // charge stands only for the same ones. None: the amount alone decides.
    std::function<QString()> venda = {};
};

class TfrPagamentoPix : public QDialog {
    Q_OBJECT
public:
    // `ultima` and the variables must outlive the form. `erroGeral` is the
    // program's general error handler (it also gets a failed read of
    // `lerDados`, after which the form closes unpaid).
    TfrPagamentoPix(ProgramaPix programa, UltimaCobrancaPix &ultima, std::function<void(const QString &)> erroGeral,
                    std::function<DadosPix()> lerDados, VariaveisPix variaveis, QWidget *parent = nullptr);

    // Tests shorten its times.
    FluxoPagamentoPix &fluxo() { return fluxo_; }

    QFrame *pnFluxoBackground;
    QLabel *pnFluxoStatus;
    QFrame *P_Lado1;  // the QR side
    QFrame *P_Lado2;  // the information side
    QFrame *pnFluxoQRCode;
    QLabel *imFluxoQRCode;
    QFrame *pnFluxoCopiaECola;
    QPlainTextEdit *edFluxoCopiaECola;
    QPushButton *btCobVCopiaECola;
    QPushButton *btFluxoPagar;
    QPushButton *btFluxoCancelarCobranca;
    QPushButton *SpeedButton1;  // "a Confirmar"
    QLabel *LBEmpresa;
    QLabel *LBRecebedor;
    QLabel *LBDataHora;
    QLabel *pnFluxoTotalStr;
    QLabel *Label7;

public slots:
    // Every way out goes through closeEvent, where the flow may hold the close.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildLado1();
    void buildLado2();
    void FormShow();
    void posicionarLados();
    void atualizar();
    // "PAGAR" only before the first status; the QR code, the copy-and-paste
    // text and "Cancelar Cobrança" while the charge is active.
    void AtualizarBotoes();
    void copiarCopiaECola();

    std::function<void(const QString &)> erroGeral_;
    std::function<DadosPix()> lerDados_;
    VariaveisPix variaveis_;
    FluxoPagamentoPix fluxo_;
};

}  // namespace shared
