#include "escriba/core/maintenance/terminals.h"

#include "escriba/core/datamodule/datamodule.h"
#include "platform/fb/query.h"
#include "platform/text/numberparse.h"
#include "shared/core/accesscode.h"

namespace escriba {

namespace {

constexpr int kAccessCodes = 4;

}  // namespace

std::vector<TerminalF> listTerminals(TDtm04 &dm)
{
    return dm.inSintegra([](fb::Transaction &tx) {
        std::vector<TerminalF> out;
        for (const fb::Row &row : fb::queryAll(tx, QStringLiteral("SELECT * FROM TERMINALF ORDER BY COD_TERMINAL"))) {
            TerminalF t;
            t.COD_TERMINAL = static_cast<int>(row["COD_TERMINAL"].asInt64());
            t.COD_EMPRESA = static_cast<int>(row["COD_EMPRESA"].asInt64());
            t.NSERIEECF = row["NSERIEECF"].asString().trimmed();
            t.NOME_TERMINAL = row["NOME_TERMINAL"].asString();
            t.END_TERMINAL = row["END_TERMINAL"].asString();
            if (!row["MECANICO"].isNull()) t.MECANICO = static_cast<int>(row["MECANICO"].asInt64());
            out.push_back(t);
        }
        return out;
    });
}

bool terminalCodeMatches(const QString &typed)
{
    const QString code = typed.trimmed().toUpper();
    for (int n = 1; n <= kAccessCodes; ++n)
        if (shared::AccessCode(QStringLiteral("Escriba"), QStringLiteral("Codigo%1").arg(n)).matches(code)) return true;
    return false;
}

TerminalSaved saveTerminal(TDtm04 &dm, const TerminalEdit &edit, const std::optional<TerminalF> &changed)
{
    const QString serial = edit.serial.trimmed();
    const QString name = edit.name.trimmed();
    if (serial.isEmpty() || name.isEmpty() || edit.code.trimmed().isEmpty()) return TerminalSaved::BlankField;
    const int64_t code = text::StrToInt(edit.code);
    dm.inSintegra([&](fb::Transaction &tx) {
        if (changed)
            fb::execute(tx,
                        QStringLiteral("UPDATE TERMINALF SET NSERIEECF = ?, NOME_TERMINAL = ?, COD_TERMINAL = ?, "
                                       "COD_EMPRESA = 1, END_TERMINAL = ? WHERE COD_TERMINAL = ? AND COD_EMPRESA = ?"),
                        {serial, name, code, edit.address, int64_t{changed->COD_TERMINAL},
                         int64_t{changed->COD_EMPRESA}});
        else
            fb::execute(tx,
                        QStringLiteral("INSERT INTO TERMINALF (NSERIEECF, NOME_TERMINAL, COD_TERMINAL, COD_EMPRESA, "
                                       "END_TERMINAL) VALUES (?, ?, ?, 1, ?)"),
                        {serial, name, code, edit.address});
    });
    return TerminalSaved::Saved;
}

}  // namespace escriba
