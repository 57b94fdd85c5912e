#pragma once
// The keyboard in a content dialog as its user meets it: Tab walks the fields as they are read and
// then the buttons, and Escape cancels. One check per dialog, run over each dialog's table.

#include "platform/ContentDialog.h"

#include <functional>
#include <memory>

namespace TestSupport {

using DialogMaker = std::function<std::unique_ptr<Platform::ContentDialog>()>;

/// Opens the dialog that `make` builds, walks it with Tab (saving its picture as `name`), and
/// cancels it with Escape, reporting each fault as a test failure.
void checkDialogKeyboard(const char* name, const DialogMaker& make);

} // namespace TestSupport
