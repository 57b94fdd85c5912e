#pragma once

namespace GUI::DataForm {

/// Arguments a handler may use to ask that something not happen. The form raises BeginningEdit with
/// them and does not read the flag afterwards: the item's edit has already begun.
struct CancelEventArgs {
    bool Cancel = false;
};

} // namespace GUI::DataForm
