#pragma once
// Product pictures whose paths the suite stores (PRODUTO.IMG_ECOMMERCE).

#include <QString>

namespace vitrine {

// The picture's file on this machine: a Windows path with a drive letter
// is mapped (paths::fromWindowsPath), any other path is taken as it is.
QString caminhoLocalImagem(const QString &caminhoArmazenado);

}  // namespace vitrine
