#pragma once

#include "core/Forward.h"

class QAbstractButton;

namespace GUI::DataForm {

/// Makes `button` run `command` when clicked, enabled while the command can run. A failure of the
/// command is logged and shown to the operator: it never leaves the click. The connection ends
/// with the button; the command must outlive it.
void BindCommand(QAbstractButton& button, RelayCommand& command);

} // namespace GUI::DataForm
