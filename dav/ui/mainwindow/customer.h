#pragma once
// How the main window's customer part is wired: its controls' events to the
// window's handlers, and its dialogs into the dialog factories.

namespace dav {

class TDM_NEW;
class TFormPrincipal;

// The header field, the closing tab's customer fields and the customer
// list call their handlers (the window's constructor).
void connectCustomerHandlers(TFormPrincipal &w);
// The release dialog over the window's last credit checks, and the
// customer status dialog (the program's window).
void installCustomerDialogs(TFormPrincipal &w, TDM_NEW &dm);

}  // namespace dav
