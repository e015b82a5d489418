#pragma once
// The model of the Importar page's order grids: the rows of a store's query
// (a Tabela) under their titles, read only, every row of even record
// number painted on clGradientInactiveCaption (the view paints a selected
// row its own way).

#include "vitrine/core/orders/tabela.h"

#include <QAbstractTableModel>

namespace vitrine {

class TabelaModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Windows' clGradientInactiveCaption.
    static const QColor kLinhaPar;

    explicit TabelaModel(QObject *parent = nullptr);

    void setTabela(const Tabela &tabela);
    const Tabela &tabela() const { return tabela_; }
    // The cell's text; empty outside the rows.
    QString celula(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    Tabela tabela_;
};

}  // namespace vitrine
