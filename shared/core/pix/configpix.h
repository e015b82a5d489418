#pragma once
// The PIX settings of the suite (table CONFIG_PIX, first row) and how they
// become a provider client's configuration.
//
// Settings of this installation, in paths::pixIni() (none in code):
//   [PIX]    CPF_DEVEDOR   debtor document sent with every charge; empty
//                          (the default): no debtor is sent
//            ARQUIVO_CA    the only authorities to trust (PEM); empty: the
//                          system's
//   [PSP<n>] URL_API_<a>, URL_TOKEN_<a>   base of the cob API and token
//                          endpoint of provider index n in environment a
//            PARAMETRO_CHAVE_DEV   query parameter that carries the
//                          developer application key (index 1)
// Secrets, from the owner-only secrets file, section [PIX]: BANCO_CLIENTSECRET,
// SENHA_CERT (PFX password), PROXY_PASS and, for index 0, BANCO_CLIENTID. The
// token cache is section [Autenticar] (Token, Validade) of the same file.

#include "platform/pix/cobapi.h"

#include <QString>

#include <memory>
#include <stdexcept>

namespace fb {
class Transaction;
}

namespace shared {

// The two programs that charge PIX; their copies of the form differ a little.
enum class ProgramaPix { Dav, Acerto };

// CONFIG_PIX without its clear secret columns, which are never read.
struct ConfigPix {
    QString RECEBEDOR_NOME, RECEBEDOR_CEP, RECEBEDOR_CIDADE, RECEBEDOR_UF;
    int AMBIENTE = 0;
    int TIMEOUT = 0;
    QString PROXY_HOST, PROXY_PORTA, PROXY_USER;
    QString LOG_ARQUIVO;
    int LOG_NIVEL = 0;
    int PIX_PSP = 0;
    int AUTENTICACAO_MANUAL = 0;
    QString BANCO_CHAVEPIX, BANCO_CLIENTID, BANCO_DEVELAPPKEY;
    QString BANCO_ARQ_CHAVEPRIVADA, BANCO_ARQ_CERTIFICADO, ARQUIVO_CERT_PFX;
    int COBRANCA_EXPIRAR = 0;
};

// The first row (lowest ID); all empty when the table has none.
ConfigPix lerConfigPix(fb::Transaction &tx);

// What the PIX form reads at each opening: the company's name (EMPRESA.NOME
// of the first row) and the settings.
struct DadosPix {
    QString nomeEmpresa;
    ConfigPix config;
};
DadosPix lerDadosPix(fb::Transaction &tx);

// A setting that keeps the provider from being configured.
class ConfigPixError : public std::runtime_error {
public:
    explicit ConfigPixError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// What a charge needs beyond the provider client.
struct PspEscolhido {
    pix::PspConfig config;
    QString chavePix;    // empty for a provider that takes none
    QString cpfDevedor;  // digits; empty: no debtor
    bool orderRef = false;  // the provider wants the "order_ref" additional information
};

// The provider of `config.PIX_PSP` with its credentials, URLs, proxy, log
// and token cache. Throws ConfigPixError ("PSP configurado é inválido" for an
// index the program does not offer; a provider address that is not https; a
// receiver without name or city; a key or PFX file that others may read)
// and ini::IniError (an unsafe secrets file).
PspEscolhido configurarPsp(const ConfigPix &config, ProgramaPix programa);

// The token cache of the secrets file.
std::shared_ptr<pix::TokenCache> tokenCacheSegredos();

}  // namespace shared
