// A step of a settlement that fails: the mode's box, an error row with the
// step's marker, and nothing of the settlement left but its skipped number.
#include "acerto/core/writes/writes.h"
#include "tests/acerto/writes/writesfixture.h"

#include <gtest/gtest.h>

namespace {

using acerto::ModoAcerto;

struct FailureCase {
    ModoAcerto modo;
    bool cheques;         // the split has a cheque part
    const char *gatilho;  // table and event the test trigger fails
    const char *quando;   // its condition
    const char *titulo;   // the box; empty: none
    const char *texto;    // the box's text before the failure's message
    bool comMensagem;     // the failure's message follows the text
    const char *antes;    // a plain message first; empty: none
    const char *posicao;  // the error row's marker
};

class Failures : public WritesTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    acerto::Settlement settlement(const FailureCase &c, const std::vector<int> &keys)
    {
        switch (c.modo) {
        case ModoAcerto::Financiar:
            return financiar(keys, 3);
        case ModoAcerto::DeuPorConta:
            return comCheques(c, deuPorConta(keys, "30.00"));
        case ModoAcerto::Quitar:
            break;
        }
        return comCheques(c, quitar(keys, "90.00"));
    }

    static acerto::Settlement comCheques(const FailureCase &c, acerto::Settlement a)
    {
        if (!c.cheques) return a;
        a.pagamentos = {pagamento(QStringLiteral("Cheque"), "30.00")};
        a.valorCheque = money("30");
        a.cheques = {{QStringLiteral("1"), QDate(2026, 6, 15), money("30")}};
        return a;
    }

    acerto::RespostaAcerto confirmar(const acerto::Settlement &a)
    {
        switch (a.modo) {
        case ModoAcerto::DeuPorConta:
            return writes.ConfirmaDeuPorConta(a);
        case ModoAcerto::Financiar:
            return writes.ConfirmaFinanciamento(a);
        case ModoAcerto::Quitar:
            break;
        }
        return writes.ConfirmaQuitar(a);
    }
};

TEST_P(Failures, RollBackTheWholeSettlement)
{
    const FailureCase &c = GetParam();
    const std::vector<int> keys = threeReceivables();
    const acerto::Settlement a = settlement(c, keys);
    exec(QStringLiteral("CREATE EXCEPTION TESTE_FALHA 'falha de teste'"));
    exec(QStringLiteral("CREATE TRIGGER TESTE_GATILHO FOR %1 POSITION 0 AS BEGIN IF (%2) THEN EXCEPTION TESTE_FALHA; END")
             .arg(QString::fromLatin1(c.gatilho), QString::fromLatin1(c.quando)));

    const acerto::RespostaAcerto r = confirmar(a);

    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.numero, 1);
    EXPECT_EQ(settlementRows(), 0);
    EXPECT_EQ(openKeys(), keys);
    // The number stays drawn: the next settlement gets the next one.
    EXPECT_EQ(auxRow(QStringLiteral("NUM_CONTREC_QUIT"))->value("VAL_RETORNO").asString(), QStringLiteral("1"));
    EXPECT_EQ(lastErrorMarker(), QString::fromLatin1(c.posicao));
    const fb::Row erro = *row(QStringLiteral("SELECT FIRST 1 MSN FROM ERROS ORDER BY ID DESC"));
    EXPECT_TRUE(erro.value(0).asString().contains(QStringLiteral("falha de teste")));

    QStringList esperados;
    if (*c.antes) esperados << QString::fromUtf8(c.antes);
    if (*c.titulo) esperados << QString::fromUtf8(c.texto);
    const std::vector<ShownDialog> &shown = dialogs->shown();
    ASSERT_EQ(shown.size(), size_t(esperados.size()));
    for (qsizetype i = 0; i < esperados.size(); ++i) {
        EXPECT_TRUE(shown[i].text.startsWith(esperados[i])) << shown[i].text.toStdString();
        const bool mensagem = i + 1 < esperados.size() || c.comMensagem;
        EXPECT_EQ(shown[i].text.contains(QStringLiteral("falha de teste")), mensagem) << shown[i].text.toStdString();
    }
    if (*c.titulo) {
        EXPECT_EQ(shown.back().title, QString::fromLatin1(c.titulo));
        EXPECT_EQ(shown.back().icon, dialogs::Icon::Error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, Failures,
    ::testing::Values(
        FailureCase{ModoAcerto::Quitar, false, "CONTREC_QUIT BEFORE INSERT", "1 = 1", "::: ERRO 016 :::",
                    "Erro no QUITAR. Insert no CONTREC_QUIT\r\r", true, "", "pos1891"},
        FailureCase{ModoAcerto::Quitar, false, "FORPGTO BEFORE INSERT", "1 = 1", "::: ERRO 016 :::",
                    "Erro Forpgto. insert into FORPGTO\r\r", true, "", "POS3716"},
        FailureCase{ModoAcerto::Quitar, true, "CHEQUE_PRE BEFORE INSERT", "1 = 1", "", "", false, "", "pos1990"},
        FailureCase{ModoAcerto::Quitar, false, "NOTAS_PG BEFORE INSERT", "NEW.NNOTA = 'NF2'", "::: ERRO 017 :::",
                    "Erro no QUITAR. Insert no NOTAS_PG\r", true, "", "pos2045"},
        FailureCase{ModoAcerto::Quitar, false, "CONTREC BEFORE DELETE", "OLD.NNOTA = 'NF2'", "::: ERRO 019 :::",
                    "Erro no QUITAR. Delete no CONTREC", false, "", "pos2045"},
        // The cash-desk posting goes with the settlement: no settlement is
        // kept whose money the cash book lacks.
        FailureCase{ModoAcerto::Quitar, false, "LANCFUNC BEFORE INSERT", "1 = 1", "::: ERRO 003 :::",
                    "Não foi possível Enviar p/ Caixa - Quitar.", false, "", "pos2968"},
        FailureCase{ModoAcerto::Quitar, false, "MOVDIAFU BEFORE INSERT", "1 = 1", "::: ERRO 003 :::",
                    "Não foi possível Enviar p/ Caixa - Quitar.", false, "", "pos3028"},
        FailureCase{ModoAcerto::DeuPorConta, false, "CONTREC_QUIT BEFORE INSERT", "1 = 1", "::: ERRO 007 :::",
                    "Erro no DEU POR CONTA. Insert no CONTREC_QUIT", false, "", "pos930"},
        FailureCase{ModoAcerto::DeuPorConta, false, "FORPGTO BEFORE INSERT", "1 = 1", "", "", false, "", "POS3716"},
        FailureCase{ModoAcerto::DeuPorConta, false, "CONTREC BEFORE INSERT", "1 = 1", "::: ERRO 008 :::",
                    "Erro no DEU POR CONTA. Insert no contrec\r", true, "Erro no DEU POR CONTA. Insert no contrec ",
                    "pos1005"},
        FailureCase{ModoAcerto::DeuPorConta, false, "NOTAS_PG BEFORE INSERT", "NEW.NNOTA = 'NF2'", "::: ERRO 009 :::",
                    "Erro no DEU POR CONTA. Insert no NOTAS_PG", false, "", "pos1094"},
        FailureCase{ModoAcerto::DeuPorConta, true, "CHEQUE_PRE BEFORE INSERT", "1 = 1", "", "", false, "", "pos1990"},
        FailureCase{ModoAcerto::DeuPorConta, false, "CONTREC BEFORE DELETE", "OLD.NNOTA = 'NF2'", "::: ERRO 011 :::",
                    "Erro no DEU POR CONTA. Delete no CONTREC", false, "", "pos1094"},
        FailureCase{ModoAcerto::DeuPorConta, false, "MOVDIAFU BEFORE INSERT", "1 = 1", "::: ERRO 005 :::",
                    "Não foi possível Enviar p/ Caixa - Deu por conta.", false, "", "pos3028"},
        FailureCase{ModoAcerto::Financiar, false, "CONTREC_QUIT BEFORE INSERT", "1 = 1", "::: ERRO 012 :::",
                    "Erro no FINANCIAR. Insert no CONTREC_QUIT", false, "Ocorreu o seguinte erro: ", "pos1257"},
        FailureCase{ModoAcerto::Financiar, false, "NOTAS_PG BEFORE INSERT", "NEW.NNOTA = 'NF2'", "::: ERRO 013 :::",
                    "Erro no FINANCIAR. Insert no NOTAS_PG", false, "", "pos1586"},
        FailureCase{ModoAcerto::Financiar, false, "CONTREC BEFORE INSERT", "1 = 1", "::: ERRO 008 :::",
                    "Erro no FINANCIAR. Insert no contrec - NO I\r", true, "", "pos1671"},
        FailureCase{ModoAcerto::Financiar, false, "CONTREC BEFORE DELETE", "OLD.NNOTA = 'NF2'", "::: ERRO 015 :::",
                    "Erro no FINANCIAR. Delete no CONTREC", false, "", "pos1671"}));

}  // namespace
