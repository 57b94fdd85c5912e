#pragma once
// A telephone menu template as logins, SIP extensions and the telephone page see it. Prompts are
// takes of the root's telephone-prompt library.

#include "config/interfaces/IMorvTake.h"
#include "core/PropertyDeclaration.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Telephone {

namespace Templates {
class ITelephoneTemplateNode;
}

class ITelephoneTemplate {
public:
    using TakePtr = std::shared_ptr<Interfaces::IMorvTake>;
    using NodePtr = std::shared_ptr<Templates::ITelephoneTemplateNode>;

    virtual ~ITelephoneTemplate() = default;
    QIV_INTERFACE_PROPERTY(qint32, ID)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Description)

    // The prompts of the fixed moments of a call.
    QIV_INTERFACE_PROPERTY(TakePtr, GreetingPrompt)
    QIV_INTERFACE_PROPERTY(TakePtr, TalkPrompt)
    QIV_INTERFACE_PROPERTY(TakePtr, PasswordEntryPrompt)
    QIV_INTERFACE_PROPERTY(TakePtr, GoodbyePrompt)
    QIV_INTERFACE_PROPERTY(TakePtr, EventInitiatedPrompt)
    QIV_INTERFACE_PROPERTY(TakePtr, ZoneLookupPrompt)
    QIV_INTERFACE_PROPERTY(TakePtr, ZoneGroupLookupPrompt)
    QIV_INTERFACE_PROPERTY(TakePtr, EventLookupPrompt)
    QIV_INTERFACE_PROPERTY(TakePtr, AccessCodeLookupPrompt)
    QIV_INTERFACE_PROPERTY(TakePtr, InvalidEntryPrompt)
    QIV_INTERFACE_PROPERTY(TakePtr, IncorrectPasswordPrompt)
    QIV_INTERFACE_PROPERTY(TakePtr, WaitingOnHostPrompt)
    QIV_INTERFACE_PROPERTY(TakePtr, CannotStartAnnouncementPrompt)
    QIV_INTERFACE_PROPERTY(TakePtr, ErrorOccurredPrompt)

    /// False for the built-in templates.
    virtual QString DisplayString() = 0;
    virtual bool CanEdit() = 0;
    virtual bool CanRemoveNode() = 0;
    QIV_INTERFACE_PROPERTY(NodePtr, CurrentlySelectedTemplateNode)
};

} // namespace ConfigurationObjects::Telephone
