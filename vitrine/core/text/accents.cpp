#include "vitrine/core/text/accents.h"

namespace vitrine {

QString TiraAcentos(const QString &texto)
{
    static const QString comAcento = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ áâãíéêóôõúçÇÕ");
    static const QString semAcento = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ AAAIEEOOOUCCO");
    QString result = texto.trimmed();
    for (QChar &c : result) {
        const qsizetype p = comAcento.indexOf(c);
        if (p >= 0) c = semAcento[p];
    }
    return result;
}

}  // namespace vitrine
