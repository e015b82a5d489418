#include "push/core/cycle/cycle.h"

#include "platform/clock/clock.h"
#include "platform/paths/paths.h"
#include "push/core/cycle/schedule.h"
#include "push/core/datamodule/datamodule.h"
#include "push/core/program/service.h"
#include "push/core/transport/endpoints.h"
#include "push/core/transport/getinfor.h"
#include "push/core/transport/helpers.h"
#include "push/core/transport/server.h"
#include "push/core/transport/valueforms.h"
#include "shared/core/multiempdb.h"

#include <array>
#include <exception>
#include <stdexcept>

namespace push {

namespace {

// Posted at every turn.
constexpr std::array kSempre{Dataset::Empresa, Dataset::ContasPagar, Dataset::ContasReceber};
// Posted when the DAV counter moved, in this order.
constexpr std::array kComVendas{
    Dataset::Empresa,        Dataset::Usuario,          Dataset::Fat_FormaPGTO,  Dataset::Fat_Subgrupo,
    Dataset::Fat_Grupo,      Dataset::Fat_Dia,          Dataset::Fat_Semana,     Dataset::Fat_Mes,
    Dataset::Fat_Vendedor,   Dataset::Fat_Vendedor_dia, Dataset::Fat_20Produtos, Dataset::Fat_Horas,
    Dataset::Fat_Horas_dia,  Dataset::Notificacao,      Dataset::MovContabil,    Dataset::MovContabil_AnoAnterior,
    Dataset::Auditoria,
};

// However a cycle ends, the next tick may start another.
struct FimDoCiclo {
    ~FimDoCiclo() { vExecutando = false; }
};

QString mensagem(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

}  // namespace

PushCycle::PushCycle(TDM &dm, PushDatasets &datasets, std::function<void()> AjustarIntervalo)
    : dm_(dm), datasets_(datasets), AjustarIntervalo_(std::move(AjustarIntervalo))
{
}

void PushCycle::RotinaMultiemp()
{
    const FimDoCiclo fim;
    std::vector<shared::Empresa> empresas;
    try {
        empresas = shared::MultiEmpDb(paths::multiempDb()).empresas();
    } catch (const std::exception &e) {
        dm_.doSaveLog(QStringLiteral("Erro: ") + mensagem(e));
        return;
    }
    for (const shared::Empresa &empresa : empresas) {
        servir(empresa.conexao(), Modo::Multiemp);
        if (vParar) {
            dm_.Desconectar();
            return;
        }
    }
    dm_.Desconectar();
    dm_.doSaveLog(QStringLiteral("-> FIM c/ Multiemp!"));
}

void PushCycle::RotinaEmpresaUnica()
{
    const FimDoCiclo fim;
    servir(dm_.LeIni(QStringLiteral("DADOS"), QStringLiteral("Caminho_Dados")), Modo::EmpresaUnica);
    dm_.Desconectar();
    if (!vParar) dm_.doSaveLog(QStringLiteral("-> FIM s/ Multiemp!"));
}

void PushCycle::servir(const QString &conexao, Modo modo)
{
    try {
        turno(conexao, modo);
    } catch (const std::exception &e) {
        dm_.doSaveLog(QStringLiteral("Erro: ") + mensagem(e));
    }
}

void PushCycle::turno(const QString &conexao, Modo modo)
{
    TurnContext turn;
    if (const QString falha = dm_.ConectarGOLM(conexao); !falha.isEmpty()) throw std::runtime_error(falha.toStdString());
    TDM::LinhaEmpresa empresa;
    if (modo == Modo::Multiemp) {
        empresa = dm_.LerEmpresa();
    } else {
        try {
            empresa = dm_.LerEmpresa();
        } catch (const std::exception &) {
            dm_.doSaveLog(QStringLiteral("Erro no select status do DM.FDFirebird.Connected = ") +
                          (dm_.Conectado() ? QStringLiteral("-1") : QStringLiteral("0")));
        }
    }
    turn.vCNPJ = empresa.cnpj;
    dm_.doSaveLog(QStringLiteral("-> EMP.: ") + empresa.cnpj + QStringLiteral(" - ") + empresa.nome);

    BuscarConfigSinc(turn);

    vMinProcessado.set(vMinuto.get());
    const QDateTime agora = wallclock::now();
    turn.vDataHora = dateTimeText(agora);
    turn.vMes = NomeMes(agora.date().month());
    turn.vAno = turn.vDataHora.mid(6, 4);
    turn.vDataDia = dayText(agora.date());

    bool manterMarcas = false;
    const auto postar = [&](Dataset dataset) {
        if (datasets_.run(dataset, turn).holdsWatermarks()) manterMarcas = true;
    };
    for (const Dataset dataset : kSempre) postar(dataset);

    turn.vNumDAV = dm_.LerTabAuxiliar(QStringLiteral("NUM_DAV"));
    turn.vDAVSinc = dm_.LerTabAuxiliar(QStringLiteral("AG_ULTDAV_PROCESS"));
    dm_.doSaveLog(QStringLiteral("Ult. DAV: ") + turn.vNumDAV + QStringLiteral(" -> DAV Sinc.: ") + turn.vDAVSinc);
    turn.vDtGestao = turn.vDataHora.left(10).replace(QLatin1Char('/'), QLatin1Char('.'));
    // A day from which the sales are pushed again.
    if (!dm_.Parametro(QStringLiteral("GESTAO_DTSINC")).isEmpty()) turn.vDAVSinc = QStringLiteral("0");
    if (turn.vNumDAV == turn.vDAVSinc) return;

    for (const Dataset dataset : kComVendas) postar(dataset);
    if (modo == Modo::Multiemp) dm_.doSaveLog(QStringLiteral("-> FIM"));
    // Figures not taken by the service, or not sent because of a stop, go
    // again at the next cycle: every dataset carries whole periods.
    if (manterMarcas || vParar) {
        dm_.doSaveLog(QStringLiteral("Marcas mantidas: envio recusado ou interrompido"));
    } else {
        gravarMarcas(turn);
    }
    if (modo == Modo::EmpresaUnica) dm_.doSaveLog(QStringLiteral("-> FIM"));
}

void PushCycle::gravarMarcas(const TurnContext &turn)
{
    dm_.Bucar_Gravar_tabAuxiliarLeIni(QStringLiteral("AG_ULTDAV_PROCESS"), {}, turn.vNumDAV, QStringLiteral("UPDATE"));
    dm_.Bucar_Gravar_tabAuxiliarLeIni(QStringLiteral("AG_DT_GESTAO"), {}, turn.vDataHora, QStringLiteral("UPDATE"));
}

void PushCycle::BuscarConfigSinc(const TurnContext &turn)
{
    const QString resposta = GetInfor(scheduleAddress(pushHost(), turn.vCNPJ), {}, QStringLiteral("GET"));
    if (resposta.trimmed().isEmpty()) return;
    const QString hora = LerCampoJson(resposta, QStringLiteral("sinc_hora"));
    if (!hora.isEmpty() && horaEmMs(hora)) {
        vSincHora.set(hora);
        dm_.doSaveLog(QStringLiteral("TSinc.: ") + hora + QStringLiteral(" hr"));
    } else {
        if (!hora.isEmpty()) dm_.doSaveLog(QStringLiteral("TSinc.: ") + hora + QStringLiteral(" hr ignorado"));
        const QString minutos = LerCampoJson(resposta, QStringLiteral("sinc_min"));
        vSincMin.set(minutos);
        dm_.doSaveLog(QStringLiteral("TSinc.: ") + minutos + QStringLiteral(" min"));
    }
    AjustarIntervalo_();
}

}  // namespace push
