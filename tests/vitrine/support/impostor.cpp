#include "tests/vitrine/support/impostor.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// Capability flags of the greeting: those of a MariaDB 10.11 server, with
// CLIENT_SSL only when TLS is offered.
constexpr uint32_t kCapacidades = 0x81fff7feU;
constexpr uint32_t kClientSsl = 0x800U;
constexpr int kEsperaMs = 5000;

const QByteArray kSal("abcdefghijklmnopqrst");  // the challenge, 20 bytes

using Contexto = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;
using Sessao = std::unique_ptr<SSL, decltype(&SSL_free)>;

// `bytes` bytes of `v`, the lowest first.
QByteArray le(uint32_t v, int bytes)
{
    QByteArray b;
    for (int i = 0; i < bytes; ++i) b += char((v >> (8 * i)) & 0xff);
    return b;
}
QByteArray le16(uint32_t v) { return le(v, 2); }
QByteArray le32(uint32_t v) { return le(v, 4); }

QByteArray pacote(uint8_t sequencia, const QByteArray &corpo)
{
    return le(static_cast<uint32_t>(corpo.size()), 3) + char(sequencia) + corpo;
}

QByteArray saudacao(bool tls, const QByteArray &metodo)
{
    const uint32_t capacidades = kCapacidades | (tls ? kClientSsl : 0);
    QByteArray g;
    g += char(10);
    g += QByteArray("5.5.5-10.11.6-MariaDB") + '\0';
    g += le32(7);
    g += kSal.left(8) + '\0';
    g += le16(capacidades & 0xffff);
    g += char(45);  // utf8mb4
    g += le16(2);   // autocommit
    g += le16(capacidades >> 16);
    g += char(kSal.size() + 1);
    g += QByteArray(6, '\0') + le32(0);  // reserved, and MariaDB's own capabilities
    g += kSal.mid(8) + '\0';
    g += metodo + '\0';
    return g;
}

// One connection's byte stream, in the clear or inside TLS.
class Canal {
public:
    explicit Canal(int fd) : fd_(fd) {}

    void tls(SSL *ssl) { ssl_ = ssl; }

    // Exactly `n` bytes; nullopt when the peer closed or went quiet.
    std::optional<QByteArray> ler(int n)
    {
        QByteArray dados;
        while (dados.size() < n) {
            char buffer[4096];
            const int falta = std::min<int>(n - static_cast<int>(dados.size()), sizeof buffer);
            const int lidos = ssl_ ? SSL_read(ssl_, buffer, falta) : static_cast<int>(::recv(fd_, buffer, falta, 0));
            if (lidos <= 0) return std::nullopt;
            dados.append(buffer, lidos);
        }
        return dados;
    }

    bool escrever(const QByteArray &dados)
    {
        qsizetype feito = 0;
        while (feito < dados.size()) {
            const int n = ssl_ ? SSL_write(ssl_, dados.constData() + feito, static_cast<int>(dados.size() - feito))
                               : static_cast<int>(::send(fd_, dados.constData() + feito, dados.size() - feito,
                                                         MSG_NOSIGNAL));
            if (n <= 0) return false;
            feito += n;
        }
        return true;
    }

private:
    int fd_;
    SSL *ssl_ = nullptr;
};

}  // namespace

ImpostorMySql::ImpostorMySql(Opcoes opcoes) : opcoes_(std::move(opcoes))
{
    escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    if (escuta_ < 0 || ::bind(escuta_, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco) != 0 ||
        ::listen(escuta_, 8) != 0 || ::getsockname(escuta_, reinterpret_cast<sockaddr *>(&endereco), &tamanho) != 0) {
        if (escuta_ >= 0) ::close(escuta_);
        throw std::runtime_error("the impostor MySQL server could not listen");
    }
    porta_ = ntohs(endereco.sin_port);
    thread_ = std::thread([this] { servir(); });
}

ImpostorMySql::~ImpostorMySql()
{
    parar_ = true;
    thread_.join();
    ::close(escuta_);
}

QByteArray ImpostorMySql::recebido() const
{
    const std::lock_guard lock(mutex_);
    return recebido_;
}

void ImpostorMySql::servir()
{
    while (!parar_) {
        pollfd p{escuta_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const int cliente = ::accept(escuta_, nullptr, nullptr);
        if (cliente < 0) continue;
        ++conexoes_;
        const timeval espera{kEsperaMs / 1000, 0};
        ::setsockopt(cliente, SOL_SOCKET, SO_RCVTIMEO, &espera, sizeof espera);
        atender(cliente);
        ::close(cliente);
    }
}

void ImpostorMySql::atender(int cliente)
{
    Canal canal(cliente);
    Contexto contexto(nullptr, &SSL_CTX_free);
    Sessao sessao(nullptr, &SSL_free);
    uint8_t sequencia = 0;
    // One packet, recorded whole; nullopt when the client is gone.
    auto lerPacote = [&]() -> std::optional<QByteArray> {
        const auto cabecalho = canal.ler(4);
        if (!cabecalho) return std::nullopt;
        const int n = uint8_t((*cabecalho)[0]) | uint8_t((*cabecalho)[1]) << 8 | uint8_t((*cabecalho)[2]) << 16;
        const auto corpo = canal.ler(n);
        {
            const std::lock_guard lock(mutex_);
            recebido_ += *cabecalho + corpo.value_or(QByteArray());
        }
        sequencia = uint8_t((*cabecalho)[3]);
        return corpo;
    };
    const bool tls = !opcoes_.certificado.isEmpty();
    if (!canal.escrever(pacote(0, saudacao(tls, opcoes_.saudacao)))) return;
    auto login = lerPacote();
    if (!login) return;
    // The client's request for TLS: the capabilities, the packet size and
    // the character set, no user yet.
    if (tls && login->size() == 32) {
        contexto.reset(SSL_CTX_new(TLS_server_method()));
        if (!contexto ||
            SSL_CTX_use_certificate_chain_file(contexto.get(), opcoes_.certificado.toLocal8Bit().constData()) != 1 ||
            SSL_CTX_use_PrivateKey_file(contexto.get(), opcoes_.chave.toLocal8Bit().constData(), SSL_FILETYPE_PEM) != 1)
            return;
        sessao.reset(SSL_new(contexto.get()));
        SSL_set_fd(sessao.get(), cliente);
        if (SSL_accept(sessao.get()) != 1) {
            ERR_clear_error();
            return;
        }
        ++handshakes_;
        canal.tls(sessao.get());
        login = lerPacote();
        if (!login) return;
    }
    ++logins_;
    // "Switch to this method", with a new challenge.
    if (!canal.escrever(pacote(++sequencia, char(0xfe) + opcoes_.metodo + '\0' + kSal + '\0'))) return;
    // The method's own step (the last question of "dialog", a password's;
    // caching_sha2's "full authentication", which sends the password), then
    // "logged in"; after that every command is done, but a prepared
    // statement, which the driver then goes without.
    bool passo = opcoes_.metodo == "dialog" || opcoes_.metodo == "caching_sha2_password";
    bool logado = false;
    while (const auto resposta = lerPacote()) {
        QByteArray seguinte("\x00\x00\x00\x02\x00\x00\x00", 7);  // OK
        if (std::exchange(passo, false))
            seguinte = opcoes_.metodo == "dialog" ? char(4) + QByteArray("Password: ") : QByteArray("\x01\x04", 2);
        else if (std::exchange(logado, true) && resposta->startsWith(char(0x16)))  // COM_STMT_PREPARE
            seguinte = QByteArray("\xff\x28\x04#42000", 9) + "prepared statements are off";
        if (!canal.escrever(pacote(++sequencia, seguinte))) return;
    }
    if (sessao) SSL_shutdown(sessao.get());
}
