#pragma once
// The main window's page "Custo" (TSLucratic): the sale's rows with their
// cost, profit percentage and profit value, the sale total and the profit
// total.

#include <QWidget>

class QLabel;

namespace dav {

class StringGrid;

class ProfitPage : public QWidget {
public:
    explicit ProfitPage(QWidget *parent = nullptr);

    StringGrid *StringGridLucrativ;
    QLabel *Label135;  // the cost column's title: "P. Custo" or "c. Contab"
    QLabel *Label12;   // the sale total
    QLabel *Label120;  // the profit total
};

}  // namespace dav
