#pragma once
// Vitrine's three modes and what each makes of the main window at start:
// the online system's when CONFTELA T_HAB_GOLM_WEB is "SIM", else the
// restaurant's when T_HAB_REST_WEB is "SIM", else the shop's.

#include <QSize>
#include <QString>

namespace vitrine {

enum class Modo { GolmOnline, Restaurante, Loja };

// The mode of the two switches' values (as Verificar_ConfTela answers them).
Modo escolherModo(const QString &habGolmWeb, const QString &habRestWeb);

// The mode's row of the start-up table.
struct ModoJanela {
    QString vModo;            // "GOLM_ONLINE", "RESTAURANTE" or "LOJA"
    QString prefixoTitulo;    // the caption, before vVersao
    QSize tamanho;            // the window's width and height
};
ModoJanela janelaDoModo(Modo modo);

}  // namespace vitrine
