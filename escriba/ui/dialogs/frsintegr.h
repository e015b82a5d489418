#pragma once
// TFrSintegr, "Montagem Arquivo Sintegra": the month, the registers to
// include and the button that writes the month's SINTEGRA file
// (escriba/core/sintegra/generator.h), with the check of register 74's
// total in a written file. Created per use by "Gerar Sintegra", shown
// modally and freed.
//
// The form previews keys and has no close box. It closes only while its
// close mark is set: "&Sair" sets it (after a generation under way has
// returned), the end of a successful generation sets it, and any key
// pressed in the form clears it; "Cancela", Esc (which works "Cancela")
// and the window system's close command are refused while it is clear.

#include "escriba/core/sintegra/generator.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QList>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace escriba {

class TDtm04;
class TPrinc;

class TFrSintegr : public QDialog, private GenerationView {
    Q_OBJECT
public:
    explicit TFrSintegr(TDtm04 &dm, QWidget *parent = nullptr);
    ~TFrSintegr() override;

    // The main window's "Gerar Sintegra": a new form over it, shown modally.
    static void openModal(TPrinc &principal);

    void FormShow();
    void BuscaPeriodo();
    void txtMesExit();
    void txtAnoExit();
    void CheckBox6Click();   // also the handler of CheckBox14 and CheckBox15
    void CheckBox16Click();
    void CheckBox19Click();  // also the handler of CheckBox9
    void BTGerarClick();
    void btn1Click();
    void BTSairPesquisaClick();

    // The close mark.
    bool closeMark() const { return closeMark_; }

    QLineEdit *txtMes;
    QLineEdit *txtAno;
    QFrame *Panel2;
    QLineEdit *MaskEdit1;  // "Data Inicial:"
    QLineEdit *MaskEdit2;  // "Data Final:"
    QRadioButton *RBNormal;
    QRadioButton *RBRetificacao;
    QFrame *Panel1;  // disabled: the boxes the user cannot change
    QCheckBox *CheckBox1;
    QCheckBox *CheckBox2;
    QCheckBox *CheckBox12;
    QCheckBox *CheckBox13;
    QCheckBox *CheckBox3;
    QCheckBox *CheckBox6;
    QCheckBox *CheckBox8;
    QCheckBox *CheckBox14;
    QCheckBox *CheckBox15;
    QCheckBox *CheckBox16;
    QCheckBox *CheckBox9;
    QCheckBox *CheckBox19;
    // "Para o tipo 74 Informe a data do inventário", hidden until 74 is ticked.
    QGroupBox *inventoryGroup;
    QLabel *inventoryExample;  // the example day after "Ex:"
    QLineEdit *MaskEdit3;
    // "Tipo 51", "Tipo 53", "Tipo 55", "Tipo 70", "Tipo 71": hidden and
    // disabled; nothing reads them.
    QList<QCheckBox *> unusedBoxes;
    QListWidget *ListBox1;  // "Mensagens:"
    QPlainTextEdit *Memo1;  // hidden: the text of the last totals query
    QProgressBar *progressBar;
    QLabel *Label1;  // the step
    QLabel *Label4;  // the item
    QLabel *Label3;  // "Aguarde...", red
    QLabel *lbl_local_arquivo_gerado;
    QPushButton *BTGerar;
    QPushButton *BTCancelar;      // "Cancela"
    QPushButton *BTSairPesquisa;  // "&Sair"
    QPushButton *btn1;            // "Verificar Total  74"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    class KeyPreview;

    void buildPeriod();
    void buildRegisters();
    void buildProgress();
    void buildButtons();
    bool collectsProducts() const;
    GenerationInput inputs() const;
    void endGeneration(const GenerationResult &result);
    void afterGeneration();
    // The text of a masked date field, blanks where nothing is typed.
    static QString typed(const QLineEdit *edit);

    // GenerationView.
    void Status(const QString &text) override;
    void rowStatus(const QString &text) override;
    void clearMessages() override;
    void addMessage(const QString &text) override;
    void warning(const QString &text) override;
    void information(const QString &text) override;
    void traceQuery(const QString &sql) override;
    void fileNamed(const QString &path) override;
    void stepLabel(const QString &text) override;
    void itemLabel(const QString &text) override;
    void progressStart(int64_t rows) override;
    void rowDone() override;

    TDtm04 &dm_;
    bool closeMark_ = false;
    bool shown_ = false;
    bool generating_ = false;
    // "&Sair" pressed while a generation runs: the form closes after it.
    bool exitAsked_ = false;
    QElapsedTimer sinceRepaint_;
    QString currentItem_;
    // The status of the current row, shown when the window next repaints.
    QString rowStatus_;
};

}  // namespace escriba
