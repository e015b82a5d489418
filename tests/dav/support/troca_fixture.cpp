#include "tests/dav/support/troca_fixture.h"

TrocaFixture::TrocaFixture() : DavTest(QDateTime(kHoje, QTime(10, 15, 0)))
{
    exec(QStringLiteral("INSERT INTO FUNCION (CODIGO, NOME) VALUES (7, ?)"),
         {QStringLiteral("MARIA APARECIDA DOS SANTOS FERREIRA LIMA")});
    exec(QStringLiteral("INSERT INTO MOV (NUMERO, CODC, NOMECLI, CODFUNC, DATAMOV, STATUS, CONDPGTP, VALORVENDA) "
                        "VALUES (500, 42, 'JOSE DA SILVA', 7, ?, 'FECHADO', 'VENDA', 159.99)"),
         {QDate(2026, 3, 2)});
    const struct {
        int codp;
        const char *descricao, *qtde, *unit, *total;
    } items[] = {{10, "CAMISA AZUL", "2", "30", "60"}, {11, "CALCA JEANS", "3", "33.33", "99.99"}};
    for (const auto &i : items)
        exec(QStringLiteral("INSERT INTO MOVPROD (CODLANC, NUMERO, CODP, DESCRICAO, QTDEMOV, VALORUNIT, VALORTOTAL, "
                            "CODFUNC) VALUES (?, 500, ?, ?, ?, ?, ?, 7)"),
             {int64_t{i.codp}, int64_t{i.codp}, i.descricao, money(i.qtde), money(i.unit), money(i.total)});
    insertProduct({.codigo = 10, .descricao = QStringLiteral("CAMISA AZUL"), .pvenda = money("30"),
                   .pcusto = money("15"), .est1 = money("5")});
    insertProduct({.codigo = 11, .descricao = QStringLiteral("CALCA JEANS"), .pvenda = money("33.33"),
                   .pcusto = money("18"), .est1 = money("4")});
    insertProduct({.codigo = 20, .descricao = QStringLiteral("CAMISA VERDE"), .pvenda = money("40"),
                   .pcusto = money("20"), .est1 = money("8")});
    insertProduct({.codigo = 21, .descricao = QStringLiteral("CINTO"), .pvenda = money("38.33"),
                   .pcusto = money("9"), .est1 = money("3")});
    exec(QStringLiteral("INSERT INTO CONTROLE (ID, DESCRICAO, ATIVO, IR_CONTREC, IR_CONTCHEQUE) "
                        "VALUES (3, 'Prazo', 'SIM', 'SIM', 'NAO')"));
}

text::Currency TrocaFixture::stock(int codigo)
{
    return row(QStringLiteral("SELECT EST1 FROM PRODUTO WHERE CODIGO = ?"), {int64_t{codigo}})->value(0).asCurrency();
}
