#pragma once
// Product pictures sent to a shop's FTP server, with the FTP settings of
// its LOJAS row.

#include "vitrine/core/datamodule/loja.h"

#include <QString>

namespace vitrine {

// FTP_EnviaIMG: stores the file `arquivo` under `nome` in the store's
// FTP_CAMINHO_IMG, created when missing (passive, binary; over TLS where
// the server offers it, checked against certificadosConfiaveis(); a second
// connection when the first did not log in). Empty when the file was
// stored, else what failed. Blocks for the transfer, at most 5 minutes.
QString FTP_EnviaIMG(const QString &arquivo, const QString &nome, const Loja &loja);

// The log's line of a picture that did not go: "Erro ao enviar imagem: " + erro.
QString erroAoEnviarImagem(const QString &erro);

}  // namespace vitrine
