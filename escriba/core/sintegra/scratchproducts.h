#pragma once
// The scratch product table of one generation (TBTipo75): one row per
// product code, added by the steps that write product codes (54, 60D,
// 60I, 61R and 74), the first step that meets a code
// deciding its description, unit and rates; register 75 reads it in code
// order. It lives in memory for the generation: a row a line of the file
// would cost a local table's write, several times the line itself.

#include "platform/text/currency.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace escriba {

struct ScratchProduct {
    QString codigo;     // 14 digits
    QString descricao;  // may be empty
    QString ref;        // the unit, as the suite stores it
    QString aliq;       // the ICMS rate as text, "0" when none
    text::Currency ipi;
    // The NCM of the suite's product whose description the row holds, as
    // stored; none when the description is no product's (or there is none).
    std::optional<QString> nbm = std::nullopt;
};

class ScratchProducts {
public:
    // Adds the product unless a row of its code (trimmed, any case) is
    // there, its texts cut to the table's field sizes.
    void add(const ScratchProduct &product);

    // Whether a row of the code (trimmed, any case) is there.
    bool contains(const QString &codigo) const { return rows_.count(keyOf(codigo)) != 0; }
    int64_t count() const { return int64_t(rows_.size()); }
    // Every row in the order of the code.
    void forEach(const std::function<void(const ScratchProduct &)> &each) const;

private:
    static QString keyOf(const QString &codigo);

    std::map<QString, ScratchProduct> rows_;
};

}  // namespace escriba
