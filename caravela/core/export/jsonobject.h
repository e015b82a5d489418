#pragma once
// The bodies the bridge sends are written member by member, in the order
// the field-sales server reads them: text values as escaped JSON strings,
// numbers and literals exactly as the texts given (a price goes as 12.50,
// not as 12.5).

#include <QString>
#include <QStringList>

namespace caravela {

class JsonObject {
public:
    // A member whose value is a JSON string.
    JsonObject &texto(const char *nome, const QString &valor);
    // A member whose value is written as it is: a number or true/false.
    JsonObject &literal(const char *nome, const QString &json);
    // "{" + the members separated by commas + "}".
    QString toString() const;

private:
    QString members_;
};

// `valor` as a JSON string: quotes and backslashes escaped, control
// characters as \u escapes, every other character as it is.
QString jsonString(const QString &valor);

// "[" + the objects separated by commas + "]".
QString jsonArray(const QStringList &objetos);

}  // namespace caravela
