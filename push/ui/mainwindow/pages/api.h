#pragma once
// The tab "Aba Desativada" of the manual push: the dataset check boxes,
// "Desmarcar", "Marcar" and "Envar API", and the inner pages "Sincronizar"
// (the progress list and, with a company list, its grid) and "Json" (the
// posted texts).

#include "push/core/mensageiro/manualpush.h"

#include <QWidget>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTabWidget;

namespace mensageiro {

class ApiPage : public QWidget {
    Q_OBJECT
public:
    explicit ApiPage(QWidget *parent = nullptr);

    // "Desmarcar" and "Marcar": the dataset boxes off, and on again but the
    // hour ones; "Empresa", "Fat. Vendedor dia", "pessoas" and "Forçar
    // Sincronização" stay as they are.
    void Button4Click();
    void Button5Click();
    // The boxes as they stand.
    Selecao selecao() const;

    QCheckBox *cbEmpresa;
    QCheckBox *cbUsuario;
    QCheckBox *CBRelacao;
    QCheckBox *cbpessoas;
    QCheckBox *CBFat_FormaPgto;
    QCheckBox *cbFat_SubGrupo;
    QCheckBox *cbFat_Grupo;
    QCheckBox *cbFatDia;
    QCheckBox *CBSemana;
    QCheckBox *CBporMes;
    QCheckBox *CB_Fat_Vendedor;
    QCheckBox *CB_Fat_Vendedor_dia;
    QCheckBox *CB20Produtos;
    QCheckBox *CBContasPagar;
    QCheckBox *CBContasPagar_delt;
    QCheckBox *CBContas_Receber;
    QCheckBox *CBAuditoria;
    QCheckBox *CBHora;
    QCheckBox *CBHoraDia;
    QCheckBox *CHSinc;
    QPushButton *Button4;      // "Desmarcar"
    QPushButton *Button5;      // "Marcar"
    QPushButton *BTEnciarAPI;  // "Envar API"

    QTabWidget *PageControl2;
    QWidget *TSProcessar;  // "Sincronizar"
    QListWidget *ListBox1;
    QTableView *DBGridEmpresa;  // shown once a company list is loaded
    QWidget *TSJson;            // "Json"
    QPlainTextEdit *Memo1;

private:
    // The boxes "Marcar" checks; "Desmarcar" unchecks the hour ones too.
    QList<QCheckBox *> marcaveis() const;
};

}  // namespace mensageiro
