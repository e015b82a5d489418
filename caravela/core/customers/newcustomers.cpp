#include "caravela/core/customers/newcustomers.h"

#include "caravela/core/api/client.h"
#include "caravela/core/api/endpoints.h"
#include "caravela/core/api/json.h"
#include "caravela/core/api/settings.h"
#include "caravela/core/datamodule/datamodule.h"
#include "caravela/core/datamodule/importlock.h"
#include "caravela/core/program/state.h"
#include "caravela/core/program/trace.h"
#include "platform/clock/clock.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/generators.h"
#include "shared/core/db/rows.h"
#include "shared/core/utils.h"

#include <QRegularExpression>

#include <optional>

namespace caravela {

namespace {

constexpr int kNameInTrace = 80;

// Filled in: neither null (in any case), "---" nor empty.
bool valid(const QString &value)
{
    return !value.isEmpty() && value.compare(QLatin1String("null"), Qt::CaseInsensitive) != 0 &&
           value != QLatin1String("---");
}

QString upperIfValid(const QString &value) { return valid(value) ? value.toUpper() : QString(); }

// A document number without its punctuation: every ".", ",", "/" and "-".
QString withoutPunctuation(QString value)
{
    static const QRegularExpression punctuation(QStringLiteral("[.,/-]"));
    return value.remove(punctuation);
}

// The code of the customer whose CODE is `code`; nullopt when there is none.
std::optional<int64_t> codigoOf(fb::Transaction &tx, const QString &code)
{
    const auto found =
        fb::queryValue(tx, QStringLiteral("SELECT FIRST 1 CODIGO FROM CLIENTES WHERE CODE = ? ORDER BY CODIGO"), {code});
    if (!found || found->isNull()) return std::nullopt;
    return found->asInt64();
}

// The customer's local code: the one it has under its CODE, or the code of
// the row inserted for it. Under the importers' lock, so that two stations
// reading one answer insert it once.
struct Registered {
    int64_t codigo = 0;
    bool inserted = false;
};
Registered registerCustomer(fb::Database &db, const FieldCustomer &customer, const QDate &hoje)
{
    const std::vector<shared::Column> columns = customerColumns(customer, hoje);
    return fb::retryOnConflict(
        db, fb::TxOptions::readCommitted(),
        [&](fb::Transaction &tx) {
            lockImports(tx);
            if (const auto existing = codigoOf(tx, customer.value("id"))) return Registered{*existing, false};
            const int64_t codigo = shared::drawKeys(tx, shared::generatorTable(QStringLiteral("CLIENTES")), 1);
            std::vector<shared::Column> row{{"CODIGO", codigo}};
            row.insert(row.end(), columns.begin(), columns.end());
            shared::insertRow(tx, QStringLiteral("CLIENTES"), row);
            return Registered{codigo, true};
        },
        fb::RetryPolicy::wholeUnit());
}

// Tells the field side the customer's local code; a failure only leaves
// the customer listed as new, to be reported again.
void reportCode(const FieldCustomer &customer, int64_t codigo)
{
    GetInfor(FieldSalesUrls(lerApiSettings()).upCodCliente(vIdEmpresa, customer.value("id"), QString::number(codigo)));
}

}  // namespace

QString FieldCustomer::nome() const
{
    QString nome = upperIfValid(value("razao_social"));
    if (members.contains(QStringLiteral("nome_fantasia")))
        nome += QStringLiteral(" - ") + upperIfValid(value("nome_fantasia"));
    return nome;
}

std::vector<FieldCustomer> readFieldCustomers(const QStringList &lines)
{
    std::vector<FieldCustomer> customers;
    std::optional<FieldCustomer> current;
    for (const QString &line : lines) {
        const QString member = memberOfLine(line);
        if (member == QLatin1String("id")) current.emplace();
        if (!current) continue;
        current->members.insert(member, ValorDaLinha(line));
        if (member == QLatin1String("ativo")) {
            customers.push_back(std::move(*current));
            current.reset();
        }
    }
    return customers;
}

std::vector<shared::Column> customerColumns(const FieldCustomer &c, const QDate &hoje)
{
    const QString observacao = c.value("observacao");
    const bool temObservacao = !observacao.isEmpty() && observacao != QLatin1String("null") &&
                               observacao != QLatin1String("---");
    const QString vendedor = shared::SoNumeros(c.value("id_usuario"));
    const std::optional<int> codFunc = text::tryStrToInt(vendedor);
    const QString email = c.value("email_empresarial");
    return {
        {"CODE", c.value("id")},
        {"NOME", upperIfValid(c.value("nome_fantasia"))},
        {"RAZSOCIAL", upperIfValid(c.value("razao_social"))},
        {"CPF", withoutPunctuation(c.value("cnpj"))},
        {"RG", withoutPunctuation(c.value("ie"))},
        {"ENDERECO", c.value("endereco").toUpper()},
        {"BAIRRO", c.value("bairro").toUpper()},
        {"CIDADE", c.value("cidade").toUpper()},
        {"CEP", shared::SoNumeros(c.value("cep"))},
        {"ESTADO", c.value("uf").toUpper()},
        {"NUM_END", shared::SoNumeros(c.value("numero"))},
        {"TELEFONE", shared::SoNumeros(c.value("whatsapp"))},
        {"FAX", shared::SoNumeros(c.value("telefone"))},
        {"EMAIL", valid(email) ? email.toLower() : QString()},
        {"NOMECONTATO", upperIfValid(c.value("resp_empresa"))},
        {"REFCOMERCIAL1", temObservacao ? observacao.toUpper() : QString()},
        {"REFCOMERCIAL2", QStringLiteral("CADASTRADO PELO FV")},
        {"CODFUNC", codFunc ? fb::Value(int64_t{*codFunc}) : fb::Value()},
        {"CODLOCAL", int64_t{1}},
        {"BLOQUEAR", QStringLiteral("NORMAL")},
        {"DATACADASTRO", hoje},
    };
}

void BuscarClientesNovos(TDM &dm)
{
    if (vIdEmpresa.isEmpty()) {
        dm.Status({});
        return;
    }
    trace(QStringLiteral(" - Verificando Novos Clientes..."));
    logIfEnabled(QStringLiteral("Verificando Novos Clientes - Empresa: ") + vIdEmpresa);
    enviaAPI(FieldSalesUrls(lerApiSettings()).getCliNovo(vIdEmpresa), {}, QStringLiteral("GET"));
    MemoClientes = MemoResposta;
    const QString answer = MemoClientes.join(QString()).remove(u' ');
    if (answer.isEmpty()) {
        dm.Status({});
        return;
    }
    if (answer == QLatin1String("[]")) return;
    if (!vSilencioso) dm.Status(QStringLiteral("Aguarde, cadastrando Novo(s) Cliente(s)..."));
    const QDate hoje = wallclock::today();
    for (const FieldCustomer &customer : readFieldCustomers(MemoClientes)) {
        const QString id = customer.value("id");
        const QString nome = customer.nome();
        try {
            const Registered registered = registerCustomer(dm.IBDatabaseGolm(), customer, hoje);
            reportCode(customer, registered.codigo);
            if (registered.inserted)
                trace(QStringLiteral(" - Novo Cliente Cadastrado: ") + id + u'-' + nome.left(kNameInTrace));
        } catch (const std::exception &e) {
            const QString erro = QString::fromUtf8(e.what());
            TDM::doSaveLog(QStringLiteral("Erro ao Cadastrar Cliente: ") + id + u'-' + nome + QStringLiteral(" - ") + erro);
            trace(QStringLiteral(" - Erro ao Cadastrar Cliente: ") + id + u'-' + nome.left(kNameInTrace) +
                  QStringLiteral(" - ") + erro);
        }
    }
    dm.Status({});
}

}  // namespace caravela
