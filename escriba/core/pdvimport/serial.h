#pragma once
// The serial number of a terminal's fiscal printer, as the PDV program
// stores it in its ConfImp table: either the text in CaminhoMapear, or
// NSerieMaq coded through two character tables of the PDV program. The
// tables are this installation's settings, Conf.ini [PDV]
// Serie_Tabela1 (64 characters) and Serie_Tabela2 (65 characters); while
// either is unset or of another length the serial is read as stored.

#include <QString>

namespace escriba {

struct SerieTables {
    QString tabela1;  // 64 characters
    QString tabela2;  // 65 characters

    bool isSet() const { return tabela1.size() == 64 && tabela2.size() == 65; }
};

// Conf.ini [PDV] Serie_Tabela1 and Serie_Tabela2, nothing written back;
// tables set with other lengths are logged.
SerieTables readSerieTables();

// The trimmed serial, each character replaced by the character at its
// position of tabela1 in tabela2 (tabela2's first character for one that
// tabela1 lacks); the trimmed serial as it is when the tables are unset.
QString DecifraSerie(const QString &serie, const SerieTables &tables);

// The serial rule: CaminhoMapear unchanged unless it is empty or
// "\\ADMIN\C", else the decoded NSerieMaq.
QString printerSerial(const QString &caminhoMapear, const QString &nSerieMaq, const SerieTables &tables);

}  // namespace escriba
