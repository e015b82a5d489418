#include "suitedb/cashierday.h"

#include "dav/core/cashdesk/caixa.h"
#include "dav/core/cashdesk/cashmenu.h"
#include "dav/core/cashdesk/cashreports.h"
#include "dav/core/cashdesk/suprisang.h"
#include "dav/core/login/login.h"
#include "dav/core/opendavs/opendavs.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/payment.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/state.h"
#include "dav/core/sale/closing.h"
#include "dav/core/sale/closingpayment.h"
#include "dav/core/sale/itementry.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/core/sale/save.h"
#include "dav/core/sale/totals.h"
#include "dav/core/startup/configuracao.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "platform/print/pagecapture.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/payment/split.h"

#include <QStringList>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace demo {

namespace {

using text::Currency;

// The demo's people (20-people.sql): the seller at the counter, the cashier.
const QString kSenhaVendedora = QStringLiteral("MARIA1");
const QString kSenhaCaixa = QStringLiteral("2468");
// The counter's sale as the seller types it into the code column: two bags
// of rice and two of beans by barcode with their quantity, a scale label of
// half a kilo of cheese, a coffee.
const QStringList kItens{QStringLiteral("2*7891000000014"), QStringLiteral("2100200024955"),
                         QStringLiteral("7891000000052"), QStringLiteral("2*7891000000021")};
const QString kTotal = QStringLiteral("116,63");
// The cashier's opening float, and what the customer hands over and gets back.
const QString kTrocoInicial = QStringLiteral("100,00");
const QString kRecebido = QStringLiteral("150,00");
const QString kTroco = QStringLiteral("33,37");
const QString kDinheiro = QStringLiteral("Dinheiro");

// A step of the day that cannot go on, in the words the cashier would read.
class DeadEnd : public std::runtime_error {
public:
    explicit DeadEnd(const QString &text) : std::runtime_error(text.toStdString()) {}
};

// Every box the routines show is kept, answered with its default button: a
// box the walk did not expect is the dead end it ran into.
class KeptDialogs final : public dialogs::Dialogs {
public:
    dialogs::Button ask(const dialogs::Message &message) override
    {
        shown.append(message.text);
        return message.defaultButton;
    }
    std::optional<QString> askText(const dialogs::Prompt &prompt) override
    {
        shown.append(prompt.label);
        return std::nullopt;
    }

    QStringList shown;
};

// Installs KeptDialogs for its lifetime.
class ScopedKeptDialogs {
public:
    ScopedKeptDialogs() : previous_(dialogs::install(std::make_unique<KeptDialogs>())) {}
    ~ScopedKeptDialogs() { dialogs::install(std::move(previous_)); }
    ScopedKeptDialogs(const ScopedKeptDialogs &) = delete;
    ScopedKeptDialogs &operator=(const ScopedKeptDialogs &) = delete;

    QStringList &shown() { return static_cast<KeptDialogs &>(dialogs::current()).shown; }

private:
    std::unique_ptr<dialogs::Dialogs> previous_;
};

// Whether a report's page holds `line`, blanks aside.
bool hasLine(const QStringList &page, const QString &line)
{
    return std::any_of(page.begin(), page.end(), [&](const QString &row) { return row.simplified() == line; });
}

class CashierDay {
public:
    CashierDay(const shared::Empresa &empresa, QTextStream &out, QString &lastStatus)
        : empresa_(empresa), out_(out), dm_(chooserHooks(empresa, lastStatus)), lastStatus_(lastStatus)
    {
    }

    void run();

private:
    void connect();
    bool cashDeskClosesCounterSales() { return dav::registerNumberRequired(dm_); }
    void logIn(const QString &senha);
    void openDay();
    int counterSale();
    void takeOverAndClose(int numero);
    void dayReports();
    dav::SaleToSave sale(const dav::TextGrid &itens, const QString &valor);
    // Saves `venda` as the closing does; answers the status it was saved with.
    QString save(const dav::SaleToSave &venda, int numeroAssumido, int &numero);
    QStringList report(const QString &senha);
    // A box shown since the last step stops the walk with its text.
    void noBoxShown();
    void say(const QString &text) { out_ << empresa_.fantasia << ": " << text << '\n'; }

    const shared::Empresa &empresa_;
    QTextStream &out_;
    ScopedKeptDialogs dialogs_;
    print::PageCapture pages_;
    print::ScopedPageOutput pageOutput_{pages_};
    dav::TDM_NEW dm_;
    QString &lastStatus_;
    QString seller_;
};

void CashierDay::run()
{
    connect();
    openDay();
    if (!cashDeskClosesCounterSales()) return;
    takeOverAndClose(counterSale());
    dayReports();
}

void CashierDay::connect()
{
    dav::vParamBanco.clear();
    if (!dm_.Conectar()) throw DeadEnd(QStringLiteral("DAV não abriu ") + empresa_.conexao() + " (" + lastStatus_ + ')');
    dav::applyCompanyFirst(dav::readCompanyFirst(dm_));
    const dav::CompanySettings company = dav::readCompanySettings(dm_);
    dav::applyCompanySettings(company, false);
    dav::vCNPJEmpresa = company.cpfCgc;
}

void CashierDay::logIn(const QString &senha)
{
    const std::optional<dav::LoginUser> user = dav::findUserByPassword(dm_, senha);
    if (!user) throw DeadEnd(QStringLiteral("Nenhum vendedor encontrado com esta senha!"));
    dav::vCodFunc = dav::vCodUsuario = dav::vCodVendedorPDV = user->codFunc;
    dav::vNomeFunc = dav::vNomeUsuario = user->usuario;
    dav::vSenhaFunc = senha;
    dav::vCargoFunc = user->cargo;
}

// "Abrir Dia": the opening float, on a numbered register.
void CashierDay::openDay()
{
    logIn(kSenhaCaixa);
    if (!dav::registerNeedsOpening(dm_.switchOn(QStringLiteral("CAIXA_POR_FUNC"))))
        throw DeadEnd(QStringLiteral("o caixa já estava aberto antes do troco inicial"));
    const dav::CashDeskKeys keys = dav::seedCashDeskKeys();
    if (dav::registerNumberMissing(cashDeskClosesCounterSales(), keys.nCaixa))
        throw DeadEnd(QStringLiteral("Número do Caixa não configurado, entre em contato com seu suporte."));
    const QDateTime agora = wallclock::now();
    const std::optional<Currency> troco = dav::cashAmount(dav::CashMode::Abertura, kTrocoInicial);
    dav::recordCashMovement(dm_, dav::CashMode::Abertura,
                            {agora.date(), agora.time(), text::StrToInt(dav::vCodFunc), text::StrToInt(keys.nCaixa),
                             dav::movementKind(dav::CashMode::Abertura), troco.value(), dav::kHistoricoAbertura},
                            agora);
    if (dav::registerNeedsOpening(false)) throw DeadEnd(QStringLiteral("o caixa não ficou aberto depois do troco inicial"));
    say(QStringLiteral("caixa ") + keys.nCaixa + QStringLiteral(" aberto com ") + kTrocoInicial);
}

// The seller's sale at the counter, by barcode and scale label, saved open
// for the cash desk. Answers its number.
int CashierDay::counterSale()
{
    logIn(kSenhaVendedora);
    dav::TextGrid itens(1, 9);
    for (const QString &digitado : kItens) {
        const int row = itens.rowCount() - 1;
        const dav::CodeEntry entry = dav::identifyProduct(dm_, digitado, dav::orderGridCodeRules(dm_));
        if (entry.outcome != dav::CodeEntry::Outcome::Barcode)
            throw DeadEnd(QStringLiteral("o balcão não achou o produto de ") + digitado);
        dav::fillRowComplete(dm_, itens, row, *entry.product);
        itens.setRowCount(row + 2);
    }
    noBoxShown();
    const QString total = dav::money2(dav::BuscaValorTotal(itens, dav::vModeloDAV));
    if (total != kTotal) throw DeadEnd(QStringLiteral("a venda do balcão soma ") + total + QStringLiteral(", não ") + kTotal);
    int numero = 0;
    const QString status = save(sale(itens, total), 0, numero);
    if (status != QLatin1String("ABERTO")) throw DeadEnd(QStringLiteral("a DAV do balcão foi gravada ") + status);
    seller_ = dav::vCodFunc;
    say(QStringLiteral("DAV %1 de %2 gravada em aberto pela vendedora").arg(numero).arg(total));
    return numero;
}

// "Buscar dav Aberta", "Assumir" and the closing with change.
void CashierDay::takeOverAndClose(int numero)
{
    logIn(kSenhaCaixa);
    const std::vector<dav::OpenDavRow> abertas = dav::searchOpenDavs(dm_, {}, dav::dataBusca());
    if (std::none_of(abertas.begin(), abertas.end(), [&](const dav::OpenDavRow &row) { return row.numero == numero; }))
        throw DeadEnd(QStringLiteral("a DAV %1 não está entre as DAVs em aberto do dia").arg(numero));
    const std::optional<dav::OpenDav> dav = dav::readOpenDav(dm_, numero);
    if (!dav) throw DeadEnd(QStringLiteral("a DAV %1 não foi lida").arg(numero));
    // The take-over keeps the seller who made the DAV when the company says so.
    const std::optional<QString> vendedor = dav::takenOverSeller(dm_, *dav);
    if (!vendedor) throw DeadEnd(QStringLiteral("a DAV assumida passa a ser do caixa (CONFTELA F_HER_DAV_ORC)"));
    dav::TextGrid itens(0, 9);
    dav::fillOrderGridFromDav(itens, dav->items);
    const QString total = dav::money2(dav::BuscaValorTotal(itens, dav::vModeloDAV));

    if (dav::conferirCaixa(dm_, dav::vCodUsuario, kSenhaCaixa).resultado != dav::ConferenciaCaixa::Resultado::Confere)
        throw DeadEnd(QStringLiteral("Senha do caixa não confere, Verifique!"));
    if (!dav::asksReceivedAmount(dm_))
        throw DeadEnd(QStringLiteral("as formas de pagamento não pedem o valor recebido (CONFTELA DAV_HAB_VRRECEB)"));
    const shared::payment::ReceivedOutcome recebido =
        shared::payment::receivedEntered(kRecebido, total, dav::PaymentSplit::kShape);
    if (recebido.kind != shared::payment::ReceivedOutcome::Kind::Change || recebido.troco != kTroco)
        throw DeadEnd(QStringLiteral("%1 recebidos em %2 não dão o troco %3").arg(kRecebido, total, kTroco));

    dav::SaleToSave venda = sale(itens, total);
    venda.codVendedor = *vendedor;
    venda.nomeVendedor = dav::nomeDoUsuario(dm_, venda.codVendedor);
    venda.codCaixa = dav::vCodUsuario;
    venda.reaberta = true;
    venda.statusAssumido = dav->status;
    venda.valorRecebido = text::StrToCurr(kRecebido);
    venda.valorTroco = text::StrToCurr(recebido.troco);
    int fechada = 0;
    const QString status = save(venda, numero, fechada);

    fb::Transaction tx(dm_.IBDatabaseGolm());
    const std::optional<fb::Row> mov = fb::queryOne(
        tx, QStringLiteral("SELECT STATUS, CODFUNC, COD_CAIXA, VR_TROCO FROM MOV WHERE NUMERO = ?"), {int64_t{numero}});
    tx.commit();
    if (fechada != numero || status != QLatin1String("FECHADO") || !mov || (*mov)["STATUS"].asString() != status)
        throw DeadEnd(QStringLiteral("a DAV %1 não ficou fechada sob o seu número").arg(numero));
    if (QString::number((*mov)["CODFUNC"].asInt64()) != seller_ ||
        QString::number((*mov)["COD_CAIXA"].asInt64()) != dav::vCodUsuario)
        throw DeadEnd(QStringLiteral("a DAV %1 fechou com o vendedor %2 e o caixa %3")
                          .arg(numero)
                          .arg((*mov)["CODFUNC"].asInt64())
                          .arg((*mov)["COD_CAIXA"].asInt64()));
    if (dav::money2((*mov)["VR_TROCO"].asCurrency()) != kTroco)
        throw DeadEnd(
            QStringLiteral("a DAV %1 gravou o troco %2").arg(numero).arg(dav::money2((*mov)["VR_TROCO"].asCurrency())));
    say(QStringLiteral("DAV %1 assumida e fechada pelo caixa: %2 recebidos, troco %3").arg(numero).arg(kRecebido, kTroco));
}

// "Resumo de Caixa": the cashier's shows the opening float on the numbered
// register; the sale stays the seller's and is in hers.
void CashierDay::dayReports()
{
    const QStringList caixa = report(kSenhaCaixa);
    const QString nCaixa = dav::numeroCaixa(dav::vCNPJEmpresa);
    if (!hasLine(caixa, QStringLiteral("Caixa...:") + nCaixa) ||
        !hasLine(caixa, QStringLiteral("Suprimento....: ") + kTrocoInicial))
        throw DeadEnd(QStringLiteral("o resumo do caixa não mostra o caixa ") + nCaixa +
                      QStringLiteral(" com o troco inicial ") + kTrocoInicial);
    const QStringList vendedora = report(kSenhaVendedora);
    if (!hasLine(vendedora, QStringLiteral("Dinheiro......: ") + kTotal) ||
        !hasLine(vendedora, QStringLiteral("TOTAL VENDAS..: ") + kTotal))
        throw DeadEnd(QStringLiteral("o resumo da vendedora não tem a venda de ") + kTotal);
    say(QStringLiteral("resumos do dia: caixa %1 com %2 de troco inicial, vendas da vendedora %3")
            .arg(nCaixa, kTrocoInicial, kTotal));
}

QStringList CashierDay::report(const QString &senha)
{
    logIn(senha);
    print::TextPage page;
    print::PosLines memo;
    dav::CashReportOutput output{page, memo};
    const dav::ReceiptPrinterAccess printer{[] { return 0; }, [] {}};
    dav::CashReportServices services{dm_, printer, [](const QString &) {}};
    const dav::CashReport resumo = dav::summaryReport(QStringLiteral("X"), dav::vImpMemo,
                                                      dm_.switchOn(QStringLiteral("FECH_CXDAV")),
                                                      dm_.switchOn(QStringLiteral("COND_PGTO_DAV")));
    dav::runCashReport(resumo,
                       {QStringLiteral("X"), text::DateToStr(wallclock::today()), true}, output, services);
    noBoxShown();
    return pages_.dump();
}

// The sale as the closing tab of an ordinary cash sale by the logged-in user
// holds it, paid in cash.
dav::SaleToSave CashierDay::sale(const dav::TextGrid &itens, const QString &valor)
{
    dav::SaleToSave venda;
    venda.modelo = dav::vModeloDAV;
    venda.itens = itens;
    venda.operacao = QStringLiteral("V");
    venda.condPgtp = QStringLiteral("VENDA");
    venda.codVendedor = dav::vCodFunc;
    venda.nomeVendedor = dav::vNomeFunc;
    venda.cliNome = QStringLiteral("VENDA CONSUMIDOR");
    venda.codigoCliente = QStringLiteral("1");
    venda.acrescDescValor = QStringLiteral("0");
    venda.acresDescPorcent = QStringLiteral("0");
    venda.entregar = QStringLiteral("N");
    venda.nLote = QStringLiteral("0");
    venda.fechaDavCaixa = QStringLiteral("SIM");
    venda.versao = dav::vVersao;
    venda.pagamentos = {{dav::BuscaIDControle(dm_, kDinheiro), kDinheiro, valor,
                         QStringLiteral("0"), {}}};
    venda.agora = wallclock::now();
    return venda;
}

QString CashierDay::save(const dav::SaleToSave &venda, int numeroAssumido, int &numero)
{
    dav::SaveProgress progress;
    const dav::SaveNumbers numeros = dav::numerarVenda(dm_, venda, numeroAssumido);
    const QString status = dav::gravarVenda(dm_, venda, numeros, progress);
    dav::recordSavedDav(dm_, {numeros.numero, status}, venda.reaberta, venda.codigoCliente);
    numero = numeros.numero;
    noBoxShown();
    return status;
}

void CashierDay::noBoxShown()
{
    if (!dialogs_.shown().isEmpty()) throw DeadEnd(dialogs_.shown().join(QStringLiteral(" | ")));
}

}  // namespace

dav::DataModuleHooks chooserHooks(const shared::Empresa &empresa, QString &lastStatus)
{
    dav::DataModuleHooks hooks;
    hooks.chooseCompany = [conexao = empresa.conexao()] { return std::optional<QString>(conexao); };
    hooks.showStatus = [&lastStatus](const QString &text) {
        if (!text.isEmpty()) lastStatus = text;
    };
    hooks.wait = [](int) {};
    return hooks;
}

bool walkCashierDay(const shared::Empresa &empresa, QTextStream &out, QTextStream &err)
{
    dav::resetState();
    QString lastStatus;
    try {
        CashierDay(empresa, out, lastStatus).run();
        return true;
    } catch (const std::exception &e) {
        err << empresa.fantasia << ": o dia do caixa parou: " << QString::fromUtf8(e.what()) << '\n';
        return false;
    }
}

}  // namespace demo
