#pragma once
// Escriba's legacy data module TDM: the scratch product table TBTipo75, the
// file tipo75.dat in the data folder, which the generator empties and fills
// for register 75.

#include "platform/pdvtables/table.h"

#include <QString>

namespace escriba {

class TDM {
public:
    // Its fields: NREG (auto-increment, primary index), GRUPO, CODIGO (14),
    // DESCRICAO (40), REF (3), IPI (money) and ALIQ, a text of 5 because the
    // register steps store rate codes such as "FF" there; index CODIGO on
    // CODIGO without regard to case.
    static const pdv::TableDef &tipo75();

    // The module's creation: tipo75.dat is created, with its folder, when
    // missing, and restructured when its definition is another. Throws
    // pdv::TableError, or std::runtime_error when the folder cannot be made.
    void create();

    // TBTipo75, opened.
    pdv::Table TBTipo75() const;
};

}  // namespace escriba
