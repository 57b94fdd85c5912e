#pragma once

#include "ui/framework/dataform/DataFormEditAction.h"

namespace GUI::DataForm {

/// Tells the hosting page how the form's edit of its item ended.
class DataFormEditEndedEventArgs {
public:
    explicit DataFormEditEndedEventArgs(DataFormEditAction editAction) : m_editAction(editAction) {}
    DataFormEditAction EditAction() const { return m_editAction; }

private:
    DataFormEditAction m_editAction;
};

} // namespace GUI::DataForm
