#pragma once
// The customers that salespeople register in the field become rows of the
// suite's CLIENTES, and the field side learns their local codes.

#include "shared/core/db/rows.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace caravela {

class TDM;

// One customer of a get_cli_novo answer: its members as received.
struct FieldCustomer {
    QHash<QString, QString> members;

    // The member's value; empty when the customer has no such member.
    QString value(const char *member) const { return members.value(QLatin1String(member)); }
    // "razao_social - nome_fantasia" as stored, for the trace.
    QString nome() const;
};

// The customers of an answer's lines, each from its member "id" to its
// member "ativo"; a customer without "ativo" is left out.
std::vector<FieldCustomer> readFieldCustomers(const QStringList &lines);

// The columns of the customer's CLIENTES row but CODIGO, and their values.
std::vector<shared::Column> customerColumns(const FieldCustomer &customer, const QDate &hoje);

// BuscarClientesNovos: the field customers not yet reported back, each
// inserted unless its CODE is there already, and its local code sent back.
void BuscarClientesNovos(TDM &dm);

}  // namespace caravela
