#include "acerto/ui/dialogs/formacerto/fields.h"

#include "acerto/core/settlement/amounts.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/ui/forms.h"

#include <QLabel>
#include <QLineEdit>

namespace acerto {

using namespace shared::ui;

QLineEdit *captionedField(QWidget *parent, const QString &text, int x, int y, int width, FieldMaker make,
                          QLabel **caption)
{
    QLabel *created = label(parent, text, QRect(x, y + 2, 110, 20));
    if (caption) *caption = created;
    return make(parent, QRect(x + 112, y, width, 24));
}

QLineEdit *captionedField(QWidget *parent, const QString &text, int x, int y, int width)
{
    return captionedField(parent, text, x, y, width, edit);
}

QLineEdit *flagField(QWidget *parent, const QRect &geometry)
{
    QLineEdit *flag = upperCaseEdit(parent, 1, geometry);
    flag->setText(QStringLiteral("S"));
    return flag;
}

QLineEdit *dateField(QWidget *parent, const QRect &geometry)
{
    QLineEdit *created = edit(parent, geometry);
    created->setInputMask(QStringLiteral("99/99/9999; "));
    return created;
}

QLineEdit *passwordField(QWidget *parent, const QRect &geometry)
{
    QLineEdit *created = upperCaseEdit(parent, 20, geometry);
    created->setEchoMode(QLineEdit::Password);
    return created;
}

void showInCents(QLineEdit *field)
{
    if (const std::optional<text::Currency> amount = text::tryParseNumber(field->text()))
        field->setText(text::FormatFloat(QStringLiteral("##,##0.00"), *amount));
}

QString notAnAmount(const QString &text)
{
    return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}

text::Currency amountOf(const QLineEdit *field)
{
    return text::tryParseNumber(field->text()).value_or(text::Currency());
}

}  // namespace acerto
