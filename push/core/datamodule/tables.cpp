// TAB_AUXILIAR, the key look-up and the CONFTELA switches.
#include "push/core/datamodule/datamodule.h"

#include "platform/fb/query.h"
#include "shared/core/db/conftela.h"
#include "shared/core/db/counters.h"
#include "push/core/transport/valueforms.h"
#include "shared/core/db/keys.h"

#include <array>
#include <exception>

namespace push {

namespace {

const QString kNumDav = QStringLiteral("NUM_DAV");

// Where a title's value is kept: NUM_DAV counts in SEQUENCIA.
QString readValue(TDM &dm, const QString &titulo)
{
    const QString column = titulo == kNumDav ? QStringLiteral("SEQUENCIA") : QStringLiteral("VAL_RETORNO");
    const auto value = dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx, QStringLiteral("SELECT %1 FROM TAB_AUXILIAR WHERE TITULO = ?").arg(column), {titulo});
    });
    return value ? value->asString() : QString();
}

const std::array<shared::KeyColumn, 1> &keyColumns()
{
    static const std::array<shared::KeyColumn, 1> list{{{QStringLiteral("NREG"), QStringLiteral("TAB_AUXILIAR")}}};
    return list;
}

}  // namespace

QString TDM::Bucar_Gravar_tabAuxiliarLeIni(const QString &titulo, const QString &descricao,
                                            const QString &val_retorno, const QString &tipoOP)
{
    try {
        if (tipoOP == QLatin1String("BUSCAR")) return readValue(*this, titulo);
        if (tipoOP == QLatin1String("ADICIONAR")) {
            shared::createAuxRow(FDFirebird_, {titulo, descricao, val_retorno, QStringLiteral("ADICIONAR"), {}});
        } else if (tipoOP == QLatin1String("UPDATE")) {
            shared::inTransaction(FDFirebird_, fb::TxOptions::readCommitted(), [&](fb::Transaction &tx) {
                fb::execute(tx, QStringLiteral("UPDATE TAB_AUXILIAR SET VAL_RETORNO = ? WHERE TITULO = ?"),
                            {val_retorno, titulo});
            });
        }
    } catch (const std::exception &) {
        doSaveLog(QStringLiteral("Exception: Bucar_Gravar_tabAuxiliarLeIni"));
    }
    return {};
}

QString TDM::LerTabAuxiliar(const QString &titulo)
{
    try {
        return readValue(*this, titulo);
    } catch (const std::exception &) {
        return {};
    }
}

int TDM::Verificar_Reg(const QString &Campo, const QString &Tabela)
{
    const shared::KeyColumn &key = shared::allowedKeyColumn(keyColumns(), Campo, Tabela);
    return static_cast<int>(shared::highestKey(FDFirebird_, key.table, key.column)) + 1;
}

QString TDM::Verificar_ConfTela(const QString &Sigla)
{
    return shared::confTelaStatus(FDFirebird_, Sigla) == QLatin1String("SIM") ? QStringLiteral("SIM")
                                                                               : QStringLiteral("NAO");
}

QString TDM::Parametro(const QString &sigla)
{
    const auto valor = read([&](fb::Transaction &tx) {
        return fb::queryValue(tx, QStringLiteral("SELECT VALOR FROM PARAMETROS WHERE SIGLA = ?"), {sigla});
    });
    return valor ? valor->asString() : QString();
}

TDM::LinhaEmpresa TDM::LerEmpresa()
{
    const auto row = read([](fb::Transaction &tx) {
        return fb::queryOne(tx, QStringLiteral("select (e.CPF_CGC)cnpj,(e.NOMEFANTASIA)nome from EMPRESA e"));
    });
    if (!row) return {};
    return {databaseText(row->value(QStringLiteral("CNPJ"))), databaseText(row->value(QStringLiteral("NOME")))};
}

}  // namespace push
