#include "escriba/core/program/hints.h"

#include "platform/fb/error.h"
#include "platform/pdvtables/table.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberparse.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kDigitacao = QStringLiteral("O Sistema encontrou um erro de digitação, VERIFIQUE!");
const QString kAcesso = QStringLiteral("Acesso negado, saia do sistema e entre novamente");
const QString kPdv = QStringLiteral("Não é possível completar a operação verifique se o PDV(s) esta na rede");
const QString kValor = QStringLiteral("valor informado errado, VERIFIQUE!");
const QString kCampo = QStringLiteral("Campo informado inválido, VERIFIQUE!");
const QString kData = QStringLiteral("Data inválida, VERIFIQUE!");
const QString kHora = QStringLiteral("Hora inválida, VERIFIQUE!");

// The hint for what `fail` throws.
std::optional<escriba::Hint> hintOf(const std::function<void()> &fail)
{
    try {
        fail();
    } catch (const std::exception &e) {
        return escriba::hintFor(&e, QString::fromUtf8(e.what()));
    }
    ADD_FAILURE() << "nothing was thrown";
    return std::nullopt;
}

std::optional<escriba::Hint> hintOf(const QString &message)
{
    const std::runtime_error e(message.toStdString());
    return escriba::hintFor(&e, message);
}

TEST(EscribaHints, TheFirstRuleThatMatchesTheMessageWins)
{
    const struct {
        QString message;
        QString hint;
    } cases[] = {
        {"Erro 11949 na digitação", kDigitacao},
        {"access denied: valid date", kAcesso},
        {"Invalid path: \\\\CAIXA1\\C", kPdv},
        {"'1,2,3' is not invalid float", kValor},
        {"invalid input value for field", kCampo},
        {"'31/02/2024' is not a valid date and time", kData},
        {"'25:61' is not a valid time", kHora},
    };
    for (const auto &c : cases) {
        const auto hint = hintOf(c.message);
        ASSERT_TRUE(hint) << c.message.toStdString();
        EXPECT_EQ(hint->text, c.hint) << c.message.toStdString();
        EXPECT_FALSE(hint->errorBox);
    }
    EXPECT_FALSE(hintOf("lock conflict on no wait transaction"));
}

TEST(EscribaHints, TheErrorsOfThisSystemThatStandForTheOldTextsGetTheirHints)
{
    EXPECT_EQ(hintOf([] { text::StrToCurr(QStringLiteral("12,3x")); })->text, kValor);
    EXPECT_EQ(hintOf([] { text::StrToInt(QStringLiteral("dez")); })->text, kValor);
    EXPECT_EQ(hintOf([] { text::StrToDate(QStringLiteral("31/02/2024")); })->text, kData);
    EXPECT_EQ(hintOf([] { text::StrToTime(QStringLiteral("25:00")); })->text, kHora);
    EXPECT_EQ(hintOf([] { pdv::Table::open(QDir::tempPath() + "/nao-existe", "cupom.DAT"); })->text, kPdv);
    EXPECT_EQ(hintOf([] {
                  throw fb::Error(fb::ErrorKind::Database, "no permission for SELECT access to TABLE EMPRESA", -551,
                                  "28000", 335544352);
              })->text,
              kAcesso);
}

TEST(EscribaHints, ASecondaryIndexErrorGetsItsErrorBoxWithTheMessageFromCharacter23)
{
    const QString message = QStringLiteral("DBISAM Engine Error # 10022 Index page buffers corrupt in tipo75");
    const auto hint = hintOf(message);
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->errorBox);
    EXPECT_EQ(hint->text, "Erro no indice secundário\r10022 Index page buffers corrupt in tipo75");
    EXPECT_FALSE(hintOf("DBISAM Engine Error # 10023 other"));
}

}  // namespace
