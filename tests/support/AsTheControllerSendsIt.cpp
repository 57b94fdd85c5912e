#include "support/AsTheControllerSendsIt.h"

#include "config/devices/endpoints/SipExtension.h"
#include "support/ActionRecordsAsSent.h"
#include "support/DeviceRecordsAsSent.h"
#include "support/ZoneDocumentsAsSent.h"
#include "support/ZoneRecordsAsSent.h"

#include <QSet>

#include <algorithm>

namespace TestSupport {

namespace {

using Model::MorvController;

void clearControllers(QList<MorvController>& controllers, const QList<Model::Devices::Device>& devices)
{
    const auto isDevice = [&](std::optional<qint32> id) {
        return id && std::any_of(devices.begin(), devices.end(), [&](const Model::Devices::Device& d) { return d.ID == *id; });
    };
    const auto isRouter = [&](std::optional<qint32> id) {
        using Types::DeviceTypes;
        return id && std::any_of(devices.begin(), devices.end(), [&](const Model::Devices::Device& d) {
                   return d.ID == *id && d.Type
                          && (*d.Type == DeviceTypes::BrantisRouterA || *d.Type == DeviceTypes::BrantisRouterB
                              || *d.Type == DeviceTypes::BrantisRouterC || *d.Type == DeviceTypes::BrantisRouterD);
               });
    };
    for (auto& c : controllers) {
        if (c.IsMe) {
            ClearWhatTheLocalControllerDoesNotCarry(c);
            // A DHCP range is sent only while the DHCP server runs.
            if (c.DisableDhcpServer) {
                c.DhcpLowRange.reset();
                c.DhcpHighRange.reset();
            }
            // Audio-bus entries follow the bus router: without that device, or when it is no
            // router (a large site's device of that ID), the list is empty.
            if (!isRouter(c.BusRouterDeviceID))
                c.BusEntries = QList<Model::AudioBusEntry>{};
            // The sound-card addresses are those of the controller's own sound cards.
            if (std::none_of(devices.begin(), devices.end(), [](const Model::Devices::Device& d) { return d.OwnerDeviceID == -1; })) {
                c.SoundCardIP.reset();
                c.SoundCardIP2.reset();
            }
            continue;
        }
        if (c.Type == Types::AnnouncementControllerType::Morv) {
            // A remote system is known by its address, number, transport, bridge, audio bus,
            // stand-by and transmitters; the rest are settings of the local controller.
            MorvController kept;
            kept.Type = c.Type;
            kept.IsMe = c.IsMe;
            kept.Description = c.Description;
            kept.ID = c.ID;
            kept.IP = c.IP;
            kept.AudioBusId = c.AudioBusId;
            kept.AudioTransport = c.AudioTransport;
            kept.BridgeDeviceID = c.BridgeDeviceID;
            kept.SkerritID = c.SkerritID;
            kept.RemoteTx = c.RemoteTx;
            kept.SystemNumber = c.SystemNumber;
            kept.RtpTransmitters = c.RtpTransmitters;
            // A bridge device that is not in the site is cleared before every save.
            if (!isDevice(kept.BridgeDeviceID))
                kept.BridgeDeviceID.reset();
            // The CobraNet bundle that sends to this system exists only on a CobraNet transport.
            using Transport = Types::AudioTransportType;
            if (kept.AudioTransport != Transport::CNet && kept.AudioTransport != Transport::AudioBridgeCobranetDante)
                kept.RemoteTx.reset();
            c = std::move(kept);
        }
    }
}

void clearSipExtension(Model::SipExtension& e, bool backupProxy, Types::SipConfigurationModes mode)
{
    // A menu extension has no action of its own: a template wins over the action flag.
    if (e.TemplateID)
        e.HasAction = false;
    // Only an extension with an action of its own plays voice prompts; the others write their
    // prompts' IDs but no file names.
    if (!e.HasAction)
        for (const auto& row : ConfigurationObjects::Devices::SipExtension::Prompts())
            (e.*row.FileNameField).reset();
    // An authorization ID is sent only while extensions register with a proxy of their own.
    if (mode != Types::SipConfigurationModes::ExternalViaExtensions)
        e.AuthorizationId.reset();
    // Backup duty needs a backup proxy.
    if (!backupProxy)
        e.IsBackup = false;
    // What an extension takes from the system's SIP settings, its owner and its action is written
    // for the controller and never read back.
    ClearSipExtensionDerivedFields(e);
}

// A lone menu node is entered without a key, so it carries none; a node's entry-code range and
// prompt-for flags follow its action: they are written for the controller and never read.
void clearTemplateNodes(QList<Model::TelephoneTemplateNode>& nodes)
{
    for (auto& node : nodes) {
        if (nodes.size() == 1)
            node.KeyPress.reset();
        node.EntryCodeRange.reset();
        node.PromptForZone = node.PromptForEvent = node.PromptForZoneGroup = node.PromptForAccessCode = false;
        if (node.TemplateNodes)
            clearTemplateNodes(*node.TemplateNodes);
    }
}

} // namespace

void ClearWhatTheLocalControllerDoesNotCarry(Model::MorvController& c)
{
    // No second address, bundles, music role, push settings, bridge, button template or audio bus
    // of its own: those are settings of the remote kinds.
    c.IP2.reset();
    c.PushTakes.reset();
    c.ButtonTemplateID.reset();
    c.EmergencyBundle.reset();
    c.TxBundle.reset();
    c.RemoteTx.reset();
    c.BridgeDeviceID.reset();
    c.IsBGMSource.reset();
    c.BGMChannel.reset();
    c.AudioTransport = {};
    c.AudioBusId.reset();
    c.PushConfig.reset();
}

void ClearSipExtensionDerivedFields(Model::SipExtension& e)
{
    e.RegistrationTimeoutSeconds.reset();
    e.EntryCodeRange.reset();
    e.LocalIp.reset();
    e.DialoutActionID.reset();
    e.DialoutLiveActionID.reset();
    e.DialoutDelayedActionID.reset();
    e.UserDomain.reset();
    e.Proxy.reset();
    e.ProxyPort.reset();
    e.StunServer.reset();
    e.StunServerPort.reset();
    e.OutboundProxy.reset();
    e.OutboundPort.reset();
}

Model::Morv AsTheControllerSendsIt(Model::Morv site)
{
    if (site.Controllers)
        clearControllers(*site.Controllers, site.Devices.value_or(QList<Model::Devices::Device>{}));
    // A day sends as events only the template tones edited on that date; a day without an edit
    // sends none (its own tones travel as tones).
    if (site.ToneScheduleDays) {
        for (auto& day : *site.ToneScheduleDays) {
            const auto templates = day.DayTemplates.value_or(QList<Model::ToneSchedules::DayTemplate>{});
            const bool edited = std::any_of(templates.begin(), templates.end(), [](const Model::ToneSchedules::DayTemplate& t) {
                return t.ToneChanges && !t.ToneChanges->isEmpty();
            });
            if (!edited)
                day.ToneEvents = QList<Model::ToneSchedules::ToneEvent>{};
        }
    }
    const bool backupProxy = site.SipConfiguration && !site.SipConfiguration->BackupPbxIpAddress.value_or(QString()).trimmed().isEmpty();
    // A root without a SIP record keeps its SIP settings' own mode.
    const auto sipMode = site.SipConfiguration ? site.SipConfiguration->ConfigurationMode : Types::SipConfigurationModes::ExternalViaExtensions;
    if (site.Devices) {
        for (auto& device : *site.Devices)
            if (device.SipExtensions)
                for (auto& extension : *device.SipExtensions)
                    clearSipExtension(extension, backupProxy, sipMode);
    }
    if (site.TelephoneTemplates)
        for (auto& telephoneTemplate : *site.TelephoneTemplates)
            if (telephoneTemplate.TemplateNodes)
                clearTemplateNodes(*telephoneTemplate.TemplateNodes);
    // A template tone, tone change or day's own tone whose chime is not in the site is cleared
    // before every save.
    QSet<qint32> chimes;
    for (const auto& chime : site.Chimes.value_or(QList<Model::MorvTake>{}))
        chimes.insert(chime.ID);
    const auto clearMissingChime = [&](std::optional<qint32>& chime) {
        if (chime && !chimes.contains(*chime))
            chime.reset();
    };
    if (site.ToneTemplates)
        for (auto& toneTemplate : *site.ToneTemplates)
            if (toneTemplate.Tones)
                for (auto& tone : *toneTemplate.Tones)
                    clearMissingChime(tone.ChimeID);
    if (site.ToneScheduleDays)
        for (auto& day : *site.ToneScheduleDays) {
            if (day.Tones)
                for (auto& tone : *day.Tones)
                    clearMissingChime(tone.ChimeID);
            if (day.DayTemplates)
                for (auto& dayTemplate : *day.DayTemplates)
                    if (dayTemplate.ToneChanges)
                        for (auto& change : *dayTemplate.ToneChanges)
                            clearMissingChime(change.ChimeID);
        }
    // The trunk's name is a record field that no SIP setting carries.
    if (site.SipConfiguration)
        site.SipConfiguration->Name.reset();
    ClearDeviceFieldsNotSent(site);
    ClearZoneFieldsNotSent(site);
    ClearZoneDocumentFieldsNotSent(site);
    ClearActionFieldsNotSent(site);
    return site;
}

} // namespace TestSupport
