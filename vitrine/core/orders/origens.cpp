#include "vitrine/core/orders/origens.h"

#include "platform/fb/query.h"
#include "platform/fb/script.h"
#include "shared/core/db/transaction.h"

#include <QStringList>

#include <algorithm>
#include <exception>
#include <map>

namespace vitrine {

namespace {

const QStringList kColunasNovas{QStringLiteral("DATA"), QStringLiteral("TOTAL")};
const QStringList kChavePrimaria{QStringLiteral("LOJA"), QStringLiteral("PEDIDO"), QStringLiteral("NUMERO")};
const QStringList kChaveUnica{QStringLiteral("LOJA"), QStringLiteral("PEDIDO"), QStringLiteral("DATA"),
                              QStringLiteral("TOTAL")};

// "a, b e c".
QString enumerar(const QStringList &partes)
{
    if (partes.size() < 2) return partes.join(QString());
    return partes.mid(0, partes.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + partes.back();
}

// The table's columns, and its primary and unique keys by name.
struct Chave {
    QString tipo;  // "PRIMARY KEY", "UNIQUE"
    QStringList colunas;  // sorted: their order does not change what the key keeps unique
};
struct Forma {
    QStringList colunas;
    std::map<QString, Chave> chaves;
};

Forma formaDaTabela(fb::Database &db)
{
    return shared::inTransaction(db, fb::TxOptions::readOnlyCommitted(), [](fb::Transaction &tx) {
        Forma forma;
        for (const fb::Row &row :
             fb::queryAll(tx, QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                                             "WHERE RDB$RELATION_NAME = 'ECOMMERCE_DAV'")))
            forma.colunas << row.value(0).asString();
        for (const fb::Row &row : fb::queryAll(
                 tx, QStringLiteral("SELECT TRIM(RC.RDB$CONSTRAINT_NAME), TRIM(RC.RDB$CONSTRAINT_TYPE), "
                                    "TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS RC JOIN RDB$INDEX_SEGMENTS S "
                                    "ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME WHERE RC.RDB$RELATION_NAME = "
                                    "'ECOMMERCE_DAV' AND RC.RDB$CONSTRAINT_TYPE IN ('PRIMARY KEY', 'UNIQUE')"))) {
            Chave &chave = forma.chaves[row.value(0).asString()];
            chave.tipo = row.value(1).asString();
            chave.colunas << row.value(2).asString();
        }
        for (auto &chave : forma.chaves) chave.second.colunas.sort();
        return forma;
    });
}

bool temChave(const Forma &forma, const QString &tipo, QStringList colunas)
{
    colunas.sort();
    return std::any_of(forma.chaves.begin(), forma.chaves.end(), [&](const auto &chave) {
        return chave.second.tipo == tipo && chave.second.colunas == colunas;
    });
}

}  // namespace

QString faltaEmEcommerceDav(fb::Database &db)
{
    const Forma forma = formaDaTabela(db);
    if (forma.colunas.isEmpty()) return QStringLiteral("o banco não tem a tabela ECOMMERCE_DAV");
    QStringList colunas;
    for (const QString &coluna : kColunasNovas)
        if (!forma.colunas.contains(coluna)) colunas << coluna;
    QStringList faltas;
    if (!colunas.isEmpty())
        faltas << (colunas.size() == 1 ? QStringLiteral("a coluna ") : QStringLiteral("as colunas ")) +
                      enumerar(colunas);
    if (!temChave(forma, QStringLiteral("PRIMARY KEY"), kChavePrimaria))
        faltas << QStringLiteral("a chave primária (") + kChavePrimaria.join(QStringLiteral(", ")) + u')';
    if (!temChave(forma, QStringLiteral("UNIQUE"), kChaveUnica))
        faltas << QStringLiteral("a chave única (") + kChaveUnica.join(QStringLiteral(", ")) + u')';
    if (faltas.isEmpty()) return {};
    return QStringLiteral("a tabela ECOMMERCE_DAV do banco ainda não tem ") + enumerar(faltas);
}

QString atualizarEcommerceDav(fb::Database &db)
{
    try {
        if (faltaEmEcommerceDav(db).isEmpty()) return {};
        QString estrutura;
        for (const fb::ScriptStatement &s : fb::splitScript(scriptPedidosLoja()))
            if (s.sql.contains(QLatin1String("ECOMMERCE_DAV"))) estrutura += s.sql + QStringLiteral(";\n");
        // Another station's Vitrine that keeps a statement on the table
        // prepared holds it until it ends: a change that waited for it would
        // hold this start or import as long. It is done on a later one.
        fb::runEachStatementAlone(db, estrutura, fb::TxOptions::snapshotNoWait());
        const QString falta = faltaEmEcommerceDav(db);
        if (falta.isEmpty()) return {};
        return falta + QStringLiteral(" de suitedb/suite/74-vitrine-orders.sql (se o Vitrine estiver aberto em outra "
                                      "estação, feche-o e tente de novo)");
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

}  // namespace vitrine
