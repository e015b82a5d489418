#pragma once
// The export's stamps in TAB_AUXILIAR: the bridge's own (FV_DTSIC_CLIENTE,
// FV_DTSIC_PRODUTO: the suite stamp its last export reached) and the
// suite's (DT_ULTGOLM_CLI, DT_ULTGOLM_PROD: its last change), each with
// the description its row is created with.

#include <QDateTime>
#include <QString>

#include <optional>

namespace caravela {

class TDM;

struct Carimbo {
    QString titulo;
    QString descricao;
};
inline const Carimbo kCarimboCliente{QStringLiteral("FV_DTSIC_CLIENTE"), QStringLiteral("ATUALIZAÇÃO CLIENTE FV")};
inline const Carimbo kUltimaAlteracaoCliente{QStringLiteral("DT_ULTGOLM_CLI"),
                                             QStringLiteral("ULTIMA ATUALIZAÇÃO DO CLIENTE NO GOLM")};
inline const Carimbo kCarimboProduto{QStringLiteral("FV_DTSIC_PRODUTO"), QStringLiteral("ATUALIZAÇÃO PRODUTO FV")};
inline const Carimbo kUltimaAlteracaoProduto{QStringLiteral("DT_ULTGOLM_PROD"),
                                             QStringLiteral("ULTIMA ATUALIZAÇÃO DO PRODUTO NO GOLM")};

// What DT_ULTGOLM_CLI holds until the suite writes it: every customer goes.
inline const QString kSemAlteracaoConhecida = QStringLiteral("01.01.1001 01:00:00");
// Where a first export starts.
inline const QString kInicioPrimeiraExportacao = QStringLiteral("01.12.2023 18:09:54");

// The stamp's VAL_RETORNO, "0" for none (its row is then created); nullopt
// when it could not be read, which Verif_TabAuxiliar has traced.
std::optional<QString> lerCarimbo(TDM &dm, const Carimbo &carimbo);
void gravarCarimbo(TDM &dm, const Carimbo &carimbo, const QString &valor);
// A stamp that is no date and time stops its step, traced with the stamp's title.
void carimboIlegivel(const Carimbo &carimbo, const QString &valor);

// Now, to the second, as the stamps keep it.
QDateTime agoraAoSegundo();

}  // namespace caravela
