/*
 * Describes a device message (code V) for frames and debug text, and gives callers an address list
 * that has at least one entry. An empty or absent list stands for NoAddress in all three places
 * that use it, but only IPAddresses() stores that placeholder in the record; writing and showing
 * leave the record as it was.
 */
#include "LiveFeed/FeedMessages/LiveDeviceMessage.h"

namespace LiveFeed::FeedMessages {

namespace {
using Messages::DeviceMessage;
using DeviceType = Converters::ByName<Types::DeviceTypes, Qt::CaseSensitive, true>;

// The address list as the wrapper shows it, without changing the record.
QString addresses(const DeviceMessage& record)
{
    const QList<QString> list = record.IPAddresses.value_or(QList<QString>());
    return list.isEmpty() ? LiveDeviceMessage::NoAddress : QStringList(list).join(u',');
}

constexpr AttributeRow<DeviceMessage> Rows[] = {
    {u'I', Presence::Required, "I",
     [](DeviceMessage& record, const QString& value) { record.IPAddresses = AttributeText::ReadTextList(value); },
     &addresses},
    attribute<&DeviceMessage::MACAddress>(u'M', Presence::Always),
    attribute<&DeviceMessage::IsOnline>(u'O', Presence::Required, "O"),
    attribute<&DeviceMessage::Description>(u'D', Presence::Always),
    attribute<&DeviceMessage::Location>(u'L', Presence::Always),
    attribute<&DeviceMessage::MicNumber>(u'N'),
    attribute<&DeviceMessage::FrameNumber>(u'F'),
    attribute<&DeviceMessage::GroupNumber>(u'G'),
    attribute<&DeviceMessage::LocalID>(u'A'),
    attribute<&DeviceMessage::Type, DeviceType>(u'T'),
    attribute<&DeviceMessage::Model>(u'C', Presence::Always),
    attribute<&DeviceMessage::Version>(u'V', Presence::Always),
    attribute<&DeviceMessage::DanteNames>(u'S'),
};

// Two entries are written out by hand because their output depends on the list: addresses take one
// line each, and Dante names share a single line.
constexpr DebugLine<DeviceMessage> Lines[] = {
    {"IP Address: ",
     [](const DeviceMessage& record, const char* label, QString& out) {
         const QList<QString> list = record.IPAddresses.value_or(QList<QString>());
         // The label is repeated for each address, so two addresses give two "IP Address: " lines.
         for (const QString& address : list.isEmpty() ? QList<QString>{LiveDeviceMessage::NoAddress} : list)
             out += QLatin1String(label) + address + u'\n';
     }},
    line<&DeviceMessage::MACAddress>("MAC Address: "),
    line<&DeviceMessage::Description>("Description: "),
    line<&DeviceMessage::Location>("Location: "),
    line<&DeviceMessage::IsOnline>("Online: "),
    line<&DeviceMessage::MicNumber>("Mic Number: "),
    line<&DeviceMessage::FrameNumber>("Frame Number: "),
    line<&DeviceMessage::GroupNumber>("Group Number: "),
    line<&DeviceMessage::LocalID>("Local ID: "),
    line<&DeviceMessage::Type, DeviceType>("Type: "),
    line<&DeviceMessage::Model>("Model: "),
    line<&DeviceMessage::Version>("Version: "),
    {"Dante Names: ",
     [](const DeviceMessage& record, const char* label, QString& out) {
         // An absent list prints nothing, while a present but empty one still prints its label.
         if (record.DanteNames)
             out += QLatin1String(label) + QStringList(*record.DanteNames).join(QStringLiteral(", ")) + u'\n';
     }},
};

const WrapperTable<DeviceMessage> Table{
    u'V', "        DEVICE MESSAGE", Rows, u"IMDLONFGATCVS", Lines, false,
    [](DeviceMessage& record) {
        // These three become present but empty texts; the other fields are not touched.
        record.Description = QStringLiteral("");
        record.Location = QStringLiteral("");
        record.MACAddress = QStringLiteral("");
    }};
} // namespace

template <> const WrapperTable<DeviceMessage>& wrapperTable<DeviceMessage>()
{
    return Table;
}

// Returns the record's own list, so edits by the caller change the message. The call itself can
// change it too, by adding the placeholder, and that is why it is not const.
QList<QString>& LiveDeviceMessage::IPAddresses()
{
    auto& list = Message().IPAddresses;
    // The list has to exist before it is dereferenced below.
    if (!list)
        list.emplace();
    if (list->isEmpty())
        list->append(NoAddress);
    return *list;
}

} // namespace LiveFeed::FeedMessages
