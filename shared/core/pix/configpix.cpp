#include "shared/core/pix/configpix.h"

#include "platform/fb/query.h"
#include "platform/ini/inifile.h"
#include "platform/ini/secrets.h"
#include "platform/paths/paths.h"
#include "shared/core/utils.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace shared {

namespace {

const QString kSecao = QStringLiteral("PIX");

QString segredo(const QString &key) { return ini::readSecret(kSecao, key).value_or(QString()); }

// What each provider index takes from the settings.
struct Credenciais {
    bool chavePix = true;
    bool clientIdDaTabela = true;
    bool clientSecret = true;
    bool chaveDesenvolvedor = false;
    bool pemPar = false;
    bool pfx = false;
    bool orderRef = false;
};

std::optional<Credenciais> credenciais(int indice, ProgramaPix programa)
{
    switch (indice) {
    case 0: return Credenciais{.chavePix = false, .clientIdDaTabela = false, .orderRef = true};
    case 1: return Credenciais{.chaveDesenvolvedor = true};
    case 2:
    case 4:
    case 6:
    case 7: return Credenciais{.pemPar = true};
    case 3: return Credenciais{.pfx = true};
    case 5: return Credenciais{.clientSecret = false, .pemPar = true};
    case 8:
        if (programa == ProgramaPix::Dav) return Credenciais{.pemPar = true};
        return std::nullopt;
    default: return std::nullopt;
    }
}

// A private key (or a PFX, which holds one) must be the owner's alone.
QString arquivoPrivado(const QString &path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        throw ConfigPixError(QStringLiteral("Arquivo não encontrado: ") + path);
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        throw ConfigPixError(QStringLiteral("O arquivo %1 pode ser lido por outros usuários e foi recusado. "
                                            "Deixe-o acessível somente ao dono (chmod 600 %1).")
                                 .arg(path));
    }
    return path;
}

// The log keeps LOG_ARQUIVO's file name only, in the logs folder.
QString arquivoLog(const QString &configurado)
{
    QString name = configurado.trimmed();
    name = name.mid(std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return {};
    return QDir(paths::logsDir()).filePath(name);
}

class SecretsTokenCache : public pix::TokenCache {
public:
    std::optional<pix::Token> LerTokenAutenticacao() override
    {
        const auto token = ini::readSecret(QStringLiteral("Autenticar"), QStringLiteral("Token"));
        const auto validade = ini::readSecret(QStringLiteral("Autenticar"), QStringLiteral("Validade"));
        if (!token || !validade) return std::nullopt;
        const QDateTime quando = QDateTime::fromString(*validade, Qt::ISODate);
        if (!quando.isValid()) return std::nullopt;
        return pix::Token{*token, quando};
    }
    void GravarTokenAutenticacao(const pix::Token &token) override
    {
        ini::writeSecret(QStringLiteral("Autenticar"), QStringLiteral("Token"), token.accessToken);
        ini::writeSecret(QStringLiteral("Autenticar"), QStringLiteral("Validade"),
                         token.validade.toString(Qt::ISODate));
    }
};

}  // namespace

std::shared_ptr<pix::TokenCache> tokenCacheSegredos() { return std::make_shared<SecretsTokenCache>(); }

ConfigPix lerConfigPix(fb::Transaction &tx)
{
    ConfigPix c;
    const auto row = fb::queryOne(
        tx, QStringLiteral(
                "SELECT FIRST 1 RECEBEDOR_NOME, RECEBEDOR_CEP, RECEBEDOR_CIDADE, RECEBEDOR_UF, AMBIENTE, TIMEOUT, "
                "PROXY_HOST, PROXY_PORTA, PROXY_USER, LOG_ARQUIVO, LOG_NIVEL, PIX_PSP, AUTENTICACAO_MANUAL, "
                "BANCO_CHAVEPIX, BANCO_CLIENTID, BANCO_DEVELAPPKEY, BANCO_ARQ_CHAVEPRIVADA, "
                "BANCO_ARQ_CERTIFICADO, ARQUIVO_CERT_PFX, COBRANCA_EXPIRAR FROM CONFIG_PIX ORDER BY ID"));
    if (!row) return c;
    const fb::Row &r = *row;
    auto texto = [&](const char *name) { return r[name].asString().trimmed(); };
    auto inteiro = [&](const char *name) { return static_cast<int>(r[name].asInt64()); };
    c.RECEBEDOR_NOME = texto("RECEBEDOR_NOME");
    c.RECEBEDOR_CEP = texto("RECEBEDOR_CEP");
    c.RECEBEDOR_CIDADE = texto("RECEBEDOR_CIDADE");
    c.RECEBEDOR_UF = texto("RECEBEDOR_UF");
    c.AMBIENTE = inteiro("AMBIENTE");
    c.TIMEOUT = inteiro("TIMEOUT");
    c.PROXY_HOST = texto("PROXY_HOST");
    c.PROXY_PORTA = texto("PROXY_PORTA");
    c.PROXY_USER = texto("PROXY_USER");
    c.LOG_ARQUIVO = texto("LOG_ARQUIVO");
    c.LOG_NIVEL = inteiro("LOG_NIVEL");
    c.PIX_PSP = inteiro("PIX_PSP");
    c.AUTENTICACAO_MANUAL = inteiro("AUTENTICACAO_MANUAL");
    c.BANCO_CHAVEPIX = texto("BANCO_CHAVEPIX");
    c.BANCO_CLIENTID = texto("BANCO_CLIENTID");
    c.BANCO_DEVELAPPKEY = texto("BANCO_DEVELAPPKEY");
    c.BANCO_ARQ_CHAVEPRIVADA = texto("BANCO_ARQ_CHAVEPRIVADA");
    c.BANCO_ARQ_CERTIFICADO = texto("BANCO_ARQ_CERTIFICADO");
    c.ARQUIVO_CERT_PFX = texto("ARQUIVO_CERT_PFX");
    c.COBRANCA_EXPIRAR = inteiro("COBRANCA_EXPIRAR");
    return c;
}

DadosPix lerDadosPix(fb::Transaction &tx)
{
    const auto nome = fb::queryValue(tx, QStringLiteral("SELECT FIRST 1 NOME FROM EMPRESA ORDER BY CODIGO"));
    return {nome ? nome->asString() : QString(), lerConfigPix(tx)};
}

PspEscolhido configurarPsp(const ConfigPix &config, ProgramaPix programa)
{
    const std::optional<Credenciais> usa = credenciais(config.PIX_PSP, programa);
    if (!usa) throw ConfigPixError(QStringLiteral("PSP configurado é inválido"));
    // The copy-and-paste text built for a provider that sends none must name
    // both, or no bank app reads it.
    if (config.RECEBEDOR_NOME.isEmpty() || config.RECEBEDOR_CIDADE.isEmpty())
        throw ConfigPixError(QStringLiteral("Nome e cidade do recebedor são obrigatórios na configuração do PIX"));

    const ini::IniFile ajustes(paths::pixIni());
    const QString secaoPsp = QStringLiteral("PSP%1").arg(config.PIX_PSP);
    PspEscolhido escolhido;
    pix::PspConfig &psp = escolhido.config;
    psp.urlApi = ajustes.readString(secaoPsp, QStringLiteral("URL_API_%1").arg(config.AMBIENTE)).trimmed();
    psp.urlToken = ajustes.readString(secaoPsp, QStringLiteral("URL_TOKEN_%1").arg(config.AMBIENTE)).trimmed();
    if (psp.urlApi.isEmpty() || psp.urlToken.isEmpty()) {
        throw ConfigPixError(QStringLiteral("Endereços do PSP %1 no ambiente %2 não configurados (%3, seção [%4])")
                                 .arg(config.PIX_PSP)
                                 .arg(config.AMBIENTE)
                                 .arg(paths::pixIni(), secaoPsp));
    }
    // The client secret and the token must not travel in the clear.
    for (const QString &url : {psp.urlApi, psp.urlToken}) {
        if (!url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
            throw ConfigPixError(QStringLiteral("Endereço do PSP recusado, somente https é aceito: %1 (%2, seção [%3])")
                                     .arg(url, paths::pixIni(), secaoPsp));
    }
    psp.caFile = ajustes.readString(kSecao, QStringLiteral("ARQUIVO_CA")).trimmed();
    if (config.TIMEOUT > 0) psp.timeout = std::chrono::milliseconds(config.TIMEOUT);
    if (!config.PROXY_HOST.isEmpty()) {
        psp.proxy = http::Proxy{config.PROXY_HOST, config.PROXY_PORTA.toInt(), config.PROXY_USER,
                                segredo(QStringLiteral("PROXY_PASS"))};
    }
    psp.logFile = arquivoLog(config.LOG_ARQUIVO);
    psp.logLevel = config.LOG_NIVEL;
    if (config.AUTENTICACAO_MANUAL == 1) psp.tokenCache = tokenCacheSegredos();

    escolhido.cpfDevedor = SoNumeros(ajustes.readString(kSecao, QStringLiteral("CPF_DEVEDOR")));
    escolhido.orderRef = usa->orderRef;
    if (usa->chavePix) escolhido.chavePix = config.BANCO_CHAVEPIX;
    psp.clientId = usa->clientIdDaTabela ? config.BANCO_CLIENTID : segredo(QStringLiteral("BANCO_CLIENTID"));
    if (usa->clientSecret) psp.clientSecret = segredo(QStringLiteral("BANCO_CLIENTSECRET"));
    if (usa->chaveDesenvolvedor) {
        psp.chaveDesenvolvedor = config.BANCO_DEVELAPPKEY;
        psp.parametroChaveDesenvolvedor = ajustes.readString(secaoPsp, QStringLiteral("PARAMETRO_CHAVE_DEV")).trimmed();
        if (!psp.chaveDesenvolvedor.isEmpty() && psp.parametroChaveDesenvolvedor.isEmpty()) {
            throw ConfigPixError(QStringLiteral("Parâmetro da chave de desenvolvedor não configurado (%1, seção [%2])")
                                     .arg(paths::pixIni(), secaoPsp));
        }
    }
    if (usa->pemPar) {
        psp.certificado = http::ClientCertificate{config.BANCO_ARQ_CERTIFICADO,
                                                  arquivoPrivado(config.BANCO_ARQ_CHAVEPRIVADA), {}, false};
    }
    if (usa->pfx) {
        psp.certificado = http::ClientCertificate{arquivoPrivado(config.ARQUIVO_CERT_PFX), {},
                                                  segredo(QStringLiteral("SENHA_CERT")), true};
    }
    return escolhido;
}

}  // namespace shared
