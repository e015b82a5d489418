#include "dav/core/program/shutdown.h"

#include <QCoreApplication>

#include <optional>

namespace dav {

namespace {

std::optional<int> &request()
{
    static std::optional<int> exitCode;
    return exitCode;
}

}  // namespace

void requestEnd(int exitCode)
{
    if (!request()) request() = exitCode;
    if (QCoreApplication::instance()) QCoreApplication::exit(*request());
}

bool endRequested() { return request().has_value(); }

int requestedExitCode() { return request().value_or(0); }

void clearEndRequest() { request().reset(); }

}  // namespace dav
