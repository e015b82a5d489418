#include "caravela/core/api/json.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace caravela {

namespace {

constexpr qsizetype kMaxValueLength = 200;

// The string that starts at `text[i]` (its opening quote), escapes
// resolved, with its quotes; `i` is left on the closing quote. The text is
// valid JSON, so every escape is complete.
QString readString(const QString &text, qsizetype &i)
{
    QString out(u'"');
    for (++i; text[i] != u'"'; ++i) {
        QChar c = text[i];
        if (c == u'\\') {
            const QChar e = text[++i];
            if (e == u'u') {
                c = QChar(static_cast<char16_t>(text.mid(i + 1, 4).toUShort(nullptr, 16)));
                i += 4;
            } else if (e == u'"' || e == u'\\' || e == u'/') {
                c = e;
            } else {
                c = u' ';  // \n, \r, \t, \b, \f
            }
        }
        // Halves of a surrogate pair come as two escapes, one after the other.
        out += c.unicode() < 0x20 ? QChar(u' ') : c;
    }
    return out + u'"';
}

}  // namespace

QStringList prettyPrintJson(const QString &json)
{
    if (!nlohmann::json::accept(json.toStdString())) return {};
    QStringList lines;
    QString current;
    int depth = 0;
    auto flush = [&] {
        if (!current.isEmpty()) lines << QString(2 * depth, u' ') + current;
        current.clear();
    };
    for (qsizetype i = 0; i < json.size(); ++i) {
        const QChar c = json[i];
        if (c == u'"') {
            current += readString(json, i);
        } else if (c == u'{' || c == u'[') {
            flush();
            lines << QString(2 * depth, u' ') + c;
            if (++depth > kMaxJsonDepth)
                throw std::runtime_error("resposta com mais de " + std::to_string(kMaxJsonDepth) +
                                         " níveis de aninhamento");
        } else if (c == u'}' || c == u']') {
            flush();
            --depth;
            current = c;
        } else if (c == u',') {
            current += c;
            flush();
        } else if (!c.isSpace()) {
            current += c;
        }
    }
    flush();
    return lines;
}

QString ValorJson(const QString &texto, const QString &chave)
{
    const QString trimmed = texto.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("[]")) return {};
    using Json = nlohmann::ordered_json;
    struct TooDeep {};
    // Written out again, a value nested without bound would exhaust the stack.
    const Json::parser_callback_t bounded = [](int depth, Json::parse_event_t event, Json &) {
        if (depth >= kMaxJsonDepth && (event == Json::parse_event_t::object_start ||
                                       event == Json::parse_event_t::array_start))
            throw TooDeep{};
        return true;
    };
    Json parsed;
    try {
        parsed = Json::parse(trimmed.toStdString(), bounded, false);
    } catch (const TooDeep &) {
        return QStringLiteral("0");
    }
    const std::string key = chave.toStdString();
    if (!parsed.is_object() || !parsed.contains(key)) return QStringLiteral("0");
    return QString::fromStdString(parsed[key].dump());
}

QString memberOfLine(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'"')) return {};
    const qsizetype close = trimmed.indexOf(u'"', 1);
    if (close < 0 || trimmed.mid(close + 1, 1) != QLatin1String(":")) return {};
    return trimmed.mid(1, close - 1);
}

QString ValorDaLinha(const QString &linha)
{
    const QString trimmed = linha.trimmed();
    const qsizetype colon = trimmed.indexOf(u':');
    if (colon < 0) return {};
    QString value = trimmed.mid(colon + 1, kMaxValueLength).remove(u'"');
    if (value.endsWith(u',')) value.chop(1);
    return value;
}

}  // namespace caravela
