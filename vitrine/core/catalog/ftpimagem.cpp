#include "vitrine/core/catalog/ftpimagem.h"

#include "platform/http/httpclient.h"
#include "vitrine/core/program/settings.h"

namespace vitrine {

namespace {

// A picture's upload, whatever the line.
constexpr std::chrono::seconds kTempoMaximo{300};

}  // namespace

QString FTP_EnviaIMG(const QString &arquivo, const QString &nome, const Loja &loja)
{
    const http::FtpUpload envio{.host = loja.FTP_HOST,
                                .port = loja.FTP_PORTA,
                                .user = loja.FTP_USUARIO,
                                .password = loja.FTP_SENHA,
                                .folder = loja.FTP_CAMINHO_IMG,
                                .remoteName = nome,
                                .localFile = arquivo};
    http::Settings settings;
    settings.caFile = certificadosConfiaveis();
    settings.totalTimeout = kTempoMaximo;
    http::Client ftp(settings);
    http::FtpResult resultado = ftp.upload(envio);
    if (!resultado.stored() && !resultado.loggedIn) resultado = ftp.upload(envio);
    return resultado.error;
}

QString erroAoEnviarImagem(const QString &erro) { return QStringLiteral("Erro ao enviar imagem: ") + erro; }

}  // namespace vitrine
