#include "push/core/mensageiro/panel.h"

#include "shared/core/accesscode.h"
#include "shared/core/utils.h"

namespace mensageiro {

namespace {

bool confere(const QString &chave, const QString &codigo)
{
    return shared::AccessCode(QStringLiteral("Mensageiro"), chave).matches(codigo);
}

}  // namespace

Visao visaoDoCodigo(const QString &digitado)
{
    const QString codigo = digitado.toUpper();
    if (confere(QStringLiteral("Codigo1"), codigo)) return Visao::Configuracao;
    if (confere(QStringLiteral("Codigo2"), codigo) || confere(QStringLiteral("Codigo3"), codigo))
        return Visao::Completa;
    return Visao::Nenhuma;
}

QString legendaJanela(const QString &versao)
{
    return QStringLiteral("Mensageiro v") + shared::versaoPontuada(versao);
}

}  // namespace mensageiro
