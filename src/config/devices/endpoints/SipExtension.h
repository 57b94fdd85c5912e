#pragma once
// One SIP endpoint of the telephone interface: an extension number with its SIP user, credentials
// and local SIP and RTP ports, and what a caller gets when it answers. Three kinds, told apart by
// two flags: prompting extensions lead the caller through a telephone menu template (a locked one
// through the template of the login that unlocks it), direct ones run their own action with eight
// voice prompts, local ones stay inside the system.
//
// The ID, the local ports, the template ID, the prompt IDs and the defined action come into being
// when first read. The SIP password travels in the controller's record as it is (the controller
// needs it), but it is never logged or shown, and forms mask it.

#include "config/devices/interfaces/ISipExtension.h"
#include "config/devices/interfaces/ISipExtensionOwner.h"
#include "config/telephone/ISipConfiguration.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/SipExtension.h"

#include <array>
#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

/// The voice prompts of a direct extension.
enum class SipPrompt { Talk, Goodbye, EventInitiated, PasswordEntry, IncorrectPassword, WaitingOnHost,
                       CannotStartAnnouncement, ErrorOccurred };

// One prompt: the take ID it keeps (hidden) and the take of the root's prompt library that ID names.
#define QIV_SIP_PROMPT(Slot)                                                                                      \
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, Slot##PromptID, Slot##PromptProperty)                    \
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake> Slot##Prompt READ Slot##Prompt WRITE Set##Slot##Prompt) \
public:                                                                                                           \
    QIV_PROPERTY_NAME(Slot##Prompt)                                                                               \
    TakePtr Slot##Prompt() override { return prompt(SipPrompt::Slot); }                                           \
    void Set##Slot##Prompt(const TakePtr& take) override { setPrompt(SipPrompt::Slot, take); }

class SipExtension : public GUI::QivViewModelBase,
                     public Interfaces::ISipExtension,
                     public ConfigurationObjects::Interfaces::IModelParser<Model::SipExtension> {
    Q_OBJECT

public:
    using TakePtr = Interfaces::ISipExtension::TakePtr;
    using TemplatePtr = Interfaces::ISipExtension::TemplatePtr;

private:
    // Declared in the order a cancelled edit restores them.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, ID)
    QIV_WRITABLE(bool, HasAction)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<quint64>, Extension, ExtensionStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, bool, IsLocked, DisplayTemplateStringProperty)
    /// Chosen from the device when unset or unusable.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<quint32>, LocalSIPPort)
    /// Chosen from the device when unset or off the device's steps; choosing one clears the same port
    /// on the device's other extensions, in a pass that runs once the read has returned.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<quint32>, LocalRTPPort)
    QIV_WRITABLE(QString, SIPPassword)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, SIPUser)
    QIV_WRITABLE(std::optional<qint32>, TemplateID)
    QIV_WRITABLE(std::shared_ptr<ConfigurationObjects::Telephone::ITelephoneTemplate>, Template)
    QIV_SIP_PROMPT(PasswordEntry)
    QIV_SIP_PROMPT(Talk)
    QIV_SIP_PROMPT(Goodbye)
    QIV_SIP_PROMPT(EventInitiated)
    QIV_SIP_PROMPT(IncorrectPassword)
    QIV_SIP_PROMPT(WaitingOnHost)
    QIV_SIP_PROMPT(CannotStartAnnouncement)
    QIV_SIP_PROMPT(ErrorOccurred)
    QIV_WRITABLE(bool, AllowOutgoingCalls)
    QIV_WRITABLE(std::optional<QString>, AuthorizationId)
    /// Stored silently: the kind is fixed when the extension is made or read.
    /// False while the system has no backup proxy.
    QIV_SHOWN(OVERRIDE, TRACKED, bool, IsBackup)
    QIV_STORED(OVERRIDE, QUIET, std::optional<qint32>, DefinedActionID)
    QIV_WRITABLE(QString, ExtensionString)
    QIV_STORED(GET_OVERRIDE, QUIET, bool, IsLocal)
    QIV_COMPUTED(NONCONST, QString, AuthIdString)
    QIV_COMPUTED(OVERRIDE, QString, DisplayTemplateString)
    QIV_COMPUTED(OVERRIDE, QString, ActionPerformed)
    QIV_COMPUTED(OVERRIDE, QString, LocalIP)
    QIV_COMPUTED(NONCONST, std::optional<QString>, UserDomain)
    QIV_COMPUTED(NONCONST, std::optional<QString>, StunServerIp)
    QIV_COMPUTED(NONCONST, std::optional<qint32>, StunServerPort)
    QIV_COMPUTED(NONCONST, std::optional<QString>, OutgoingProxyIp)
    QIV_COMPUTED(NONCONST, std::optional<qint32>, OutgoingProxyPort)
    QIV_COMPUTED(OVERRIDE, std::optional<qint32>, DialoutActionID)
    QIV_COMPUTED(NONCONST, std::optional<qint32>, DialoutLiveActionID)
    QIV_COMPUTED(NONCONST, std::optional<qint32>, DialoutDelayedActionID)
    QIV_COMPUTED(NONCONST, QList<std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>>, AvailablePrompts)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// No local SIP or RTP port may take one of these.
    static constexpr std::array<quint32, 4> ForbiddenPorts{5060, 5061, 5080, 5081};
    static constexpr quint32 FirstSipPort = 5065;
    static constexpr quint32 RtpPortBase = 40000;
    static constexpr quint32 RtpPortStep = 6;

    /// One prompt as data: its properties, form texts, default take and record fields.
    struct PromptRow {
        SipPrompt Prompt;
        /// The properties are Name + "Prompt" and Name + "PromptID".
        const char* Name;
        qint32 DefaultTakeID;
        bool Advanced;
        std::optional<QString> Model::SipExtension::*FileNameField;
        std::optional<qint32> Model::SipExtension::*IDField;
        std::optional<qint32> (SipExtension::*PromptID)();
        void (SipExtension::*SetPromptID)(const std::optional<qint32>&);
    };
    /// The eight prompts in SipPrompt order.
    static const std::array<PromptRow, 8>& Prompts();

    /// `owner` is non-owning: the device holds its extensions.
    explicit SipExtension(Interfaces::ISipExtensionOwner* owner);
    SipExtension(Interfaces::ISipExtensionOwner* owner, bool hasAction, bool isLocal);
    ~SipExtension() override;

    Interfaces::ISipExtensionOwner* Owner() override { return m_owner; }
    QString ExtensionString() override;
    /// An unsigned decimal number (blanks around it allowed) sets the number; any other text clears it.
    void SetExtensionString(const QString& value) override;
    QString SIPPassword() override;
    void SetSIPPassword(const QString& value) override;
    /// The stored text while the SIP mode allows one, else none.
    std::optional<QString> AuthorizationId() override;
    /// Empty or blank text is stored as none.
    void SetAuthorizationId(const std::optional<QString>& value) override;
    bool AllowOutgoingCalls() override;
    /// Turning dial-out off asks the root first; while some button dials out and this would leave no
    /// extension that may call out, the flag stays on. A cancel or merge writes it back unasked.
    void SetAllowOutgoingCalls(bool value) override;
    bool HasAction() override { return m_hasAction; }
    /// A direct extension has no template.
    void SetHasAction(bool value) override;
    std::optional<qint32> TemplateID() override { return m_templateID; }
    /// A template makes the extension a prompting one.
    void SetTemplateID(const std::optional<qint32>& value) override;
    /// None for direct and local extensions; a prompting one without a template takes the first.
    TemplatePtr Template() override;
    void SetTemplate(const TemplatePtr& value) override;
    /// A direct extension always has one: a missing action is made and added to the device.
    std::shared_ptr<MorvAction> DefinedAction() override;

    /// A prompt of a direct extension; an unset one takes its default take when the library has it,
    /// unless it keeps an unlisted file name.
    TakePtr prompt(SipPrompt which);
    void setPrompt(SipPrompt which, const TakePtr& take);
    /// The file name the record gave a prompt that no take of the library carries, written back
    /// while the prompt's ID is the one read with it; none otherwise.
    std::optional<QString> UnlistedPromptFile(SipPrompt which);

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::SipExtension& record) override;
    void ApplyToModel(Model::SipExtension& record) override;
    std::shared_ptr<SipExtension> Clone();
    std::shared_ptr<Interfaces::ISipExtension> Clone(Interfaces::ISipExtensionOwner* owner) override;

    /// The whole-object rule: the first failing check decides, and the failure names no property.
    static GUI::DataAnnotations::ValidationResultPtr ValidateExtension(SipExtension& extension);
    /// The device's check of its extensions, in order: "SIP Extension {0}: {1}" for the first that
    /// fails, none when all pass.
    static std::optional<QString> FirstFailure(Interfaces::ISipExtensionOwner& owner);

    // The owner's port choices, for devices to answer NextSIPPort and NextRTPPort with.
    static bool IsForbiddenPort(quint32 port);
    static bool IsValidRtpPort(quint32 port);
    static quint32 NextSipPort(const QList<Interfaces::ISipExtensionOwner::ExtensionPtr>& extensions);
    static quint32 NextRtpPort(const QList<Interfaces::ISipExtensionOwner::ExtensionPtr>& extensions);

protected:
    /// The derived views (template, prompts, number text) and what makes the extension itself (its
    /// ID, kind and action) stay out of edits and merges.
    QList<QMetaProperty> EditedProperties() const override;

private:
    static const GUI::RecordBinding<SipExtension, Model::SipExtension> recordBinding;
    IMorv* root() const;
    Telephone::ISipConfiguration* sipConfiguration() const;
    void storeAllowOutgoingCalls(bool value);
    void parsePrompts(const Model::SipExtension& record);
    void applyPrompts(Model::SipExtension& record);
    void parseDefinedAction(const Model::SipExtension& record) { m_DefinedActionID = record.DefinedActionID; }
    void applyDefinedAction(Model::SipExtension& record);
    void applyControllerSettings(Model::SipExtension& record);
    void scheduleRtpDeduplication();
    std::shared_ptr<SipExtension> copyFor(Interfaces::ISipExtensionOwner* owner);

    Interfaces::ISipExtensionOwner* m_owner;
    bool m_hasAction = false;
    /// A prompt's file name the library does not list, with the ID it was read with.
    struct UnlistedPrompt {
        QString FileName;
        std::optional<qint32> ReadID;
    };
    std::array<std::optional<UnlistedPrompt>, 8> m_unlistedPrompts;
    std::optional<QString> m_sipPassword;
    std::optional<qint32> m_templateID;
    bool m_allowOutgoingCalls = true;
    std::optional<QString> m_authorizationId;
    /// While the device scans its extensions to choose a port for this one.
    bool m_choosingSipPort = false;
    bool m_choosingRtpPort = false;
};

#undef QIV_SIP_PROMPT

} // namespace ConfigurationObjects::Devices
