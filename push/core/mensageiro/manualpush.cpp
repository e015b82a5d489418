#include "push/core/mensageiro/manualpush.h"

#include "platform/clock/clock.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "platform/text/datetimeformat.h"
#include "push/core/datasets/company.h"
#include "push/core/datasets/finance.h"
#include "push/core/datasets/sales.h"
#include "push/core/mensageiro/agentlog.h"
#include "push/core/mensageiro/datamodule.h"
#include "push/core/mensageiro/paneldatasets.h"
#include "push/core/transport/endpoints.h"
#include "push/core/transport/envelope.h"
#include "push/core/transport/getinfor.h"
#include "push/core/transport/server.h"
#include "push/core/transport/valueforms.h"

#include <exception>

namespace mensageiro {

using Escapes = push::DatasetEnv::Escapes;

// How a dataset is framed: its progress label, its heading tag and the
// joint the memo shows between the post's address and its JSON text.
struct QuadroDoDataset {
    const char *rotulo = nullptr;
    const char *tag = nullptr;
    const char *junta = "=";
    // Memo1 cleared first, so that it ends holding the posts from the last
    // of these on.
    bool limpaMemo = false;
    Escapes escapes = Escapes::None;
    bool jsonAntes = false;   // a memo line with the JSON text alone first
    bool comDataDia = false;  // the progress line ends with vDataDia
};

namespace {

constexpr QuadroDoDataset kEmpresa{"    - Empresa ", " EMPRESA -", "&file=", false, Escapes::None, true};
constexpr QuadroDoDataset kUsuario{"    - Usuário ", " USUARIO -", "&file="};
constexpr QuadroDoDataset kPessoas{"    - Pessoas ", " USUARIO -", "&file="};
// Posted from Usuario and Pessoas, with no progress line or heading of its
// own; its label names it when the service refuses it.
constexpr QuadroDoDataset kRelacao{"    - Relação "};
constexpr QuadroDoDataset kFormaPgto{"    - Forma de Pagamento ", " FORMA PGTO -", "=", true};
// The four with a total: a failure of the total ends the cycle, one of the rows only the dataset.
constexpr QuadroDoDataset kSubgrupo{"    - SubGrupo ", " SUBGRUPO -", "&file=", true, Escapes::Totals};
constexpr QuadroDoDataset kGrupo{"    - Grupo ", " GRUPO -", "=", true, Escapes::Totals};
constexpr QuadroDoDataset kFatDia{"    - Fat_Dia ", " FAT DIA -", "=", true};
constexpr QuadroDoDataset kSemana{"    - Fat_Semana ", " FATURAMENTO MES -", "="};
constexpr QuadroDoDataset kMes{"    - Fat_Mes ", " FAT MES -", "&file=", true};
constexpr QuadroDoDataset kVendedor{"    - Vendedor ", " VENDEDOR -", "=", true, Escapes::Totals};
constexpr QuadroDoDataset kVendedorDia{
    "    - Colaborador dia ", " Colaborador -", "=", true, Escapes::None, false, true};
constexpr QuadroDoDataset k20Produtos{"    - 20 Produtos mais vendidos ", " 20PRODUTOS -", "=", true, Escapes::Totals};
// The accounts have no guard: their failure ends the cycle.
constexpr QuadroDoDataset kContasPagar{"    - Contas a Pagar ", " CONTAS A PAGAR -", "=", false, Escapes::All};
constexpr QuadroDoDataset kCApagarDetal{"    - Contas a Pagar Detalhado", " CONTAS A PAGAR DETALHADO-", "=", false,
                                        Escapes::All};
constexpr QuadroDoDataset kContasReceber{"    - Contas a Receber ", " CONTAS A RECEBER -", "=", false, Escapes::All};
constexpr QuadroDoDataset kAuditoria{"    - Auditoria ", " AUDITORIA -", "="};

// Closed DAVs not cancelled, items of sales alone (returns not counted).
constexpr push::FiltroVendas kSoVendas{.fechado = true, .naoCancelado = true, .item = push::Operacoes::Venda};
// Products without a subgroup or group in its table left out, the value
// rounded, nothing fixed; the subgroups by name, the groups as they come.
constexpr push::GrupoOptions kPorSubgrupo{.filtro = kSoVendas,
                                          .semGrupoConta = false,
                                          .ordem = push::GrupoOptions::Ordem::Nome,
                                          .valorArredondado = true,
                                          .corrigeProdutos = false};
constexpr push::GrupoOptions kPorGrupo{.filtro = kSoVendas,
                                       .semGrupoConta = false,
                                       .ordem = push::GrupoOptions::Ordem::Nenhuma,
                                       .valorArredondado = true,
                                       .corrigeProdutos = false};

const std::vector<push::LinhaResumo> &linhasPagar()
{
    static const std::vector<push::LinhaResumo> linhas{
        {QStringLiteral("Pagar do dia"), QStringLiteral("datavenc = ?")},
        {QStringLiteral("A Pagar Vencidas"), QStringLiteral("datavenc < ? and quitar is null")},
        {QStringLiteral("Total a Pagar"), QStringLiteral("quitar is null")},
    };
    return linhas;
}

const std::vector<push::LinhaResumo> &linhasReceber()
{
    static const std::vector<push::LinhaResumo> linhas{
        {QStringLiteral("Receber dia"), QStringLiteral("datavenc = ?")},
        {QStringLiteral("Receber Vencidas"), QStringLiteral("datavenc < ? and databaixa is null")},
        {QStringLiteral("Total a Receber"), QStringLiteral("databaixa is null")},
    };
    return linhas;
}

// The audit events pushed the first time reach back to this day.
const QDate kInicioDaAuditoria(2022, 1, 1);
constexpr int kDiasDaAuditoria = 90;

const QString kAgDtGestao = QStringLiteral("AG_DT_GESTAO");
const QString kAgUltDav = QStringLiteral("AG_ULTDAV_PROCESS");

// The program is ending: the cycle stops where it is.
struct Parada {};

// A watermark row created when the title has none; one that is there,
// even empty, is not doubled.
void criarMarca(TDM &dm, const QString &titulo, const QString &descricao, const QString &valor)
{
    bool existe = false;
    try {
        existe = dm.read([&](fb::Transaction &tx) {
            return fb::queryValue(tx, QStringLiteral("select 1 from tab_auxiliar where titulo = ?"), {titulo})
                .has_value();
        });
    } catch (const std::exception &) {
        // Without a database there is nothing to create.
        return;
    }
    if (!existe) dm.Bucar_Gravar_tabAuxiliarLeIni(titulo, descricao, valor, QStringLiteral("ADICIONAR"));
}

// However the cycle ends.
struct EndStep {
    PushScreen &screen;
    ~EndStep() { screen.endStep(); }
};

}  // namespace

ManualPush::ManualPush(TDM &dm, PushScreen &screen) : dm_(dm), screen_(screen) {}

void ManualPush::run(const Envio &envio)
{
    const auto attachment = dm_.use();
    const EndStep end{screen_};
    selecao_ = envio.selecao;
    progressLines_ = envio.progressLines;
    diaDeTrabalho_ = envio.diaDeTrabalho;
    try {
        testarParada();
        if (envio.empresas.empty()) {
            cicloNormal();
        } else {
            cicloMultEmpresas(envio.empresas);
        }
    } catch (const Parada &) {
        // Nothing more to show: the window is going.
    } catch (const std::exception &e) {
        const QString message = QString::fromUtf8(e.what());
        registrarErro(message);
        screen_.addProgressLine(QStringLiteral("ERRO: ") + message);
    }
}

void ManualPush::testarParada() const
{
    if (stop_) throw Parada{};
}

void ManualPush::cicloMultEmpresas(const std::vector<shared::Empresa> &empresas)
{
    for (const shared::Empresa &empresa : empresas) {
        testarParada();
        turn_ = {};
        if (dm_.ConectarGOLM(empresa.conexao())) {
            const push::TDM::LinhaEmpresa linha = dm_.LerEmpresa();
            painel_ = linha.nome;
            screen_.showCompany(linha.nome, linha.cnpj);
            turn_.vCNPJ = linha.cnpj;
        }
        turn_.vDataHora = push::dateTimeText(wallclock::now());
        inicioDoTurno();
        diaDoTurno();
        empresaUsuario();
        dataset(selecao_.CBContasPagar, kContasPagar, [](const push::DatasetEnv &env, push::TurnContext &turn) {
            return push::ContasPagar(env, turn, linhasPagar());
        });
        if (turn_.vNumDAV != turn_.vDAVSinc) vendas(false);
        gravarMarcas();
    }
    linhasFinais();
}

void ManualPush::cicloNormal()
{
    turn_ = {};
    dm_.reabrir();
    try {
        turn_.vCNPJ = dm_.LerEmpresa().cnpj;
    } catch (const std::exception &) {
        // Read as every other text of a database that is not there: empty.
    }
    turn_.vDataHora = text::DateToStr(diaDeTrabalho_) + u' ' + text::TimeToStr(wallclock::now().time());
    inicioDoTurno();
    diaDoTurno();
    empresaUsuario();
    if (!selecao_.CHSinc && turn_.vNumDAV == turn_.vDAVSinc) return;
    screen_.addProgressLine(QStringLiteral("Sincronização iniciada"));
    vendas(true);
    gravarMarcas();
    linhasFinais();
}

void ManualPush::inicioDoTurno()
{
    marcasRetidas_ = false;
    screen_.clearMemo();
    agDtGestaoLido_ = dm_.LerTabAuxiliar(kAgDtGestao);
    turn_.vNumDAV = dm_.LerTabAuxiliar(QStringLiteral("NUM_DAV"));
    turn_.vDAVSinc = dm_.LerTabAuxiliar(kAgUltDav);
    if (agDtGestaoLido_.isEmpty())
        criarMarca(dm_, kAgDtGestao, QStringLiteral("ÚLTIMA DATA DE PROCESSAMENTO MENSAGEIRO"), turn_.vDataHora);
    if (turn_.vDAVSinc.isEmpty())
        criarMarca(dm_, kAgUltDav, QStringLiteral("DATA ÚLTIMA DAV PROCESSADA"), QStringLiteral("0"));
}

void ManualPush::diaDoTurno()
{
    // One day for the whole turn, also past midnight: the months' names
    // and years go with the figures of the working day's month.
    turn_.vDataDia = push::dayText(diaDeTrabalho_);
    turn_.vMes = push::NomeMes(diaDeTrabalho_.month());
    turn_.vAno = QString::number(diaDeTrabalho_.year());
}

void ManualPush::empresaUsuario()
{
    dataset(selecao_.cbEmpresa, kEmpresa, [](const push::DatasetEnv &env, push::TurnContext &turn) {
        return push::Empresa(env, turn, {.versao = std::nullopt});
    });
    dataset(selecao_.cbUsuario, kUsuario, [](const push::DatasetEnv &env, push::TurnContext &turn) {
        return push::Usuario(env, turn, {.ativoComoGravado = true});
    });
    relacao();
}

void ManualPush::vendas(bool normal)
{
    dataset(selecao_.CBFat_FormaPgto, kFormaPgto, [](const push::DatasetEnv &env, push::TurnContext &turn) {
        return push::Fat_FormaPGTO(env, turn, {.desdeGestaoDtSinc = false, .notasFiscais = false});
    });
    dataset(selecao_.cbFat_SubGrupo, kSubgrupo, [](const push::DatasetEnv &env, push::TurnContext &turn) {
        return push::Fat_Subgrupo(env, turn, kPorSubgrupo);
    });
    dataset(selecao_.cbFat_Grupo, kGrupo, [](const push::DatasetEnv &env, push::TurnContext &turn) {
        return push::Fat_Grupo(env, turn, kPorGrupo);
    });
    dataset(selecao_.cbFatDia, kFatDia, [](const push::DatasetEnv &env, push::TurnContext &turn) {
        return push::Fat_Dia(env, turn, kSoVendas);
    });
    dataset(selecao_.CBSemana, kSemana,
            [](const push::DatasetEnv &env, push::TurnContext &turn) { return push::Fat_Semana(env, turn); });
    dataset(selecao_.CBporMes, kMes,
            [](const push::DatasetEnv &env, push::TurnContext &turn) { return push::Fat_Mes(env, turn); });
    dataset(selecao_.CB_Fat_Vendedor, kVendedor, [](const push::DatasetEnv &env, push::TurnContext &turn) {
        return push::Fat_Vendedor(env, turn, {.filtros = {kSoVendas, kSoVendas}, .chaveAno = false});
    });
    dataset(selecao_.CB_Fat_Vendedor_dia, kVendedorDia, [](const push::DatasetEnv &env, push::TurnContext &turn) {
        return push::Fat_Vendedor_dia(env, turn, {kSoVendas, kSoVendas});
    });
    if (normal) {
        dataset(selecao_.CBContasPagar, kContasPagar, [](const push::DatasetEnv &env, push::TurnContext &turn) {
            return push::ContasPagar(env, turn, linhasPagar());
        });
        dataset(selecao_.CBContasPagar_delt, kCApagarDetal, CApagar_Detal);
    }
    dataset(selecao_.CBContas_Receber, kContasReceber, [](const push::DatasetEnv &env, push::TurnContext &turn) {
        return push::ContasReceber(env, turn, linhasReceber());
    });
    dataset(selecao_.CB20Produtos, k20Produtos, [](const push::DatasetEnv &env, push::TurnContext &turn) {
        return push::Fat_20Produtos(env, turn, {kSoVendas, kSoVendas});
    });
    dataset(selecao_.CBAuditoria, kAuditoria, [this](const push::DatasetEnv &env, push::TurnContext &turn) {
        const QDate dia = diaDeTrabalho_.addDays(-kDiasDaAuditoria);
        // The company's first push brings the events since 2022.
        const QDate inicio = agDtGestaoLido_.isEmpty() ? kInicioDaAuditoria : dia;
        return push::Auditoria(env, turn, {.periodo = push::Periodo{inicio, dia}, .gravaDTAuditoria = false});
    });
    if (normal) {
        dataset(selecao_.cbpessoas, kPessoas, Pessoas);
        // Its own box decides, as after the users.
        relacao();
    }
}

void ManualPush::gravarMarcas()
{
    // Figures the service did not take go again at the next push.
    if (marcasRetidas_) return;
    dm_.Bucar_Gravar_tabAuxiliarLeIni(kAgUltDav, {}, turn_.vNumDAV, QStringLiteral("UPDATE"));
    dm_.Bucar_Gravar_tabAuxiliarLeIni(kAgDtGestao, {}, turn_.vDataHora, QStringLiteral("UPDATE"));
}

QString ManualPush::momentoDaLista() const
{
    const QDate dia = QDate::fromString(turn_.vDataHora.left(10), Qt::ISODate);
    return dia.isValid() ? text::DateToStr(dia) + turn_.vDataHora.mid(10) : turn_.vDataHora;
}

void ManualPush::linhasFinais()
{
    screen_.addProgressLine(momentoDaLista() + QStringLiteral("  - Sincronizado  ") + painel_);
    screen_.addProgressLine(QString(52, u'_'));
    screen_.selectLastProgressLine();
}

void ManualPush::dataset(bool marcado, const QuadroDoDataset &quadro, const Rotina &rotina)
{
    if (!marcado) return;
    testarParada();
    if (progressLines_) {
        screen_.addProgressLine(momentoDaLista() + u' ' + QString::fromUtf8(quadro.rotulo) +
                                (quadro.comDataDia ? turn_.vDataDia : painel_));
    }
    dm_.geralog(turn_.vDataHora + QString::fromUtf8(quadro.tag) + painel_);
    if (quadro.limpaMemo) screen_.clearMemo();
    if (rotina(envDe(quadro), turn_).holdsWatermarks()) marcasRetidas_ = true;
}

void ManualPush::relacao()
{
    if (!selecao_.CBRelacao) return;
    testarParada();
    if (Relacao(envDe(kRelacao), turn_).holdsWatermarks()) marcasRetidas_ = true;
}

push::DatasetEnv ManualPush::envDe(const QuadroDoDataset &quadro)
{
    return {.dm = dm_,
            .postar = [this, &quadro](const push::Endpoint &endpoint,
                                      const push::Envelope &envelope) { return postar(quadro, endpoint, envelope); },
            .log = {},
            .parar = [this] { return stop_.load(); },
            .refreshesDay = false,
            .escapes = quadro.escapes};
}

bool ManualPush::postar(const QuadroDoDataset &quadro, const push::Endpoint &endpoint,
                        const push::Envelope &envelope)
{
    const QString endereco = push::postAddress(push::pushHost(), endpoint);
    // The users' digests go to the service only.
    const QString mostrado = envelope.text({QStringLiteral("senha")});
    QStringList linhas;
    if (quadro.jsonAntes) linhas << mostrado;
    linhas << endereco + QLatin1String(quadro.junta) + mostrado;
    screen_.addMemoLines(linhas);
    const push::Resposta resposta = push::RequisitarGetInfor(endereco, envelope.text(), QStringLiteral("POST"));
    const QString regua(84, u'=');
    screen_.addMemoLines({regua, QStringLiteral("Retorno:") + resposta.texto, regua});
    if (!resposta.aceita) {
        QString rotulo = QString::fromUtf8(quadro.rotulo);
        while (rotulo.endsWith(u' ')) rotulo.chop(1);
        screen_.addProgressLine(rotulo + QStringLiteral(" não enviado: ") + resposta.texto);
    }
    dm_.geralog(mostrado);
    return resposta.aceita;
}

}  // namespace mensageiro
