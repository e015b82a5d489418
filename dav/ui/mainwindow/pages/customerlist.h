#pragma once
// The main window's floating customer list (DBGridCliente): the hits of
// the last customer search in the grid DBGridCliente_G, each row drawn in
// the colour of its receivables, the colour legend, and the info boxes
// Edit3..Edit8 with the remarks of a row.

#include "dav/core/customer/customer.h"

#include <QFrame>
#include <QVariant>

#include <optional>
#include <vector>

class QLineEdit;
class QTableView;

namespace dav {

class TextRowsModel;

class CustomerListPanel : public QFrame {
public:
    explicit CustomerListPanel(QWidget *parent = nullptr);

    // Fills the grid with the hits of a name, no row current and the info
    // boxes empty: a row is taken only once somebody moves to it or clicks it.
    void setHits(std::vector<Cliente> hits);
    // Fills the grid with the hits of a code typed, the first row current.
    void setCodeHits(std::vector<Cliente> hits);
    const std::vector<Cliente> &hits() const { return hits_; }
    // The customer of the grid's current row, with the list's columns only;
    // null when no row is current.
    const Cliente *currentHit() const;
    // The whole record of the current row once it was read (keepRecord);
    // null until then.
    const Cliente *record() const;
    void keepRecord(Cliente record);
    // OBS, OBS1, OBS2, OBS3, BLOQUEAR and OBSBLOQ of `hit` into Edit3..Edit8.
    void showRemarks(const Cliente &hit);

    QTableView *DBGridCliente_G;
    QLineEdit *Edit3;
    QLineEdit *Edit4;
    QLineEdit *Edit5;
    QLineEdit *Edit6;
    QLineEdit *Edit7;
    QLineEdit *Edit8;

private:
    // The colour of a row, taken once from its customer's blocking mark and
    // receivables class read with the search; `role` other than the text
    // colour, or the default colour: nothing.
    QVariant DBGridCliente_GDrawColumnCell(int row, int role) const;

    TextRowsModel *model_;
    std::vector<Cliente> hits_;
    std::optional<Cliente> record_;
};

}  // namespace dav
