#pragma once
// The main window's page " Configurações Iniciais " (TabSheetConfig): the
// first loads of a new shop, the company, its groups and its products.
// Hidden until the restricted access code is entered.

#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vitrine {

class ConfigPage : public QWidget {
public:
    explicit ConfigPage(QWidget *parent = nullptr);

    // Called each time the page is shown.
    std::function<void()> aoMostrar;

    QGroupBox *GroupBoxEmpresa;          // "Cadastro da Empresa"
    QLineEdit *EditCadEmpresaEmail;      // "E-mail"
    QPushButton *ButtonConfEnviaEmp;     // "Enviar"
    QGroupBox *GroupBoxGrupo;            // "Grupo"
    QCheckBox *CheckBoxEnviaStoreID;     // "Código da Empresa = 0"
    QPushButton *ButtonConfEnviaGrupo;   // "Enviar"
    QLabel *LabelEnviaGrupo;             // "0"
    QGroupBox *GroupBoxProdutos;         // "Produtos"
    QCheckBox *CheckBoxEnviaProdStoreID; // "Código da Empresa = 0"
    QPushButton *ButtonConfEnviaProd;    // "Enviar"
    QLabel *LabelEnviaProd;              // "0"

protected:
    void showEvent(QShowEvent *event) override;
};

}  // namespace vitrine
