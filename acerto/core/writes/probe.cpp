#include "acerto/core/writes/probe.h"

#include "acerto/core/datamodule/datamodule.h"
#include "platform/fb/query.h"
#include "shared/core/db/transaction.h"

#include <array>
#include <exception>

namespace acerto {

namespace {

struct Sonda {
    QString consulta;
    QString alteracao;
};

const std::array<Sonda, 5> &sondas()
{
    static const std::array<Sonda, 5> list{{
        {QStringLiteral("Select CONTREC_QUIT from CONTREC"), QStringLiteral("ALTER TABLE CONTREC ADD CONTREC_QUIT INTEGER")},
        {QStringLiteral("Select DINHEIRO from CONTREC_QUIT"), QStringLiteral("ALTER TABLE CONTREC_QUIT ADD DINHEIRO CURRENCY")},
        {QStringLiteral("Select CARTAO from CONTREC_QUIT"), QStringLiteral("ALTER TABLE CONTREC_QUIT ADD CARTAO CURRENCY")},
        {QStringLiteral("Select CHEQUE from CONTREC_QUIT"), QStringLiteral("ALTER TABLE CONTREC_QUIT ADD CHEQUE CURRENCY")},
        {QStringLiteral("Select BOLETO from CONTREC_QUIT"), QStringLiteral("ALTER TABLE CONTREC_QUIT ADD BOLETO CURRENCY")},
    }};
    return list;
}

// Runs `work` in a short transaction; the failure's message, or empty.
template <class Work>
QString falhaDe(fb::Database &db, const fb::TxOptions &options, Work &&work)
{
    try {
        shared::inTransaction(db, options, work);
        return {};
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

}  // namespace

bool Verificador_de_Campos(TDM &dm)
{
    fb::Database &db = dm.IBDatabaseAcerto();
    bool completo = true;
    for (const Sonda &sonda : sondas()) {
        // Only the columns are asked for: one row at most is read.
        const QString falha = falhaDe(db, fb::TxOptions::readOnlyCommitted(),
                                      [&](fb::Transaction &tx) { fb::queryOne(tx, sonda.consulta); });
        if (falha.isEmpty()) continue;
        dm.GravarErros(falha);
        const QString falhaAlteracao =
            falhaDe(db, fb::TxOptions::readCommitted(), [&](fb::Transaction &tx) { fb::execute(tx, sonda.alteracao); });
        if (falhaAlteracao.isEmpty()) continue;
        dm.GravarErros(falhaAlteracao);
        completo = false;
    }
    return completo;
}

}  // namespace acerto
