/*
 * Shows an action's display string above OK and Cancel and frames the edit: SetEditAction begins
 * it, Commit or Cancel finishes it, and EditEnded then tells the owner.
 */
#include "ui/pages/forms/ActionEditorStandIn.h"

#include "config/actions/MorvAction.h"
#include "services/contexts/IMorvContext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Controls {

ActionEditor::ActionEditor(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ActionEditor"));
    auto* layout = new QVBoxLayout(this);
    m_caption = new QLabel(this);
    // Markup characters in a display string appear as typed instead of being rendered.
    m_caption->setTextFormat(Qt::PlainText);
    layout->addWidget(m_caption);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    layout->addStretch();
    connect(ok, &QPushButton::clicked, this, &ActionEditor::Commit);
    connect(cancel, &QPushButton::clicked, this, &ActionEditor::Cancel);
}

// A null action empties the caption and begins no edit.
void ActionEditor::SetEditAction(std::shared_ptr<ConfigurationObjects::MorvAction> value)
{
    m_action = std::move(value);
    m_caption->setText(m_action ? m_action->DisplayString() : QString());
    if (m_action)
        m_action->BeginEdit();
}

void ActionEditor::Commit()
{
    if (m_action)
        m_action->EndEdit();
    // Sent after EndEdit, so a listener finds the edit finished, and sent even without an action,
    // so that the button still closes the form.
    emit EditEnded();
}

void ActionEditor::Cancel()
{
    if (m_action)
        m_action->CancelEdit();
    emit EditEnded();
}

} // namespace Controls
