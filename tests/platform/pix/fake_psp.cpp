#include "tests/platform/pix/fake_psp.h"

#include <QByteArray>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

namespace {

using json = nlohmann::ordered_json;

void problem(httplib::Response &res, int status, const char *title, const char *detail)
{
    res.status = status;
    res.set_content(json{{"type", "https://pix.bcb.gov.br/api/v2/error/CobOperacaoInvalida"},
                         {"title", title},
                         {"status", status},
                         {"detail", detail}}
                        .dump(),
                    "application/problem+json");
}

void sleepMs(int ms)
{
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Counts the handlers that run at once.
class InFlight {
public:
    InFlight(std::atomic<int> &now, std::atomic<int> &max) : now_(now)
    {
        const int current = ++now_;
        int seen = max.load();
        while (current > seen && !max.compare_exchange_weak(seen, current)) {
        }
    }
    ~InFlight() { --now_; }

private:
    std::atomic<int> &now_;
};

}  // namespace

FakePsp::FakePsp(Options options) : options_(std::move(options))
{
    const char *cobPath = R"(/api/v2/cob/([A-Za-z0-9]+))";
    server_ = std::make_unique<TlsTestServer>(
        [this, cobPath](httplib::Server &s) {
            s.Post("/oauth/token", [this](const httplib::Request &req, httplib::Response &res) {
                const QUrlQuery form(QString::fromStdString(req.body));
                const bool basic = !options_.clientSecret.isEmpty();
                const QByteArray expected =
                    "Basic " + (options_.clientId + QLatin1Char(':') + options_.clientSecret).toUtf8().toBase64();
                const bool ok = form.queryItemValue(QStringLiteral("grant_type")) == QLatin1String("client_credentials") &&
                                form.queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded) ==
                                    QLatin1String("cob.write cob.read pix.write pix.read") &&
                                (basic ? req.get_header_value("Authorization") == expected.toStdString()
                                       : form.queryItemValue(QStringLiteral("client_id")) == options_.clientId);
                if (!ok) {
                    res.status = 401;
                    res.set_content(R"({"error":"invalid_client"})", "application/json");
                    return;
                }
                std::lock_guard lock(mutex_);
                tokensIssued_ << QStringLiteral("token-%1").arg(tokensIssued_.size() + 1);
                res.set_content(json{{"access_token", tokensIssued_.last().toStdString()},
                                     {"token_type", "Bearer"},
                                     {"expires_in", options_.tokenLifetimeSeconds}}
                                    .dump(),
                                "application/json");
            });
            s.Put(cobPath, [this](const httplib::Request &req, httplib::Response &res) {
                InFlight counted(inFlight_, maxInFlight_);
                if (!authorised(req, res)) return;
                sleepMs(atrasoMs);
                const QString txid = QString::fromStdString(req.matches[1]);
                if (recusarCriacao) return problem(res, 400, "Cobrança inválida.", "A chave informada não existe.");
                const json body = json::parse(req.body, nullptr, false);
                std::string answerText;
                {
                    std::lock_guard lock(mutex_);
                    if (cobs_.count(txid)) return problem(res, 400, "Cobrança inválida.", "O txid já foi utilizado.");
                    Cob cob;
                    cob.valor = QString::fromStdString(body["valor"]["original"].get<std::string>());
                    cob.body = QString::fromStdString(req.body);
                    cobs_[txid] = cob;
                    answerText = answer(txid, cob).toStdString();
                }
                sleepMs(perderCriacaoMs);
                res.status = 201;
                res.set_content(answerText, "application/json");
            });
            // A GET or PATCH of an existing charge, under the lock.
            auto onCharge = [this](std::function<void(const httplib::Request &, httplib::Response &, const QString &, Cob &)> act) {
                return [this, act](const httplib::Request &req, httplib::Response &res) {
                    InFlight counted(inFlight_, maxInFlight_);
                    if (!authorised(req, res)) return;
                    sleepMs(atrasoMs);
                    std::lock_guard lock(mutex_);
                    const auto it = cobs_.find(QString::fromStdString(req.matches[1]));
                    if (it == cobs_.end())
                        return problem(res, 404, "Cobrança não encontrada.", "Nenhuma cobrança com este txid.");
                    act(req, res, it->first, it->second);
                };
            };
            s.Get(cobPath, onCharge([this](const httplib::Request &, httplib::Response &res, const QString &txid, Cob &cob) {
                ++cob.consultas;
                if (cob.status == QLatin1String("ATIVA")) {
                    if (pagarNaConsulta > 0 && cob.consultas >= pagarNaConsulta) cob.status = QStringLiteral("CONCLUIDA");
                    else if (expirarNaConsulta > 0 && cob.consultas >= expirarNaConsulta)
                        cob.status = QStringLiteral("REMOVIDA_PELO_PSP");
                }
                res.set_content(answer(txid, cob).toStdString(), "application/json");
            }));
            s.Patch(cobPath, onCharge([this](const httplib::Request &req, httplib::Response &res, const QString &txid, Cob &cob) {
                const json body = json::parse(req.body, nullptr, false);
                if (recusarRemocao || cob.status != QLatin1String("ATIVA") || !body.is_object() ||
                    body.value("status", "") != "REMOVIDA_PELO_USUARIO_RECEBEDOR") {
                    return problem(res, 400, "Cobrança inválida.", "A cobrança não pode ser revisada.");
                }
                cob.status = QStringLiteral("REMOVIDA_PELO_USUARIO_RECEBEDOR");
                res.set_content(answer(txid, cob).toStdString(), "application/json");
            }));
        },
        TlsProtocols{}, options_.requireClientCertificate);
}

bool FakePsp::authorised(const httplib::Request &req, httplib::Response &res)
{
    std::lock_guard lock(mutex_);
    seen_.push_back({QString::fromStdString(req.method), QString::fromStdString(req.path),
                     QString::fromStdString(httplib::detail::params_to_query_str(req.params)),
                     QString::fromStdString(req.body)});
    const QString bearer = QString::fromStdString(req.get_header_value("Authorization"));
    if (!bearer.startsWith(QLatin1String("Bearer ")) || !tokensIssued_.contains(bearer.mid(7)) ||
        tokensRevoked_.contains(bearer.mid(7))) {
        problem(res, 401, "Não autorizado.", "Token ausente ou inválido.");
        return false;
    }
    if (!options_.devKey.isEmpty() &&
        req.get_param_value(options_.devKeyParameter.toStdString().c_str()) != options_.devKey.toStdString()) {
        problem(res, 401, "Não autorizado.", "Chave de desenvolvedor ausente.");
        return false;
    }
    return true;
}

void FakePsp::revogarTokens()
{
    std::lock_guard lock(mutex_);
    tokensRevoked_ = tokensIssued_;
}

QString FakePsp::answer(const QString &txid, const Cob &cob) const
{
    json a;
    a["calendario"] = {{"criacao", "2024-05-10T10:00:00Z"}, {"expiracao", 3600}};
    a["txid"] = txid.toStdString();
    a["revisao"] = 0;
    a["loc"] = {{"id", 7}, {"location", "pix.example.com/qr/v2/" + txid.toStdString()}, {"tipoCob", "cob"}};
    a["location"] = "pix.example.com/qr/v2/" + txid.toStdString();
    a["status"] = cob.status.toStdString();
    a["valor"] = {{"original", cob.valor.toStdString()}};
    if (options_.copiaECola) a["pixCopiaECola"] = "  00020101021226PIXFAKE" + txid.toStdString() + "6304ABCD  ";
    if (cob.status == QLatin1String("CONCLUIDA")) {
        a["pix"] = json::array({{{"endToEndId", "E12345678202405101000abcdefghijk"},
                                 {"txid", txid.toStdString()},
                                 {"valor", cob.valor.toStdString()}}});
    }
    return QString::fromStdString(a.dump());
}

void FakePsp::criar(const QString &txid, const QString &valor, const QString &status)
{
    std::lock_guard lock(mutex_);
    Cob cob;
    cob.valor = valor;
    cob.status = status;
    cobs_[txid] = cob;
}

int FakePsp::tokens() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(tokensIssued_.size());
}

std::map<QString, FakePsp::Cob> FakePsp::cobrancas() const
{
    std::lock_guard lock(mutex_);
    return cobs_;
}

int FakePsp::ativas() const
{
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto &[txid, cob] : cobs_) n += cob.status == QLatin1String("ATIVA");
    return n;
}

std::vector<FakePsp::Seen> FakePsp::seen() const
{
    std::lock_guard lock(mutex_);
    return seen_;
}

int FakePsp::chamadas() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(seen_.size());
}
