#pragma once
// What the receipts, print layouts and cash reports use of the main window's
// receipt printer.

#include <functional>

namespace dav {

// Both are required.
struct ReceiptPrinterAccess {
    std::function<int()> selectedModel;  // the model index selected on the "Config" tab
    std::function<void()> cortarPapel;   // paper cut and drawer, failures swallowed
};

}  // namespace dav
