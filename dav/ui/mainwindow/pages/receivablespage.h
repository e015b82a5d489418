#pragma once
// The main window's page "Contas à receber" (TabSheetContaRec): the grid of
// the sale's receivables.

#include <QWidget>

namespace dav {

class StringGrid;

class ReceivablesPage : public QWidget {
public:
    explicit ReceivablesPage(QWidget *parent = nullptr);

    StringGrid *StringGridContaRec;
};

}  // namespace dav
