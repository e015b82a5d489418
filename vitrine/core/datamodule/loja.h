#pragma once
// A store of the suite table LOJAS: a web shop, restaurant system or online
// system, the MySQL database it keeps and the FTP server of its pictures.

#include <QString>

namespace fb {
class Row;
}

namespace vitrine {

struct Loja {
    int cod_empresa = 0;
    QString nome;
    QString HOST;
    QString DBASE;
    QString USUARIO;
    // The suite's column, used to connect and never shown or logged.
    QString SENHA;
    QString FTP_HOST;
    int FTP_PORTA = 0;
    QString FTP_USUARIO;
    // Like SENHA: used to log in and never shown or logged.
    QString FTP_SENHA;
    QString FTP_CAMINHO_IMG;
};

// The LOJAS columns of a Loja, for the queries that read stores, and the
// Loja of a row they read.
extern const QString kColunasLoja;
Loja lojaDaLinha(const fb::Row &row);

}  // namespace vitrine
