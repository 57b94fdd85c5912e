/*
 * Models one SIP extension of a device: its number, login, ports, prompts, and either a telephone
 * template or an action of its own. Several getters fill in a missing value on first read, such as
 * the ID, the ports, the template and the action, so reading can change the object; while stored
 * values are being read these getters leave it alone. The owner supplies the server settings, the
 * free ports and the neighbouring extensions, and the system behind it supplies templates, prompts
 * and dial-out actions. Loading and saving run through one binding table, and ValidateExtension
 * compares the extension with those of its own and of other devices.
 */
#include "config/devices/endpoints/SipExtension.h"

#include <limits>

#include "config/actions/MorvAction.h"
#include "config/actions/ObjectValidation.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/interfaces/IActionOwner.h"
#include "config/interfaces/IMicPassword.h"
#include "config/interfaces/IMorvTake.h"
#include "config/telephone/ISipConfiguration.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "config/telephone/TelephonePromptLibrary.h"
#include "config/telephone/TelephoneTemplate.h"
#include "core/IMorv.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/tools/IpLocation.h"
#include "strings/ApplicationStrings.h"

#include <QTimer>

#include <algorithm>

namespace ConfigurationObjects::Devices {

using namespace GUI::DataAnnotations;
using Record = Model::SipExtension;

// One table drives the annotations, loading, saving and default choice of the prompts. A row joins
// the prompt's name, its default take ID and its advanced flag with the record's file name and ID
// fields and with the getter and setter of the ID, so a new prompt needs a complete row here.
const std::array<SipExtension::PromptRow, 8>& SipExtension::Prompts()
{
    static const std::array<PromptRow, 8> rows{{
        {SipPrompt::Talk, "Talk", 9102, false, &Record::TalkPrompt, &Record::TalkPromptID,
         &SipExtension::TalkPromptID, &SipExtension::SetTalkPromptID},
        {SipPrompt::Goodbye, "Goodbye", 9101, false, &Record::GoodbyePrompt, &Record::GoodbyePromptID,
         &SipExtension::GoodbyePromptID, &SipExtension::SetGoodbyePromptID},
        {SipPrompt::EventInitiated, "EventInitiated", 9103, false, &Record::EventInitiatedPrompt,
         &Record::EventInitiatedPromptID, &SipExtension::EventInitiatedPromptID, &SipExtension::SetEventInitiatedPromptID},
        {SipPrompt::PasswordEntry, "PasswordEntry", 9308, true, &Record::PasswordEntryPrompt,
         &Record::PasswordEntryPromptID, &SipExtension::PasswordEntryPromptID, &SipExtension::SetPasswordEntryPromptID},
        {SipPrompt::IncorrectPassword, "IncorrectPassword", 9401, true, &Record::IncorrectPasswordPrompt,
         &Record::IncorrectPasswordPromptID, &SipExtension::IncorrectPasswordPromptID,
         &SipExtension::SetIncorrectPasswordPromptID},
        {SipPrompt::WaitingOnHost, "WaitingOnHost", 9402, true, &Record::WaitingOnHostPrompt,
         &Record::WaitingOnHostPromptID, &SipExtension::WaitingOnHostPromptID, &SipExtension::SetWaitingOnHostPromptID},
        {SipPrompt::CannotStartAnnouncement, "CannotStartAnnouncement", 9403, true, &Record::CannotStartAnnouncementPrompt,
         &Record::CannotStartAnnouncementPromptID, &SipExtension::CannotStartAnnouncementPromptID,
         &SipExtension::SetCannotStartAnnouncementPromptID},
        {SipPrompt::ErrorOccurred, "ErrorOccurred", 9404, true, &Record::ErrorOccurredPrompt,
         &Record::ErrorOccurredPromptID, &SipExtension::ErrorOccurredPromptID, &SipExtension::SetErrorOccurredPromptID},
    }};
    return rows;
}

namespace {

// Uses the enumerator's number as the index. Rows therefore have to stand at the position of their
// enumerator, or a prompt would read and write the ID of another.
const SipExtension::PromptRow& rowOf(SipPrompt prompt) { return SipExtension::Prompts()[std::size_t(prompt)]; }

/// The prompts in the order the record is read and written: by name.
QList<const SipExtension::PromptRow*> promptsByName()
{
    // Pointers are enough, because the table is a function-local static that lives until the
    // program ends.
    QList<const SipExtension::PromptRow*> rows;
    for (const auto& row : SipExtension::Prompts())
        rows.append(&row);
    // qstrcmp compares byte by byte, so ErrorOccurred comes before EventInitiated: "r" sorts
    // before "v".
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return qstrcmp(a->Name, b->Name) < 0; });
    return rows;
}

// Builds the fixed rows first and then adds two for each prompt from the prompt table. The object
// validator is attached here too, which makes ValidateExtension part of the registered rules.
AnnotationTable annotationTable()
{
    AnnotationTable table{
        {
            {SipExtension::IDProperty, {.Hidden = HiddenAttribute()}},
            {SipExtension::HasActionProperty, {.Display = DisplayAttribute::FromCatalogue("Action")}},
            {SipExtension::ExtensionProperty, {.Hidden = HiddenAttribute()}},
            {SipExtension::ExtensionStringProperty, {.Display = DisplayAttribute::FromCatalogue("Extension")}},
            {SipExtension::IsLockedProperty, {.Display = DisplayAttribute::FromCatalogue("Locked")}},
            {SipExtension::LocalSIPPortProperty, {.Display = DisplayAttribute::FromCatalogue("LocalSipPort"), .AdvancedProperty = AdvancedPropertyAttribute()}},
            // The catalogue has no text for the local RTP port: its label is plain.
            {SipExtension::LocalRTPPortProperty, {.Display = DisplayAttribute{.Name = QStringLiteral("Local RTP Port")}, .AdvancedProperty = AdvancedPropertyAttribute()}},
            {SipExtension::SIPPasswordProperty, {.Display = DisplayAttribute::FromCatalogue("SIPPassword"), .DataType = DataTypeAttribute{DataType::Password}}},
            {SipExtension::SIPUserProperty, {.Display = DisplayAttribute::FromCatalogue("SIPUser")}},
            {SipExtension::TemplateIDProperty, {.Hidden = HiddenAttribute()}},
            {SipExtension::TemplateProperty, {.Display = DisplayAttribute::FromCatalogue("Template"),
                          .ItemLookupField = ItemLookupFieldAttribute{.ItemsSourceMemberPath = QStringLiteral("ParentSystem.TelephoneTemplates"),
                                                                      .ItemDisplayMemberPath = GUI::IQivViewModelBase::DisplayStringProperty,
                                                                      .SortMemberPath = GUI::IQivViewModelBase::DisplayStringProperty}}},
            {SipExtension::AllowOutgoingCallsProperty, {.Display = DisplayAttribute::FromCatalogue("AllowOutgoing")}},
            {SipExtension::AuthorizationIdProperty, {.Display = DisplayAttribute::FromCatalogue("AuthId"),
                                 .VisibilityControlled = VisibilityControlledAttribute{QStringLiteral("ParentSystem.SipConfiguration.CanHaveAuthorizationId")}}},
            {SipExtension::IsBackupProperty, {.Display = DisplayAttribute::FromCatalogue("Backup")}},
            {SipExtension::DefinedActionIDProperty, {.Hidden = HiddenAttribute()}},
            {SipExtension::IsLocalProperty, {.Hidden = HiddenAttribute()}},
            {SipExtension::AuthIdStringProperty, {.Hidden = HiddenAttribute()}},
            {SipExtension::DisplayTemplateStringProperty, {.Hidden = HiddenAttribute()}},
            {SipExtension::ActionPerformedProperty, {.Hidden = HiddenAttribute()}},
            {SipExtension::LocalIPProperty, {.Hidden = HiddenAttribute()}},
            {SipExtension::UserDomainProperty, {.Hidden = HiddenAttribute()}},
            {SipExtension::StunServerIpProperty, {.Hidden = HiddenAttribute()}},
            {SipExtension::StunServerPortProperty, {.Hidden = HiddenAttribute()}},
            {SipExtension::OutgoingProxyIpProperty, {.Hidden = HiddenAttribute()}},
            {SipExtension::OutgoingProxyPortProperty, {.Hidden = HiddenAttribute()}},
            {SipExtension::DialoutActionIDProperty, {.Hidden = HiddenAttribute()}},
            {SipExtension::DialoutLiveActionIDProperty, {.Hidden = HiddenAttribute()}},
            {SipExtension::DialoutDelayedActionIDProperty, {.Hidden = HiddenAttribute()}},
            {SipExtension::AvailablePromptsProperty, {.Hidden = HiddenAttribute()}},
            {SipExtension::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
        },
        Rules(ObjectValidator<SipExtension, &SipExtension::ValidateExtension>())};
    // The row named "Talk" yields "TalkPromptID", which is hidden, and "TalkPrompt", which is
    // shown as a lookup field. The property names have to follow this pattern, as the annotations
    // find them by the composed text.
    for (const auto& row : SipExtension::Prompts()) {
        const QString name = QString::fromLatin1(row.Name) + QStringLiteral("Prompt");
        table.Add(name + QStringLiteral("ID"), {.Hidden = HiddenAttribute()});
        PropertyAnnotations prompt{
            .Display = DisplayAttribute::FromCatalogue(name, QStringLiteral("tt") + name),
            .Resettable = ResettableAttribute(),
            .FieldSize = MediumFieldAttribute(),
            .VisibilityControlled = VisibilityControlledAttribute{SipExtension::HasActionProperty},
            .ItemLookupField = ItemLookupFieldAttribute{.ItemsSourceMemberPath = SipExtension::AvailablePromptsProperty,
                                                        .ItemDisplayMemberPath = GUI::IQivViewModelBase::DisplayStringProperty,
                                                        .SortMemberPath = GUI::IQivViewModelBase::DisplayStringProperty},
        };
        if (row.Advanced)
            prompt.AdvancedProperty = AdvancedPropertyAttribute();
        table.Add(name, std::move(prompt));
    }
    return table;
}

const AnnotationRegistration<SipExtension> annotations{annotationTable()};

// This helper and the two below turn a null pointer into an empty optional, so the getters that
// use them need no test of their own for an unset action or server.
std::optional<qint32> idOf(const std::shared_ptr<MorvAction>& action)
{
    return action ? std::optional<qint32>(action->ID()) : std::nullopt;
}

std::optional<QString> hostOf(const std::shared_ptr<GUI::Tools::IpLocation>& location)
{
    return location ? location->HostName() : std::nullopt;
}

std::optional<qint32> portOf(const std::shared_ptr<GUI::Tools::IpLocation>& location)
{
    return location ? location->Port() : std::nullopt;
}

QString extensionText(const std::optional<quint64>& extension)
{
    return extension ? QString::number(*extension) : QString();
}

} // namespace

// Read in this order: the kind flags and the template last, so that a record naming both an action
// and a template yields the template. The dial-out flag is stored as read: whether turning it off is
// allowed is a question for the operator's edits and the validation, not for loading.
const GUI::RecordBinding<SipExtension, Model::SipExtension> SipExtension::recordBinding{
    GUI::Bind<std::optional<qint32>>(
        IDProperty, &Record::ID, [](qint32 id) { return id == 0 ? std::nullopt : std::optional<qint32>(id); },
        [](const std::optional<qint32>& id) { return id.value_or(0); }),
    GUI::BindStored(SipExtension::AllowOutgoingCallsProperty, &Record::AllowOutgoingCalls, &SipExtension::m_allowOutgoingCalls),
    GUI::Step("prompts", &SipExtension::parsePrompts, &SipExtension::applyPrompts),
    GUI::Bind(SipExtension::IsBackupProperty, &Record::IsBackup),
    GUI::Step(DefinedActionIDProperty, &SipExtension::parseDefinedAction, &SipExtension::applyDefinedAction),
    GUI::Bind(SipExtension::ExtensionProperty, &Record::Extension),
    GUI::Unsampled(GUI::Bind(SipExtension::HasActionProperty, &Record::HasAction)),
    GUI::BindStored(SipExtension::IsLocalProperty, &Record::IsLocal, &SipExtension::m_IsLocal),
    GUI::Bind(SipExtension::IsLockedProperty, &Record::IsLocked),
    GUI::Bind(SipExtension::LocalRTPPortProperty, &Record::LocalRtpPort),
    GUI::Bind(SipExtension::LocalSIPPortProperty, &Record::LocalSipPort),
    GUI::Bind(SipExtension::SIPUserProperty, &Record::SipUser),
    GUI::Bind<QString>(
        SipExtension::SIPPasswordProperty, &Record::SipPassword, [](const std::optional<QString>& text) { return text.value_or(QString()); },
        [](const QString& text) { return std::optional<QString>(text); }),
    GUI::Bind(SipExtension::AuthorizationIdProperty, &Record::AuthorizationId),
    GUI::Bind(SipExtension::TemplateIDProperty, &Record::TemplateID),
    GUI::ApplyStep("controller settings", &SipExtension::applyControllerSettings),
};

SipExtension::SipExtension(Interfaces::ISipExtensionOwner* owner) : m_owner(owner) {}

// The flag goes through its setter so that the rule of template or action holds from the start. On
// a new object the setter's call to clear the template finds nothing to change.
SipExtension::SipExtension(Interfaces::ISipExtensionOwner* owner, bool hasAction, bool isLocal) : SipExtension(owner)
{
    SetHasAction(hasAction);
    m_IsLocal = isLocal;
}

SipExtension::~SipExtension() = default;

// Null without an owner. Members that need the system test for it and fall back to none, an empty
// list or a fixed start value.
IMorv* SipExtension::root() const { return m_owner ? m_owner->ParentSystem() : nullptr; }

Telephone::ISipConfiguration* SipExtension::sipConfiguration() const
{
    IMorv* system = root();
    return system ? system->SipConfiguration().get() : nullptr;
}

// Assigns an ID on the first read that finds none and keeps it from then on. While stored values
// are read, a missing ID stays missing.
std::optional<qint32> SipExtension::ID()
{
    if (!m_ID && !ReadingStoredValues()) {
        // 0 while the root scans every extension's ID, so that this one does not count itself.
        m_ID = 0;
        // Without a system there are no other extensions to ask about, so the numbering starts at
        // 1.
        m_ID = root() ? root()->NextSIPExtensionID() : 1;
    }
    return m_ID;
}

QString SipExtension::ExtensionString() { return extensionText(m_Extension); }

// Accepts plain decimal numbers with blanks around them: " 101 " gives 101. An empty text,
// letters, a sign or a number too large for 64 bits clears the extension, since ok stays or
// becomes false.
void SipExtension::SetExtensionString(const QString& value)
{
    const QString text = value.trimmed();
    bool ok = false;
    // toULongLong takes a sign; a number has none.
    const quint64 number = text.startsWith(u'+') || text.startsWith(u'-') ? 0 : text.toULongLong(&ok, 10);
    SetExtension(ok ? std::optional<quint64>(number) : std::nullopt);
}

QString SipExtension::SIPPassword()
{
    // The first ordinary read replaces a missing password with an empty one. Callers get an empty
    // string in both cases; the difference shows in the stored optional.
    if (!m_sipPassword && !ReadingStoredValues())
        m_sipPassword = QString();
    return m_sipPassword.value_or(QString());
}

void SipExtension::SetSIPPassword(const QString& value)
{
    SetProperty(m_sipPassword, std::optional<QString>(value), SIPPasswordProperty);
}

// Hidden rather than erased when the SIP configuration does not allow an authorization ID: the
// stored text shows again once it is allowed.
std::optional<QString> SipExtension::AuthorizationId()
{
    if (ReadingStoredValues())
        return m_authorizationId;
    auto* sip = sipConfiguration();
    return sip && sip->CanHaveAuthorizationId() ? m_authorizationId : std::nullopt;
}

void SipExtension::SetAuthorizationId(const std::optional<QString>& value)
{
    // Compared before blanks are handled: with none stored, setting "  " passes this test, stores
    // none again and still reports a change.
    if (value == m_authorizationId)
        return;
    const bool blank = !value || value->trimmed().isEmpty();
    // A text of blanks alone counts as none. Other texts are stored untrimmed.
    m_authorizationId = blank ? std::nullopt : value;
    TrackPropertyChanged(true, AuthorizationIdProperty);
}

// Two kinds of missing value are told apart: "-" means the configuration allows no authorization
// ID, an empty text means it is allowed but not set.
QString SipExtension::AuthIdString()
{
    auto* sip = sipConfiguration();
    return sip && sip->CanHaveAuthorizationId() ? m_authorizationId.value_or(QString()) : QStringLiteral("-");
}

// The flag counts while the system names a backup proxy with a host that is not blank. The stored
// flag is kept otherwise, so it takes effect again when a proxy is entered.
bool SipExtension::IsBackup()
{
    if (ReadingStoredValues())
        return m_IsBackup;
    auto* sip = sipConfiguration();
    const auto host = sip ? hostOf(sip->BackupProxy()) : std::nullopt;
    return host && !host->trimmed().isEmpty() && m_IsBackup;
}

bool SipExtension::AllowOutgoingCalls() { return m_allowOutgoingCalls; }

// Turning the flag on needs no permission. Turning it off asks the system first, except when
// stored values are written back, so that a cancel cannot be refused.
void SipExtension::SetAllowOutgoingCalls(bool value)
{
    if (value == m_allowOutgoingCalls)
        return;
    // The root is asked with this extension already off: asked with it still on, the root would
    // always count it and the last extension that may call out could be turned off. A refusal still
    // raises the flag, so that a form showing it off shows it on again.
    if (!value && !WritingStoredValues() && root()) {
        // Written straight to the field without a notification, because this is a trial value
        // until the system has answered.
        m_allowOutgoingCalls = false;
        if (!root()->ValidateOutgoing())
            value = true;
    }
    storeAllowOutgoingCalls(value);
}

// Shared end of an accepted and a refused edit. It does not compare with the old value, so a
// refusal also reaches the form. The dial-out IDs and the performed-action text are announced
// along with the flag.
void SipExtension::storeAllowOutgoingCalls(bool value)
{
    m_allowOutgoingCalls = value;
    TrackPropertyChanged(true, AllowOutgoingCallsProperty);
    for (const GUI::PropertyName& dependent : {DialoutActionIDProperty, DialoutLiveActionIDProperty, DialoutDelayedActionIDProperty, ActionPerformedProperty})
        TrackPropertyChanged(false, dependent);
}

// An extension follows an action or a template, not both. Setting the flag clears the template,
// while clearing the flag chooses no template in its place.
void SipExtension::SetHasAction(bool value)
{
    if (value == m_hasAction)
        return;
    // Stored before the other setter is called. The two setters call each other, and the chain
    // ends because each goes on in one case alone: true clears the template, and a cleared
    // template leaves the flag untouched.
    m_hasAction = value;
    if (value)
        SetTemplateID(std::nullopt);
    TrackPropertyChanged(true, HasActionProperty);
}

void SipExtension::SetTemplateID(const std::optional<qint32>& value)
{
    if (value == m_templateID)
        return;
    m_templateID = value;
    // A template ends the action: setting ID 5 on an extension with an action stores 5 and turns
    // HasAction off. Clearing the ID leaves HasAction as it was.
    if (value)
        SetHasAction(false);
    TrackPropertyChanged(true, TemplateIDProperty);
    TrackPropertyChanged(false, TemplateProperty);
}

// Resolves the stored ID in the system's list. Extensions with an action and local ones have no
// template, whatever ID is stored.
SipExtension::TemplatePtr SipExtension::Template()
{
    if (m_hasAction || m_IsLocal || !root())
        return nullptr;
    const auto& templates = root()->TelephoneTemplates();
    // An unset template is replaced by the first in the list, through the setter, so this read can
    // raise change notifications. An ID that is set but unknown is not replaced; the search below
    // then gives null.
    if (!m_templateID && !ReadingStoredValues() && templates.size() > 0)
        SetTemplateID(templates.at(0)->ID());
    for (const auto& candidate : templates) {
        if (candidate && m_templateID == candidate->ID())
            return candidate;
    }
    return nullptr;
}

void SipExtension::SetTemplate(const TemplatePtr& value)
{
    SetTemplateID(value ? std::optional<qint32>(value->ID()) : std::nullopt);
}

QString SipExtension::DisplayTemplateString()
{
    if (m_IsLocked)
        return QStringLiteral("Template based on Mic Password");
    // The stored ID is tested first because Template would otherwise pick a default: building a
    // display text must not choose a template.
    if (m_templateID) {
        if (auto chosen = Template())
            return chosen->DisplayString();
    }
    return {};
}

// Finds the action the extension runs and makes one if there is none. The owner has to be an
// action owner as well, otherwise the answer is null.
std::shared_ptr<MorvAction> SipExtension::DefinedAction()
{
    if (!m_hasAction)
        return nullptr;
    auto* owner = dynamic_cast<ConfigurationObjects::Interfaces::IActionOwner*>(m_owner);
    if (!owner)
        return nullptr;
    // An ID that matches none of the owner's actions falls through to the creation below and is
    // then replaced by the new action's ID.
    if (m_DefinedActionID) {
        for (const auto& action : owner->Actions()) {
            if (action && action->ID() == *m_DefinedActionID)
                return action;
        }
    }
    auto action = std::make_shared<MorvAction>(root(), owner);
    owner->AddAction(action);
    // Read after the owner has taken the action, so an ID assigned during the adding is the one
    // stored.
    m_DefinedActionID = action->ID();
    return action;
}

// Template answers null for an extension with an action, so the two texts exclude each other.
// Asking may pick the default template or create the action.
QString SipExtension::ActionPerformed()
{
    if (auto chosen = Template())
        return m_IsLocked ? QStringLiteral("Template: User Template")
                          : QStringLiteral("Template: ") + chosen->Description().value_or(QString());
    if (m_hasAction) {
        if (auto action = DefinedAction())
            return QStringLiteral("Action: ") + action->DisplayString();
    }
    return {};
}

bool SipExtension::IsForbiddenPort(quint32 port)
{
    return std::find(ForbiddenPorts.begin(), ForbiddenPorts.end(), port) != ForbiddenPorts.end();
}

bool SipExtension::IsValidRtpPort(quint32 port)
{
    // The comparison with the base comes first because the subtraction is unsigned: a port below
    // the base would wrap round to a large number. The port must also lie a whole number of steps
    // above the base.
    return port >= RtpPortBase && (port - RtpPortBase) % RtpPortStep == 0 && !IsForbiddenPort(port);
}

// Chooses a port when none is stored or when the stored one is forbidden, and keeps the choice.
std::optional<quint32> SipExtension::LocalSIPPort()
{
    // While a port is being chosen, the owner's scan may read this extension again. The flag makes
    // that read return the placeholder 0 instead of starting another choice, which would recurse
    // without end.
    if (ReadingStoredValues() || m_choosingSipPort)
        return m_LocalSIPPort;
    if (!m_LocalSIPPort || IsForbiddenPort(*m_LocalSIPPort)) {
        m_choosingSipPort = true;
        m_LocalSIPPort = 0;
        // Without an owner there is nothing to collide with, so the first SIP port is taken.
        m_LocalSIPPort = m_owner ? m_owner->NextSIPPort() : FirstSipPort;
        m_choosingSipPort = false;
    }
    return m_LocalSIPPort;
}

// Works like the SIP port but also replaces a stored port that does not lie on a step above the
// base. Each new choice is followed by a check of the neighbours for the same port.
std::optional<quint32> SipExtension::LocalRTPPort()
{
    if (ReadingStoredValues() || m_choosingRtpPort)
        return m_LocalRTPPort;
    // 0 is the placeholder while the device scans; it is never a port of its own.
    if (!m_LocalRTPPort || !IsValidRtpPort(*m_LocalRTPPort)) {
        m_choosingRtpPort = true;
        m_LocalRTPPort = 0;
        // Without an owner the first step above the base is taken, the same port NextRtpPort gives
        // for an empty list if that port is not forbidden.
        m_LocalRTPPort = m_owner ? m_owner->NextRTPPort() : RtpPortBase + RtpPortStep;
        m_choosingRtpPort = false;
        scheduleRtpDeduplication();
    }
    return m_LocalRTPPort;
}

// Gives the newly chosen port priority: other extensions of the device that hold the same number
// lose theirs and choose again on their next read.
void SipExtension::scheduleRtpDeduplication()
{
    if (!m_owner)
        return;
    // Weak pointers, so that waiting for the timer does not keep a removed extension alive. The
    // timer has this object as its context and does not fire once it is destroyed.
    QList<std::weak_ptr<Interfaces::ISipExtension>> others;
    for (const auto& other : m_owner->SIPExtensions()) {
        if (other.get() != this)
            others.append(other);
    }
    // Runs once the read that chose the port has returned; an extension gone by then is skipped.
    QTimer::singleShot(0, this, [this, others] {
        // The list is read again when the timer fires. An extension may have left the device in
        // the meantime and still be held elsewhere; it then keeps its port.
        const auto current = m_owner ? m_owner->SIPExtensions() : QList<Interfaces::ISipExtensionOwner::ExtensionPtr>();
        for (const auto& weak : others) {
            auto other = weak.lock();
            if (!other || !current.contains(other))
                continue;
            if (other->LocalRTPPort() == m_LocalRTPPort)
                other->SetLocalRTPPort(std::nullopt);
        }
    });
}

// Gives the lowest free port, so gaps are filled again: with the first and third port taken, the
// second is the answer unless it is forbidden. Reading the ports can make an extension without one
// choose it.
quint32 SipExtension::NextSipPort(const QList<Interfaces::ISipExtensionOwner::ExtensionPtr>& extensions)
{
    QList<std::optional<quint32>> taken;
    // A null entry adds an empty optional, which equals no port and so blocks none.
    for (const auto& extension : extensions)
        taken.append(extension ? extension->LocalSIPPort() : std::nullopt);
    quint32 port = FirstSipPort;
    while (IsForbiddenPort(port) || taken.contains(std::optional<quint32>(port)))
        ++port;
    return port;
}

// Counts up from the highest port in use and leaves gaps below it unused, unlike the SIP search.
// Gaps are filled when the range above is exhausted.
quint32 SipExtension::NextRtpPort(const QList<Interfaces::ISipExtensionOwner::ExtensionPtr>& extensions)
{
    // Starting at the base makes an empty list, or one with placeholders of 0, lead to the first
    // step above the base.
    quint64 highest = RtpPortBase;
    for (const auto& extension : extensions) {
        if (extension)
            highest = std::max<quint64>(highest, extension->LocalRTPPort().value_or(0));
    }
    // The next step above the highest port; counted in 64 bits so that a port near the top of the
    // range cannot wrap round to a small one.
    quint64 port = highest + RtpPortStep;
    // Rounds up to the next whole step. With a step of 4 and a highest port of base + 5, the line
    // above gives base + 9; the remainder is 1, so 3 is added and the result is base + 12. The
    // outer remainder turns a full step into 0 when the port already fits.
    port += (RtpPortStep - (port - RtpPortBase) % RtpPortStep) % RtpPortStep;
    // Moves by whole steps, so a skipped port does not break the spacing. The limit is tested
    // before the cast, which would cut off the upper bits.
    while (port <= 0xFFFFFFFFull && IsForbiddenPort(quint32(port)))
        port += RtpPortStep;
    if (port > 0xFFFFFFFFull) {
        // Every step above the highest port is gone: take the lowest step no extension holds.
        QList<quint32> held;
        for (const auto& extension : extensions) {
            if (extension && extension->LocalRTPPort())
                held.append(*extension->LocalRTPPort());
        }
        port = RtpPortBase + RtpPortStep;
        // The search restarts at the first step above the base and takes the first port that is
        // neither held nor forbidden.
        while (held.contains(quint32(port)) || IsForbiddenPort(quint32(port)))
            port += RtpPortStep;
    }
    return quint32(port);
}

QString SipExtension::LocalIP()
{
    auto* sip = sipConfiguration();
    return sip ? sip->LocalSipIpAddress() : QString();
}

// This and the following getters store nothing in the extension. They ask the owner or the system
// each time, so a changed server or dial-out action shows at once, and they answer none without an
// owner.
std::optional<QString> SipExtension::UserDomain() { return m_owner ? m_owner->UserDomain() : std::nullopt; }
std::optional<QString> SipExtension::StunServerIp() { return m_owner ? hostOf(m_owner->StunServer()) : std::nullopt; }
std::optional<qint32> SipExtension::StunServerPort() { return m_owner ? portOf(m_owner->StunServer()) : std::nullopt; }
std::optional<QString> SipExtension::OutgoingProxyIp() { return m_owner ? hostOf(m_owner->OutboundProxy()) : std::nullopt; }
std::optional<qint32> SipExtension::OutgoingProxyPort() { return m_owner ? portOf(m_owner->OutboundProxy()) : std::nullopt; }
std::optional<qint32> SipExtension::DialoutActionID() { return root() ? idOf(root()->DialOutIntercomAction()) : std::nullopt; }
std::optional<qint32> SipExtension::DialoutLiveActionID() { return root() ? idOf(root()->DialOutLiveAction()) : std::nullopt; }
std::optional<qint32> SipExtension::DialoutDelayedActionID() { return root() ? idOf(root()->DialOutDelayedAction()) : std::nullopt; }

QList<SipExtension::TakePtr> SipExtension::AvailablePrompts()
{
    return root() ? root()->TelephonePrompts().items() : QList<TakePtr>();
}

// Resolves a prompt to a take of the system's library. Extensions without an action play none of
// these prompts, so the answer is null even if an ID is stored.
SipExtension::TakePtr SipExtension::prompt(SipPrompt which)
{
    if (!m_hasAction || !root())
        return nullptr;
    const PromptRow& row = rowOf(which);
    using Telephone::TelephonePromptLibrary;
    // The default is stored when four things hold: no ID is set, stored values are not being read,
    // no unlisted file name is kept, and the library has the default take. For Talk that is take
    // 9102; without it in the library the ID stays empty.
    if (!(this->*row.PromptID)() && !ReadingStoredValues() && !UnlistedPromptFile(which)
        && TelephonePromptLibrary::WithID(root(), row.DefaultTakeID))
        (this->*row.SetPromptID)(row.DefaultTakeID);
    // The ID is read again because the default may just have been stored.
    return TelephonePromptLibrary::WithID(root(), (this->*row.PromptID)());
}

void SipExtension::setPrompt(SipPrompt which, const TakePtr& take)
{
    (this->*rowOf(which).SetPromptID)(take ? std::optional<qint32>(take->ID()) : std::nullopt);
}

std::optional<QString> SipExtension::UnlistedPromptFile(SipPrompt which)
{
    // Choosing a prompt changes the ID and so ends it; a cancelled choice puts the ID back.
    const auto& unlisted = m_unlistedPrompts[std::size_t(which)];
    // The file name counts while the ID is still the one it was read with. A record with a file
    // name and no ID keeps the name until an ID is chosen.
    if (!m_hasAction || !unlisted || unlisted->ReadID != (this->*rowOf(which).PromptID)())
        return std::nullopt;
    return unlisted->FileName;
}

QString SipExtension::DisplayString()
{
    // The controller writes its "no number" -1 as the unsigned number with every bit set: a person
    // reads the numbers above the signed range as the negative numbers they stand for.
    if (m_Extension && *m_Extension > quint64(std::numeric_limits<qint64>::max()))
        return QStringLiteral("Sip Extension ") + QString::number(qint64(*m_Extension));
    return QStringLiteral("Sip Extension ") + extensionText(m_Extension);
}

void SipExtension::ParseModel(const Model::SipExtension& record) { recordBinding.Parse(*this, record); }

void SipExtension::ApplyToModel(Model::SipExtension& record) { recordBinding.Apply(*this, record); }

// Takes the ID before the file name when a record has both. It calls the ID setters directly,
// since the flag for the action is read later and prompt would still go by the old one.
void SipExtension::parsePrompts(const Model::SipExtension& record)
{
    using Telephone::TelephonePromptLibrary;
    for (const PromptRow* row : promptsByName()) {
        // The controller plays prompts by file name: one the library does not list is kept, so
        // that a save does not replace it with a default or with nothing.
        auto& unlisted = m_unlistedPrompts[std::size_t(row->Prompt)];
        // Cleared first, so that parsing a second record does not keep a file name from the one
        // before.
        unlisted.reset();
        const auto& fileName = record.*(row->FileNameField);
        if (const auto& id = record.*(row->IDField)) {
            (this->*row->SetPromptID)(id);
            // An ID the library does not know is stored all the same; the file name is kept
            // together with it for the next save.
            if (fileName && !TelephonePromptLibrary::WithID(root(), id))
                unlisted = UnlistedPrompt{*fileName, id};
        } else if (fileName) {
            const auto match = TelephonePromptLibrary::WithFileName(root(), fileName);
            // Without a match this clears the ID, which agrees with the empty ID noted below, so
            // the file name counts as unchanged.
            setPrompt(row->Prompt, match);
            if (!match)
                unlisted = UnlistedPrompt{*fileName, std::nullopt};
        }
    }
}

// Writes the library's file name if the prompt resolves, otherwise the kept one. If neither
// exists, as for an extension without an action, the record's file name is left alone and the ID
// is still written.
void SipExtension::applyPrompts(Model::SipExtension& record)
{
    for (const PromptRow* row : promptsByName()) {
        if (auto take = prompt(row->Prompt))
            record.*(row->FileNameField) = take->FileName();
        else if (auto unlisted = UnlistedPromptFile(row->Prompt))
            record.*(row->FileNameField) = unlisted;
        // Written after prompt has run, because that call may have stored a default ID.
        record.*(row->IDField) = (this->*row->PromptID)();
    }
}

void SipExtension::applyDefinedAction(Model::SipExtension& record)
{
    // The action is resolved (and made, for a direct extension without one) before its ID is
    // written, so that the record names the action the device holds.
    const auto action = DefinedAction();
    record.DefinedActionID = m_DefinedActionID;
    if (action) {
        const auto code = action->EntryCode();
        const auto end = action->EndEntryCode();
        // The end code decides the form: codes 10 and 20 give "10-20", 10 alone gives "10", an end
        // of 20 without a start gives "-20", and neither gives an empty text. Without an action
        // the field is not touched.
        record.EntryCodeRange = end ? QStringLiteral("%1-%2").arg(code ? QString::number(*code) : QString(), QString::number(*end))
                                    : (code ? QString::number(*code) : QString());
    }
}

// Copies settings of the system and the owner into the record, where they are written but not read
// back into the extension. Without an owner or a SIP configuration the matching fields keep what
// they held.
void SipExtension::applyControllerSettings(Model::SipExtension& record)
{
    record.DialoutActionID = DialoutActionID();
    record.DialoutDelayedActionID = DialoutDelayedActionID();
    record.DialoutLiveActionID = DialoutLiveActionID();
    record.LocalIp = LocalIP();
    if (m_owner) {
        record.UserDomain = m_owner->UserDomain();
        record.Proxy = hostOf(m_owner->Proxy());
        record.ProxyPort = portOf(m_owner->Proxy());
        record.StunServer = hostOf(m_owner->StunServer());
        record.StunServerPort = portOf(m_owner->StunServer());
        record.OutboundProxy = hostOf(m_owner->OutboundProxy());
        record.OutboundPort = portOf(m_owner->OutboundProxy());
    }
    if (auto* sip = sipConfiguration())
        record.RegistrationTimeoutSeconds = sip->RegistrationTimeoutSeconds();
}

std::shared_ptr<SipExtension> SipExtension::Clone() { return copyFor(m_owner); }

std::shared_ptr<Interfaces::ISipExtension> SipExtension::Clone(Interfaces::ISipExtensionOwner* owner) { return copyFor(owner); }

// The copy is built for its new owner from the start, and the two flags go in through the
// constructor. They are put into locals so that the lambda captures plain values.
std::shared_ptr<SipExtension> SipExtension::copyFor(Interfaces::ISipExtensionOwner* owner)
{
    const bool hasAction = m_hasAction;
    const bool isLocal = m_IsLocal;
    return DeepCopy<SipExtension>([=] { return std::make_shared<SipExtension>(owner, hasAction, isLocal); });
}

// Removes properties that are derived from others or not meant as edits, so that one change is not
// handled twice, once as an object and once as its ID.
QList<QMetaProperty> SipExtension::EditedProperties() const
{
    static const QList<QByteArray> derived = [] {
        QList<QByteArray> names{IDProperty.Latin1(), TemplateProperty.Latin1(), DefinedActionIDProperty.Latin1(), ExtensionStringProperty.Latin1(),
                                IsLocalProperty.Latin1()};
        // Whole names are compared: "TalkPrompt" is taken out, while "TalkPromptID", which holds
        // the choice, stays.
        for (const auto& row : Prompts())
            names.append(QByteArray(row.Name) + "Prompt");
        return names;
    }();
    QList<QMetaProperty> properties = QivViewModelBase::EditedProperties();
    properties.removeIf([](const QMetaProperty& property) { return derived.contains(property.name()); });
    return properties;
}

// Returns the first failure, or null if all checks pass, so the order of the checks decides the
// message. The checks use the ordinary getters, which may assign a port, a template or an action
// on the way.
ValidationResultPtr SipExtension::ValidateExtension(SipExtension& extension)
{
    using Strings = Types::ApplicationStrings;
    if (!extension.Extension())
        return Failure(Strings::ttNoExtension());
    if (!extension.SIPUser() || extension.SIPUser()->isEmpty())
        return Failure(Strings::ttNoSipUser());
    // The extension is left out by its address, not by its number, so a neighbour with the same
    // number is still found.
    const auto others = [&] {
        QList<Interfaces::ISipExtensionOwner::ExtensionPtr> list;
        if (extension.m_owner) {
            for (const auto& other : extension.m_owner->SIPExtensions()) {
                if (other && other.get() != &extension)
                    list.append(other);
            }
        }
        return list;
    }();
    IMorv* system = extension.root();
    auto* sip = extension.sipConfiguration();
    // Local extensions skip the checks of template and ports; the checks of number and user
    // further down apply to them too.
    if (!extension.IsLocal()) {
        if (!extension.IsLocked()) {
            // Template picks the first template if none is set. This failure is left for cases
            // such as a system without templates or a stored ID that names none.
            if (!extension.Template() && !extension.HasAction())
                return Failure(Strings::ttNoTemplateLockOrAction());
            if (extension.TemplateID().value_or(0) == Telephone::Templates::TelephoneTemplate::TelephoneTemplateIdUsePassword)
                return Failure(Strings::CannotSelectTemplateBasedOnPasswordIfUnlocked());
        }
        // With external trunking, extensions may share a SIP port. The RTP port has to differ in
        // each mode.
        const bool trunking = sip && sip->SipConfigurationMode() == Types::SipConfigurationModes::ExternalViaTrunking;
        for (const auto& other : others) {
            if (!trunking && other->LocalSIPPort() == extension.LocalSIPPort())
                return Failure(Strings::ttNoUniqueSipPort());
            if (other->LocalRTPPort() == extension.LocalRTPPort())
                return Failure(Strings::ttNoUniqueRtpPort());
        }
    }
    for (const auto& other : others) {
        if (other->Extension() == extension.Extension())
            return Failure(Strings::ttNoUniqueSipExtension() + u' ' + Strings::ttSipExtensionInUse());
        if (other->SIPUser() == extension.SIPUser())
            return Failure(Strings::ttSipUserInUse());
    }
    // A locked extension is opened by a password login, so at least one login that accepts the
    // telephone must exist. Without a system this cannot be checked and is passed over.
    if (extension.IsLocked() && system) {
        bool canUnlock = false;
        for (const auto& login : system->MicPasswordList())
            canUnlock = canUnlock || (login && login->AcceptPhoneLogin());
        if (!canUnlock)
            return Failure(Strings::ttLockedExtensionWithNoWayToUnlock());
    }
    // Extends the uniqueness of the number to the other devices; users and ports are compared
    // within the device alone. The own device is recognised by its ID, as its extensions were
    // compared above.
    if (system && extension.m_owner) {
        const qint32 ownerId = extension.m_owner->ID();
        for (const auto& device : system->DeviceList()) {
            auto* owner = dynamic_cast<Interfaces::ISipExtensionOwner*>(device.get());
            if (!owner || device->ID() == ownerId)
                continue;
            for (const auto& other : owner->SIPExtensions()) {
                if (other && other->Extension() == extension.Extension())
                    return Failure(Strings::ttNoUniqueSipExtension() + u' ' + Strings::ttSipExtensionOwnedBy() + u' ' +
                                   device->DisplayString());
            }
        }
    }
    if (extension.HasAction()) {
        // DefinedAction creates a missing action, so the type is what gets judged here: an action
        // of type Unused fails.
        if (auto action = extension.DefinedAction(); action && action->Type() == Types::ActionTypes::Unused)
            return Failure(Strings::ttUndefinedExtensionAction());
    }
    return nullptr;
}

// Checks the owner's extensions in their order and stops at the first failure, with the number in
// front: "SIP Extension 101: " and the message. Extensions of another class are passed over, as
// the validation needs this one.
std::optional<QString> SipExtension::FirstFailure(Interfaces::ISipExtensionOwner& owner)
{
    for (const auto& extension : owner.SIPExtensions()) {
        auto* concrete = dynamic_cast<SipExtension*>(extension.get());
        if (!concrete)
            continue;
        if (auto failure = ValidateExtension(*concrete))
            return QStringLiteral("SIP Extension %1: %2").arg(extensionText(concrete->Extension()), failure->ErrorMessage());
    }
    return std::nullopt;
}

} // namespace ConfigurationObjects::Devices

#include "moc_SipExtension.cpp"
