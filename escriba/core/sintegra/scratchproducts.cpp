#include "escriba/core/sintegra/scratchproducts.h"

#include "escriba/core/datamodule/scratch.h"

namespace escriba {

namespace {

// The sizes of the text fields of tipo75.dat.
struct Sizes {
    qsizetype codigo, descricao, ref, aliq;
};

const Sizes &sizes()
{
    static const Sizes fields = [] {
        const auto size = [](const char *name) { return qsizetype(TDM::tipo75().field(QLatin1String(name))->size); };
        return Sizes{size("CODIGO"), size("DESCRICAO"), size("REF"), size("ALIQ")};
    }();
    return fields;
}

}  // namespace

QString ScratchProducts::keyOf(const QString &codigo) { return codigo.trimmed().toUpper(); }

void ScratchProducts::add(const ScratchProduct &product)
{
    const Sizes &size = sizes();
    rows_.try_emplace(keyOf(product.codigo),
                      ScratchProduct{product.codigo.left(size.codigo), product.descricao.left(size.descricao),
                                     product.ref.left(size.ref), product.aliq.left(size.aliq), product.ipi,
                                     product.nbm});
}

void ScratchProducts::forEach(const std::function<void(const ScratchProduct &)> &each) const
{
    for (const auto &[key, row] : rows_) each(row);
}

}  // namespace escriba
