#pragma once
// A touch-template page whose buttons take their destination from the picker beside them.

#include "core/types/ActionEnumerations.h"

#include <QList>

namespace ConfigurationObjects::MicTemplates {

class IPickerMicTemplatePage {
public:
    virtual ~IPickerMicTemplatePage() = default;
    /// The destination kinds the page's picker supplies to the actions of its buttons; a new list
    /// on every call.
    virtual QList<Types::ActionDestinationTypes> DestinationTypes() = 0;
    /// The ID of the page's picker; 0 when the page has none.
    virtual qint32 PickerId() = 0;
};

} // namespace ConfigurationObjects::MicTemplates
