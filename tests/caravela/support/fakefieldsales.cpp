#include "tests/caravela/support/fakefieldsales.h"

#include <QStringList>

#include <thread>
#include <utility>

namespace {

using Member = std::pair<const char *, QString>;

QByteArray object(const std::vector<Member> &members)
{
    QByteArray out = "{";
    for (const auto &[name, value] : members) {
        if (out.size() > 1) out += ',';
        out += '"' + QByteArray(name) + "\":" + phpString(value);
    }
    return out + '}';
}

QByteArray array(const QList<QByteArray> &objects)
{
    return '[' + objects.join(',') + ']';
}

QByteArray orderObject(const FieldOrder &o)
{
    return object({{"id", o.id},
                   {"codigo_usuario", o.codigoUsuario},
                   {"codigo_cliente", o.codigoCliente},
                   {"razao_social", o.razaoSocial},
                   {"total_pedido", o.totalPedido},
                   {"total_desconto", o.totalDesconto},
                   {"DescForpgto", o.descForpgto},
                   {"DescParcela", o.descParcela},
                   {"datahora", o.datahora},
                   {"obs", o.obs},
                   {"importado", o.importado}});
}

QByteArray itemObject(const QString &pedido, const FieldItem &i)
{
    std::vector<Member> members{{"Pedido", pedido},
                                {"Codigo", i.codigo},
                                {"Descricao", i.descricao},
                                {"qtde", i.qtde},
                                {"valor_nominal", i.valorNominal},
                                {"desc_Valor", i.descValor},
                                {"Total_liquido", i.totalLiquido}};
    if (i.cut) members.pop_back();
    return object(members);
}

QByteArray customerObject(const FieldCustomer &c)
{
    return object({{"id", c.id},
                   {"razao_social", c.razaoSocial},
                   {"nome_fantasia", c.nomeFantasia},
                   {"cnpj", c.cnpj},
                   {"ie", c.ie},
                   {"endereco", c.endereco},
                   {"bairro", c.bairro},
                   {"cidade", c.cidade},
                   {"cep", c.cep},
                   {"uf", c.uf},
                   {"numero", c.numero},
                   {"whatsapp", c.whatsapp},
                   {"telefone", c.telefone},
                   {"email_empresarial", c.emailEmpresarial},
                   {"resp_empresa", c.respEmpresa},
                   {"observacao", c.observacao},
                   {"id_usuario", c.idUsuario},
                   {"ativo", c.ativo}});
}

// One "id" in an array, as the PHP look-ups answer; null when there is none.
QByteArray idAnswer(const QString &id)
{
    return id.isEmpty() ? QByteArray("[{\"id\":null}]") : array({object({{"id", id}})});
}

const QByteArray kDone = "{\"retorno\":\"ok\"}";

QString param(const httplib::Request &request, const char *name)
{
    return QString::fromStdString(request.get_param_value(name));
}

// The headers went out announcing a body that never comes: the client sees
// the connection break.
void breakConnection(httplib::Response &response)
{
    response.set_content_provider(
        64, "application/json", [](size_t, size_t, httplib::DataSink &) { return false; });
}

}  // namespace

QByteArray phpString(const QString &value)
{
    QByteArray out = "\"";
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"': out += "\\\""; break;
        case u'\\': out += "\\\\"; break;
        case u'/': out += "\\/"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        default:
            if (u < 0x20 || u > 0x7e)
                out += "\\u" + QByteArray::number(u, 16).rightJustified(4, '0');
            else
                out += static_cast<char>(u);
        }
    }
    return out + '"';
}

QByteArray RecordedRequest::header(const QByteArray &lowerCaseName) const
{
    const auto found = headers.find(lowerCaseName);
    return found != headers.end() ? found->second : QByteArray();
}

FakeFieldSales::FakeFieldSales(TlsProtocols protocols)
    : server_([this](httplib::Server &server) { routes(server); }, protocols)
{
}

QString FakeFieldSales::phpBase() const { return server_.url(QStringLiteral("/fvendas/api/")); }

QString FakeFieldSales::restBase() const { return server_.url(QStringLiteral("/api/")); }

void FakeFieldSales::setToken(const QString &token)
{
    const std::lock_guard lock(mutex_);
    token_ = token;
}

void FakeFieldSales::addOrder(const FieldOrder &order)
{
    const std::lock_guard lock(mutex_);
    orders_.push_back(order);
}

void FakeFieldSales::addCustomer(const FieldCustomer &customer)
{
    const std::lock_guard lock(mutex_);
    customers_.push_back(customer);
}

void FakeFieldSales::setSalesman(const QString &codusuario, const QString &id)
{
    const std::lock_guard lock(mutex_);
    salesmen_[codusuario] = id;
}

void FakeFieldSales::setUsers(const std::vector<std::pair<QString, QString>> &users)
{
    const std::lock_guard lock(mutex_);
    users_ = users;
}

void FakeFieldSales::answerWith(const QString &funcao, const QByteArray &body, int status)
{
    const std::lock_guard lock(mutex_);
    fixedAnswers_[funcao] = {status, body};
}

void FakeFieldSales::failNext(const QString &funcao, Failure failure, int times)
{
    const std::lock_guard lock(mutex_);
    for (int i = 0; i < times; ++i) plans_[funcao].push_back({failure, {}});
}

void FakeFieldSales::delayNext(const QString &funcao, std::chrono::milliseconds delay, int times)
{
    const std::lock_guard lock(mutex_);
    for (int i = 0; i < times; ++i) plans_[funcao].push_back({std::nullopt, delay});
}

std::optional<FieldOrder> FakeFieldSales::order(const QString &id) const
{
    const std::lock_guard lock(mutex_);
    for (const FieldOrder &o : orders_)
        if (o.id == id) return o;
    return std::nullopt;
}

std::vector<FieldCustomer> FakeFieldSales::customers() const
{
    const std::lock_guard lock(mutex_);
    return customers_;
}

std::vector<RecordedRequest> FakeFieldSales::requests() const
{
    const std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<RecordedRequest> FakeFieldSales::requests(const QString &funcao) const
{
    std::vector<RecordedRequest> of;
    for (const RecordedRequest &r : requests())
        if (r.funcao == funcao) of.push_back(r);
    return of;
}

void FakeFieldSales::routes(httplib::Server &server)
{
    // The funcao names of the PHP API that its callers reach through enviaAPI.
    static const QStringList bearerFuncoes{QStringLiteral("get_pedido"), QStringLiteral("get_ped_item"),
                                           QStringLiteral("post_pedido"), QStringLiteral("get_cli_novo")};
    for (const char *script : {"api_pedido.php", "api_busca_cli.php", "api.php", "api_busca_forpgto.php",
                               "api_busca_idfunc.php", "api_desatprod.php"}) {
        server.Get(std::string("/fvendas/api/") + script, [this](const httplib::Request &req, httplib::Response &res) {
            const QString funcao = param(req, "funcao");
            serve(req, res, funcao, bearerFuncoes.contains(funcao), [&] { return php(req, funcao); });
        });
    }
    const auto restRoute = [this](const httplib::Request &req, httplib::Response &res) {
        const QString funcao = QString::fromStdString(req.matches[1]);
        serve(req, res, funcao, funcao != QLatin1String("empresacnpj"),
              [&] { return rest(funcao, QString::fromStdString(req.matches[2])); });
    };
    server.Get(R"(/api/(empresacnpj|usuarios)/(.+))", restRoute);
    server.Post(R"(/api/(clientes|produtos|tabelas_pv)/(.+))", restRoute);
}

std::optional<FakeFieldSales::Plan> FakeFieldSales::takePlan(const QString &funcao)
{
    const std::lock_guard lock(mutex_);
    std::vector<Plan> &planned = plans_[funcao];
    if (planned.empty()) return std::nullopt;
    Plan plan = planned.front();
    planned.erase(planned.begin());
    return plan;
}

void FakeFieldSales::serve(const httplib::Request &request, httplib::Response &response, const QString &funcao,
                           bool bearer, const std::function<Answer()> &act)
{
    RecordedRequest recorded{QString::fromStdString(request.method), QString::fromStdString(request.path), funcao,
                             {}, QByteArray::fromStdString(request.body), {}};
    for (const auto &[name, value] : request.params)
        recorded.params[QString::fromStdString(name)] = QString::fromStdString(value);
    for (const auto &[name, value] : request.headers)
        recorded.headers[QByteArray::fromStdString(name).toLower()] = QByteArray::fromStdString(value);
    QByteArray expected;
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(recorded);
        expected = "Bearer " + token_.toUtf8();
    }
    const std::optional<Plan> plan = takePlan(funcao);
    if (plan) std::this_thread::sleep_for(plan->delay);
    if (bearer && recorded.header("authorization") != expected) {
        response.status = 401;
        response.set_content("{\"erro\":\"n\\u00e3o autorizado\"}", "application/json");
        return;
    }
    if (plan && plan->failure) {
        switch (*plan->failure) {
        case Failure::Status500:
            response.status = 500;
            response.set_content("<html><body><h1>500 Internal Server Error</h1></body></html>", "text/html");
            return;
        case Failure::Html:
            response.set_content("<html><body>Em manuten\xc3\xa7\xc3\xa3o</body></html>", "text/html; charset=utf-8");
            return;
        case Failure::AnswerLost: {
            const std::lock_guard lock(mutex_);
            act();
        }
            [[fallthrough]];
        case Failure::Reset:
            breakConnection(response);
            return;
        }
    }
    Answer answer;
    {
        const std::lock_guard lock(mutex_);
        const auto fixed = fixedAnswers_.find(funcao);
        answer = fixed != fixedAnswers_.end() ? fixed->second : act();
    }
    response.status = answer.status;
    response.set_content(answer.body.toStdString(), answer.contentType);
}

FakeFieldSales::Answer FakeFieldSales::php(const httplib::Request &request, const QString &funcao)
{
    const QString empresa = param(request, funcao == QLatin1String("get_pedido") ||
                                                   funcao == QLatin1String("up_cod_cliente")
                                               ? "codemp"
                                               : "empresa");
    if (funcao == QLatin1String("get_pedido")) {
        QList<QByteArray> listed;
        for (const FieldOrder &o : orders_)
            if (empresa == kEmpresa && o.datahora >= param(request, "datasinc")) listed << orderObject(o);
        return {200, array(listed)};
    }
    if (funcao == QLatin1String("get_ped_item")) {
        QList<QByteArray> items;
        for (const FieldOrder &o : orders_)
            if (o.id == param(request, "pedido"))
                for (const FieldItem &i : o.itens) items << itemObject(o.id, i);
        return {200, array(items)};
    }
    if (funcao == QLatin1String("post_pedido")) {
        for (FieldOrder &o : orders_)
            if (o.id == param(request, "pedido")) o.importado = QStringLiteral("1");
        return {200, kDone};
    }
    if (funcao == QLatin1String("get_VerifPedido")) {
        int pending = 0;
        for (const FieldOrder &o : orders_)
            if (empresa == kEmpresa && o.importado != QLatin1String("1")) ++pending;
        return {200, array({object({{"contped", QString::number(pending)}})})};
    }
    if (funcao == QLatin1String("get_cli_novo")) {
        QList<QByteArray> listed;
        for (const FieldCustomer &c : customers_)
            if (empresa == kEmpresa && c.codigoLocal.isEmpty()) listed << customerObject(c);
        return {200, array(listed)};
    }
    if (funcao == QLatin1String("up_cod_cliente")) {
        for (FieldCustomer &c : customers_)
            if (c.id == param(request, "idcli")) c.codigoLocal = param(request, "codcli");
        return {200, kDone};
    }
    if (funcao == QLatin1String("get_buscaforpgto")) return {200, idAnswer(empresa == kEmpresa ? kTipoPv : QString())};
    if (funcao == QLatin1String("get_buscaidfunc")) {
        const auto found = salesmen_.find(param(request, "codusuario"));
        return {200, idAnswer(empresa == kEmpresa && found != salesmen_.end() ? found->second : QString())};
    }
    if (funcao == QLatin1String("get_desatprod")) return {200, kDone};
    return {404, "{\"erro\":\"funcao desconhecida\"}"};
}

FakeFieldSales::Answer FakeFieldSales::rest(const QString &funcao, const QString &argument)
{
    if (funcao == QLatin1String("empresacnpj"))
        return {200, argument == kCnpj ? object({{"id", kEmpresa}}) : QByteArray("{\"id\":null}")};
    if (funcao == QLatin1String("usuarios")) {
        QList<QByteArray> listed;
        if (argument == kEmpresa)
            for (const auto &[id, codigo] : users_) listed << object({{"id", id}, {"codigo_usuario", codigo}});
        return {200, array(listed)};
    }
    return {200, "{\"status\":\"ok\"}"};
}
