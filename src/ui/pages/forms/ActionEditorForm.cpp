/*
 * Finds the action whose ID the page was opened with and hands it to the embedded editor. The
 * lookup runs when navigation has completed, and the editor's EditEnded signal leads back to the
 * previous page.
 */
#include "ui/pages/forms/ActionEditorForm.h"

#include "config/actions/MorvAction.h"
#include "config/root/Morv.h"
#include "core/Messages.h"
#include "ui/editors/actions/ActionEditor.h"
#include "ui/pages/forms/FormNavigation.h"

#include <QVBoxLayout>

namespace Views::Common {

ActionEditorForm::ActionEditorForm(QWidget* parent) : QivPageBase(parent), m_editor(new Controls::ActionEditor(this))
{
    setObjectName(QStringLiteral("ActionEditorForm"));
    SetTitle(QStringLiteral("Action"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_editor);
    connect(m_editor, &Controls::ActionEditor::EditEnded, this, [this](const GUI::DataForm::DataFormEditEndedEventArgs&) { FormNavigation::GoBack(*this); });
}

ActionEditorForm::~ActionEditorForm() = default;

void ActionEditorForm::OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs&)
{
    const std::optional<qint32> id = FormNavigation::IdParameter(*this);
    if (!id) {
        GUI::Messages::SendError(QStringLiteral("Action ID not provided"));
        return;
    }
    // Without a context or a configuration the search is skipped and ends in the same message as
    // an unknown ID.
    const auto system = Context() ? Context()->ConfigSystem() : nullptr;
    ActionPtr found;
    if (system)
        for (const auto& action : system->ActionList())
            if (action && action->ID() == *id) {
                // The first action with the ID wins; null entries are passed over.
                found = action;
                break;
            }
    if (!found) {
        GUI::Messages::SendError(QStringLiteral("Could not find action"));
        return;
    }
    SetEditAction(found);
}

void ActionEditorForm::SetEditAction(ActionPtr value)
{
    // Setting the same action again stops here, so an edit in progress is not started a second
    // time in the editor.
    if (value == m_editAction)
        return;
    m_editAction = std::move(value);
    if (m_editAction)
        SetTitle(m_editAction->DisplayString());
    m_editor->SetEditAction(m_editAction);
}

} // namespace Views::Common

#include "moc_ActionEditorForm.cpp"
