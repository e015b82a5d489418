#include "vitrine/core/catalog/ftpimagem.h"

#include "platform/http/httpclient.h"

namespace vitrine {

QString FTP_EnviaIMG(const QString &arquivo, const QString &nome, const Loja &loja)
{
    const http::FtpUpload envio{.host = loja.FTP_HOST,
                                .port = loja.FTP_PORTA,
                                .user = loja.FTP_USUARIO,
                                .password = loja.FTP_SENHA,
                                .folder = loja.FTP_CAMINHO_IMG,
                                .remoteName = nome,
                                .localFile = arquivo};
    http::Client ftp;
    http::FtpResult resultado = ftp.upload(envio);
    if (!resultado.stored() && !resultado.loggedIn) resultado = ftp.upload(envio);
    return resultado.error;
}

QString erroAoEnviarImagem(const QString &erro) { return QStringLiteral("Erro ao enviar imagem: ") + erro; }

}  // namespace vitrine
