#include "escriba/core/program/hints.h"

#include "platform/fb/error.h"
#include "platform/pdvtables/table.h"
#include "platform/text/conversionerror.h"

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

// A rule matches a text of the message, or an error of a kind that stands
// for that text here.
struct Rule {
    const char *text;
    QString hint;
    bool (*kind)(const std::exception *, const QString &) = nullptr;

    bool applies(const std::exception *e, const QString &message) const
    {
        return message.contains(QLatin1String(text)) || (kind && kind(e, message));
    }
};

}  // namespace

std::optional<Hint> hintFor(const std::exception *e, const QString &message)
{
    static const Rule rules[] = {
        {"11949", QStringLiteral("O Sistema encontrou um erro de digitação, VERIFIQUE!")},
        {"access denied", QStringLiteral("Acesso negado, saia do sistema e entre novamente"), isRefusedAuthorization},
        {"Invalid path", QStringLiteral("Não é possível completar a operação verifique se o PDV(s) esta na rede"),
         isUnreadableTable},
        {"is not invalid float", QStringLiteral("valor informado errado, VERIFIQUE!"), isNoNumber},
        {"invalid input value", QStringLiteral("Campo informado inválido, VERIFIQUE!")},
        {"valid date", QStringLiteral("Data inválida, VERIFIQUE!")},
        {"valid time", QStringLiteral("Hora inválida, VERIFIQUE!")},
    };
    for (const Rule &r : rules) {
        if (r.applies(e, message)) return Hint{r.hint};
    }
    if (message.mid(22, 5).trimmed() == QLatin1String("10022"))
        return Hint{QStringLiteral("Erro no indice secundário") + QLatin1Char('\r') + message.mid(22, 200), true};
    return std::nullopt;
}

}  // namespace escriba
