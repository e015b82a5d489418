#pragma once
// The main window's page "   Envia   " (TabSheetEnvia): one product, or all
// of them, sent to the shops' databases, with the product panel, the store
// chooser, the picture and the stock of store 1.

#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace vitrine {

struct OpcoesEnvio;
struct ProdutoEnvia;

class EnviaPage : public QWidget {
public:
    explicit EnviaPage(QWidget *parent = nullptr);

    // The panel's edits filled from `produto`; the sale price on cl3DLight,
    // or on red when the product has none.
    void mostrarProduto(const ProdutoEnvia &produto);
    // The picture of `caminho` (the file on this machine) in Image1; false
    // when it cannot be shown.
    bool mostrarImagem(const QString &caminho);
    // Every panel edit, the stock edits and the picture emptied.
    void limparProduto();
    // The store chooser (Label19, EdLoja, NomeLoja) shown or hidden.
    void mostrarSeletorLoja(bool visivel);
    // The upload's choices as the page's controls hold them.
    OpcoesEnvio opcoesEnvio() const;

    // The picture dialog: the chosen file, empty when cancelled. A file
    // dialog with `titulo` and the filters `filtros` until replaced.
    std::function<QString(const QString &titulo, const QString &filtros)> escolherImagem;
    // The focus entering and leaving EdLoja.
    std::function<void()> aoEntrarEdLoja;
    std::function<void()> aoSairEdLoja;

    QRadioButton *RBProdSelecionado;  // "Produto selecionado"
    QRadioButton *RBTodosProdutos;    // "Todos produtos"
    QRadioButton *RBSelecionarLoja;   // "Selecionar loja"
    QCheckBox *CBEnvioImagem;         // "Enviar imagem"
    QLabel *Label19;                  // "Loja", hidden until a store is chosen
    QLineEdit *EdLoja;
    QLineEdit *NomeLoja;

    QLineEdit *EditEnviaCodigo;
    QLineEdit *EditEnviaNome;
    QPlainTextEdit *MemoEnviaDescricao;
    QLineEdit *EditEnviaGrupo;
    QLineEdit *EditEnviaEstoque;      // "Est. Loja1"
    QToolButton *SpeedButton1;        // beside the stock: GBEstoque
    QLineEdit *EditEnviaPVenda;
    QLineEdit *EditEnviaPVendaEcomm;  // "Pv e-commerce"
    QLineEdit *EDPesoBruto;
    QLineEdit *EDComprimento;
    QLineEdit *EDLargura;
    QLineEdit *EDAltura;
    QLineEdit *EDLoja2;               // stock of store 2 (hidden)
    QLineEdit *ESLoja3;               // stock of store 3 (hidden)
    QLineEdit *EditEnviaCamImage;     // the picture's path
    QPushButton *ButtonSelImagem;     // "Selecionar"
    QPushButton *BitBtn1;             // "Salvar" under the path
    QLabel *Image1;                   // the picture
    QLabel *LBImagem;
    QGroupBox *GBEstoque;             // the stock of store 1 (hidden)
    QLineEdit *EstoqueWEB;
    QPushButton *BTEst;               // "Salvar"

    QToolButton *ImageEnviar;         // "Enviar"
    QToolButton *ImageCancelar;       // "Cancelar"
    QLabel *Label15;                  // the current store
    QLabel *LBProduto;                // the current product
    QProgressBar *ProgressBarStatus;  // stores
    QProgressBar *ProgressBar1;       // products
    QGroupBox *GroupBox3;             // "Produtos não enviados para e-commerce  PVENDA = 0"
    QPlainTextEdit *Memo1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace vitrine
