#pragma once
// A telephone menu template as logins, SIP extensions and the telephone page see it. Prompts are
// takes of the root's telephone-prompt library.

#include "config/interfaces/IMorvTake.h"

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
    virtual qint32 ID() = 0;
    virtual void SetID(qint32 value) = 0;
    virtual std::optional<QString> Description() = 0;
    virtual void SetDescription(const std::optional<QString>& value) = 0;

    // The prompts of the fixed moments of a call.
    virtual TakePtr GreetingPrompt() = 0;
    virtual void SetGreetingPrompt(const TakePtr& take) = 0;
    virtual TakePtr TalkPrompt() = 0;
    virtual void SetTalkPrompt(const TakePtr& take) = 0;
    virtual TakePtr PasswordEntryPrompt() = 0;
    virtual void SetPasswordEntryPrompt(const TakePtr& take) = 0;
    virtual TakePtr GoodbyePrompt() = 0;
    virtual void SetGoodbyePrompt(const TakePtr& take) = 0;
    virtual TakePtr EventInitiatedPrompt() = 0;
    virtual void SetEventInitiatedPrompt(const TakePtr& take) = 0;
    virtual TakePtr ZoneLookupPrompt() = 0;
    virtual void SetZoneLookupPrompt(const TakePtr& take) = 0;
    virtual TakePtr ZoneGroupLookupPrompt() = 0;
    virtual void SetZoneGroupLookupPrompt(const TakePtr& take) = 0;
    virtual TakePtr EventLookupPrompt() = 0;
    virtual void SetEventLookupPrompt(const TakePtr& take) = 0;
    virtual TakePtr AccessCodeLookupPrompt() = 0;
    virtual void SetAccessCodeLookupPrompt(const TakePtr& take) = 0;
    virtual TakePtr InvalidEntryPrompt() = 0;
    virtual void SetInvalidEntryPrompt(const TakePtr& take) = 0;
    virtual TakePtr IncorrectPasswordPrompt() = 0;
    virtual void SetIncorrectPasswordPrompt(const TakePtr& take) = 0;
    virtual TakePtr WaitingOnHostPrompt() = 0;
    virtual void SetWaitingOnHostPrompt(const TakePtr& take) = 0;
    virtual TakePtr CannotStartAnnouncementPrompt() = 0;
    virtual void SetCannotStartAnnouncementPrompt(const TakePtr& take) = 0;
    virtual TakePtr ErrorOccurredPrompt() = 0;
    virtual void SetErrorOccurredPrompt(const TakePtr& take) = 0;

    /// False for the built-in templates.
    virtual bool CanEdit() = 0;
    virtual bool CanRemoveNode() = 0;
    virtual NodePtr CurrentlySelectedTemplateNode() = 0;
    virtual void SetCurrentlySelectedTemplateNode(const NodePtr& node) = 0;
};

} // namespace ConfigurationObjects::Telephone
