#include "escriba/core/program/hints.h"

#include "platform/fb/error.h"
#include "platform/pdvtables/table.h"
#include "platform/text/conversionerror.h"

#include <functional>

namespace escriba {

namespace {

bool isRefusedAuthorization(const std::exception *e, const QString &)
{
    // SQLSTATE class 28: no permission for an access, or a login refused.
    const auto *error = dynamic_cast<const fb::Error *>(e);
    return error && error->sqlState().startsWith(QLatin1String("28"));
}

bool isUnreadableTable(const std::exception *e, const QString &)
{
    return dynamic_cast<const pdv::TableError *>(e) != nullptr;
}

bool isNoNumber(const std::exception *e, const QString &message)
{
    return dynamic_cast<const text::ConversionError *>(e) &&
           (message.contains(QLatin1String("not a valid floating point value")) ||
            message.contains(QLatin1String("not a valid integer value")));
}

using Test = bool (*)(const std::exception *, const QString &);

struct Rule {
    std::function<bool(const std::exception *, const QString &)> applies;
    QString hint;
};

// A rule that matches a text of the message, or also an error kind.
Rule rule(const char *text, const QString &hint, Test kind = nullptr)
{
    const QString needle = QString::fromUtf8(text);
    return {[needle, kind](const std::exception *e, const QString &message) {
                return message.contains(needle) || (kind && kind(e, message));
            },
            hint};
}

}  // namespace

std::optional<Hint> hintFor(const std::exception *e, const QString &message)
{
    static const Rule rules[] = {
        rule("11949", QStringLiteral("O Sistema encontrou um erro de digitação, VERIFIQUE!")),
        rule("access denied", QStringLiteral("Acesso negado, saia do sistema e entre novamente"), isRefusedAuthorization),
        rule("Invalid path", QStringLiteral("Não é possível completar a operação verifique se o PDV(s) esta na rede"),
             isUnreadableTable),
        rule("is not invalid float", QStringLiteral("valor informado errado, VERIFIQUE!"), isNoNumber),
        rule("invalid input value", QStringLiteral("Campo informado inválido, VERIFIQUE!")),
        rule("valid date", QStringLiteral("Data inválida, VERIFIQUE!")),
        rule("valid time", QStringLiteral("Hora inválida, VERIFIQUE!")),
    };
    for (const Rule &r : rules) {
        if (r.applies(e, message)) return Hint{r.hint};
    }
    if (message.mid(22, 5).trimmed() == QLatin1String("10022"))
        return Hint{QStringLiteral("Erro no indice secundário") + QLatin1Char('\r') + message.mid(22, 200), true};
    return std::nullopt;
}

}  // namespace escriba
