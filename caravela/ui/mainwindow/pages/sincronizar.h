#pragma once
// The tab "Sincronizar" of the main window: the commands of the fetch,
// import and export on its top panel, the order and item grids, and the
// status bar with the company's name.

#include "shared/ui/stringgrid.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace caravela {

class SincronizarPage : public QWidget {
    Q_OBJECT
public:
    explicit SincronizarPage(QWidget *parent = nullptr);

    // The buttons that start work, off while a job runs.
    void setWorkButtonsEnabled(bool enabled);
    // Panel 0 of the status bar.
    void setNomeEmpresa(const QString &nome);
    QString nomeEmpresa() const;

    QPushButton *Button12;  // "Exportar p/ FV"
    QCheckBox *CBBuscarPedido;
    QComboBox *CBDiasRetro;
    QPushButton *Button10;  // "Buscar Pedidos"
    QGroupBox *GBImportar;
    QRadioButton *RBSelecionado;
    QRadioButton *RDTodos;
    QPushButton *Button11;  // "Importar Pedido"
    QCheckBox *ChHabilitarLog;
    QLabel *Label14;  // "MODO SUPORTE ATIVO", shown in support mode
    shared::ui::StringGrid *StringGrid1;  // the orders
    shared::ui::StringGrid *StringGrid2;  // the selected order's items
    QPlainTextEdit *MemoPedido;           // the answer the fetch read; hidden
    QStatusBar *StatusBar1;

private:
    QLabel *panel0_;
};

}  // namespace caravela
