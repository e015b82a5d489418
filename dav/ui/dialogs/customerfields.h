#pragma once
// The customer's fields at the top of the release and status dialogs, read
// only: code, name, registration and last-purchase dates, deactivation
// mark, limit, the four remarks and the blocking reason. Each dialog adds
// its own field for the blocking mark.

#include "dav/core/customer/customer.h"

#include <QRect>

class QLineEdit;
class QWidget;

namespace dav {

class CustomerFields {
public:
    QLineEdit *EDCodC = nullptr;
    QLineEdit *EDNome = nullptr;
    QLineEdit *Edit3 = nullptr;   // "DT Cadastro:"
    QLineEdit *Edit6 = nullptr;   // "Desativar:"
    QLineEdit *Edit4 = nullptr;   // "DT última Compra:"
    QLineEdit *Edit7 = nullptr;   // "Limite:"
    QLineEdit *Edit8 = nullptr;   // "Obs:" lines
    QLineEdit *Edit9 = nullptr;
    QLineEdit *Edit10 = nullptr;
    QLineEdit *Edit11 = nullptr;
    QLineEdit *Edit1 = nullptr;   // "Motivo Bloq.:"

protected:
    // Builds the fields on `panel` (160 high, 690 wide); the place left for
    // the blocking mark, with its caption "Bloquedo:" already there.
    QRect buildCustomerFields(QWidget *panel);
    // `c` into the fields, with `nome` as the name.
    void fillCustomerFields(const Cliente &c, const QString &nome);
    void clearCustomerFields();
};

}  // namespace dav
