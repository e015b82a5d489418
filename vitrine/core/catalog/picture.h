#pragma once
// Product pictures whose paths the suite stores (PRODUTO.IMG_ECOMMERCE), and
// the names they take on the shops' FTP servers and in their product rows.

#include <QString>

namespace vitrine {

// The picture's file on this machine: a Windows path with a drive letter
// is mapped (paths::fromWindowsPath), any other path is taken as it is.
QString caminhoLocalImagem(const QString &caminhoArmazenado);

// What follows the last "\" or "/" of a stored path (the suite's stations
// write Windows paths).
QString nomeDoArquivo(const QString &caminho);
// The extension of that name with its dot (".jpg"); empty without one.
QString extensaoDoArquivo(const QString &caminho);

// "img" + the product's code + the extension of `Caminho`: product 123 with
// a JPEG file gives img123.jpg.
QString FTP_FormaNomeIMG(const QString &Caminho, const QString &codigo);
// The picture's name on a shop's FTP server: FTP_FormaNomeIMG, or with the
// shop web API (CONFTELA ECOMMERCE4 "SIM") the file's own name.
QString nomeImagemFtp(const QString &caminho, const QString &codigo, bool ecommerce4);

}  // namespace vitrine
