#pragma once
// The main window's handlers, one file per part of the window: each file
// connects its controls in its own part of ligarControles, and the key
// preview calls the handlers of the keys. Only the window's files include this.

#include <Qt>

class QPoint;

namespace acerto {

class TFormPrincipal;

// Connects every control's handler and installs the key preview.
void ligarControles(TFormPrincipal &w);

// search.cpp: the customer search, the pick list and the search modes.
void ligarBusca(TFormPrincipal &w);
void BuscarCliente(TFormPrincipal &w);
void EscolherCliente(TFormPrincipal &w);
void EditCliCodExit(TFormPrincipal &w);
// F5: the customer fields, the grid and every total cleared.
void LimparPesquisa(TFormPrincipal &w);

// receivables.cpp: the grid's input, the bulk markings, the order and the date field.
void ligarContas(TFormPrincipal &w);
void EnterNaGrade(TFormPrincipal &w);
// A mouse press on the grid: with `linha` the grid first moves there.
void PressionarGrade(TFormPrincipal &w, int linha);
void MarcarTodas(TFormPrincipal &w);
void DesmarcarTodas(TFormPrincipal &w);
void MaskEditCliDataEnter(TFormPrincipal &w);

// ratepanel.cpp: the monthly-rate panel.
void F6(TFormPrincipal &w);
void EditTaxaMensalEnter(TFormPrincipal &w);
void deslizarPainelTaxas(TFormPrincipal &w);

// davviewer.cpp: the grid's pop-up menu and the DAV viewer.
void ligarVisualizador(TFormPrincipal &w);

// keys.cpp: the window's keys, the help box and the settlement form.
// True when `key` with `modifiers` was the window's.
bool teclaDaJanela(TFormPrincipal &w, int key, Qt::KeyboardModifiers modifiers);

}  // namespace acerto
