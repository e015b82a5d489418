#include "vitrine/core/catalog/picture.h"

#include "platform/paths/paths.h"

namespace vitrine {

QString caminhoLocalImagem(const QString &caminhoArmazenado)
{
    const QString mapped = paths::fromWindowsPath(caminhoArmazenado);
    return mapped.isEmpty() ? caminhoArmazenado : mapped;
}

}  // namespace vitrine
