#include "model/xml/controllers/MorvSystemXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/xml/controllers/BusEntryXmlSerializer.h"
#include "model/xml/controllers/RtpTransmitterXmlSerializer.h"
#include "model/xml/controllers/TtsVoiceXmlSerializer.h"
#include "model/xml/common/XmlRowTable.h"
#include "model/xml/common/XmlValues.h"

namespace Model::Serialization {

using X = XmlValues;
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

// Each value once; the two layouts below take them in their own orders.
const auto& systemRows()
{
    using namespace XmlRows;
    using C = MorvController;
    constexpr XmlRead WhenRead = XmlRead::WhenRead;
    static const auto tables = [] {
        const auto id = attribute("id", &C::ID);
        const auto description = value("Desc", &C::Description);
        const auto type = value("Type", &C::Type, {.read = WhenRead});
        const auto isMe = value("IsMe", &C::IsMe, {.otherwise = true});
        const auto unicastReport = value("UnicastAnnouncementReport", &C::UnicastAnnouncementReport);
        const auto emergencyBundle = value("EmergencyBundle", &C::EmergencyBundle);
        const auto ip = value("IP", &C::IP, {.instance = 1});
        const auto ip2 = value("IP", &C::IP2, {.instance = 2});
        const auto netmask = value("Netmask", &C::Netmask);
        const auto gateway = value("Gateway", &C::Gateway);
        const auto soundCard = value("SoundCardIP", &C::SoundCardIP, {.instance = 1});
        const auto soundCard2 = value("SoundCardIP", &C::SoundCardIP2, {.instance = 2});
        const auto broadcast = value("Broadcast", &C::Broadcast);
        const auto aasManager = value("AASManagerIP", &C::AASManagerIP);
        const auto txBundle = value("TxBundle", &C::TxBundle);
        const auto remoteTx = value("RemoteTX", &C::RemoteTx);
        const auto bgmSource = value("IsBGMSource", &C::IsBGMSource);
        const auto bgmChannel = value("BGMChannel", &C::BGMChannel);
        const auto skerritID = value("SkerritID", &C::SkerritID);
        const auto killSkerrit = value("KillSkerrit", &C::KillSkerrit);
        const auto bridge = value("BridgeDeviceID", &C::BridgeDeviceID);
        const auto multiM87K = value("UseMultiM87K", &C::UseMultiM87K);
        const auto transport = value("AudioTransport", &C::AudioTransport, {.read = WhenRead});
        const auto busId = value("AudioBusId", &C::AudioBusId);
        const auto pushTake = value("PushTake", &C::PushTakes); // the one read
        const auto pushTakes = value("PushTakes", &C::PushTakes, {.read = XmlRead::Never});
        const auto pushConfig = value("PushConfig", &C::PushConfig);
        const auto wcfPort = value("WCFPort", &C::WCFPort);
        const auto m347 = value("IsM347", &C::IsM347);
        const auto transmitters = list<RtpTransmitterXmlSerializer>("RTPtx", &C::RtpTransmitters);
        // The console's own controller: every value, in this order; the reader reads any system
        // by these rows.
        auto own = XmlRowTable<C>::Of(
            "system", id, description, type, value("SystemNumber", &C::SystemNumber, {.read = WhenRead}), isMe,
            value("IgnoreBrantisMonitorTest", &C::IgnoreBrantisMonitorTest), unicastReport, emergencyBundle, ip, ip2,
            netmask, gateway, value("BusRouterDeviceID", &C::BusRouterDeviceID), value("SMTP_Server", &C::SmtpServer),
            value("email_address", &C::FromEmailAddress), value("user_name", &C::SmtpUserName),
            value("password", &C::SmtpPassword), value("SMTP_Port", &C::SmtpPort), value("LCDPassword", &C::LCDPassword),
            hook("BusEntry", writeBusEntries, readBusEntries), value("LocalBusPriorityID", &C::LocalBusPriorityID),
            value("RemoteBusPriorityID", &C::RemoteBusPriorityID), value("ToneSchedulePriorityID", &C::ToneSchedulePriorityID),
            soundCard, soundCard2, broadcast, aasManager, txBundle, remoteTx, bgmSource, bgmChannel, skerritID,
            killSkerrit, bridge, multiM87K, transport, busId, pushTake, pushTakes, pushConfig, wcfPort,
            value("CalibrationTake", &C::CalibrationTake), m347, writer("DHCPRangeLow", writeDhcpRange),
            value("DHCPRangeLow", &C::DhcpLowRange, {.write = XmlWrite::Never}),
            value("DHCPRangeHigh", &C::DhcpHighRange, {.write = XmlWrite::Never}),
            value("DisableDhcpServer", &C::DisableDhcpServer), transmitters, value("TemplateID", &C::ButtonTemplateID),
            hook("tts", writeOwnVoices, readVoices));
        // Another system: fewer values, some in another order; written only.
        auto other = XmlRowTable<C>::Of(
            "system", id, description, type, writer("SystemNumber", writeRemoteSystemNumber), isMe, unicastReport,
            emergencyBundle, ip, ip2, netmask, gateway, broadcast, aasManager, txBundle, remoteTx, bridge, soundCard,
            soundCard2, bgmSource, bgmChannel, skerritID, killSkerrit, multiM87K, transport, busId, pushTake,
            pushTakes, pushConfig, wcfPort, m347, writer("tts", writeOtherVoices), transmitters);
        return std::pair(std::move(own), std::move(other));
    }();
    return tables;
}

} // namespace

pugi::xml_node MorvSystemXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    return model().IsMe ? systemRows().first.Append(parent, model()) : systemRows().second.Append(parent, model());
}

void MorvSystemXmlSerializer::LoadXml(pugi::xml_node element) { systemRows().first.Read(element, model()); }

} // namespace Model::Serialization
