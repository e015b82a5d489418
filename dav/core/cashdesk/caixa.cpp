#include "dav/core/cashdesk/caixa.h"

#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "platform/clock/clock.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "platform/text/datetimeformat.h"

namespace dav {

const QString kDataSemRegistro = QStringLiteral("11/11/1111");

namespace {

QString seededDate(const QString &cnpj, const QString &codFunc, const QString &key)
{
    return ini::IniFile(controleIni()).readOrWriteDefault(registerSection(cnpj, codFunc), key, kDataSemRegistro);
}

}  // namespace

QString controleIni() { return paths::besideProgram(QStringLiteral("CONTROLE.INI")); }

QString cashDeskSection(const QString &cnpj) { return QStringLiteral("CAIXA_") + cnpj; }

QString registerSection(const QString &cnpj, const QString &codFunc)
{
    return cashDeskSection(cnpj) + QLatin1Char('_') + codFunc;
}

QString dataFechamento(const QString &cnpj, const QString &codFunc)
{
    return seededDate(cnpj, codFunc, QStringLiteral("DATA_FECHAMENTO"));
}

QString dataAbertura(const QString &cnpj, const QString &codFunc)
{
    return seededDate(cnpj, codFunc, QStringLiteral("DATA_ABERTURA"));
}

QString numeroCaixa(const QString &cnpj)
{
    return ini::IniFile(controleIni()).readString(cashDeskSection(cnpj), QStringLiteral("NCAIXA"));
}

QString visualizarImp(const QString &cnpj)
{
    return ini::IniFile(controleIni())
        .readOrWriteDefault(cashDeskSection(cnpj), QStringLiteral("VISUALIZAR_IMP"), QStringLiteral("N"));
}

void recordClosing(const QDate &day)
{
    ini::IniFile(controleIni())
        .writeString(registerSection(vCNPJEmpresa, vCodFunc), QStringLiteral("DATA_FECHAMENTO"), text::DateToStr(day));
}

bool isToday(const QString &storedDate) { return text::StrToDate(storedDate) == wallclock::today(); }

bool registerClosedToday()
{
    vDataFechamento = dataFechamento(vCNPJEmpresa, vCodFunc);
    return isToday(vDataFechamento);
}

bool registerNeedsOpening(bool caixaPorFunc)
{
    vDataAbertura = dataAbertura(vCNPJEmpresa, vCodFunc);
    return !caixaPorFunc && !isToday(vDataAbertura);
}

}  // namespace dav
