#include "tests/caravela/support/caravelatest.h"

CaravelaTest::CaravelaTest(std::optional<QDateTime> now)
    : SuiteDbTest(now), dm([this](const QString &texto) {
          const std::lock_guard lock(statusMutex_);
          status_ << texto;
      })
{
    dm.attach(database.params());
}

QStringList CaravelaTest::statusTexts() const
{
    const std::lock_guard lock(statusMutex_);
    return status_;
}

void CaravelaTest::setAux(const QString &titulo, const QString &valor, std::optional<int> sequencia)
{
    exec(QStringLiteral("UPDATE OR INSERT INTO TAB_AUXILIAR (NREG, TITULO, DESCRICAO, VAL_RETORNO, STATUS, SEQUENCIA) "
                        "VALUES ((SELECT COALESCE(MAX(NREG), 0) + 1 FROM TAB_AUXILIAR), ?, 'DA SUITE', ?, 'SUITE', ?) "
                        "MATCHING (TITULO)"),
         {titulo, valor, sequencia ? fb::Value(int64_t{*sequencia}) : fb::Value()});
}
