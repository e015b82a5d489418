#include "tests/escriba/tools/salesrows.h"

void SalesRowsTest::terminal(int code, const QString &serial, const QString &name)
{
    execSintegra(QStringLiteral("INSERT INTO TERMINALF (COD_TERMINAL, COD_EMPRESA, NOME_TERMINAL, END_TERMINAL, "
                                "NSERIEECF) VALUES (?, 1, ?, ?, ?)"),
                 {int64_t{code}, name, QStringLiteral("C:\\PDV%1").arg(code), serial});
}

void SalesRowsTest::reduction(int code, const QString &serial, const QDate &day, const char *bruta,
                              const std::vector<Slot> &filled)
{
    QString columns = QStringLiteral("COD_TERMINAL, NSERIEECF, COD_EMPRESA, DATA_MOV, SEQINI, SEQFIN, NREDUCOES, "
                                     "VLVENDAB, VLTOTGERAL, CRO_MOV");
    QString marks = QStringLiteral("?, ?, 1, ?, 1, 9, 3, CAST(? AS NUMERIC(18,4)), 5000, 1");
    std::vector<fb::Value> values{int64_t{code}, serial, day, money(bruta)};
    for (const Slot &slot : filled) {
        columns += QStringLiteral(", T%1, V%1").arg(slot.n);
        marks += QStringLiteral(", ?, CAST(? AS NUMERIC(18,4))");
        values.emplace_back(QString::fromUtf8(slot.t));
        values.emplace_back(money(slot.v));
    }
    execSintegra(QStringLiteral("INSERT INTO RESUMOD (%1) VALUES (%2)").arg(columns, marks), values);
}

void SalesRowsTest::coupon(int code, const QString &serial, int registro, int cupom, const QDate &day)
{
    execSintegra(QStringLiteral("INSERT INTO CUPOM (COD_TERMINAL, REGISTRO, CUPOM, DATA, NSERIEECF, COD_EMPRESA) "
                                "VALUES (?, ?, ?, ?, ?, 1)"),
                 {int64_t{code}, int64_t{registro}, int64_t{cupom}, day, serial});
}

void SalesRowsTest::item(int code, const QString &serial, int cupom, int ordem, const Item &i)
{
    execSintegra(QStringLiteral("INSERT INTO CUPOM2 (COD_TERMINAL, CUPOM, ORDEM, NSERIEECF, COD_EMPRESA, NITEM, "
                                "CODBARRA, DESCR_IT, ALIQUOTA_IT, QUANTIDADE, PRECO, TOTAL) VALUES "
                                "(?, ?, ?, ?, 1, ?, ?, ?, ?, CAST(? AS NUMERIC(18,4)), CAST(? AS NUMERIC(18,4)), "
                                "CAST(? AS NUMERIC(18,4)))"),
                 {int64_t{code}, int64_t{cupom}, int64_t{ordem}, serial, int64_t{i.nitem}, i.barcode, i.description,
                  i.aliquota, money(i.quantity), money(i.price), money(i.total)});
}

int64_t SalesRowsTest::countSintegra(const QString &table)
{
    return rowsSintegra(QStringLiteral("SELECT COUNT(*) AS N FROM ") + table).front()["N"].asInt64();
}
