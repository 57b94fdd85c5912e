#include "support/FirstReadAdditions.h"

#include "config/devices/endpoints/SipExtension.h"
#include "config/telephone/TelephoneTemplate.h"
#include "support/ActionRecordsAsSent.h"
#include "support/AsTheControllerSendsIt.h"
#include "support/DeviceRecordsAsSent.h"
#include "support/RecordLookup.h"
#include "support/ZoneDocumentsAsSent.h"
#include "support/ZoneRecordsAsSent.h"


#include <algorithm>

namespace TestSupport {

namespace {

template <class T>
bool anything(const T&) { return true; }

bool isOneOf(qint32 id, std::initializer_list<qint32> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

/// A stored default: the value written where the read record had none.
template <class V>
void dropDefault(std::optional<V>& written, const std::optional<V>& read, const V& value)
{
    if (!read && written == value)
        written.reset();
}

/// A record field and the default its object stores when the record has none.
template <class Record, class V>
struct StoredDefault {
    std::optional<V> Record::*Field;
    V Value;
};

template <class Record, class V, std::size_t N>
void dropDefaults(Record& written, const Record& read, const StoredDefault<Record, V> (&rows)[N])
{
    for (const auto& row : rows)
        dropDefault(written.*row.Field, read.*row.Field, row.Value);
}

// An announcement class writes every setting; one the record lacks is written with the class's default.
constexpr StoredDefault<Model::AnnouncementClass, bool> announcementClassFlags[] = {
    {&Model::AnnouncementClass::EmergencyFlag, false}, {&Model::AnnouncementClass::Duck, true},
    {&Model::AnnouncementClass::RequirePTT, false},    {&Model::AnnouncementClass::RecoverZones, false},
    {&Model::AnnouncementClass::PartialCont, true},    {&Model::AnnouncementClass::PreemptKill, false},
    {&Model::AnnouncementClass::PreemptAll, false},    {&Model::AnnouncementClass::PartialAct, false},
};
constexpr StoredDefault<Model::AnnouncementClass, qint32> announcementClassNumbers[] = {
    {&Model::AnnouncementClass::Priority, 1}, {&Model::AnnouncementClass::MuteFlag, 7}, {&Model::AnnouncementClass::MaxTime, 0},
    {&Model::AnnouncementClass::WarnTime, 5}, {&Model::AnnouncementClass::ReadyTime, 5}, {&Model::AnnouncementClass::GainAdj, 0},
};

void stripAnnouncementClassDefaults(Model::AnnouncementClass& shown, const Model::AnnouncementClass& stored)
{
    dropDefaults(shown, stored, announcementClassFlags);
    dropDefaults(shown, stored, announcementClassNumbers);
    // No flasher colour is written as "no colour", an emergency class's as white.
    dropDefault(shown.StrobeColor, stored.StrobeColor,
                stored.EmergencyFlag.value_or(false) ? QStringLiteral("#FFFFFFFF") : QStringLiteral("#00000000"));
}

// The SIP settings write what they read with the mode's rules and their defaults applied.
const StoredDefault<Model::Trunk, bool> trunkFlags[] = {
    {&Model::Trunk::InboundBypassMedia, true},
    {&Model::Trunk::InboundProxyMedia, false},
};

void stripTrunkDefaults(Model::Trunk& shown, const Model::Trunk& stored, const Model::Morv& written)
{
    dropDefaults(shown, stored, trunkFlags);
    dropDefault(shown.RegistrationTimeoutSeconds, stored.RegistrationTimeoutSeconds, 240);
    // No inbound extension is written as the empty text.
    dropDefault(shown.InboundExtension, stored.InboundExtension, QString());
    // The From domain falls back to the realm.
    if (shown.Realm)
        dropDefault(shown.FromDomain, stored.FromDomain, *shown.Realm);
    // A port of 0 is none: the proxy's default port and the inbound trunk's are written for it.
    if (stored.PbxPort == 0 && shown.PbxPort == 5060)
        shown.PbxPort = 0;
    if (stored.SipPort == 0 && shown.SipPort == 5080)
        shown.SipPort = 0;
    // The inbound trunk's addresses follow the local controller's while none is set.
    const auto& controllers = written.Controllers.value_or(QList<Model::MorvController>{});
    const auto local = std::find_if(controllers.begin(), controllers.end(), [](const Model::MorvController& c) { return c.IsMe; });
    if (local != controllers.end() && local->IP) {
        dropDefault(shown.SipIpAddress, stored.SipIpAddress, *local->IP);
        dropDefault(shown.RtpIpAddress, stored.RtpIpAddress, *local->IP);
    }
    // Internal calls only: the proxy is the telephone interface's own SIP address.
    if (shown.ConfigurationMode == Types::SipConfigurationModes::InternalOnly) {
        QString localSip = QStringLiteral("127.0.0.1");
        for (const auto& device : written.Devices.value_or(QList<Model::Devices::Device>{})) {
            if (device.Type == Types::DeviceTypes::TelephoneInterface && device.LocalSipIpAddress) {
                localSip = *device.LocalSipIpAddress;
                break;
            }
        }
        dropDefault(shown.PbxIpAddress, stored.PbxIpAddress, localSip);
    }
}

// A menu node always writes a child list, and the entry codes of its action.
void stripTemplateNodeAdditions(QList<Model::TelephoneTemplateNode>& shown, const QList<Model::TelephoneTemplateNode>& stored)
{
    for (qsizetype i = 0; i < shown.size() && i < stored.size(); ++i) {
        auto& node = shown[i];
        const auto& before = stored.at(i);
        if (!before.EntryCodeRange || before.EntryCodeRange->isEmpty())
            node.EntryCodeRange = before.EntryCodeRange;
        if (!before.TemplateNodes && node.TemplateNodes && node.TemplateNodes->isEmpty())
            node.TemplateNodes.reset();
        if (before.TemplateNodes && node.TemplateNodes)
            stripTemplateNodeAdditions(*node.TemplateNodes, *before.TemplateNodes);
    }
}

void stripTelephoneTemplateAdditions(Model::TelephoneTemplate& shown, const Model::TelephoneTemplate& stored,
                                     const QList<Model::MorvTake>& prompts)
{
    // A slot the record leaves without a prompt takes its default take of the prompt library.
    using ConfigurationObjects::Telephone::Templates::TelephoneTemplate;
    for (const auto& slot : TelephoneTemplate::PromptSlots()) {
        const Model::MorvTake* take = withID(prompts, slot.DefaultTakeID);
        if (slot.DefaultWhenEmpty && take && take->FileName)
            dropDefault(shown.*slot.RecordField, stored.*slot.RecordField, *take->FileName);
    }
    if (shown.TemplateNodes && stored.TemplateNodes)
        stripTemplateNodeAdditions(*shown.TemplateNodes, *stored.TemplateNodes);
}

// A SIP or RTP port that an extension may not use (one of the SIP ports of the trunk and proxies,
// an RTP port off the extensions' grid), or none, is replaced with a free one on first read.
void stripSipExtensionPorts(Model::SipExtension& shown, const Model::SipExtension& stored)
{
    using ConfigurationObjects::Devices::SipExtension;
    if (!stored.LocalSipPort || SipExtension::IsForbiddenPort(*stored.LocalSipPort))
        shown.LocalSipPort = stored.LocalSipPort;
    if (!stored.LocalRtpPort || !SipExtension::IsValidRtpPort(*stored.LocalRtpPort))
        shown.LocalRtpPort = stored.LocalRtpPort;
}

void stripTelephoneAdditions(Model::Morv& written, const Model::Morv& read)
{
    eachWithStored(written.AnnouncementClasses, read.AnnouncementClasses, [](const Model::AnnouncementClass& c) { return c.ID; },
                   stripAnnouncementClassDefaults);
    if (written.SipConfiguration && read.SipConfiguration)
        stripTrunkDefaults(*written.SipConfiguration, *read.SipConfiguration, written);
    const auto prompts = written.TelephonePrompts.value_or(QList<Model::MorvTake>{});
    eachWithStored(written.TelephoneTemplates, read.TelephoneTemplates, [](const Model::TelephoneTemplate& t) { return t.ID; },
                   [&](Model::TelephoneTemplate& shown, const Model::TelephoneTemplate& stored) {
                       stripTelephoneTemplateAdditions(shown, stored, prompts);
                   });
    eachWithStored(written.Devices, read.Devices, [](const Model::Devices::Device& d) { return d.ID; },
                   [](Model::Devices::Device& shown, const Model::Devices::Device& stored) {
                       eachWithStored(shown.SipExtensions, stored.SipExtensions, [](const Model::SipExtension& e) { return e.ID; },
                                      stripSipExtensionPorts);
                   });
}

} // namespace

void StripFirstReadAdditions(Model::Morv& written, const Model::Morv& read)
{
    using namespace Model;
    // First, while the built-in prompts and the implied devices they refer to are still there.
    stripTelephoneAdditions(written, read);
    // A root has an identity from its first read.
    if (!read.UId)
        written.UId.reset();
    // Alert-image categories 1 to 8 are the built-in slots every root keeps.
    dropAdded(written.AlertImageCategories, read.AlertImageCategories, [](const AlertImageCategory& c) { return c.ID; },
              [](const AlertImageCategory& c) { return c.ID >= 1 && c.ID <= 8; });
    // Every weekday has a day/night entry.
    dropAdded(written.DayNightSchedule, read.DayNightSchedule, [](const DayNightEntry& e) { return static_cast<int>(e.WeekDay); },
              anything<DayNightEntry>);
    // The all-call zone group is built in and stored.
    dropAdded(written.ZoneGroups, read.ZoneGroups, [](const ZoneGroup& g) { return g.ID; }, [](const ZoneGroup& g) { return g.ID == 12345; });
    // The built-in telephone prompts (9100 to 9404).
    dropAdded(written.TelephonePrompts, read.TelephonePrompts, [](const MorvTake& t) { return t.ID; },
              [](const MorvTake& t) { return t.ID >= 9100 && t.ID <= 9404; });
    // The defaulter's announcement classes.
    dropAdded(written.AnnouncementClasses, read.AnnouncementClasses, [](const AnnouncementClass& c) { return c.ID; },
              [](const AnnouncementClass& c) { return isOneOf(c.ID, {1, 2, 3, 4, 255}); });
    // A local controller when the site names none.
    const bool readHasLocal = read.Controllers && std::any_of(read.Controllers->begin(), read.Controllers->end(),
                                                              [](const MorvController& c) { return c.IsMe; });
    if (!readHasLocal)
        dropAdded(written.Controllers, read.Controllers, [](const MorvController& c) { return c.ID; },
                  [](const MorvController& c) { return c.IsMe; });
    // A site without an American English voice of a gender has the first voice named for it marked
    // as one ("Anna", else "Lili", female; "David", male).
    if (written.Controllers && read.Controllers) {
        const auto englishVoiceOf = [](const QList<MorvController>& controllers, Types::Genders gender) {
            for (const auto& controller : controllers)
                for (const auto& voice : controller.TtsVoices.value_or(QList<TtsVoice>{}))
                    if (voice.Gender == gender && voice.LanguageCode == QStringLiteral("en-US"))
                        return true;
            return false;
        };
        const auto named = [](const TtsVoice& voice, Types::Genders gender) {
            const QString name = voice.Name.value_or(QString());
            return gender == Types::Genders::Female ? name.contains(QStringLiteral("Anna")) || name.contains(QStringLiteral("Lili"))
                                                    : name.contains(QStringLiteral("David"));
        };
        for (const auto gender : {Types::Genders::Female, Types::Genders::Male}) {
            if (englishVoiceOf(*read.Controllers, gender))
                continue;
            bool marked = false;
            for (auto& controller : *written.Controllers) {
                const MorvController* stored = withID(read.Controllers, controller.ID);
                if (marked || !stored || !controller.TtsVoices || !stored->TtsVoices
                    || controller.TtsVoices->size() != stored->TtsVoices->size())
                    continue;
                for (qsizetype i = 0; i < controller.TtsVoices->size() && !marked; ++i) {
                    auto& voice = (*controller.TtsVoices)[i];
                    if (voice.Gender == gender && voice.LanguageCode == QStringLiteral("en-US") && named(voice, gender)) {
                        voice.Gender = stored->TtsVoices->at(i).Gender;
                        voice.LanguageCode = stored->TtsVoices->at(i).LanguageCode;
                        marked = true;
                    }
                }
            }
        }
    }
    // The built-in languages.
    dropAdded(written.Languages, read.Languages, [](const LanguageEntry& l) { return l.LanguageCode.value_or(QString()); },
              anything<LanguageEntry>);
    // The telephone interface's actions and the built-in telephone menus that use them.
    dropAdded(written.Actions, read.Actions, [](const MorvAction& a) { return a.ID; },
              [](const MorvAction& a) { return a.InputType == Types::DeviceTypes::TelephoneInterface; });
    // The empty action slots a device's type gives it: push-to-talk, the four station buttons, the
    // accessory keys and the logic inputs, on the site's devices and on the default devices.
    dropAdded(written.Actions, read.Actions, [](const MorvAction& a) { return a.ID; }, [](const MorvAction& a) {
        const qint32 code = a.EntryCode.value_or(-1);
        const bool slotCode = (code >= 0 && code <= 4) || (code >= 32756 && code <= 32767);
        return a.Type == Types::ActionTypes::Unused && (a.LogicID || slotCode);
    });
    dropAdded(written.TelephoneTemplates, read.TelephoneTemplates, [](const TelephoneTemplate& t) { return t.ID; },
              [](const TelephoneTemplate& t) { return isOneOf(t.ID, {990, 991, 992, 999}); });
    // "Default Template" while a site has no tone template.
    dropAdded(written.ToneTemplates, read.ToneTemplates, [](const ToneSchedules::ToneTemplate& t) { return t.ID; },
              [&](const ToneSchedules::ToneTemplate&) { return !read.ToneTemplates || read.ToneTemplates->isEmpty(); });
    // The devices the local controller implies (sound cards, telephone interface), inside it.
    dropAdded(written.Devices, read.Devices, [](const Devices::Device& d) { return d.ID; },
              [](const Devices::Device& d) { return d.OwnerDeviceID == -1; });
    // A button/LCD template without a text table gets the built-in texts.
    eachWithStored(written.MicM33Templates, read.MicM33Templates, byID,
                   [](MicTemplates::MicM33Template& shown, const MicTemplates::MicM33Template& stored) {
                       if (!stored.TextTableEntries)
                           shown.TextTableEntries.reset();
                       // A button width of 24 or less is too narrow for a soft button and is stored as 96.
                       if (stored.ButtonWidth <= 24 && shown.ButtonWidth == 96)
                           shown.ButtonWidth = stored.ButtonWidth;
                       // Without a default button colour a template stores palette entry 208; without a
                       // button list it writes an empty one.
                       if (!stored.DefaultButtonColorID && shown.DefaultButtonColorID == 208)
                           shown.DefaultButtonColorID.reset();
                       if (!stored.ButtonList && shown.ButtonList && shown.ButtonList->isEmpty())
                           shown.ButtonList.reset();
                   });
    // A transmitter without a port of its own is written with the port its controller's system
    // number gives it.
    // The local controller always writes its audio-bus entries, an empty list when it has none (a
    // document carries an empty list as none).
    eachWithStored(written.Controllers, read.Controllers, byID, [&](MorvController& controller, const MorvController& stored) {
        eachWithStored(controller.RtpTransmitters, stored.RtpTransmitters, byID, [](RtpTransmitter& transmitter, const RtpTransmitter& before) {
            if (!before.AudioPort)
                transmitter.AudioPort.reset();
        });
        if (controller.IsMe && !stored.BusEntries && controller.BusEntries && controller.BusEntries->isEmpty())
            controller.BusEntries.reset();
    });
    // A SIP extension writes for the controller what it takes from other settings; a read site
    // that does not carry it gets it on its first write.
    eachWithStored(written.Devices, read.Devices, byID, [&](Devices::Device& device, const Devices::Device& stored) {
        eachWithStored(device.SipExtensions, stored.SipExtensions, byID, [](SipExtension& extension, const SipExtension& before) {
            if (!before.LocalIp && !before.Proxy && !before.DialoutActionID)
                ClearSipExtensionDerivedFields(extension);
        });
    });
    // A scheduled action without an end stores December 31 of its year, until 23:59.
    eachWithStored(written.ScheduledActions, read.ScheduledActions, byID, [](ScheduledAction& shown, const ScheduledAction& stored) {
        if (!stored.StopDate && shown.StopDate && shown.StopDate->month() == 12 && shown.StopDate->day() == 31)
            shown.StopDate.reset();
        if (!stored.StopTime && shown.StopTime && shown.StopTime->timeOfDay() == TimeSpan::fromHms(23, 59, 0))
            shown.StopTime.reset();
    });
    // A touch template without a colour stores its default colour on first read.
    eachWithStored(written.TouchMicTemplates, read.TouchMicTemplates, byID,
                   [](MicTemplates::TouchMicTemplate& shown, const MicTemplates::TouchMicTemplate& stored) {
                       // The overridable flag is worked out from the logins whenever a template is written.
                       if (!stored.Overridable)
                           shown.Overridable.reset();
                       for (auto colour : {&MicTemplates::TouchMicTemplate::HeaderTextColor, &MicTemplates::TouchMicTemplate::HeaderBackgroundColor,
                                           &MicTemplates::TouchMicTemplate::BackgroundColor}) {
                           if (!(stored.*colour))
                               (shown.*colour).reset();
                       }
                   });
    // E-mail lists carry the local controller's mail server, whatever the list's record said.
    const auto local = written.Controllers ? std::find_if(written.Controllers->begin(), written.Controllers->end(),
                                                          [](const MorvController& c) { return c.IsMe; })
                                           : QList<MorvController>::iterator{};
    if (written.Controllers && local != written.Controllers->end()) {
        eachWithStored(written.EmailLists, read.EmailLists, byID, [&](EmailList& shown, const EmailList& stored) {
            const bool fromLocal = shown.SmtpServer == local->SmtpServer && shown.SmtpUserName == local->SmtpUserName
                                   && shown.SmtpPassword == local->SmtpPassword && shown.SmtpPort == local->SmtpPort.value_or(shown.SmtpPort)
                                   && shown.FromEmailAddress == local->FromEmailAddress;
            if (!fromLocal)
                return;
            shown.SmtpServer = stored.SmtpServer;
            shown.SmtpUserName = stored.SmtpUserName;
            shown.SmtpPassword = stored.SmtpPassword;
            shown.SmtpPort = stored.SmtpPort;
            shown.FromEmailAddress = stored.FromEmailAddress;
        });
    }
    // The built-in fault descriptions and SNMP trap endpoint.
    if (written.FaultDescriptionManager) {
        static const FaultDescriptionManager none;
        const FaultDescriptionManager& before = read.FaultDescriptionManager ? *read.FaultDescriptionManager : none;
        auto& after = *written.FaultDescriptionManager;
        const auto faultKey = [](const FaultDescription& f) {
            return QStringLiteral("%1/%2/%3/%4").arg(f.FaultType.value_or(-1)).arg(f.FaultNumber.value_or(-1))
                .arg(f.FaultDeviceID.value_or(-1)).arg(f.DeviceFaultType ? static_cast<qint32>(*f.DeviceFaultType) : -1);
        };
        dropAdded(after.GenericDescriptions, before.GenericDescriptions, faultKey, anything<FaultDescription>);
        dropAdded(after.SpecificDescriptions, before.SpecificDescriptions, faultKey, anything<FaultDescription>);
        dropAdded(after.DeviceTypeSpecificDescriptions, before.DeviceTypeSpecificDescriptions, faultKey, anything<FaultDescription>);
        dropAdded(after.DeviceSpecificDescriptions, before.DeviceSpecificDescriptions, faultKey, anything<FaultDescription>);
        dropAdded(after.SnmpEndpoints, before.SnmpEndpoints,
                  [](const SnmpEndpoint& e) { return QStringLiteral("%1:%2").arg(e.IP.value_or(QString())).arg(e.Port.value_or(0)); },
                  [](const SnmpEndpoint& e) { return e.IP == QStringLiteral("127.0.0.1") && e.Port == 162; });
        if (!read.FaultDescriptionManager)
            written.FaultDescriptionManager.reset();
    }
    // Inner parts first: a zone's documents are checked against their device as it was written.
    StripZoneDocumentAdditions(written, read);
    StripZoneAdditions(written, read);
    StripDeviceAdditions(written, read);
    StripActionAdditions(written, read);
}

} // namespace TestSupport
