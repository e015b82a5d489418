#pragma once
// The kinds of field the settlement form's tabs are made of, built with the
// shared form helpers.

#include "platform/text/currency.h"

#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace acerto {

using FieldMaker = QLineEdit *(*)(QWidget *, const QRect &);

// A caption and its edit on one line, the edit 112 pixels to the right;
// `caption` receives the label when asked for.
QLineEdit *captionedField(QWidget *parent, const QString &text, int x, int y, int width, FieldMaker make,
                          QLabel **caption = nullptr);
QLineEdit *captionedField(QWidget *parent, const QString &text, int x, int y, int width);
// A one-letter "S"/"N" flag, "S" to begin with.
QLineEdit *flagField(QWidget *parent, const QRect &geometry);
// A date typed as dd/mm/yyyy.
QLineEdit *dateField(QWidget *parent, const QRect &geometry);
// A password, in capitals and masked.
QLineEdit *passwordField(QWidget *parent, const QRect &geometry);

// An amount field re-shown in cents ("##,##0.00"); a text that is no
// amount is left as it is.
void showInCents(QLineEdit *field);
// The error row's text for `text` that is no amount.
QString notAnAmount(const QString &text);
// The amount a field shows; zero when it shows none.
text::Currency amountOf(const QLineEdit *field);

}  // namespace acerto
