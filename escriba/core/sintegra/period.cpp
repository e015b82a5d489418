#include "escriba/core/sintegra/period.h"

#include "escriba/core/program/folders.h"
#include "platform/print/pagetext.h"
#include "platform/text/numberparse.h"

namespace escriba {

namespace {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

QString lastDay(const QString &mes, const QString &ano)
{
    static const QStringList thirtyOne{"01", "03", "05", "07", "08", "10", "12"};
    if (thirtyOne.contains(mes)) return QStringLiteral("31");
    if (mes == QLatin1String("02"))
        return isLeapYear(text::StrToInt(ano)) ? QStringLiteral("29") : QStringLiteral("28");
    return QStringLiteral("30");
}

QString withoutFolders(QString text) { return text.replace(u'/', u'-').replace(u'\\', u'-'); }

}  // namespace

MesAno previousMonth(const QDate &today)
{
    const QDate before = today.addMonths(-1);
    return {QStringLiteral("%1").arg(before.month(), 2, 10, QLatin1Char('0')), QString::number(before.year())};
}

std::optional<Periodo> BuscaPeriodo(const QString &mes, const QString &ano)
{
    static const QStringList months{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
    if (!months.contains(mes)) return std::nullopt;
    return Periodo{QStringLiteral("01/") + mes + u'/' + ano, lastDay(mes, ano) + u'/' + mes + u'/' + ano};
}

QString inventoryExample(const QDate &today) { return QStringLiteral("31/12/") + QString::number(today.year() - 1); }

QString sintegraFileName(const QString &dataInicial, const QString &nome, const QString &cpfCgc)
{
    return QStringLiteral("F") + dataInicial.mid(3, 2) + dataInicial.mid(6, 4) + u'_' +
           withoutFolders(print::transliterate(nome.left(4))) + u'_' + withoutFolders(cpfCgc) + QStringLiteral(".TXT");
}

QString sintegraFilePath(const QString &dataInicial, const QString &nome, const QString &cpfCgc)
{
    return outputFolder() + u'/' + sintegraFileName(dataInicial, nome, cpfCgc);
}

QString sintegraFilePath(const QString &dataInicial, const std::optional<fb::Row> &empresa)
{
    const auto column = [&](const char *name) { return empresa ? empresa->value(name).asString() : QString(); };
    return sintegraFilePath(dataInicial, column("NOME"), column("CPF_CGC"));
}

}  // namespace escriba
