#pragma once
// The intercom or the monitor button of an intercom/monitor page, whose action that page chooses.
// The action is looked up on every read: no cache, no watch, no change to the action.

#include "config/stations/IFixedActionButton.h"
#include "config/stations/touch/ActionButton.h"
#include "core/PropertyDeclaration.h"

namespace ConfigurationObjects::MicTemplates::Touch {

class FixedActionButton : public ActionButton, public virtual IFixedActionButton {
    Q_OBJECT
    /// Whether the action is an intercom action; false without action.
    QIV_COMPUTED(NONCONST, bool, IsIntercom)
    /// Whether the action is a monitor action; false without action.
    QIV_COMPUTED(NONCONST, bool, IsMonitor)

public:
    explicit FixedActionButton(ITouchMicTemplatePage* page = nullptr, qint32 actionId = 0);
    ~FixedActionButton() override;

    ActionPtr ButtonAction() override;

    using ActionButton::ParseModel;
    /// A fixed button again, so that the copy of an intercom page keeps its fixed buttons.
    std::shared_ptr<TouchMicTemplateObject> Clone(ITouchMicTemplatePage* page) override;

private:
    static const GUI::RecordBinding<FixedActionButton, Record> recordBinding;
};

} // namespace ConfigurationObjects::MicTemplates::Touch
