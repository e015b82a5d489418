#include "tests/escriba/pdv/pdvtest.h"

PdvTest::PdvTest() { connect(); }

TerminalFolder &PdvTest::addTerminal(int codigo, const QString &nome)
{
    const QString path = root.filePath(QStringLiteral("pdv/%1").arg(nome));
    folders_.push_back(std::make_unique<TerminalFolder>(path));
    exec("INSERT INTO TERMINAL (CODIGO, TERMINAL, ENDERECO, DESATIVAR) VALUES (?, ?, ?, 'NAO')",
         {int64_t(codigo), nome, path});
    return *folders_.back();
}

void PdvTest::importPeriod(const QDate &first, const QDate &last)
{
    escriba::importTerminals(dm, {first, last}, view);
}

void PdvTest::rebuild(const QDate &first, const QDate &last) { escriba::rebuildReductions(dm, first, last, view); }

int64_t PdvTest::countSintegra(const QString &table)
{
    return valueSintegra("SELECT COUNT(*) FROM " + table).asInt64();
}

fb::Value PdvTest::valueSintegra(const QString &sql, const std::vector<fb::Value> &params)
{
    const std::vector<fb::Row> found = rowsSintegra(sql, params);
    EXPECT_EQ(found.size(), 1u) << sql.toStdString();
    return found.empty() ? fb::Value() : found.front().value(0);
}
