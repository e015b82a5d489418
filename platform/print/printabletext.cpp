#include "platform/print/printabletext.h"

namespace print {

namespace {

bool isControl(QChar ch)
{
    switch (ch.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return false;
    }
}

}  // namespace

QString printableText(const QString &text)
{
    QString printable = text;
    for (QChar &ch : printable)
        if (isControl(ch)) ch = QLatin1Char(' ');
    return printable;
}

}  // namespace print
