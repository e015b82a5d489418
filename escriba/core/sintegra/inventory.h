#pragma once
// The check of the button "Verificar Total  74": the register-74 lines of
// a month's file, counted and their values summed.

#include "platform/text/currency.h"

#include <QString>

#include <cstdint>

namespace escriba {

class TDtm04;

struct Tipo74Total {
    bool found = false;  // the file exists
    QString path;
    int64_t count = 0;
    text::Currency sum;

    // "Arquivo não encontrado: " + the path; else "Processamento
    // Concluído!", the count and "Soma Total: " in the money format.
    QString message() const;
};

// Reads the file at `path`: each line starting "74" counts, and its value
// (positions 38-48 the whole part, 49-50 the hundredths; a part that is no
// number counts 0) goes into the sum.
Tipo74Total AnalisarTipo74Sintegra(const QString &path);
// The same on the month's file the generator writes from `dataInicial`
// for the company (TQEmpresa).
Tipo74Total AnalisarTipo74Sintegra(TDtm04 &dm, const QString &dataInicial);

}  // namespace escriba
