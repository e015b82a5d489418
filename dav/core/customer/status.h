#pragma once
// The customer status screen's search and analysis: what speaks against
// selling on credit to one customer, in two lists, and the receivables the
// customer already settled. It only reads.

#include "dav/core/customer/customer.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace dav {

class TDM_NEW;

// The search of the screen's field: nothing for "AVISTA", "99999" or a
// blank text; a text starting with a digit is a code (text::ConversionError
// when it is no whole number); any other text is the start of NOME, or of
// RAZSOCIAL with `porRazaoSocial`. Deactivated customers are left out.
// nullopt when the text does not search. Failures throw.
std::optional<std::vector<Cliente>> buscarSituacao(TDM_NEW &dm, const QString &texto, bool porRazaoSocial);

// The columns of the settled-receivables grid, in order.
extern const QStringList kColunasQuitadas;

struct SituacaoCliente {
    QStringList superior;  // ListBox1
    QStringList inferior;  // ListBox2
    // NOTAS_PG rows of the customer, newest due date first: one text per
    // column of kColunasQuitadas.
    std::vector<QStringList> quitadas;
};

// The analysis of customer `codigo` on day `hoje`, with `qtdeDiasBloqueio`
// days of tolerance for open receivables; the switches BLOQ_CAD_INCOP and
// BLOQ_90D are read from CONFTELA. The blocks blocked, incomplete record,
// deactivated, limit, open receivables and 90 days each stop on their own
// failure and leave their lines out; a failure reading the held cheques or
// the settled receivables throws.
SituacaoCliente analisarSituacao(TDM_NEW &dm, int codigo, const QDate &hoje, int qtdeDiasBloqueio);

}  // namespace dav
