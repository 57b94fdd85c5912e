#pragma once
// The form of one action, opened with the action's ID: the action editor control over the action.
// When the editor's edit ends (commit or cancel) the form goes back. Opening with a parameter that
// is no 32-bit ID, or an ID no action has, reports the reason and leaves the form empty.

#include "config/Forward.h"
#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

#include <memory>

namespace Views::Common {

class ActionEditorForm : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using ActionPtr = std::shared_ptr<ConfigurationObjects::MorvAction>;

    explicit ActionEditorForm(QWidget* parent = nullptr);
    ~ActionEditorForm() override;

    const ActionPtr& EditAction() const { return m_editAction; }
    void SetEditAction(ActionPtr value);
    Controls::ActionEditor* Editor() const { return m_editor; }

protected:
    void OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs& e) override;

private:
    ActionPtr m_editAction;
    Controls::ActionEditor* m_editor;
};

} // namespace Views::Common
