/*
 * Writes a controller as a `system` element and reads it back, both driven by one ordered table of
 * rows. Plain rows carry a single field, `when` rows ask a predicate on the record whether they
 * apply, and the hooks handle what one field cannot express: bus entries, the DHCP pair and the
 * nested voices. `IsMe` decides most of the layout, so it must be set on the record before
 * writing. The list readers collect into a local list first and touch the record only at the end.
 */
#include "model/xml/controllers/MorvSystemXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/xml/controllers/BusEntryXmlSerializer.h"
#include "model/xml/controllers/RtpTransmitterXmlSerializer.h"
#include "model/xml/controllers/TtsVoiceXmlSerializer.h"
#include "model/xml/common/XmlConditionalRow.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlValues.h"

namespace Model::Serialization {

using X = XmlValues;
using Types::AnnouncementControllerType;

namespace {

using ::Model::MorvController;

// This and `isOther` are exact opposites, so a field with one row under each is written once per
// controller, in the place that suits its kind.
bool isMe(const MorvController& c) { return c.IsMe; }
bool isOther(const MorvController& c) { return !c.IsMe; }
// Another system's number, unless it is a bridge to another site.
bool numbersOther(const MorvController& c)
{
    // The test on `IsMe` keeps this row apart from the `isMe` row of the same element, so
    // `SystemNumber` appears at most once. Another system of type OZDSkerrit or MorvSkerrit gets
    // no `SystemNumber` at all.
    return !c.IsMe && c.Type != AnnouncementControllerType::OZDSkerrit && c.Type != AnnouncementControllerType::MorvSkerrit;
}

// The console's own controller: only the entries that name a bus.
void writeBusEntries(pugi::xml_node element, const MorvController& c, bool)
{
    // An entry without a bus number is skipped, not written blank: of three entries with one
    // number set, one element is written, and reading that document back gives a list of one.
    if (c.IsMe && c.BusEntries)
        for (const auto& entry : *c.BusEntries)
            if (entry.BusNumber)
                BusEntryXmlSerializer(entry).AppendXml(element);
}

// Unlike the writer, this does not look at `IsMe`: entries found under another system are kept in
// the record too, though they are not written again.
void readBusEntries(XmlRowReader& reader, MorvController& c)
{
    // Collected apart from the record, so an entry that throws while loading leaves the
    // controller's earlier list whole.
    QList<::Model::AudioBusEntry> entries;
    // The callback holds `entries` by reference, so it may run only while this function does.
    reader.each("BusEntry", [&entries](pugi::xml_node child) {
        BusEntryXmlSerializer entryReader;
        entryReader.LoadXml(child);
        // Each child has a serializer of its own, dropped right after, so its record can be moved
        // out instead of copied.
        entries.append(std::move(entryReader.model()));
    });
    // Without any `BusEntry` the field keeps what it had; it is not set to an empty list.
    if (!entries.isEmpty())
        c.BusEntries = std::move(entries);
}

// The console's own controller: the DHCP range only as a pair.
void writeDhcpRange(pugi::xml_node element, const MorvController& c, bool)
{
    // With only the low end set, neither element is written. Reading does not go through here but
    // through two rows of their own, so a document with one end still fills that field.
    if (c.IsMe && c.DhcpLowRange && c.DhcpHighRange) {
        X::WriteInstanceValueString(element, "DHCPRangeLow", c.DhcpLowRange);
        X::WriteInstanceValueString(element, "DHCPRangeHigh", c.DhcpHighRange);
    }
}

// Shared by both voice writers, which differ only in when they call it and where their rows stand.
void appendVoices(pugi::xml_node element, const MorvController& c)
{
    // Both wrappers are made before the list is looked at, so a controller without voices still
    // gets a `tts` holding an empty `installed_voices`.
    pugi::xml_node installed = element.append_child("tts").append_child("installed_voices");
    if (c.TtsVoices)
        for (const auto& voice : *c.TtsVoices)
            TtsVoiceXmlSerializer(voice).AppendXml(installed);
}

// The console's own controller lists its voices always, last; another only when it has some,
// ahead of its transmitters.
void writeOwnVoices(pugi::xml_node element, const MorvController& c, bool)
{
    // Together with the opposite test in `writeOtherVoices` this keeps `tts` to one per
    // controller, though two rows write that name.
    if (c.IsMe)
        appendVoices(element, c);
}
void writeOtherVoices(pugi::xml_node element, const MorvController& c, bool)
{
    // An absent list and an empty one are treated alike here: no `tts` element is made.
    if (!c.IsMe && c.TtsVoices && !c.TtsVoices->isEmpty())
        appendVoices(element, c);
}

void readVoices(XmlRowReader& reader, MorvController& c)
{
    QList<::Model::TtsVoice> voices;
    // A missing `tts` or `installed_voices` needs no test: pugixml answers a lookup on a null node
    // with another null node, and its children are an empty range.
    for (const pugi::xml_node child : reader.first("tts").child("installed_voices").children("voice")) {
        TtsVoiceXmlSerializer voiceReader;
        voiceReader.LoadXml(child);
        voices.append(std::move(voiceReader.model()));
    }
    // An empty `installed_voices` therefore changes nothing in the record, just like a missing
    // one.
    if (!voices.isEmpty())
        c.TtsVoices = std::move(voices);
}

// The console's own controller has every value, in the rows' order; another system fewer, some
// in another place (the rows `isOther` writes, which are not read). Any system is read by the
// rows of the console's own.
const auto& systemRows()
{
    using namespace XmlRows;
    using C = MorvController;
    // Marks the second row of a field that is written in two places or under two names.
    // `BridgeDeviceID`, for one, follows `RemoteTX` for another system and `KillSkerrit` for the
    // own one, and only the latter row reads it. A new pair needs the same split, or both rows
    // would read into one field.
    constexpr XmlRead Never = XmlRead::Never;
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Moving a row moves its element in the written document.
    static const auto table = XmlRowTable<C>::Of(
        "system",
        attribute("id", &C::ID),
        value("Desc", &C::Description),
        value("Type", &C::Type, {.read = WhenRead}),
        when(isMe, value("SystemNumber", &C::SystemNumber, {.read = WhenRead})),
        when(numbersOther, value("SystemNumber", &C::SystemNumber, {.read = Never})),
        value("IsMe", &C::IsMe, {.otherwise = true}),
        when(isMe, value("IgnoreBrantisMonitorTest", &C::IgnoreBrantisMonitorTest)),
        value("UnicastAnnouncementReport", &C::UnicastAnnouncementReport),
        value("EmergencyBundle", &C::EmergencyBundle),
        value("IP", &C::IP, {.instance = 1}),
        value("IP", &C::IP2, {.instance = 2}),
        value("Netmask", &C::Netmask),
        value("Gateway", &C::Gateway),
        when(isMe, value("BusRouterDeviceID", &C::BusRouterDeviceID)),
        when(isMe, value("SMTP_Server", &C::SmtpServer)),
        when(isMe, value("email_address", &C::FromEmailAddress)),
        when(isMe, value("user_name", &C::SmtpUserName)),
        when(isMe, value("password", &C::SmtpPassword)),
        when(isMe, value("SMTP_Port", &C::SmtpPort)),
        when(isMe, value("LCDPassword", &C::LCDPassword)),
        hook("BusEntry", writeBusEntries, readBusEntries),
        when(isMe, value("LocalBusPriorityID", &C::LocalBusPriorityID)),
        when(isMe, value("RemoteBusPriorityID", &C::RemoteBusPriorityID)),
        when(isMe, value("ToneSchedulePriorityID", &C::ToneSchedulePriorityID)),
        when(isMe, value("SoundCardIP", &C::SoundCardIP, {.instance = 1})),
        when(isMe, value("SoundCardIP", &C::SoundCardIP2, {.instance = 2})),
        value("Broadcast", &C::Broadcast),
        value("AASManagerIP", &C::AASManagerIP),
        value("TxBundle", &C::TxBundle),
        value("RemoteTX", &C::RemoteTx),
        when(isOther, value("BridgeDeviceID", &C::BridgeDeviceID, {.read = Never})),
        when(isOther, value("SoundCardIP", &C::SoundCardIP, {.read = Never, .instance = 1})),
        when(isOther, value("SoundCardIP", &C::SoundCardIP2, {.read = Never, .instance = 2})),
        value("IsBGMSource", &C::IsBGMSource),
        value("BGMChannel", &C::BGMChannel),
        value("SkerritID", &C::SkerritID),
        value("KillSkerrit", &C::KillSkerrit),
        when(isMe, value("BridgeDeviceID", &C::BridgeDeviceID)),
        value("UseMultiM87K", &C::UseMultiM87K),
        value("AudioTransport", &C::AudioTransport, {.read = WhenRead}),
        value("AudioBusId", &C::AudioBusId),
        value("PushTake", &C::PushTakes), // the one read
        value("PushTakes", &C::PushTakes, {.read = Never}),
        value("PushConfig", &C::PushConfig),
        value("WCFPort", &C::WCFPort),
        when(isMe, value("CalibrationTake", &C::CalibrationTake)),
        value("IsM347", &C::IsM347),
        writer("DHCPRangeLow", writeDhcpRange),
        value("DHCPRangeLow", &C::DhcpLowRange, {.write = XmlWrite::Never}),
        value("DHCPRangeHigh", &C::DhcpHighRange, {.write = XmlWrite::Never}),
        when(isMe, value("DisableDhcpServer", &C::DisableDhcpServer)),
        writer("tts", writeOtherVoices),
        list<RtpTransmitterXmlSerializer>("RTPtx", &C::RtpTransmitters),
        when(isMe, value("TemplateID", &C::ButtonTemplateID)),
        hook("tts", writeOwnVoices, readVoices));
    return table;
}

} // namespace

} // namespace Model::Serialization

// The table function is local to this source file, so the registration has to stay here, below it.
MORV_XML_ELEMENT_OF(::Model::MorvController, Model::Serialization::systemRows());
