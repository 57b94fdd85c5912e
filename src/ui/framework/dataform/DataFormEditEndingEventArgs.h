#pragma once

#include "ui/framework/dataform/DataFormEditAction.h"

namespace GUI::DataForm {

/// Arguments of an edit that is about to end, which a handler may cancel. Kept for pages that
/// raise such an event of their own; the form itself never does.
class DataFormEditEndingEventArgs {
public:
    explicit DataFormEditEndingEventArgs(DataFormEditAction editAction) : m_editAction(editAction) {}
    DataFormEditAction EditAction() const { return m_editAction; }
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool value) { m_cancel = value; }

private:
    DataFormEditAction m_editAction;
    bool m_cancel = false;
};

} // namespace GUI::DataForm
