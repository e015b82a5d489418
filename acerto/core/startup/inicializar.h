#pragma once
// What the main window takes from the database when it starts: the
// company's rates, name and days to block, the date check, and the
// switches that change the window.

#include "acerto/core/receivables/selection.h"
#include "acerto/core/receivables/taxa.h"

#include <QDate>
#include <QString>

#include <optional>

namespace acerto {

class TDM;

struct Inicializacao {
    bool dataPrimeiro = false;  // CONFTELA ACERTO_HB_DATA "SIM": the search stops at the date field
    QString diasBloqueio;       // EMPRESA.QtdeDiasBloqueio as text
    Taxa taxaDiaria;            // EMPRESA.TxDiaria, percent a day
    Taxa taxaMensal;            // EMPRESA.TxReajustarNotaVenc, percent a month
    QString nomeFantasia;
    // The computer's date is not the company's system date: the program ends.
    std::optional<QString> avisoData;
    bool gerarCarne = false;    // CONFTELA T_CARNE "SIM": the booklet button shows
};

// Reads the settings as of `hoje`. Failures throw.
Inicializacao lerInicializacao(TDM &dm, const QDate &hoje);

// The list's order at start: by purchase date when CONFTELA AC_ORDEM is
// "SIM", else by due date. Failures throw.
Ordem ordemInicial(TDM &dm);

// "GOLM Acerto - Taxa M: 1 - D: 0,0333" (the rates in their shortest form).
QString tituloComTaxas(const Taxa &mensal, const Taxa &diaria);

// "Dias para bloquear: " and the days.
QString diasParaBloquear(const QString &dias);

}  // namespace acerto
