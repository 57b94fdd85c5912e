#include "model/xml/controllers/MorvSystemXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/xml/controllers/BusEntryXmlSerializer.h"
#include "model/xml/controllers/RtpTransmitterXmlSerializer.h"
#include "model/xml/controllers/TtsVoiceXmlSerializer.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization {

using X = XmlWriterExtensions;
using Types::AnnouncementControllerType;

namespace {

template <class Reader, class Item> std::optional<QList<Item>> readItems(pugi::xml_node parent, const char* name)
{
    QList<Item> items;
    for (const pugi::xml_node child : parent.children(name)) {
        Reader reader;
        reader.LoadXml(child);
        items.append(std::move(reader.model()));
    }
    if (items.isEmpty())
        return std::nullopt;
    return items;
}

// A member name in any case (or a number); anything else leaves the value as it was.
template <class E> void readMember(pugi::xml_node element, const char* name, E& target)
{
    const auto text = X::ReadValueAttributeFromChildElement(element, name);
    if (X::IsBlank(text))
        return;
    if (const auto value = Types::enumParse<E>(*text))
        target = *value;
}

} // namespace

pugi::xml_node MorvSystemXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& c = model();
    const bool local = c.IsMe;
    pugi::xml_node element = parent.append_child("system");
    X::SetAttribute(element, "id", QString::number(c.ID));
    auto value = [&element](const char* name, const std::optional<QString>& text) {
        X::WriteInstanceValueString(element, name, text);
    };
    auto instance = [&element](const char* name, qint32 number, const std::optional<QString>& text) {
        X::WriteInstanceValueString(element, name, number, text);
    };
    auto voices = [&element, &c] {
        pugi::xml_node installed = element.append_child("tts").append_child("installed_voices");
        if (c.TtsVoices)
            for (const auto& voice : *c.TtsVoices)
                TtsVoiceXmlSerializer(voice).AppendXml(installed);
    };
    auto transmitters = [&element, &c] {
        if (c.RtpTransmitters)
            for (const auto& transmitter : *c.RtpTransmitters)
                RtpTransmitterXmlSerializer(transmitter).AppendXml(element);
    };

    value("Desc", c.Description);
    value("Type", Types::enumToString(c.Type));
    if (local || (c.Type != AnnouncementControllerType::OZDSkerrit && c.Type != AnnouncementControllerType::MorvSkerrit))
        value("SystemNumber", QString::number(c.SystemNumber));
    value("IsMe", X::BoolText(local));
    if (local)
        value("IgnoreBrantisMonitorTest", X::BoolText(c.IgnoreBrantisMonitorTest));
    value("UnicastAnnouncementReport", X::BoolText(c.UnicastAnnouncementReport));
    value("EmergencyBundle", X::NumberText(c.EmergencyBundle));
    instance("IP", 1, c.IP);
    instance("IP", 2, c.IP2);
    value("Netmask", c.Netmask);
    value("Gateway", c.Gateway);
    if (local) {
        value("BusRouterDeviceID", X::NumberText(c.BusRouterDeviceID));
        value("SMTP_Server", c.SmtpServer);
        value("email_address", c.FromEmailAddress);
        value("user_name", c.SmtpUserName);
        value("password", c.SmtpPassword);
        value("SMTP_Port", X::NumberText(c.SmtpPort));
        value("LCDPassword", c.LCDPassword);
        if (c.BusEntries)
            for (const auto& entry : *c.BusEntries)
                if (entry.BusNumber)
                    BusEntryXmlSerializer(entry).AppendXml(element);
        value("LocalBusPriorityID", X::NumberText(c.LocalBusPriorityID));
        value("RemoteBusPriorityID", X::NumberText(c.RemoteBusPriorityID));
        value("ToneSchedulePriorityID", X::NumberText(c.ToneSchedulePriorityID));
        instance("SoundCardIP", 1, c.SoundCardIP);
        instance("SoundCardIP", 2, c.SoundCardIP2);
        value("Broadcast", c.Broadcast);
        value("AASManagerIP", c.AASManagerIP);
        value("TxBundle", X::NumberText(c.TxBundle));
        value("RemoteTX", X::NumberText(c.RemoteTx));
        value("IsBGMSource", X::BoolText(c.IsBGMSource));
        value("BGMChannel", X::NumberText(c.BGMChannel));
        value("SkerritID", X::NumberText(c.SkerritID));
        value("KillSkerrit", X::BoolText(c.KillSkerrit));
        value("BridgeDeviceID", X::NumberText(c.BridgeDeviceID));
        value("UseMultiM87K", X::BoolText(c.UseMultiM87K));
    } else {
        value("Broadcast", c.Broadcast);
        value("AASManagerIP", c.AASManagerIP);
        value("TxBundle", X::NumberText(c.TxBundle));
        value("RemoteTX", X::NumberText(c.RemoteTx));
        value("BridgeDeviceID", X::NumberText(c.BridgeDeviceID));
        instance("SoundCardIP", 1, c.SoundCardIP);
        instance("SoundCardIP", 2, c.SoundCardIP2);
        value("IsBGMSource", X::BoolText(c.IsBGMSource));
        value("BGMChannel", X::NumberText(c.BGMChannel));
        value("SkerritID", X::NumberText(c.SkerritID));
        value("KillSkerrit", X::BoolText(c.KillSkerrit));
        value("UseMultiM87K", X::BoolText(c.UseMultiM87K));
    }
    value("AudioTransport", Types::enumToString(c.AudioTransport));
    value("AudioBusId", X::NumberText(c.AudioBusId));
    value("PushTake", X::BoolText(c.PushTakes));
    value("PushTakes", X::BoolText(c.PushTakes));
    value("PushConfig", X::BoolText(c.PushConfig));
    value("WCFPort", X::NumberText(c.WCFPort));
    if (local) {
        value("CalibrationTake", X::NumberText(c.CalibrationTake));
        value("IsM347", X::BoolText(c.IsM347));
        if (c.DhcpLowRange && c.DhcpHighRange) {
            value("DHCPRangeLow", c.DhcpLowRange);
            value("DHCPRangeHigh", c.DhcpHighRange);
        }
        value("DisableDhcpServer", X::BoolText(c.DisableDhcpServer));
        transmitters();
        value("TemplateID", X::NumberText(c.ButtonTemplateID));
        voices();
    } else {
        value("IsM347", X::BoolText(c.IsM347));
        if (c.TtsVoices && !c.TtsVoices->isEmpty())
            voices();
        transmitters();
    }
    return element;
}

void MorvSystemXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& c = model();
    auto text = [&element](const char* name) { return X::ReadValueAttributeFromChildElement(element, name); };
    auto integer = [&element](const char* name) { return X::ReadInt(element, name, "value"); };
    auto flag = [&element](const char* name) { return X::ReadBool(element, name, "value"); };

    c.ID = X::ReadInt(element, "id").value_or(0);
    c.Description = text("Desc");
    c.LCDPassword = text("LCDPassword");
    c.IP = X::ReadInstanceValueString(element, "IP", 1, "value");
    c.IP2 = X::ReadInstanceValueString(element, "IP", 2, "value");
    c.Netmask = text("Netmask");
    c.Gateway = text("Gateway");
    c.AASManagerIP = text("AASManagerIP");
    c.Broadcast = text("Broadcast");
    c.DhcpLowRange = text("DHCPRangeLow");
    c.DhcpHighRange = text("DHCPRangeHigh");
    c.SmtpServer = text("SMTP_Server");
    c.SmtpUserName = text("user_name");
    c.SmtpPassword = text("password");
    c.FromEmailAddress = text("email_address");
    c.SoundCardIP = X::ReadInstanceValueString(element, "SoundCardIP", 1, "value");
    c.SoundCardIP2 = X::ReadInstanceValueString(element, "SoundCardIP", 2, "value");
    if (const auto number = integer("SystemNumber"))
        c.SystemNumber = *number;
    c.IsMe = flag("IsMe").value_or(true);
    c.DisableDhcpServer = flag("DisableDhcpServer").value_or(false);

    c.IsM347 = flag("IsM347");
    c.EmergencyBundle = integer("EmergencyBundle");
    c.IgnoreBrantisMonitorTest = flag("IgnoreBrantisMonitorTest");
    c.UnicastAnnouncementReport = flag("UnicastAnnouncementReport");
    c.TxBundle = integer("TxBundle");
    c.RemoteTx = integer("RemoteTX");
    c.BridgeDeviceID = integer("BridgeDeviceID");
    c.IsBGMSource = flag("IsBGMSource");
    c.BGMChannel = integer("BGMChannel");
    c.SkerritID = integer("SkerritID");
    c.KillSkerrit = flag("KillSkerrit");
    c.WCFPort = X::ReadUint(element, "WCFPort", "value");
    c.UseMultiM87K = flag("UseMultiM87K");
    c.CalibrationTake = integer("CalibrationTake");
    c.BusRouterDeviceID = integer("BusRouterDeviceID");
    c.RemoteBusPriorityID = integer("RemoteBusPriorityID");
    c.LocalBusPriorityID = integer("LocalBusPriorityID");
    c.ToneSchedulePriorityID = integer("ToneSchedulePriorityID");
    c.SmtpPort = integer("SMTP_Port");
    c.AudioBusId = X::ReadUint(element, "AudioBusId", "value");
    c.PushConfig = flag("PushConfig");
    c.ButtonTemplateID = integer("TemplateID");
    c.PushTakes = flag("PushTake");

    readMember(element, "Type", c.Type);
    readMember(element, "AudioTransport", c.AudioTransport);

    if (auto entries = readItems<BusEntryXmlSerializer, ::Model::AudioBusEntry>(element, "BusEntry"))
        c.BusEntries = std::move(entries);
    if (auto transmitters = readItems<RtpTransmitterXmlSerializer, ::Model::RtpTransmitter>(element, "RTPtx"))
        c.RtpTransmitters = std::move(transmitters);
    if (auto voices = readItems<TtsVoiceXmlSerializer, ::Model::TtsVoice>(
            element.child("tts").child("installed_voices"), "voice"))
        c.TtsVoices = std::move(voices);
}

} // namespace Model::Serialization
