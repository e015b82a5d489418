#pragma once
// The tab "Dev" of support mode: sample requests to the REST server, and
// the tests of "Enviar" (Button1Click) that fetch the staff's server ids,
// send the customers of the salesmen's devices and show the products that
// would go. Runs on the job worker; what it shows comes back as its result.

#include <QString>
#include <QStringList>

namespace caravela {

class TDM;

// The radio buttons of the tab.
enum class TesteDev { Vendedor, FormaPagamento, Parcelas, Produtos, Pvenda, Clientes };

// A radio button's sample: the address on the REST server and the JSON to send.
struct AmostraDev {
    QString url;
    QString json;
};
AmostraDev amostraDev(TesteDev teste);

// Where the tests of "Enviar" compare DATAALT and DATAATUALIZACAO.
inline const QString kCorteTestesDev = QStringLiteral("05.12.2023 01:24:55");

struct ResultadoDev {
    bool empresaCadastrada = true;  // false: the company warning, and no test ran
    QString url;                    // for EdtUrl; empty: leave it
    QStringList memo3;              // the JSON generated, for Memo3
};

// "Enviar" with `teste` selected, once the company's id is known:
// "Vendedor" stores each staff member's server id in MOBILE.ID_SERVER;
// "Clientes" sends the active customers changed since the cut-off to each
// salesman's server id, one array per salesman; "Produtos" only shows the
// products changed since the cut-off; the others do nothing.
ResultadoDev Button1Click(TDM &dm, TesteDev teste);

}  // namespace caravela
