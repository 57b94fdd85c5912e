#pragma once
// One SIP extension of the telephone interface, as the device, the telephone settings, actions and
// the root see it.

#include "core/PropertyDeclaration.h"
#include "config/Forward.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class ISipExtensionOwner;

class ISipExtension {
public:
    using TakePtr = std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>;
    using TemplatePtr = std::shared_ptr<Telephone::ITelephoneTemplate>;

    virtual ~ISipExtension() = default;
    /// Assigned from the root on the first read while unset.
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, ID)
    /// Whether the extension may dial out.
    QIV_INTERFACE_PROPERTY(bool, AllowOutgoingCalls)
    virtual std::optional<qint32> DialoutActionID() = 0;
    virtual QString ActionPerformed() = 0;
    QIV_INTERFACE_PROPERTY(bool, IsLocked)
    virtual QString DisplayTemplateString() = 0;
    virtual ISipExtensionOwner* Owner() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, TemplateID)
    QIV_INTERFACE_PROPERTY(TemplatePtr, Template)
    /// The configured action the extension runs.
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, DefinedActionID)
    virtual std::shared_ptr<MorvAction> DefinedAction() = 0;
    QIV_INTERFACE_PROPERTY(bool, HasAction)
    QIV_INTERFACE_PROPERTY(std::optional<quint64>, Extension)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, SIPUser)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, AuthorizationId)
    QIV_INTERFACE_PROPERTY(QString, SIPPassword)
    virtual bool IsLocal() = 0;
    virtual QString LocalIP() = 0;
    QIV_INTERFACE_PROPERTY(bool, IsBackup)
    QIV_INTERFACE_PROPERTY(std::optional<quint32>, LocalSIPPort)
    QIV_INTERFACE_PROPERTY(std::optional<quint32>, LocalRTPPort)

    // The voice prompts of a direct extension.
    QIV_INTERFACE_PROPERTY(TakePtr, TalkPrompt)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, TalkPromptID)
    QIV_INTERFACE_PROPERTY(TakePtr, GoodbyePrompt)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, GoodbyePromptID)
    QIV_INTERFACE_PROPERTY(TakePtr, EventInitiatedPrompt)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, EventInitiatedPromptID)
    QIV_INTERFACE_PROPERTY(TakePtr, PasswordEntryPrompt)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, PasswordEntryPromptID)
    QIV_INTERFACE_PROPERTY(TakePtr, IncorrectPasswordPrompt)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, IncorrectPasswordPromptID)
    QIV_INTERFACE_PROPERTY(TakePtr, WaitingOnHostPrompt)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, WaitingOnHostPromptID)
    QIV_INTERFACE_PROPERTY(TakePtr, CannotStartAnnouncementPrompt)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, CannotStartAnnouncementPromptID)
    QIV_INTERFACE_PROPERTY(TakePtr, ErrorOccurredPrompt)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, ErrorOccurredPromptID)

    QIV_INTERFACE_PROPERTY(QString, ExtensionString)
    /// A copy that belongs to `owner` (a device's copy takes its extensions this way).
    virtual std::shared_ptr<ISipExtension> Clone(ISipExtensionOwner* owner) = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
