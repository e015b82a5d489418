#pragma once

#include "platform/text/conversionerror.h"

#include <string>

// The message of the ConversionError `f` raises, or "no error".
template <class F>
std::string conversionMessage(F f)
{
    try {
        f();
    } catch (const text::ConversionError &e) {
        return e.what();
    }
    return "no error";
}
