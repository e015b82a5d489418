#pragma once
// The sales summaries of the mobile management app: by payment method and
// day, by product subgroup and group, by day, week and month, by seller
// for the month and the day, the month's twenty best sellers, and by hour
// for the month and the day. Amounts are the items' totals with their
// discounts added back (valortotal + val_desc) unless said otherwise.

#include "push/core/datasets/dataset.h"

namespace push {

// The operation words a DAV's header (CONDPGTP) or its items (CONDPGTO)
// must carry.
enum class Operacoes {
    Todas,
    Venda,             // "VENDA"
    VendaOuDevolucao,  // "VENDA", "DEVOLUÇÃO"
    SeisTipos,         // "A PRAZO", "A VISTA", "CARTAO", "CHEQUE_PRE", "VENDA", "DEVOLUÇÃO"
};

// Which DAVs (c) and items (i) count.
struct FiltroVendas {
    bool fechado = false;       // STATUS "FECHADO"
    bool naoCancelado = false;  // CANCELA empty or null
    bool itemMantido = false;   // the item's CANCELADO empty or null
    Operacoes cabecalho = Operacoes::Todas;
    Operacoes item = Operacoes::Todas;
};

struct FormaPgtoOptions {
    // From PARAMETROS GESTAO_DTSINC, when it holds a day, to today, one post
    // per day with DAVs, clearing it once every post was taken. Otherwise
    // the turn's day alone, posted with or without DAVs.
    bool desdeGestaoDtSinc = true;
    // With the CONFTELA switch GESTAO_NFCE on, the NFC-e and NF-e payments
    // instead of the DAVs'.
    bool notasFiscais = true;
};
DatasetResult Fat_FormaPGTO(const DatasetEnv &env, TurnContext &turn, const FormaPgtoOptions &options = {});

// The month by product subgroup or group, with each one's percentage.
struct GrupoOptions {
    FiltroVendas filtro{.fechado = true, .itemMantido = true, .item = Operacoes::SeisTipos};
    // Items of products without a (sub)group in its table count, under an
    // empty name; otherwise they are left out.
    bool semGrupoConta = true;
    enum class Ordem { ValorDecrescente, Nome, Nenhuma } ordem = Ordem::ValorDecrescente;
    bool valorArredondado = false;
    // The one-off fix of products without a subgroup or group (Fat_Subgrupo).
    bool corrigeProdutos = true;
};
DatasetResult Fat_Subgrupo(const DatasetEnv &env, TurnContext &turn, const GrupoOptions &options = {});
DatasetResult Fat_Grupo(const DatasetEnv &env, TurnContext &turn, const GrupoOptions &options = {});

// Closed DAVs not cancelled, items of sales and returns.
inline constexpr FiltroVendas kVendasEDevolucoes{
    .fechado = true, .naoCancelado = true, .item = Operacoes::VendaOuDevolucao};

// The month by day, latest first.
DatasetResult Fat_Dia(const DatasetEnv &env, TurnContext &turn, const FiltroVendas &filtro = kVendasEDevolucoes);
// The month's payments by week: days 1-7, 8-14, 15-21, 22-31.
DatasetResult Fat_Semana(const DatasetEnv &env, TurnContext &turn);
// The year by month.
DatasetResult Fat_Mes(const DatasetEnv &env, TurnContext &turn);

// The filters of a dataset's total, which its percentages divide by, and
// of its rows.
struct Filtros {
    FiltroVendas total = kVendasEDevolucoes;
    FiltroVendas principal = kVendasEDevolucoes;
};

struct VendedorOptions {
    Filtros filtros;
    bool chaveAno = true;  // the items carry `ano`
};
// The month by seller.
DatasetResult Fat_Vendedor(const DatasetEnv &env, TurnContext &turn, const VendedorOptions &options = {});
// Today by seller; the total counts sales only, returns not.
DatasetResult Fat_Vendedor_dia(const DatasetEnv &env, TurnContext &turn,
                               const Filtros &filtros = {
                                   .total = {.fechado = true, .naoCancelado = true, .item = Operacoes::Venda}});
// The month's twenty products sold for the most, with their running
// percentage.
DatasetResult Fat_20Produtos(const DatasetEnv &env, TurnContext &turn, const Filtros &filtros = {});
// The month and today by hour of the DAV, item totals without discounts.
DatasetResult Fat_Horas(const DatasetEnv &env, TurnContext &turn);
DatasetResult Fat_Horas_dia(const DatasetEnv &env, TurnContext &turn);

}  // namespace push
