#pragma once
// Open DAVs for the tests: MOV rows with the columns the search, the
// take-over and the cancel read, and their MOVPROD items.

#include "platform/fb/value.h"
#include "platform/text/currency.h"

#include <QDate>
#include <QString>

struct MovRow {
    int numero = 0;
    QString status = QStringLiteral("ABERTO");
    QString condpgtp = QStringLiteral("VENDA");
    QDate datamov;
    int codc = 1;
    QString nomecli = QStringLiteral("CONSUMIDOR");
    int codfunc = 7;
    QString cancela{};
    QDate datafechamento{};
};

struct MovprodRow {
    int codlanc = 0;
    int numero = 0;
    int codp = 0;
    QString descricao;
    const char *qtde = "1";
    const char *unit = "0";
    const char *total = "0";
    const char *descmax = "0";
    QString nserie{};
    QString lb{};
};

inline fb::Value textOrNull(const QString &text) { return text.isEmpty() ? fb::Value() : fb::Value(text); }
inline fb::Value dateOrNull(const QDate &date) { return date.isValid() ? fb::Value(date) : fb::Value(); }
