#include "tests/escriba/pdv/pdvtest.h"

#include "platform/fb/query.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/connectionlost.h"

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

QStringList PdvTest::slotsOf(const QDate &day, int64_t terminal)
{
    return slotsOfRows(rowsSintegra("SELECT * FROM RESUMOD WHERE DATA_MOV = ? AND COD_TERMINAL = ?", {day, terminal}));
}

QStringList PdvTest::slotsOf(const QDate &day, int64_t terminal, const QString &serie)
{
    return slotsOfRows(rowsSintegra("SELECT * FROM RESUMOD WHERE DATA_MOV = ? AND COD_TERMINAL = ? AND NSERIEECF = ?",
                                    {day, terminal, serie}));
}

QStringList PdvTest::slotsOfRows(const std::vector<fb::Row> &rows)
{
    QStringList found;
    if (rows.size() != 1) return {QString("%1 rows").arg(rows.size())};
    for (int n = 1; n <= 15; ++n) {
        const QString t = rows[0][QString("T%1").arg(n)].asString().trimmed();
        const fb::Value &v = rows[0][QString("V%1").arg(n)];
        if (t.isEmpty() && v.isNull()) continue;
        const QString amount =
            v.isNull() ? QString() : text::FormatFloat(text::kMoneyPattern, text::currencyOfDouble(v.asDouble()));
        found << QString("%1:%2=%3").arg(n).arg(t, amount);
    }
    return found;
}

std::function<void()> PdvTest::connectionLoss()
{
    const int64_t attachment = dm.inSintegra([](fb::Transaction &tx) {
        return fb::queryValue(tx, "SELECT CURRENT_CONNECTION FROM RDB$DATABASE")->asInt64();
    });
    return [this, attachment] {
        execSintegra("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?", {attachment});
    };
}

testing::AssertionResult PdvTest::endsOnLostConnection(const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &e) {
        if (shared::isConnectionLost(e)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it ended on another error: " << e.what();
    }
    return testing::AssertionFailure() << "it went on to its end";
}
