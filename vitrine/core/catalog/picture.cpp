#include "vitrine/core/catalog/picture.h"

#include "platform/paths/paths.h"

namespace vitrine {

QString caminhoLocalImagem(const QString &caminhoArmazenado)
{
    const QString mapped = paths::fromWindowsPath(caminhoArmazenado);
    return mapped.isEmpty() ? caminhoArmazenado : mapped;
}

QString nomeDoArquivo(const QString &caminho)
{
    const qsizetype separador = std::max(caminho.lastIndexOf(u'\\'), caminho.lastIndexOf(u'/'));
    return caminho.mid(separador + 1);
}

QString extensaoDoArquivo(const QString &caminho)
{
    const QString nome = nomeDoArquivo(caminho);
    const qsizetype ponto = nome.lastIndexOf(u'.');
    return ponto < 0 ? QString() : nome.mid(ponto);
}

QString FTP_FormaNomeIMG(const QString &Caminho, const QString &codigo)
{
    return QStringLiteral("img") + codigo + extensaoDoArquivo(Caminho);
}

QString nomeImagemFtp(const QString &caminho, const QString &codigo, bool ecommerce4)
{
    return ecommerce4 ? nomeDoArquivo(caminho) : FTP_FormaNomeIMG(caminho, codigo);
}

}  // namespace vitrine
