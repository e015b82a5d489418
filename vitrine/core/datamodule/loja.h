#pragma once
// A store of the suite table LOJAS: a web shop, restaurant system or online
// system and the MySQL database it keeps.

#include <QString>

namespace vitrine {

struct Loja {
    int cod_empresa = 0;
    QString nome;
    QString HOST;
    QString DBASE;
    QString USUARIO;
    // The suite's column, used to connect and never shown or logged.
    QString SENHA;
};

}  // namespace vitrine
