#pragma once
// The field-sales service on loopback, for the bridge's tests: the PHP API
// under /fvendas/api/ and the REST server under /api/ on one HTTPS server
// with the test certificates (tests/platform/http/tls_test_server.h). It
// answers as the real one does: every value a JSON string, members in the
// order the bridge reads them, and PHP's habits of json_encode (non-ASCII
// as "\u00e3", "/" as "\/"). The requests the bridge makes through enviaAPI
// (orders, items, post_pedido, new customers, the REST posts and the staff
// list) want the bearer token and get 401 without it. It keeps one company's
// orders and new customers, records every request and fails on demand.

#include "tests/platform/http/tls_test_server.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

// The "{}" let a test name only the members it cares for.
struct FieldItem {
    QString codigo{};
    QString descricao{};
    QString qtde{};
    QString valorNominal{};
    QString descValor{};
    QString totalLiquido{};
    // The answer leaves out the item's closing member Total_liquido.
    bool cut = false;
};

struct FieldOrder {
    QString id{};
    QString codigoUsuario{};
    QString codigoCliente{};
    QString razaoSocial{};
    QString totalPedido{};
    QString totalDesconto{};
    QString descForpgto{};
    QString descParcela{};
    QString datahora{};  // "yyyy-MM-dd hh:mm:ss": get_pedido lists those at or after datasinc
    QString obs{};
    QString importado = QStringLiteral("0");
    std::vector<FieldItem> itens{};
};

// A customer registered in the field; new until up_cod_cliente gives it
// its local code.
struct FieldCustomer {
    QString id{};
    QString razaoSocial{};
    QString nomeFantasia{};
    QString cnpj{};
    QString ie{};
    QString endereco{};
    QString bairro{};
    QString cidade{};
    QString cep{};
    QString uf{};
    QString numero{};
    QString whatsapp{};
    QString telefone{};
    QString emailEmpresarial{};
    QString respEmpresa{};
    QString observacao{};
    QString idUsuario{};
    QString ativo = QStringLiteral("1");
    QString codigoLocal{};  // empty while new
};

struct RecordedRequest {
    QString method;
    QString path;    // as received, decoded: "/fvendas/api/api_pedido.php", "/api/clientes/12"
    // PHP API: the "funcao" parameter ("get_pedido"); REST server: the
    // first segment after /api/ ("clientes").
    QString funcao;
    std::map<QString, QString> params;  // the query, decoded
    QByteArray body;
    std::map<QByteArray, QByteArray> headers;  // by lower-case name

    // The header's value; empty without one.
    QByteArray header(const QByteArray &lowerCaseName) const;
};

class FakeFieldSales {
public:
    // How a request may go wrong, once asked for.
    enum class Failure {
        Status500,   // an error page with status 500
        Html,        // status 200 with an HTML page
        Reset,       // the connection breaks before the answer
        AnswerLost,  // the request acts (an order marked imported ...), then the connection breaks
    };

    // The server's company: id, CNPJ (empresacnpj) and price type (get_buscaforpgto).
    static inline const QString kEmpresa = QStringLiteral("31");
    static inline const QString kCnpj = QStringLiteral("12.345.678/0001-95");
    static inline const QString kTipoPv = QStringLiteral("5");
    // The token the server takes unless another is set.
    static inline const QString kToken = QStringLiteral("token-de-teste");

    explicit FakeFieldSales(TlsProtocols protocols = {});

    QString phpBase() const;   // "https://localhost:<port>/fvendas/api/"
    QString restBase() const;  // "https://localhost:<port>/api/"
    QString url(const QString &path) const { return server_.url(path); }

    void setToken(const QString &token);
    void addOrder(const FieldOrder &order);
    void addCustomer(const FieldCustomer &customer);
    // The salesman's server id that get_buscaidfunc answers for `codusuario`.
    void setSalesman(const QString &codusuario, const QString &id);
    // The staff list of usuarios/: (server id, employee code) pairs.
    void setUsers(const std::vector<std::pair<QString, QString>> &users);
    // From now on `funcao` answers `body` with `status`, whatever its state.
    void answerWith(const QString &funcao, const QByteArray &body, int status = 200);

    // The next `times` requests of `funcao` fail as said.
    void failNext(const QString &funcao, Failure failure, int times = 1);
    // The next `times` requests of `funcao` wait `delay` before they are served.
    void delayNext(const QString &funcao, std::chrono::milliseconds delay, int times = 1);

    std::optional<FieldOrder> order(const QString &id) const;
    std::vector<FieldCustomer> customers() const;
    std::vector<RecordedRequest> requests() const;
    // The requests of one `funcao`.
    std::vector<RecordedRequest> requests(const QString &funcao) const;

private:
    struct Answer {
        int status = 200;
        QByteArray body;
        const char *contentType = "application/json";
    };
    // Plans for the next requests of a funcao, taken one by one.
    struct Plan {
        std::optional<Failure> failure;
        std::chrono::milliseconds delay{0};
    };

    void routes(httplib::Server &server);
    // Records the request, applies its plan and the token rule, and answers
    // what `act` gives (under the lock) unless it is to fail.
    void serve(const httplib::Request &request, httplib::Response &response, const QString &funcao, bool bearer,
               const std::function<Answer()> &act);
    Answer php(const httplib::Request &request, const QString &funcao);
    Answer rest(const QString &funcao, const QString &argument);
    std::optional<Plan> takePlan(const QString &funcao);

    mutable std::mutex mutex_;
    QString token_ = kToken;
    std::vector<FieldOrder> orders_;
    std::vector<FieldCustomer> customers_;
    std::map<QString, QString> salesmen_;
    std::vector<std::pair<QString, QString>> users_;
    std::map<QString, Answer> fixedAnswers_;
    std::map<QString, std::vector<Plan>> plans_;
    std::vector<RecordedRequest> requests_;
    TlsTestServer server_;  // last: it serves once everything above is there
};

// A JSON string as PHP's json_encode writes it: "\/", "\u00e3".
QByteArray phpString(const QString &value);
