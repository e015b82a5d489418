#include "escriba/core/sintegra/scratchproducts.h"

#include "escriba/core/datamodule/scratch.h"

#include <algorithm>

namespace escriba {

ScratchProducts::ScratchProducts(Start start) : table_(TDM().TBTipo75())
{
    if (start == Start::Emptied) {
        table_.empty();
        return;
    }
    for (pdv::Cursor rows = table_.walk(); rows.next();) {
        codes_.insert(keyOf(rows.record()["CODIGO"].asString()));
        nextNreg_ = std::max(nextNreg_, rows.record()["NREG"].asInt64() + 1);
    }
}

QString ScratchProducts::keyOf(const QString &codigo) { return codigo.trimmed().toUpper(); }

bool ScratchProducts::contains(const QString &codigo) const { return codes_.contains(keyOf(codigo)); }

void ScratchProducts::add(const ScratchProduct &product)
{
    if (contains(product.codigo)) return;
    if (!added_) added_.emplace(table_);
    table_.append({{QStringLiteral("NREG"), nextNreg_++},
                   {QStringLiteral("GRUPO"), int64_t(1)},
                   {QStringLiteral("CODIGO"), product.codigo},
                   {QStringLiteral("DESCRICAO"), product.descricao},
                   {QStringLiteral("REF"), product.ref},
                   {QStringLiteral("ALIQ"), product.aliq},
                   {QStringLiteral("IPI"), product.ipi}});
    codes_.insert(keyOf(product.codigo));
}

void ScratchProducts::commitAdded()
{
    if (!added_) return;
    added_->commit();
    added_.reset();
}

int64_t ScratchProducts::count()
{
    commitAdded();
    return table_.recordCount();
}

void ScratchProducts::forEach(const std::function<void(const ScratchProduct &)> &each)
{
    commitAdded();
    for (pdv::Cursor rows = table_.walk(QStringLiteral("CODIGO")); rows.next();) {
        const pdv::Record &r = rows.record();
        each({r["CODIGO"].asString(), r["DESCRICAO"].asString(), r["REF"].asString(), r["ALIQ"].asString(),
              r["IPI"].asCurrency()});
    }
}

}  // namespace escriba
