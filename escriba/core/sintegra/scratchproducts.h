#pragma once
// The scratch product table TBTipo75 as one generation uses it: one row per
// product code, added by the steps that write product codes (74 here; 54,
// 60D, 60I and 61R in their turn), the first step that meets a code
// deciding its description, unit and rates; register 75 reads it in code
// order.

#include "platform/pdvtables/table.h"
#include "platform/text/currency.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace escriba {

struct ScratchProduct {
    QString codigo;     // 14 digits
    QString descricao;  // may be empty
    QString ref;        // the unit, as the suite stores it
    QString aliq;       // the ICMS rate as text, "0" when none
    text::Currency ipi;
};

class ScratchProducts {
public:
    enum class Start { Emptied, AsItIs };

    // TBTipo75 of the data folder, emptied or as it is; pdv::TableError
    // when it cannot be opened or emptied.
    explicit ScratchProducts(Start start);
    ScratchProducts(const ScratchProducts &) = delete;
    ScratchProducts &operator=(const ScratchProducts &) = delete;

    // A row of that code (trimmed, any case) is there.
    bool contains(const QString &codigo) const;
    // Adds the product, with GRUPO 1, unless its code is there.
    void add(const ScratchProduct &product);

    int64_t count();
    // Every row in the order of the index "codigo".
    void forEach(const std::function<void(const ScratchProduct &)> &each);

private:
    static QString keyOf(const QString &codigo);
    void commitAdded();

    pdv::Table table_;
    QSet<QString> codes_;
    int64_t nextNreg_ = 1;
    // The rows added since the last read, written together.
    std::optional<pdv::Table::Batch> added_;
};

}  // namespace escriba
