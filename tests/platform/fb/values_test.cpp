// Values in and out of Firebird columns: exact numerics as Currency, dates
// as dates, text in the connection's character set.
#include "platform/fb/query.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "platform/text/codepage.h"
#include "tests/support/fb_databases.h"

#include <gtest/gtest.h>

using fb::Value;
using text::Currency;

namespace {

Currency money(const char *text) { return *Currency::parse(text); }

class FbValues : public FirebirdTest {
protected:
    FbValues() : FirebirdTest(TempDatabase::Content::Empty) {}

    void ddl(const QString &sql)
    {
        fb::Transaction tx(db());
        fb::execute(tx, sql);
        tx.commit();
    }
};

struct NumericCase {
    const char *column;
    Value bound;
    const char *stored;  // as the server prints it
    Value read;
};

TEST_F(FbValues, ExactNumericsKeepEveryDigitAndRoundHalfToEvenOnBinding)
{
    ddl(QStringLiteral("CREATE TABLE T (ID INTEGER, N184 NUMERIC(18,4), N152 NUMERIC(15,2), N93 NUMERIC(9,3), "
                       "N41 NUMERIC(4,1), I INTEGER, B BIGINT)"));
    const NumericCase cases[] = {
        {"N184", money("12345678901234.5678"), "12345678901234.5678", money("12345678901234.5678")},
        {"N184", money("0.0001"), "0.0001", money("0.0001")},
        {"N184", money("-0.0001"), "-0.0001", money("-0.0001")},
        {"N184", Currency::fromRaw(INT64_MIN), "-922337203685477.5808", Currency::fromRaw(INT64_MIN)},
        {"N152", money("1234567890123.45"), "1234567890123.45", money("1234567890123.45")},
        {"N152", money("0.125"), "0.12", money("0.12")},
        {"N152", money("0.135"), "0.14", money("0.14")},
        {"N152", money("-2.005"), "-2.00", money("-2")},
        {"N152", int64_t{7}, "7.00", money("7")},
        {"N93", money("-123456.789"), "-123456.789", money("-123456.789")},
        {"N41", money("-3276.8"), "-3276.8", money("-3276.8")},
        {"I", money("2.5"), "2", int64_t{2}},
        {"B", int64_t{INT64_MAX}, "9223372036854775807", int64_t{INT64_MAX}},
    };
    fb::Transaction tx(db());
    int id = 0;
    for (const NumericCase &c : cases) {
        SCOPED_TRACE(std::string(c.column) + " <- " + c.stored);
        const QString column = QLatin1String(c.column);
        fb::execute(tx, QStringLiteral("INSERT INTO T (ID, %1) VALUES (?, ?)").arg(column), {++id, c.bound});
        const auto row = fb::queryOne(tx, QStringLiteral("SELECT %1 AS V, CAST(%1 AS VARCHAR(40)) AS S FROM T WHERE ID = ?").arg(column), {id});
        ASSERT_TRUE(row);
        EXPECT_EQ(row->value("S").asString(), QLatin1String(c.stored));
        EXPECT_TRUE(row->value("V") == c.read) << row->value("V").kindName();
    }
}

TEST_F(FbValues, NumbersThatDoNotFitTheirColumnAreRefused)
{
    ddl(QStringLiteral("CREATE TABLE T (N41 NUMERIC(4,1), N184 NUMERIC(18,4), D DOUBLE PRECISION)"));
    fb::Transaction tx(db());
    const std::pair<const char *, Value> refused[] = {
        {"N41", money("3276.8")},
        {"N41", int64_t{100000}},
        {"N184", 1.5},             // a double never becomes money
        {"D", money("1.5")},       // nor money a double
        {"N184", QStringLiteral("1.5")},
    };
    for (const auto &[column, value] : refused) {
        SCOPED_TRACE(std::string(column) + " <- " + value.kindName());
        try {
            fb::execute(tx, QStringLiteral("INSERT INTO T (%1) VALUES (?)").arg(QLatin1String(column)), {value});
            ADD_FAILURE() << "bound without complaint";
        } catch (const fb::Error &e) {
            EXPECT_EQ(e.kind(), fb::ErrorKind::Usage) << e.what();
        }
    }
    EXPECT_EQ(fb::queryValue(tx, QStringLiteral("SELECT COUNT(*) FROM T"))->asInt64(), 0);
}

TEST_F(FbValues, DatesAndTimesAreBoundAsDates)
{
    ddl(QStringLiteral("CREATE TABLE T (ID INTEGER, D DATE, TS TIMESTAMP, TM TIME)"));
    fb::Transaction tx(db());
    const QDateTime stamp(QDate(2026, 3, 13), QTime(14, 30, 15, 250));
    fb::execute(tx, QStringLiteral("INSERT INTO T VALUES (1, ?, ?, ?)"), {QDate(2026, 3, 5), stamp, QTime(23, 59, 58, 999)});
    fb::execute(tx, QStringLiteral("INSERT INTO T VALUES (2, DATE '2026-03-13', NULL, NULL)"));

    const auto fields = fb::queryOne(tx, QStringLiteral(
        "SELECT EXTRACT(DAY FROM D) AS DD, EXTRACT(MONTH FROM D) AS MM, EXTRACT(YEAR FROM D) AS YY, "
        "CAST(TS AS VARCHAR(30)) AS TS_TEXT, CAST(TM AS VARCHAR(20)) AS TM_TEXT FROM T WHERE ID = 1"));
    EXPECT_EQ(fields->value("DD").asInt64(), 5);
    EXPECT_EQ(fields->value("MM").asInt64(), 3);
    EXPECT_EQ(fields->value("YY").asInt64(), 2026);
    EXPECT_EQ(fields->value("TS_TEXT").asString(), QStringLiteral("2026-03-13 14:30:15.2500"));
    EXPECT_EQ(fields->value("TM_TEXT").asString(), QStringLiteral("23:59:58.9990"));

    const auto first = fb::queryOne(tx, QStringLiteral("SELECT D, TS, TM FROM T WHERE ID = 1"));
    EXPECT_EQ(first->value("D").asDate(), QDate(2026, 3, 5));
    EXPECT_EQ(first->value("TS").asDateTime(), stamp);
    EXPECT_EQ(first->value("TM").asTime(), QTime(23, 59, 58, 999));

    const auto second = fb::queryOne(tx, QStringLiteral("SELECT D, TS FROM T WHERE ID = 2"));
    EXPECT_EQ(second->value("D").asDate(), QDate(2026, 3, 13));
    EXPECT_TRUE(second->value("TS").isNull());
    EXPECT_FALSE(second->value("TS").asDateTime().isValid());

    EXPECT_EQ(fb::queryValue(tx, QStringLiteral("SELECT COUNT(*) FROM T WHERE D = ?"), {QDate(2026, 3, 13)})->asInt64(), 1);
    // A null QDate is a NULL, and a text is never read as a date.
    EXPECT_EQ(fb::executeCount(tx, QStringLiteral("UPDATE T SET D = ? WHERE ID = 2"), {QDate()}), 1u);
    EXPECT_TRUE(fb::queryValue(tx, QStringLiteral("SELECT D FROM T WHERE ID = 2"))->isNull());
    EXPECT_THROW(fb::execute(tx, QStringLiteral("UPDATE T SET D = ?"), {QStringLiteral("05/03/2026")}), fb::Error);
}

TEST_F(FbValues, Win1252TextRoundTripsAndNoneColumnsReadAsWin1252)
{
    const QString word = QStringLiteral("AÇÃO É Nº");
    ddl(QStringLiteral("CREATE TABLE T (W VARCHAR(20) CHARACTER SET WIN1252, N VARCHAR(20) CHARACTER SET NONE, "
                       "C CHAR(12) CHARACTER SET WIN1252)"));
    {
        fb::Transaction tx(db());
        fb::execute(tx, QStringLiteral("INSERT INTO T VALUES (?, ?, ?)"), {word, word, word});
        const auto row = fb::queryOne(tx, QStringLiteral(
            "SELECT W, N, C, CHAR_LENGTH(W) AS LW, CAST(N AS VARCHAR(20) CHARACTER SET OCTETS) AS NB, "
            "IIF(W = 'AÇÃO É Nº', 1, 0) AS SAME FROM T"));
        EXPECT_EQ(row->value("W").asString(), word);
        EXPECT_EQ(row->value("N").asString(), word);
        EXPECT_EQ(row->value("C").asString(), word + QStringLiteral("   "));  // CHAR keeps its padding
        EXPECT_EQ(row->value("LW").asInt64(), 9);
        EXPECT_EQ(row->value("NB").asBytes(), text::toWin1252(word));
        EXPECT_EQ(row->value("SAME").asInt64(), 1);
        tx.commit();
    }
    // Through a UTF8 connection the server converts the WIN1252 column, and
    // the NONE column's bytes still read as WIN1252.
    db().detach();
    fb::ConnectParams utf8 = file().params();
    utf8.charset = QStringLiteral("UTF8");
    fb::Database other = fb::Database::attach(utf8);
    fb::Transaction tx(other);
    const auto row = fb::queryOne(tx, QStringLiteral("SELECT W, N FROM T"));
    EXPECT_EQ(row->value("W").asString(), word);
    EXPECT_EQ(row->value("N").asString(), word);
}

TEST_F(FbValues, TextMustFitItsParameterUnlessTheSqlWidensIt)
{
    ddl(QStringLiteral("CREATE TABLE T (CODE CHAR(3), NOTE VARCHAR(300))"));
    fb::Transaction tx(db());
    const QString note = QString(300, u'ç');
    fb::execute(tx, QStringLiteral("INSERT INTO T VALUES (?, ?)"), {QStringLiteral("AB"), note});
    // A CHAR parameter compares like the padded column.
    EXPECT_EQ(fb::queryValue(tx, QStringLiteral("SELECT COUNT(*) FROM T WHERE CODE = ? AND NOTE = ?"), {QStringLiteral("AB"), note})->asInt64(), 1);

    fb::Statement like(tx, QStringLiteral("SELECT COUNT(*) FROM T WHERE CODE LIKE CAST(? AS VARCHAR(200))"));
    const std::pair<QString, int64_t> patterns[] = {
        {QStringLiteral("A%"), 1},
        {QStringLiteral("%AB%"), 1},
        {QString(150, u'%') + QStringLiteral("B%"), 1},
        {QStringLiteral("%ABC%"), 0},
    };
    for (const auto &[pattern, count] : patterns) {
        like.execute(tx, {pattern});
        ASSERT_TRUE(like.fetch());
        EXPECT_EQ(like.value(0).asInt64(), count) << pattern.toStdString();
    }
    const std::pair<QString, Value> tooLong[] = {
        {QStringLiteral("SELECT COUNT(*) FROM T WHERE CODE LIKE ?"), QStringLiteral("%AB%")},
        {QStringLiteral("INSERT INTO T (CODE) VALUES (?)"), QStringLiteral("ABCD")},
        {QStringLiteral("INSERT INTO T (NOTE) VALUES (?)"), note + u'ç'},
        {QStringLiteral("INSERT INTO T (CODE) VALUES (?)"), QByteArray("ABCD")},
    };
    for (const auto &[sql, value] : tooLong) {
        try {
            fb::queryAll(tx, sql, {value});
            ADD_FAILURE() << "bound without complaint: " << sql.toStdString();
        } catch (const fb::Error &e) {
            EXPECT_EQ(e.kind(), fb::ErrorKind::Usage) << e.what();
        }
    }
}

TEST_F(FbValues, BlobsHoldLongTextAndBinaryData)
{
    ddl(QStringLiteral("CREATE TABLE T (ID INTEGER, MEMO BLOB SUB_TYPE TEXT, DATA BLOB SUB_TYPE BINARY)"));
    QString memo;
    for (int i = 0; i < 12000; ++i) memo += QStringLiteral("Ação %1;").arg(i % 10);
    QByteArray data;
    for (int i = 0; i < 70000; ++i) data.append(static_cast<char>(i % 256));
    fb::Statement insert(db(), QStringLiteral("INSERT INTO T VALUES (?, ?, ?)"));
    fb::Statement select(db(), QStringLiteral("SELECT MEMO, DATA, CHAR_LENGTH(MEMO) AS LEN FROM T WHERE ID = ?"));
    fb::Transaction tx(db());
    insert.execute(tx, {1, memo, data});
    insert.execute(tx, {2, Value(), Value()});
    select.execute(tx, {1});
    ASSERT_TRUE(select.fetch());
    EXPECT_EQ(select.value("MEMO").asString(), memo);
    EXPECT_EQ(select.value("DATA").asBytes(), data);
    EXPECT_EQ(select.value("LEN").asInt64(), memo.size());
    EXPECT_FALSE(select.fetch());
    select.execute(tx, {2});
    ASSERT_TRUE(select.fetch());
    EXPECT_TRUE(select.value("MEMO").isNull());
    EXPECT_EQ(select.value("MEMO").asString(), QString());
}

TEST_F(FbValues, ColumnsAreFoundByAliasOrNameInAnyCase)
{
    ddl(QStringLiteral("CREATE TABLE T (ID INTEGER, NOME VARCHAR(10), PRECO DOUBLE PRECISION)"));
    fb::Transaction tx(db());
    fb::execute(tx, QStringLiteral("INSERT INTO T VALUES (1, ?, 2.5)"), {"X"});
    fb::Statement st(tx, QStringLiteral("SELECT ID AS \"Codigo\", nome, PRECO, ID + 1 AS NEXT_ID FROM T"));
    st.execute(tx);
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.value("codigo").asInt64(), 1);
    EXPECT_EQ(st.value("CODIGO").asInt64(), 1);
    EXPECT_EQ(st.value("Nome").asString(), QStringLiteral("X"));
    EXPECT_EQ(st.value("next_id").asInt64(), 2);
    EXPECT_EQ(st.value("preco").asDouble(), 2.5);
    EXPECT_EQ(st.columnIndex("ID"), -1);  // renamed by its alias
    EXPECT_THROW(st.value("MISSING"), fb::Error);
    EXPECT_THROW(st.value("NOME").asCurrency(), fb::Error);
    EXPECT_THROW(st.value("PRECO").asCurrency(), fb::Error);
}

TEST(FbValue, ConversionsAreExactOrRefused)
{
    EXPECT_EQ(Value(money("12.0000")).asInt64(), 12);
    EXPECT_THROW(Value(money("12.5")).asInt64(), fb::Error);
    EXPECT_EQ(Value(int64_t{3}).asCurrency(), money("3"));
    EXPECT_EQ(Value(int64_t{-42}).asString(), QStringLiteral("-42"));
    EXPECT_THROW(Value(money("1")).asString(), fb::Error);
    EXPECT_THROW(Value(int64_t{1}).asDouble(), fb::Error);
    EXPECT_THROW(Value(QStringLiteral("2026-03-05")).asDate(), fb::Error);
    EXPECT_EQ(Value(QDate(2026, 3, 5)).asDateTime(), QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    EXPECT_EQ(Value().asInt64(), 0);
    EXPECT_EQ(Value().asCurrency(), Currency());
}

}  // namespace
