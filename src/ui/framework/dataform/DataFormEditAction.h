#pragma once

namespace GUI::DataForm {

/// How an edit of a data form's item ended.
enum class DataFormEditAction { Cancel = 0, Commit = 1 };

} // namespace GUI::DataForm
