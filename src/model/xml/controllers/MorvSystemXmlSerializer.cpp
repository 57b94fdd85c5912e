#include "model/xml/controllers/MorvSystemXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/xml/controllers/BusEntryXmlSerializer.h"
#include "model/xml/controllers/RtpTransmitterXmlSerializer.h"
#include "model/xml/controllers/TtsVoiceXmlSerializer.h"
#include "model/xml/common/XmlRowTable.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization {

using X = XmlWriterExtensions;
using Types::AnnouncementControllerType;

namespace {

using ::Model::MorvController;

// Only the entries that name a bus.
void writeBusEntries(pugi::xml_node element, const MorvController& c, bool)
{
    if (c.BusEntries)
        for (const auto& entry : *c.BusEntries)
            if (entry.BusNumber)
                BusEntryXmlSerializer(entry).AppendXml(element);
}

void readBusEntries(XmlRowReader& reader, MorvController& c)
{
    QList<::Model::AudioBusEntry> entries;
    reader.each("BusEntry", [&entries](pugi::xml_node child) {
        BusEntryXmlSerializer entryReader;
        entryReader.LoadXml(child);
        entries.append(std::move(entryReader.model()));
    });
    if (!entries.isEmpty())
        c.BusEntries = std::move(entries);
}

// The DHCP range only as a pair.
void writeDhcpRange(pugi::xml_node element, const MorvController& c, bool)
{
    if (c.DhcpLowRange && c.DhcpHighRange) {
        X::WriteInstanceValueString(element, "DHCPRangeLow", c.DhcpLowRange);
        X::WriteInstanceValueString(element, "DHCPRangeHigh", c.DhcpHighRange);
    }
}

void appendVoices(pugi::xml_node element, const MorvController& c)
{
    pugi::xml_node installed = element.append_child("tts").append_child("installed_voices");
    if (c.TtsVoices)
        for (const auto& voice : *c.TtsVoices)
            TtsVoiceXmlSerializer(voice).AppendXml(installed);
}

// The console's own controller lists its voices always, another only when it has some.
void writeOwnVoices(pugi::xml_node element, const MorvController& c, bool) { appendVoices(element, c); }
void writeOtherVoices(pugi::xml_node element, const MorvController& c, bool)
{
    if (c.TtsVoices && !c.TtsVoices->isEmpty())
        appendVoices(element, c);
}

void readVoices(XmlRowReader& reader, MorvController& c)
{
    QList<::Model::TtsVoice> voices;
    for (const pugi::xml_node child : reader.first("tts").child("installed_voices").children("voice")) {
        TtsVoiceXmlSerializer voiceReader;
        voiceReader.LoadXml(child);
        voices.append(std::move(voiceReader.model()));
    }
    if (!voices.isEmpty())
        c.TtsVoices = std::move(voices);
}

// A remote system's number, unless it is a bridge to another site.
void writeRemoteSystemNumber(pugi::xml_node element, const MorvController& c, bool)
{
    if (c.Type != AnnouncementControllerType::OZDSkerrit && c.Type != AnnouncementControllerType::MorvSkerrit)
        XmlAttributes::SetNumber(element.append_child("SystemNumber"), "value", c.SystemNumber);
}

// The console's own controller: every value, in this order; the reader reads any system by it.
const auto& ownRows()
{
    using namespace XmlRows;
    using C = MorvController;
    constexpr XmlRead WhenRead = XmlRead::WhenRead;
    constexpr XmlRead Never = XmlRead::Never;
    static const auto table = XmlRowTable<C>::Of(
        "system",
        attribute("id", &C::ID),
        value("Desc", &C::Description),
        value("Type", &C::Type, {.read = WhenRead}),
        value("SystemNumber", &C::SystemNumber, {.read = WhenRead}),
        value("IsMe", &C::IsMe, {.otherwise = true}),
        value("IgnoreBrantisMonitorTest", &C::IgnoreBrantisMonitorTest),
        value("UnicastAnnouncementReport", &C::UnicastAnnouncementReport),
        value("EmergencyBundle", &C::EmergencyBundle),
        value("IP", &C::IP, {.instance = 1}),
        value("IP", &C::IP2, {.instance = 2}),
        value("Netmask", &C::Netmask),
        value("Gateway", &C::Gateway),
        value("BusRouterDeviceID", &C::BusRouterDeviceID),
        value("SMTP_Server", &C::SmtpServer),
        value("email_address", &C::FromEmailAddress),
        value("user_name", &C::SmtpUserName),
        value("password", &C::SmtpPassword),
        value("SMTP_Port", &C::SmtpPort),
        value("LCDPassword", &C::LCDPassword),
        hook("BusEntry", writeBusEntries, readBusEntries),
        value("LocalBusPriorityID", &C::LocalBusPriorityID),
        value("RemoteBusPriorityID", &C::RemoteBusPriorityID),
        value("ToneSchedulePriorityID", &C::ToneSchedulePriorityID),
        value("SoundCardIP", &C::SoundCardIP, {.instance = 1}),
        value("SoundCardIP", &C::SoundCardIP2, {.instance = 2}),
        value("Broadcast", &C::Broadcast),
        value("AASManagerIP", &C::AASManagerIP),
        value("TxBundle", &C::TxBundle),
        value("RemoteTX", &C::RemoteTx),
        value("IsBGMSource", &C::IsBGMSource),
        value("BGMChannel", &C::BGMChannel),
        value("SkerritID", &C::SkerritID),
        value("KillSkerrit", &C::KillSkerrit),
        value("BridgeDeviceID", &C::BridgeDeviceID),
        value("UseMultiM87K", &C::UseMultiM87K),
        value("AudioTransport", &C::AudioTransport, {.read = WhenRead}),
        value("AudioBusId", &C::AudioBusId),
        value("PushTake", &C::PushTakes), // the one read
        value("PushTakes", &C::PushTakes, {.read = Never}),
        value("PushConfig", &C::PushConfig),
        value("WCFPort", &C::WCFPort),
        value("CalibrationTake", &C::CalibrationTake),
        value("IsM347", &C::IsM347),
        writer("DHCPRangeLow", writeDhcpRange),
        value("DHCPRangeLow", &C::DhcpLowRange, {.write = XmlWrite::Never}),
        value("DHCPRangeHigh", &C::DhcpHighRange, {.write = XmlWrite::Never}),
        value("DisableDhcpServer", &C::DisableDhcpServer),
        list<RtpTransmitterXmlSerializer>("RTPtx", &C::RtpTransmitters),
        value("TemplateID", &C::ButtonTemplateID),
        hook("tts", writeOwnVoices, readVoices));
    return table;
}

// Another system: fewer values, some in another order. Written only; the reader reads by the
// rows above.
const auto& otherRows()
{
    using namespace XmlRows;
    using C = MorvController;
    static const auto table = XmlRowTable<C>::Of(
        "system",
        attribute("id", &C::ID),
        value("Desc", &C::Description),
        value("Type", &C::Type),
        writer("SystemNumber", writeRemoteSystemNumber),
        value("IsMe", &C::IsMe),
        value("UnicastAnnouncementReport", &C::UnicastAnnouncementReport),
        value("EmergencyBundle", &C::EmergencyBundle),
        value("IP", &C::IP, {.instance = 1}),
        value("IP", &C::IP2, {.instance = 2}),
        value("Netmask", &C::Netmask),
        value("Gateway", &C::Gateway),
        value("Broadcast", &C::Broadcast),
        value("AASManagerIP", &C::AASManagerIP),
        value("TxBundle", &C::TxBundle),
        value("RemoteTX", &C::RemoteTx),
        value("BridgeDeviceID", &C::BridgeDeviceID),
        value("SoundCardIP", &C::SoundCardIP, {.instance = 1}),
        value("SoundCardIP", &C::SoundCardIP2, {.instance = 2}),
        value("IsBGMSource", &C::IsBGMSource),
        value("BGMChannel", &C::BGMChannel),
        value("SkerritID", &C::SkerritID),
        value("KillSkerrit", &C::KillSkerrit),
        value("UseMultiM87K", &C::UseMultiM87K),
        value("AudioTransport", &C::AudioTransport),
        value("AudioBusId", &C::AudioBusId),
        value("PushTake", &C::PushTakes),
        value("PushTakes", &C::PushTakes),
        value("PushConfig", &C::PushConfig),
        value("WCFPort", &C::WCFPort),
        value("IsM347", &C::IsM347),
        writer("tts", writeOtherVoices),
        list<RtpTransmitterXmlSerializer>("RTPtx", &C::RtpTransmitters));
    return table;
}

} // namespace

pugi::xml_node MorvSystemXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    return model().IsMe ? ownRows().Append(parent, model()) : otherRows().Append(parent, model());
}

void MorvSystemXmlSerializer::LoadXml(pugi::xml_node element) { ownRows().Read(element, model()); }

} // namespace Model::Serialization
