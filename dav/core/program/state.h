#pragma once
// The process-wide state of the DAV program lives in one header per concern:
// connection.h (connection, machine, company settings), operator.h (the
// logged-in operator, the cash register, the screen in use), sale.h (the
// sale on screen), payment.h (the payment and its results) and printing.h
// (the receipt printer). Texts start empty, numbers at zero.

namespace dav {

// Puts every process-wide variable back to empty / zero, vFormasPagto
// without entries (tests, and nothing else, call it).
void resetState();

// Puts each of the variables back to its empty value.
template <class... T>
void clearAll(T &...variables)
{
    ((variables = T{}), ...);
}

}  // namespace dav
