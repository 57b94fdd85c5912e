#pragma once
// One SIP extension of the telephone interface, as the device, the telephone settings, actions and
// the root see it.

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
    virtual std::optional<qint32> ID() = 0;
    virtual void SetID(const std::optional<qint32>& value) = 0;
    /// Whether the extension may dial out.
    virtual bool AllowOutgoingCalls() = 0;
    virtual void SetAllowOutgoingCalls(bool value) = 0;
    virtual std::optional<qint32> DialoutActionID() = 0;
    virtual QString ActionPerformed() = 0;
    virtual bool IsLocked() = 0;
    virtual void SetIsLocked(bool value) = 0;
    virtual QString DisplayTemplateString() = 0;
    virtual ISipExtensionOwner* Owner() = 0;
    virtual std::optional<qint32> TemplateID() = 0;
    virtual void SetTemplateID(const std::optional<qint32>& value) = 0;
    virtual TemplatePtr Template() = 0;
    virtual void SetTemplate(const TemplatePtr& value) = 0;
    /// The configured action the extension runs.
    virtual std::optional<qint32> DefinedActionID() = 0;
    virtual void SetDefinedActionID(const std::optional<qint32>& value) = 0;
    virtual std::shared_ptr<MorvAction> DefinedAction() = 0;
    virtual bool HasAction() = 0;
    virtual void SetHasAction(bool value) = 0;
    virtual std::optional<quint64> Extension() = 0;
    virtual void SetExtension(const std::optional<quint64>& value) = 0;
    virtual std::optional<QString> SIPUser() = 0;
    virtual void SetSIPUser(const std::optional<QString>& value) = 0;
    virtual std::optional<QString> AuthorizationId() = 0;
    virtual void SetAuthorizationId(const std::optional<QString>& value) = 0;
    virtual QString SIPPassword() = 0;
    virtual void SetSIPPassword(const QString& value) = 0;
    virtual bool IsLocal() = 0;
    virtual QString LocalIP() = 0;
    virtual bool IsBackup() = 0;
    virtual void SetIsBackup(bool value) = 0;
    virtual std::optional<quint32> LocalSIPPort() = 0;
    virtual void SetLocalSIPPort(const std::optional<quint32>& value) = 0;
    virtual std::optional<quint32> LocalRTPPort() = 0;
    virtual void SetLocalRTPPort(const std::optional<quint32>& value) = 0;

    // The voice prompts of a direct extension.
    virtual TakePtr TalkPrompt() = 0;
    virtual void SetTalkPrompt(const TakePtr& value) = 0;
    virtual std::optional<qint32> TalkPromptID() = 0;
    virtual void SetTalkPromptID(const std::optional<qint32>& value) = 0;
    virtual TakePtr GoodbyePrompt() = 0;
    virtual void SetGoodbyePrompt(const TakePtr& value) = 0;
    virtual std::optional<qint32> GoodbyePromptID() = 0;
    virtual void SetGoodbyePromptID(const std::optional<qint32>& value) = 0;
    virtual TakePtr EventInitiatedPrompt() = 0;
    virtual void SetEventInitiatedPrompt(const TakePtr& value) = 0;
    virtual std::optional<qint32> EventInitiatedPromptID() = 0;
    virtual void SetEventInitiatedPromptID(const std::optional<qint32>& value) = 0;
    virtual TakePtr PasswordEntryPrompt() = 0;
    virtual void SetPasswordEntryPrompt(const TakePtr& value) = 0;
    virtual std::optional<qint32> PasswordEntryPromptID() = 0;
    virtual void SetPasswordEntryPromptID(const std::optional<qint32>& value) = 0;
    virtual TakePtr IncorrectPasswordPrompt() = 0;
    virtual void SetIncorrectPasswordPrompt(const TakePtr& value) = 0;
    virtual std::optional<qint32> IncorrectPasswordPromptID() = 0;
    virtual void SetIncorrectPasswordPromptID(const std::optional<qint32>& value) = 0;
    virtual TakePtr WaitingOnHostPrompt() = 0;
    virtual void SetWaitingOnHostPrompt(const TakePtr& value) = 0;
    virtual std::optional<qint32> WaitingOnHostPromptID() = 0;
    virtual void SetWaitingOnHostPromptID(const std::optional<qint32>& value) = 0;
    virtual TakePtr CannotStartAnnouncementPrompt() = 0;
    virtual void SetCannotStartAnnouncementPrompt(const TakePtr& value) = 0;
    virtual std::optional<qint32> CannotStartAnnouncementPromptID() = 0;
    virtual void SetCannotStartAnnouncementPromptID(const std::optional<qint32>& value) = 0;
    virtual TakePtr ErrorOccurredPrompt() = 0;
    virtual void SetErrorOccurredPrompt(const TakePtr& value) = 0;
    virtual std::optional<qint32> ErrorOccurredPromptID() = 0;
    virtual void SetErrorOccurredPromptID(const std::optional<qint32>& value) = 0;

    virtual QString ExtensionString() = 0;
    virtual void SetExtensionString(const QString& value) = 0;
    /// A copy that belongs to `owner` (a device's copy takes its extensions this way).
    virtual std::shared_ptr<ISipExtension> Clone(ISipExtensionOwner* owner) = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
