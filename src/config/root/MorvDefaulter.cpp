#include "config/root/MorvDefaulter.h"

#include "config/actions/AnnouncementClass.h"
#include "config/actions/MorvAction.h"
#include "config/actions/SnmpEndpoint.h"
#include "config/root/ActionRefreshPause.h"
#include "config/controllers/LocalMorvController.h"
#include "config/devices/Device.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/ISipExtension.h"
#include "config/devices/interfaces/ISipExtensionOwner.h"
#include "config/faults/BuiltInFaultDescriptions.h"
#include "config/faults/IFaultDescriptionManager.h"
#include "config/interfaces/IActionOwner.h"
#include "config/interfaces/IAnnouncementClass.h"
#include "config/interfaces/IMicPassword.h"
#include "config/root/LanguageEntry.h"
#include "config/interfaces/ILanguageEntry.h"
#include "config/controllers/ITtsVoice.h"
#include "config/telephone/BuiltInTelephoneTemplates.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "config/telephone/ITelephoneTemplateNode.h"
#include "config/telephone/ITelephoneTemplateNodeOwner.h"
#include "config/telephone/TelephoneTemplate.h"
#include "config/telephone/TelephoneTemplateNode.h"
#include "core/ConsoleSettings.h"
#include "core/IMorv.h"
#include "core/Messages.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <array>
#include <optional>

namespace ConfigurationObjects::Helpers {

using Types::ActionDestinationTypes;
using Types::ActionTypes;
using Types::DeviceTypes;
using Types::FaultDescriptionType;
using Telephone::Templates::BuiltInTelephoneTemplates;

namespace {

// ---- Built-in data ----

struct ClassRow {
    qint32 id;
    const char* description;
    qint32 priority, readyTime, warnTime, maxTime;
    bool partialAct, partialCont, preemptAll, preemptKill, recoverZones, requirePtt, duck;
    qint32 muteFlag;
    std::optional<bool> emergency;
    std::optional<qint32> gainAdj;
};

constexpr qint32 TelephoneClassID = 255;

const std::array<ClassRow, 5> announcementClasses{{
    {1, "Emergency", 2, 5, 0, 0, true, true, false, false, true, false, false, 7, true, std::nullopt},
    {2, "High Priority", 4, 5, 5, 120, true, true, false, false, true, false, false, 7, std::nullopt, std::nullopt},
    {3, "Medium Priority", 6, 5, 5, 60, true, true, false, false, true, false, false, 7, std::nullopt, std::nullopt},
    {4, "Low Priority", 8, 5, 5, 60, true, true, false, false, true, false, false, 7, std::nullopt, std::nullopt},
    {TelephoneClassID, "Telephone Interface AC", 5, 5, 5, 60, false, true, false, true, false, false, true, 7, false, 0},
}};

struct TelephoneActionRow {
    qint32 entryCode;
    const char* description;
    ActionTypes type;
    ActionDestinationTypes destination;
    bool promptForEvent;
    bool clearTone;
};

const std::array<TelephoneActionRow, 10> telephoneActions{{
    {113, "Dial Out Intercom", ActionTypes::Intercom, ActionDestinationTypes::PromptForZone, false, false},
    {114, "Dial Out Live", ActionTypes::Live, ActionDestinationTypes::PromptForZoneGroup, false, false},
    {115, "Dial Out Delayed", ActionTypes::Delayed, ActionDestinationTypes::PromptForZoneGroup, false, false},
    {100, "Zone Page", ActionTypes::Live, ActionDestinationTypes::PromptForZone, false, false},
    {101, "Zone Group Page", ActionTypes::Live, ActionDestinationTypes::PromptForZoneGroup, false, false},
    {102, "Event", ActionTypes::Event, ActionDestinationTypes::Zone, true, false},
    {103, "Intercom", ActionTypes::Intercom, ActionDestinationTypes::PromptForAccessCode, false, false},
    {104, "Live", ActionTypes::Live, ActionDestinationTypes::PromptForZoneGroup, false, false},
    {105, "Monitor", ActionTypes::Monitor, ActionDestinationTypes::PromptForAccessCode, false, false},
    {106, "Emergency Monitor", ActionTypes::Monitor, ActionDestinationTypes::PromptForAccessCode, false, true},
}};

struct StationActionRow {
    qint32 entryCode;
    const char* description;
    qint32 zoneGroupId;
};

const std::array<StationActionRow, 5> stationActions{{
    {0, "PTT (use Mic Local)", 65535},
    {10, "Mic Local 1", 65535},
    {11, "Mic Local 2", 65534},
    {12, "Mic Local 3", 65533},
    {13, "Mic Local 4", 65532},
}};

/// The IDs the built-in menus carried in older configurations.
std::optional<qint32> olderIdOf(qint32 builtInId)
{
    switch (builtInId) {
    case Telephone::Templates::TelephoneTemplate::TelephoneTemplateIdDefault:
        return 1;
    case Telephone::Templates::TelephoneTemplate::TelephoneTemplateIdUser:
        return 2;
    case Telephone::Templates::TelephoneTemplate::TelephoneTemplateIdAdmin:
        return 3;
    default:
        return std::nullopt;
    }
}

constexpr std::array<qint32, 3> menuTemplateIds{Telephone::Templates::TelephoneTemplate::TelephoneTemplateIdDefault,
                                                Telephone::Templates::TelephoneTemplate::TelephoneTemplateIdUser,
                                                Telephone::Templates::TelephoneTemplate::TelephoneTemplateIdAdmin};

// ---- Lookups ----

/// The first default device of `type`, as an action owner.
Interfaces::IActionOwner* defaultOwner(IMorv& root, DeviceTypes type)
{
    for (const auto& device : root.DefaultDeviceList())
        if (device && device->Type() == type)
            return dynamic_cast<Interfaces::IActionOwner*>(device.get());
    return nullptr;
}

std::shared_ptr<Telephone::ITelephoneTemplate> templateWithId(IMorv& root, qint32 id)
{
    for (const auto& held : root.TelephoneTemplates())
        if (held && held->ID() == id)
            return held;
    return nullptr;
}

QChar keyOf(const BuiltInTelephoneTemplates::Node& node) { return QChar(node.Key); }

// ---- The built-in menus ----

/// The template's name and listed keys as built in; keys the built-in menu lacks are removed.
void refreshTemplate(IMorv& root, Telephone::ITelephoneTemplate& menu, const BuiltInTelephoneTemplates::Template& row)
{
    menu.SetDescription(QString::fromLatin1(row.Description));
    auto* nodes = dynamic_cast<Telephone::Templates::ITelephoneTemplateNodeOwner*>(&menu);
    if (!nodes)
        return;
    for (const auto& entry : row.Nodes) {
        std::shared_ptr<Telephone::Templates::ITelephoneTemplateNode> node;
        for (const auto& held : nodes->TemplateNodes())
            if (held && held->KeyPress() == keyOf(entry)) {
                node = held;
                break;
            }
        const auto actionId = BuiltInTelephoneTemplates::TelephoneActionID(root, entry.ActionEntryCode);
        if (!node) {
            auto made = std::make_shared<Telephone::Templates::TelephoneTemplateNode>(&root, nodes, actionId);
            made->SetKeyPress(keyOf(entry));
            nodes->AddTemplateNode(made);
            node = made;
        }
        node->SetDescription(QString::fromLatin1(entry.Description));
        node->SetPromptId(entry.PromptID);
        node->SetActionID(actionId);
    }

    QList<std::shared_ptr<Telephone::Templates::ITelephoneTemplateNode>> surplus;
    for (const auto& held : nodes->TemplateNodes()) {
        if (!held)
            continue;
        const QChar key = held->KeyPress().value_or(QChar(0xFFFF));
        const bool listed = std::any_of(row.Nodes.begin(), row.Nodes.end(),
                                        [&](const BuiltInTelephoneTemplates::Node& entry) { return keyOf(entry) == key; });
        if (!listed)
            surplus.append(held);
    }
    for (const auto& node : surplus)
        nodes->RemoveTemplateNode(node);
}

void addNewTemplate(IMorv& root, qint32 id, const QString& description = {})
{
    auto made = std::make_shared<Telephone::Templates::TelephoneTemplate>(&root, id);
    if (!description.isEmpty())
        made->SetDescription(description);
    root.AddTelephoneTemplate(made);
}

QCoro::Task<void> ensureTemplates(IMorv* root)
{
    for (const qint32 id : menuTemplateIds) {
        const auto* row = BuiltInTelephoneTemplates::Find(id);
        const QString name = QString::fromLatin1(row->Description);
        auto menu = templateWithId(*root, id);
        if (!menu) {
            std::shared_ptr<Telephone::ITelephoneTemplate> candidate;
            for (const auto& held : root->TelephoneTemplates())
                if (held && MorvDefaulter::MightBeBuiltIn(*held, id)) {
                    candidate = held;
                    break;
                }
            if (candidate) {
                const bool adopt = co_await GUI::Messages::UserVerifyAsync(
                    QStringLiteral("Would you like to use the older default template <") + candidate->DisplayString()
                        + QStringLiteral("> as the new template <") + name
                        + QStringLiteral(">?  If you choose no, a new template will be created."),
                    Platform::ContentDialogButton::Primary);
                if (adopt) {
                    const qint32 oldId = candidate->ID();
                    candidate->SetID(id);
                    MorvDefaulter::SwapTelephoneTemplateIDs(*root, quint16(oldId), quint16(id));
                    menu = candidate;
                } else {
                    GUI::Messages::SendStatus(QStringLiteral("Creating new Telephone Template <") + name
                                              + QStringLiteral(">"));
                }
            }
            if (!menu) {
                addNewTemplate(*root, id);
                menu = templateWithId(*root, id);
            }
        }
        if (menu)
            refreshTemplate(*root, *menu, *row);
    }
    const qint32 passwordId = Telephone::Templates::TelephoneTemplate::TelephoneTemplateIdUsePassword;
    if (!templateWithId(*root, passwordId))
        addNewTemplate(*root, passwordId, QString::fromLatin1(BuiltInTelephoneTemplates::Find(passwordId)->Description));
}

} // namespace

// ---- Entry points ----

QCoro::Task<void> MorvDefaulter::ApplyBuiltInDefaultsAsync(IMorv* root)
{
    InitializeAnnouncementClasses(*root);
    InitializeLocalSystem(*root);
    ApplyDefaultEnglishVoices(*root);
    ApplyDefaultLanguages(*root);
    if (auto* catalogue = root->FaultManager())
        AddDefaultFaultDescriptions(*catalogue);
    EnsureDefaultTelActionList(*root);
    co_await EnsureDefaultTelephoneTemplatesAsync(root);
}

QCoro::Task<void> MorvDefaulter::InitializeEmptySystemWithDefaultsAsync(IMorv* root)
{
    co_await ApplyBuiltInDefaultsAsync(root);
    InitializeAnnouncementClasses(*root);
    InitializeDefaultActionList(*root);
    root->FillOutDevices();
}

// ---- Announcement classes and the local controller ----

bool MorvDefaulter::IsBuiltInAnnouncementClass(qint32 id)
{
    return std::ranges::any_of(announcementClasses, [id](const ClassRow& row) { return row.id == id; });
}

void MorvDefaulter::InitializeAnnouncementClasses(IMorv& root)
{
    for (const ClassRow& row : announcementClasses) {
        auto made = std::make_shared<AnnouncementClass>(&root);
        made->SetID(row.id);
        made->SetDescription(QString::fromLatin1(row.description));
        if (row.id == TelephoneClassID)
            made->SetGainAdj(row.gainAdj);
        made->SetPriority(row.priority);
        made->SetReadyTime(row.readyTime);
        made->SetWarnTime(row.warnTime);
        made->SetMaxTime(row.maxTime);
        made->SetPartialAct(row.partialAct);
        made->SetPartialCont(row.partialCont);
        made->SetPreemptAll(row.preemptAll);
        made->SetPreemptKill(row.preemptKill);
        made->SetRecoverZones(row.recoverZones);
        made->SetRequirePTT(row.requirePtt);
        made->SetDuck(row.duck);
        made->SetMuteFlag(row.muteFlag);
        if (row.emergency)
            made->SetEmergencyFlag(row.emergency);
        if (row.gainAdj && row.id != TelephoneClassID)
            made->SetGainAdj(row.gainAdj);

        const bool held = std::any_of(root.AnnouncementClasses().begin(), root.AnnouncementClasses().end(),
                                      [&](const auto& cls) { return cls && cls->ID() == row.id; });
        if (!held)
            root.AddAnnouncementClass(made);
    }
}

void MorvDefaulter::InitializeLocalSystem(IMorv& root)
{
    if (root.LocalSystem())
        return;
    auto made = std::make_shared<Controllers::LocalMorvController>(&root);
    made->SetDescription(QStringLiteral("New Morv Controller"));
    root.AddController(made);
}

// ---- Fault supervision ----

void MorvDefaulter::AddDefaultFaultDescriptions(Faults::IFaultDescriptionManager& catalogue)
{
    AddSnmpEndpoints(catalogue);
    AddGenericFaultDescriptions(catalogue);
    AddSpecificFaultDescriptions(catalogue);
    AddDeviceTypeSpecificDescriptions(catalogue);
    AddDeviceSpecificFaultDescriptions(catalogue);
}

void MorvDefaulter::AddSnmpEndpoints(Faults::IFaultDescriptionManager& catalogue)
{
    const QString address = QStringLiteral("127.0.0.1");
    const qint32 port = 162;
    // The operator may give the built-in endpoint a community of the site's own: it is still the
    // built-in endpoint, and adding another one on every load would pile up copies.
    for (const auto& endpoint : catalogue.SnmpEndpoints())
        if (endpoint && endpoint->IP() == address && endpoint->Port() == port)
            return;
    auto made = std::make_shared<SnmpEndpoint>();
    made->SetIP(address);
    made->SetPort(port);
    made->SetCommunity(::Helpers::ConsoleSettings::Current().DefaultSnmpCommunity());
    catalogue.AddSnmpEndpoint(made);
}

void MorvDefaulter::AddGenericFaultDescriptions(Faults::IFaultDescriptionManager& catalogue)
{
    Faults::BuiltInFaultDescriptions::AddMissing(catalogue, FaultDescriptionType::Generic);
}

void MorvDefaulter::AddSpecificFaultDescriptions(Faults::IFaultDescriptionManager& catalogue)
{
    Faults::BuiltInFaultDescriptions::AddMissing(catalogue, FaultDescriptionType::Specific);
}

void MorvDefaulter::AddDeviceTypeSpecificDescriptions(Faults::IFaultDescriptionManager& catalogue)
{
    Faults::BuiltInFaultDescriptions::AddMissing(catalogue, FaultDescriptionType::DevTypeSpecific);
}

void MorvDefaulter::AddDeviceSpecificFaultDescriptions(Faults::IFaultDescriptionManager& catalogue)
{
    Faults::BuiltInFaultDescriptions::AddMissing(catalogue, FaultDescriptionType::DevSpecific);
}

// ---- Actions ----

void MorvDefaulter::EnsureDefaultTelActionList(IMorv& root)
{
    auto* owner = defaultOwner(root, DeviceTypes::TelephoneInterface);
    if (!owner)
        return;
    const QList<std::shared_ptr<MorvAction>> before(owner->Actions().begin(), owner->Actions().end());
    const auto telephoneClass = root.TelephoneAnnouncementClass();
    for (const TelephoneActionRow& row : telephoneActions) {
        std::shared_ptr<MorvAction> action;
        for (const auto& held : before)
            if (held && held->EntryCode() == row.entryCode) {
                action = held;
                break;
            }
        if (!action) {
            action = std::make_shared<MorvAction>(&root, owner);
            action->SetEntryCode(row.entryCode);
            action->SetAnncClassID(telephoneClass ? std::optional<qint32>(telephoneClass->ID()) : std::nullopt);
            owner->AddAction(action);
        }
        action->SetType(row.type);
        action->SetDescription(QString::fromLatin1(row.description));
        action->SetDestinationType(row.destination);
        action->SetPromptForEvent(row.promptForEvent);
        if (row.clearTone)
            action->SetToneID(std::nullopt);
    }
}

void MorvDefaulter::InitializeDefaultActionList(IMorv& root)
{
    auto* owner = defaultOwner(root, DeviceTypes::StationM33);
    if (!owner)
        return;
    for (const StationActionRow& row : stationActions) {
        const bool held = std::any_of(root.ActionList().begin(), root.ActionList().end(), [&](const auto& action) {
            return action && action->EntryCode() == row.entryCode && action->Parent() == owner;
        });
        if (held)
            continue;
        auto action = std::make_shared<MorvAction>(&root, owner);
        action->SetEntryCode(row.entryCode);
        action->SetDescription(QString::fromLatin1(row.description));
        action->SetType(ActionTypes::Live);
        action->SetAnncClassID(3);
        action->SetDestinationType(ActionDestinationTypes::ZoneGroup);
        action->AddZoneGroup(row.zoneGroupId);
        owner->AddAction(action);
    }
}

// ---- Telephone templates ----

QCoro::Task<void> MorvDefaulter::EnsureDefaultTelephoneTemplatesAsync(IMorv* root)
{
    // Menu nodes are added, removed and re-pointed below: devices rebuild their action lists once,
    // afterwards, not at every step. The pause ends with the step, however the step ends.
    const ActionRefreshPause pause;
    try {
        co_await ensureTemplates(root);
    } catch (const std::exception&) {
        GUI::Messages::SendError(QStringLiteral("Error inspecting telephone templates"));
    }
}

bool MorvDefaulter::MayAskAtDefaults(IMorv& root)
{
    for (const qint32 id : menuTemplateIds) {
        if (templateWithId(root, id))
            continue;
        for (const auto& held : root.TelephoneTemplates()) {
            if (held && MightBeBuiltIn(*held, id))
                return true;
        }
    }
    return false;
}

bool MorvDefaulter::ApplyBuiltInDefaultsWithoutAsking(IMorv& root)
{
    if (MayAskAtDefaults(root))
        return false;
    std::exception_ptr thrown;
    const auto run = [&]() -> QCoro::Task<> {
        try {
            co_await ApplyBuiltInDefaultsAsync(&root);
        } catch (...) {
            thrown = std::current_exception();
        }
    };
    const QCoro::Task<> defaults = run();
    if (!defaults.isReady())
        throw std::logic_error("the built-in defaults waited where nothing could answer them");
    if (thrown)
        std::rethrow_exception(thrown);
    return true;
}

bool MorvDefaulter::MightBeBuiltIn(Telephone::ITelephoneTemplate& candidate, qint32 builtInId)
{
    const auto olderId = olderIdOf(builtInId);
    if (!olderId)
        return false;
    if (candidate.ID() != *olderId)
        return candidate.ID() == builtInId;

    const auto& nodes = BuiltInTelephoneTemplates::Find(builtInId)->Nodes;
    auto* owner = dynamic_cast<Telephone::Templates::ITelephoneTemplateNodeOwner*>(&candidate);
    if (!owner)
        return false;
    const auto& held = owner->TemplateNodes();
    if (held.size() != qsizetype(nodes.size()))
        return false;
    for (qsizetype i = 0; i < held.size(); ++i) {
        const auto action = held[i] ? held[i]->SlotAction() : nullptr;
        if (!action || action->EntryCode() != nodes[size_t(i)].ActionEntryCode)
            return false;
    }
    for (qsizetype i = 0; i < held.size(); ++i)
        if (held[i]->KeyPress() != keyOf(nodes[size_t(i)]))
            return false;
    return true;
}

void MorvDefaulter::SwapTelephoneTemplateIDs(IMorv& root, quint16 oldId, quint16 newId)
{
    for (const auto& device : root.DeviceList()) {
        auto* owner = dynamic_cast<Devices::Interfaces::ISipExtensionOwner*>(device.get());
        if (!owner)
            continue;
        for (const auto& extension : owner->SIPExtensions())
            if (extension && extension->TemplateID() == qint32(oldId))
                extension->SetTemplateID(qint32(newId));
    }
    for (const auto& login : root.MicPasswordList())
        if (login && login->PhoneTemplateID() == qint32(oldId))
            login->SetPhoneTemplateID(qint32(newId));
}

// ---- Languages and voices ----

namespace {

struct BuiltInLanguage {
    const char* Code;
    const char* Description;
    qint32 QIVCode;
    bool VOSKELEnabled;
};

constexpr std::array<BuiltInLanguage, 11> BuiltInLanguages{{
    {"en-US", "American English", 0, true},
    {"fr-FR", "French", 1, false},
    {"es-ES", "Spanish", 2, false},
    {"de-DE", "German", 3, false},
    {"ko-KR", "Korean", 4, false},
    {"ja-JP", "Japanese", 5, false},
    {"zh-CN", "Chinese (PRC)", 6, false},
    {"ru-RU", "Russian", 7, false},
    {"nl-NL", "Dutch", 8, false},
    {"en-GB", "British English", 9, false},
    {"zh-yue", "Cantonese", 10, false},
}};

constexpr const char* EnglishCode = "en-US";
constexpr std::array<const char*, 2> FemaleEnglishVoiceNames{"Anna", "Lili"};
constexpr const char* MaleEnglishVoiceName = "David";

using VoicePtr = std::shared_ptr<Controllers::ITtsVoice>;

bool speaksEnglishAs(const QList<VoicePtr>& voices, Types::Genders gender)
{
    return std::any_of(voices.begin(), voices.end(), [gender](const VoicePtr& voice) {
        return voice->Gender() == gender && voice->LanguageCode() == QLatin1String(EnglishCode);
    });
}

/// Gives the first voice whose name holds `name` (exact case) the gender and American English.
bool markFirstNamed(const QList<VoicePtr>& voices, const char* name, Types::Genders gender)
{
    for (const auto& voice : voices) {
        const auto voiceName = voice->Name();
        if (voiceName && voiceName->contains(QLatin1String(name), Qt::CaseSensitive)) {
            voice->SetGender(gender);
            voice->SetLanguageCode(QString::fromLatin1(EnglishCode));
            return true;
        }
    }
    return false;
}

} // namespace

void MorvDefaulter::ApplyDefaultLanguages(IMorv& root)
{
    for (const auto& row : BuiltInLanguages) {
        const QString code = QString::fromLatin1(row.Code);
        const auto& languages = root.Languages();
        const bool present = std::any_of(languages.begin(), languages.end(),
                                         [&code](const auto& language) { return language->LangCode() == code; });
        if (!present)
            root.AddLanguage(std::make_shared<LanguageEntry>(code, QString::fromLatin1(row.Description), row.QIVCode, row.VOSKELEnabled));
    }
    const auto& languages = root.Languages();
    const bool anyFlagged = std::any_of(languages.begin(), languages.end(), [](const auto& language) { return language->VOSKELEnabled(); });
    if (!anyFlagged && !languages.isEmpty())
        languages.at(0)->SetVOSKELEnabled(true);
}

void MorvDefaulter::ApplyDefaultEnglishVoices(IMorv& root)
{
    const auto local = root.LocalSystem();
    if (!local)
        return;
    const auto voices = local->TtsVoices();
    if (!speaksEnglishAs(voices, Types::Genders::Female)) {
        for (const char* name : FemaleEnglishVoiceNames) {
            if (markFirstNamed(voices, name, Types::Genders::Female))
                break;
        }
    }
    if (!speaksEnglishAs(voices, Types::Genders::Male))
        markFirstNamed(voices, MaleEnglishVoiceName, Types::Genders::Male);
}


void MorvDefaulter::ApplyDefaultVoicesAndLanguages(IMorv& root)
{
    ApplyDefaultEnglishVoices(root);
    ApplyDefaultLanguages(root);
}

} // namespace ConfigurationObjects::Helpers
