#pragma once
// Which open receivables the main window lists and updates: those of one
// customer, or those of an agreement's members falling on its base date.
// An open receivable is a CONTREC row not marked "BAIXA" in PREVBAIXA whose
// VALOR is not 0.

#include <QDate>
#include <QString>

namespace acerto {

struct Selecao {
    enum class Tipo { Cliente, Convenio };
    Tipo tipo = Tipo::Cliente;
    int codigo = 0;   // CONTREC.CODCLI, or CLIENTES.CODCONVENIO
    QDate dataBase;   // the agreement's due date (DATAVENC)

    static Selecao cliente(int codigo) { return {Tipo::Cliente, codigo, {}}; }
    static Selecao convenio(int codigo, const QDate &dataBase) { return {Tipo::Convenio, codigo, dataBase}; }
};

// The order of the list: by due date ("datavenc") or by purchase date ("datalanc").
enum class Ordem { DataVenc, DataLanc };

}  // namespace acerto
