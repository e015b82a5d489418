#pragma once
// The exchange with an online system, page "NFCe / NFe" (SBGOLMOnLineClick):
// store after store, the suite's groups, products and stock written into
// the online system's tables (or a restaurant system's), its products
// imported into the suite, and its cash sales into a PDV terminal (nfce.h).
// Row by row, as the online system takes them: a failing row is passed over,
// told in Memo2 and kept for Vitrine.log and the end box's count.

#include "vitrine/core/online/execucao.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace vitrine {

class OnlineDb;
class OnlineView;
class TDMLocal;
class TDMWeb;

// The page's controls, read before the run.
struct OpcoesOnline {
    QString codigoLoja;            // EdLoja; empty: every store with a host
    bool exportar = false;         // CBExportar "Exportar Cliente e Produto"
    bool importarProduto = false;  // CBImpProduto "Importar Produto"
    bool importarNFCe = false;     // CheckBox2 "Importar da NF-e + NFC-e"
    QString vParamModo;            // chooses the connection's probe
    // The online system's probe on its cash sales; a restaurant system's
    // database, which has none, is not probed so.
    bool sondarVendas = true;
};

struct ResultadoOnline {
    enum class Fim {
        Concluido,
        LojaSemHost,  // the first store has an empty HOST: nothing done
        SemConexao,   // a store could not be reached: its box was shown, the run stopped
    };
    Fim fim = Fim::Concluido;
    int loja = 0;  // LojaSemHost: the store
    // Each row passed over, with what failed, for Vitrine.log.
    QStringList falhas;

    // The end box: "Concluido!" (with the count of rows passed over and
    // where they are told) or the store without host; empty after SemConexao.
    QString mensagem() const;
};

// "A" when `Tabela` of the online system has a row whose `CampoBusca` is
// `Codigo`, else "I". Only the run's own table and column pairs are
// accepted (std::invalid_argument).
QString VerificarReg_GOLMONLINE(OnlineDb &online, const QString &Tabela, const QString &CampoBusca,
                                const QVariant &Codigo);

// The store run, on connections of the caller's (the suite's attached). A
// failing probe of the cash sales ends it and throws MySqlError.
ResultadoOnline executarOnline(TDMLocal &dm, TDMWeb &web, const OpcoesOnline &opcoes, OnlineView &view);

// The exports and the product import of one store.
void Integrador_Grupo(ExecucaoOnline &execucao);
void Integrador_Produto(ExecucaoOnline &execucao);
void Integrador_Estoque(ExecucaoOnline &execucao);
void Importar_Produto(ExecucaoOnline &execucao);

}  // namespace vitrine
