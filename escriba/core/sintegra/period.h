#pragma once
// The period of a SINTEGRA file and the file's name, from the month and
// year the form proposes or the user types.

#include "platform/fb/row.h"

#include <QDate>
#include <QString>

#include <optional>

namespace escriba {

struct MesAno {
    QString mes;  // two digits
    QString ano;  // four digits
};

// The month before `today`: in January "12" of the year before.
MesAno previousMonth(const QDate &today);

struct Periodo {
    QString dataInicial;  // "01/mm/yyyy"
    QString dataFinal;    // the month's last day
};

// BuscaPeriodo: the first and last day of the month `mes` ("01" to "12",
// exactly) of `ano`, February's last day by the leap-year rule; nullopt
// for any other month text. Throws text::ConversionError for February of
// a year that is no number.
std::optional<Periodo> BuscaPeriodo(const QString &mes, const QString &ano);

// The example of the inventory day: "31/12/" and the year before today's.
QString inventoryExample(const QDate &today);

// "F" + month + year (characters 4-5 and 7-10 of the start date) + "_" +
// the first four characters of the company's name, their letters without
// accents (the state portals and validators take ASCII names) + "_" + its
// CPF_CGC + ".TXT"; a "/" or "\" of the name or the CPF_CGC becomes "-",
// so that a stored text never picks a folder.
QString sintegraFileName(const QString &dataInicial, const QString &nome, const QString &cpfCgc);
// That name in the output folder.
QString sintegraFilePath(const QString &dataInicial, const QString &nome, const QString &cpfCgc);
// That path for the company row (TQEmpresa): its NOME and CPF_CGC, blank
// without a row.
QString sintegraFilePath(const QString &dataInicial, const std::optional<fb::Row> &empresa);

}  // namespace escriba
