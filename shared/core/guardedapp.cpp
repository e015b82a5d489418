#include "shared/core/guardedapp.h"

namespace shared {

namespace {

void report(const CentralHandler &handler, const std::exception *failure)
{
    try {
        handler(failure);
    } catch (...) {
        // The handler is the last stop: nothing is left to report its failure to.
    }
}

}  // namespace

bool deliverGuarded(const std::function<bool()> &deliver, const CentralHandler &handler)
{
    try {
        return deliver();
    } catch (const std::exception &e) {
        report(handler, &e);
    } catch (...) {
        report(handler, nullptr);
    }
    return false;
}

}  // namespace shared
