#include "caravela/core/api/texts.h"

namespace caravela {

QString PontoPorVirgula(const QString &texto)
{
    return QString(texto).replace(u'.', u',');
}

QString SoLetras(const QString &texto)
{
    QString out;
    for (const QChar c : texto) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) out += c;
    }
    return out;
}

QString RemoveAcentos(const QString &texto)
{
    static const QString from = QStringLiteral("àâãáêéíôõóûúüçÀÂÃÁÊÉÍÔÕÓÛÚÜÇ#$/\\*%\"");
    static const QString to = QStringLiteral("aaaaeeiooouuucAAAAEEIOOOUUUC__     ");
    QString out = texto;
    for (QChar &c : out) {
        const qsizetype at = from.indexOf(c);
        if (at >= 0) c = to[at];
    }
    return out;
}

}  // namespace caravela
