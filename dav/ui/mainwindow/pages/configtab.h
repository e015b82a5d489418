#pragma once
// The main window's hidden "Config" tab: the receipt printer, the serial
// scale with its reading test, and the PIX form's QR side, all kept in
// Conf.ini. It also holds the printer routines that printing and the cash
// dialogs call: the paper cut with the drawer, and the drawer alone.

#include <QList>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace devices {
class Scale;
struct ScaleSettings;
}  // namespace devices

namespace dav {

class TDM_NEW;

class ConfigTab : public QWidget {
    Q_OBJECT
public:
    explicit ConfigTab(TDM_NEW &dm, QWidget *parent = nullptr);
    ~ConfigTab() override;

    // The configuration load at start: fills the lists, then LerINI. Any
    // failure is ignored.
    void Configurar_IMPNF_CREATE();
    // Loads vModeloImpressora, vPortaImpressora, vImpMemo and
    // vPosicaoQRCodePix, and shows them.
    void LerINI();
    // "Gravar Conf.ini" of the printer sub-tab. A model we have no command
    // set for is then said and recorded (TratarErro).
    void GravarINI();
    // Takes the model from the default printer's name and stores it; a
    // detected model without a command set is said and recorded.
    void Configurar_Impressora_Padrao();
    // The name of the machine's default printer.
    QString ImpressoraPadrao();
    // Cuts the paper and opens the drawer; failures are ignored.
    void Cortar_Papel();
    // Opens the drawer; failures are ignored.
    void AbrirGaveta();

    devices::Scale &scale() { return *scale_; }

    QTabWidget *pageControl;
    QWidget *tsImpressora;
    QWidget *tsBalanca;
    QWidget *tsPix;

    QComboBox *cbxModelo;
    QComboBox *cbxPorta;
    QCheckBox *ckImpMemo;
    QPushButton *btGravarImpressora;
    QPushButton *btSairImpressora;

    QComboBox *cbxBalancaModelo;
    QComboBox *cbxBalancaPorta;
    QComboBox *cbxBaudRate;
    QComboBox *cbxDataBits;
    QComboBox *cbxParity;
    QComboBox *cbxHandshake;
    QComboBox *cbxStopBits;
    QLineEdit *edTimeOut;
    QLineEdit *edArqLog;
    QPushButton *btArqLog;
    QPushButton *btAtivar;
    QPushButton *btLerPeso;
    QPushButton *btDesativar;
    QPushButton *btSairBalanca;
    QLabel *lbUltimoPeso;
    QLineEdit *edUltimaResposta;
    QLabel *lbMensagem;

    QComboBox *cbxLadoQrCode;
    QPushButton *btGravarPix;
    QPushButton *btSairPix;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildPrinterPage();
    QWidget *buildScalePage();
    QWidget *buildPixPage();

    void showPrinterSettings();
    void balancaShown();
    void ativarGravar();
    void desativar();
    void lerPeso();
    void abrirArqLog();
    void gravarPix();
    void setScaleActive(bool active);
    devices::ScaleSettings scaleSettingsFromTab() const;

    TDM_NEW &dm_;
    std::unique_ptr<devices::Scale> scale_;
    QList<QWidget *> scaleSettingWidgets_;
};

}  // namespace dav
