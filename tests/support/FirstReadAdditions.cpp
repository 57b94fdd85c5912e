#include "support/FirstReadAdditions.h"

#include "support/ActionRecordsAsSent.h"
#include "support/AsTheControllerSendsIt.h"
#include "support/DeviceRecordsAsSent.h"
#include "support/ZoneDocumentsAsSent.h"
#include "support/ZoneRecordsAsSent.h"

#include <QSet>

#include <algorithm>

namespace TestSupport {

namespace {

/// Removes the written elements whose key the read list lacks and that `added` says the objects
/// make; an absent read list counts as empty, and an emptied written list as the read one.
template <class T, class Key, class Added>
void dropAdded(std::optional<QList<T>>& written, const std::optional<QList<T>>& read, Key key, Added added)
{
    if (!written)
        return;
    QSet<decltype(key(std::declval<const T&>()))> known;
    if (read)
        for (const auto& element : *read)
            known.insert(key(element));
    written->removeIf([&](const T& element) { return !known.contains(key(element)) && added(element); });
    if (written->isEmpty() && !read)
        written.reset();
}

template <class T>
bool anything(const T&) { return true; }

bool isOneOf(qint32 id, std::initializer_list<qint32> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

} // namespace

void StripFirstReadAdditions(Model::Morv& written, const Model::Morv& read)
{
    using namespace Model;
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
                const auto stored = std::find_if(read.Controllers->begin(), read.Controllers->end(),
                                                 [&](const MorvController& c) { return c.ID == controller.ID; });
                if (marked || stored == read.Controllers->end() || !controller.TtsVoices || !stored->TtsVoices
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
    if (written.MicM33Templates && read.MicM33Templates) {
        for (auto& shown : *written.MicM33Templates) {
            const auto stored = std::find_if(read.MicM33Templates->begin(), read.MicM33Templates->end(),
                                             [&](const MicTemplates::MicM33Template& t) { return t.ID == shown.ID; });
            if (stored != read.MicM33Templates->end() && !stored->TextTableEntries)
                shown.TextTableEntries.reset();
        }
    }
    // A button width of 24 or less is too narrow for a soft button and is stored as 96.
    if (written.MicM33Templates && read.MicM33Templates) {
        for (auto& shown : *written.MicM33Templates) {
            const auto stored = std::find_if(read.MicM33Templates->begin(), read.MicM33Templates->end(),
                                             [&](const MicTemplates::MicM33Template& t) { return t.ID == shown.ID; });
            if (stored == read.MicM33Templates->end())
                continue;
            if (stored->ButtonWidth <= 24 && shown.ButtonWidth == 96)
                shown.ButtonWidth = stored->ButtonWidth;
            // Without a default button colour a template stores palette entry 208; without a
            // button list it writes an empty one.
            if (!stored->DefaultButtonColorID && shown.DefaultButtonColorID == 208)
                shown.DefaultButtonColorID.reset();
            if (!stored->ButtonList && shown.ButtonList && shown.ButtonList->isEmpty())
                shown.ButtonList.reset();
        }
    }
    // A transmitter without a port of its own is written with the port its controller's system
    // number gives it.
    if (written.Controllers && read.Controllers) {
        for (auto& controller : *written.Controllers) {
            const auto stored = std::find_if(read.Controllers->begin(), read.Controllers->end(),
                                             [&](const MorvController& c) { return c.ID == controller.ID; });
            if (stored == read.Controllers->end() || !stored->RtpTransmitters || !controller.RtpTransmitters)
                continue;
            for (auto& transmitter : *controller.RtpTransmitters) {
                const auto before = std::find_if(stored->RtpTransmitters->begin(), stored->RtpTransmitters->end(),
                                                 [&](const RtpTransmitter& t) { return t.ID == transmitter.ID; });
                if (before != stored->RtpTransmitters->end() && !before->AudioPort)
                    transmitter.AudioPort.reset();
            }
        }
    }
    // A SIP extension writes for the controller what it takes from other settings; a read site
    // that does not carry it gets it on its first write.
    if (written.Devices && read.Devices) {
        for (auto& device : *written.Devices) {
            const auto stored = std::find_if(read.Devices->begin(), read.Devices->end(),
                                             [&](const Devices::Device& d) { return d.ID == device.ID; });
            if (stored == read.Devices->end() || !stored->SipExtensions || !device.SipExtensions)
                continue;
            for (auto& extension : *device.SipExtensions) {
                const auto before = std::find_if(stored->SipExtensions->begin(), stored->SipExtensions->end(),
                                                 [&](const SipExtension& e) { return e.ID == extension.ID; });
                if (before != stored->SipExtensions->end() && !before->LocalIp && !before->Proxy && !before->DialoutActionID)
                    ClearSipExtensionDerivedFields(extension);
            }
        }
    }
    // A scheduled action without an end stores December 31 of its year, until 23:59.
    if (written.ScheduledActions && read.ScheduledActions) {
        for (auto& shown : *written.ScheduledActions) {
            const auto stored = std::find_if(read.ScheduledActions->begin(), read.ScheduledActions->end(),
                                             [&](const ScheduledAction& a) { return a.ID == shown.ID; });
            if (stored == read.ScheduledActions->end())
                continue;
            if (!stored->StopDate && shown.StopDate && shown.StopDate->month() == 12 && shown.StopDate->day() == 31)
                shown.StopDate.reset();
            if (!stored->StopTime && shown.StopTime && shown.StopTime->timeOfDay() == TimeSpan::fromHms(23, 59, 0))
                shown.StopTime.reset();
        }
    }
    // A touch template without a colour stores its default colour on first read.
    if (written.TouchMicTemplates && read.TouchMicTemplates) {
        for (auto& shown : *written.TouchMicTemplates) {
            const auto stored = std::find_if(read.TouchMicTemplates->begin(), read.TouchMicTemplates->end(),
                                             [&](const MicTemplates::TouchMicTemplate& t) { return t.ID == shown.ID; });
            if (stored == read.TouchMicTemplates->end())
                continue;
            // The overridable flag is worked out from the logins whenever a template is written.
            if (!stored->Overridable)
                shown.Overridable.reset();
            for (auto colour : {&MicTemplates::TouchMicTemplate::HeaderTextColor, &MicTemplates::TouchMicTemplate::HeaderBackgroundColor,
                                &MicTemplates::TouchMicTemplate::BackgroundColor}) {
                if (!((*stored).*colour))
                    (shown.*colour).reset();
            }
        }
    }
    // E-mail lists carry the local controller's mail server, whatever the list's record said.
    const auto local = written.Controllers ? std::find_if(written.Controllers->begin(), written.Controllers->end(),
                                                          [](const MorvController& c) { return c.IsMe; })
                                           : QList<MorvController>::iterator{};
    if (written.EmailLists && read.EmailLists && written.Controllers && local != written.Controllers->end()) {
        for (auto& shown : *written.EmailLists) {
            const auto stored = std::find_if(read.EmailLists->begin(), read.EmailLists->end(), [&](const EmailList& l) { return l.ID == shown.ID; });
            const bool fromLocal = shown.SmtpServer == local->SmtpServer && shown.SmtpUserName == local->SmtpUserName
                                   && shown.SmtpPassword == local->SmtpPassword && shown.SmtpPort == local->SmtpPort.value_or(shown.SmtpPort)
                                   && shown.FromEmailAddress == local->FromEmailAddress;
            if (stored == read.EmailLists->end() || !fromLocal)
                continue;
            shown.SmtpServer = stored->SmtpServer;
            shown.SmtpUserName = stored->SmtpUserName;
            shown.SmtpPassword = stored->SmtpPassword;
            shown.SmtpPort = stored->SmtpPort;
            shown.FromEmailAddress = stored->FromEmailAddress;
        }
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
