#pragma once
// The suite rows the export reads, as the suite's main program leaves them:
// salesmen and their sectors and places, customers, products and the
// stamps; and the bodies the fake field-sales service received.

#include "platform/fb/database.h"
#include "platform/text/currency.h"
#include "tests/caravela/support/fakefieldsales.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// An employee of CARGO "VENDEDOR" (or `cargo`) with sector and place
// `codigo * 10` of its own.
void addSalesman(fb::Database &db, int codigo, const QString &cargo = QStringLiteral("VENDEDOR"));
// The place of a salesman added by addSalesman.
inline int placeOf(int salesman) { return salesman * 10; }

// "{}": a test names only the columns it cares for; an empty text is NULL.
struct SuiteCustomer {
    int codigo = 0;
    int codlocal = 0;
    QString nome{}, apelido{}, cpf{}, rg{}, email{}, endereco{}, bairro{}, cidade{}, cep{}, estado{}, numEnd{},
        telefone{}, celular{}, desativar{}, nomeContato{}, obs{};
    QDateTime dataalt{};  // invalid: NULL
    QDateTime dataatualizacao{};
    QDate datacadastro{};
};
void addCustomer(fb::Database &db, const SuiteCustomer &c);

struct SuiteProduct {
    int codigo = 0;
    QString descricao{}, ref{};
    std::optional<text::Currency> est1{};
    QString codigoBarra{}, fabricante{}, local{}, desativa{};
    std::optional<text::Currency> pvenda{}, descForcaVenda{};
    QDateTime dataatualizacao{};
};
void addProduct(fb::Database &db, const SuiteProduct &p);
// Products `first` to `first + count - 1`, active, priced 1.00, changed at `changed`.
void addProducts(fb::Database &db, int first, int count, const QDateTime &changed);

// A TAB_AUXILIAR value, created when missing.
void setStamp(fb::Database &db, const QString &titulo, const QString &valor);

// The number of objects in each body the service received for `funcao`.
std::vector<int> arraySizes(const FakeFieldSales &server, const QString &funcao);
// The bodies the service received for `funcao`, as text.
QStringList bodies(const FakeFieldSales &server, const QString &funcao);
