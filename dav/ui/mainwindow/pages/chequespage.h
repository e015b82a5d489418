#pragma once
// The main window's page "Controle Cheque" (TSCheque): the grid of the
// sale's cheques.

#include <QWidget>

namespace dav {

class StringGrid;

class ChequesPage : public QWidget {
public:
    explicit ChequesPage(QWidget *parent = nullptr);

    StringGrid *StringGridCheque;
};

}  // namespace dav
