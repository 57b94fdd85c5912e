#include "model/xml/devices/DeviceXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "core/types/MicLanguageCodes.h"
#include "model/records/RealText.h"
#include "model/xml/common/ArgumentError.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlChildValueRows.h"
#include "model/xml/common/XmlFieldCondition.h"
#include "model/xml/common/XmlElementRowsFunction.h"
#include "model/xml/common/XmlInstanceValueRows.h"
#include "model/xml/common/XmlKeyOrderedRows.h"
#include "model/xml/common/XmlNestedRows.h"
#include "model/xml/common/XmlWrappedItemRows.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/controllers/TtsVoiceXmlSerializer.h"
#include "model/xml/devices/AmpSlotXmlSerializer.h"
#include "model/xml/devices/AudioFeedXmlSerializer.h"
#include "model/xml/devices/CobranetReceiverXmlSerializer.h"
#include "model/xml/devices/CobranetTransmitterXmlSerializer.h"
#include "model/xml/devices/DanteModuleXmlSerializer.h"
#include "model/xml/devices/GlimsyPlaylistXmlSerializer.h"
#include "model/xml/devices/ExternalM920ZoneXmlSerializer.h"
#include "model/xml/devices/IntercomButtonActionXmlSerializer.h"
#include "model/xml/devices/LogicInputXmlSerializer.h"
#include "model/xml/devices/NoiseSensorGroupXmlSerializer.h"
#include "model/xml/devices/SipExtensionXmlSerializer.h"
#include "model/xml/devices/SoundMaskEQXmlSerializer.h"
#include "model/xml/devices/VisScreenXmlSerializer.h"
#include "model/xml/common/XmlWriteError.h"
#include "model/xml/devices/ZoneXmlSerializer.h"

#include <algorithm>
#include <utility>

namespace Model::Serialization::Devices {

using X = XmlValues;
using ::Model::Devices::Device;
using ::Model::Devices::NetworkInformation;
using Types::DeviceTypes;

namespace {

// ---- text forms of the device's own ----

// The language as the stations' locale code; a station reports it in exactly these letters.
struct LanguageCode {
    using Value = Types::MicLanguages;
    // A language no code names cannot be written.
    static void write(auto&& node, const char* name, Value language)
    {
        const auto code = Types::MicLanguageCodes::codeOf(language);
        if (!code)
            throw XmlWriteError(QStringLiteral("`Language` of `device`: %1 has no language code").arg(qint32(language)));
        X::SetAttribute(node, name, *code);
    }
    static std::optional<Value> read(const char* utf8)
    {
        const QString text = QString::fromUtf8(utf8);
        const auto language = Types::MicLanguageCodes::languageOf(text);
        return language && Types::MicLanguageCodes::codeOf(*language) == text ? language : std::nullopt;
    }
    static QString refusal(const QString& text) { return text; }
};

// The dial-out timeouts: seconds in the record, whole milliseconds in the document.
struct Milliseconds {
    using Value = float;
    static void write(pugi::xml_node node, const char* name, float seconds)
    {
        X::SetAttribute(node, name, X::MillisecondsText(seconds, node.parent(), node.name()));
    }
    static std::optional<float> read(const char* utf8)
    {
        const auto ms = X::ParseIntUtf8(utf8);
        return ms ? std::optional<float>(X::SecondsOfMilliseconds(*ms)) : std::nullopt;
    }
    static QString refusal(const QString& text) { return text; }
};

// The handle is an integer whose low 16 bits are kept.
struct Handle {
    using Value = quint16;
    static void write(auto&& node, const char* name, quint16 handle) { XmlAttributes::SetNumber(node, name, handle); }
    static std::optional<quint16> read(const char* utf8)
    {
        const auto number = X::ParseIntUtf8(utf8);
        return number ? std::optional<quint16>(quint16(*number)) : std::nullopt;
    }
    static QString refusal(const QString& text) { return text; }
};

// A member name in any case, or a number.
template <class E> std::optional<E> memberOf(const std::optional<QString>& text)
{
    return text ? Types::enumParse<E>(*text) : std::nullopt;
}

std::optional<QString> valueOf(const XmlRowReader& reader, const char* name)
{
    return X::ReadAttributeValue(reader.first(name), "value");
}

// One element per item, directly in `parent`.
template <class Serializer, class T> void appendEach(pugi::xml_node parent, const std::optional<QList<T>>& list)
{
    if (list)
        for (const T& item : *list)
            Serializer(item).AppendXml(parent);
}

// A new record read by its serializer from each element, in the given order.
template <class Serializer, class T, class Elements> QList<T> readEach(const Elements& elements)
{
    QList<T> records;
    if (std::empty(elements))
        return records;
    records.resize(qsizetype(std::size(elements)));
    T* const read = records.data();
    for (qsizetype i = 0; i < records.size(); ++i)
        Serializer(read[i]).LoadXml(elements[i]);
    return records;
}

QVarLengthArray<pugi::xml_node, 8> childrenNamed(pugi::xml_node parent, const char* name)
{
    QVarLengthArray<pugi::xml_node, 8> found;
    X::EachOfItsName(parent.child(name), [&found](pugi::xml_node child) { found.append(child); });
    return found;
}

// ---- the type ----

// The two group types are written as a broadcast group with their audio transport.
bool isGroupType(DeviceTypes type) { return type == DeviceTypes::CobraNetGroup || type == DeviceTypes::IPEndpointGroup; }

struct TypeName : XmlForms::Name<DeviceTypes> {
    static void write(auto&& node, const char* name, DeviceTypes type)
    {
        XmlForms::Name<DeviceTypes>::write(node, name, isGroupType(type) ? DeviceTypes::BroadcastGroup : type);
    }
};

// A broadcast group's transport, read as the group type it makes.
struct GroupTransport {
    using Value = DeviceTypes;
    static void write(auto&& node, const char* name, DeviceTypes type)
    {
        X::SetAttribute(node, name, type == DeviceTypes::CobraNetGroup ? u"CNet" : u"RTP");
    }
    static std::optional<DeviceTypes> read(const char* text)
    {
        const auto transport = Types::enumParseUtf8<Types::AudioTransportType>(text);
        if (transport == Types::AudioTransportType::CNet)
            return DeviceTypes::CobraNetGroup;
        if (transport == Types::AudioTransportType::RTP)
            return DeviceTypes::IPEndpointGroup;
        return std::nullopt;
    }
    static QString refusal(const QString& text) { return text; }
};

// ---- lists the device writes itself ----

// A playlist without a number is not read.
bool hasPlaylistId(pugi::xml_node playlist) { return X::ReadInt(playlist, "Id").has_value(); }

// An extension without a number or a SIP user cannot register, so it is not sent. With none left
// to send, the wrapper is left out as for a device without extensions: an empty wrapper would read
// back as an empty list, which the next pass writes as nothing, so the form would not hold still.
bool canRegister(const ::Model::SipExtension& extension) { return extension.Extension && !X::IsBlank(extension.SipUser); }

// Each category of the two alert-image dictionaries once, in the order the entries were added:
// the direction keys first, then the playlist keys not seen yet.
QList<qint32> alertImageCategories(const Device& device)
{
    QList<qint32> categories;
    if (device.AlertImageToDirection)
        categories = device.AlertImageToDirection->keys();
    if (device.AlertImageToPlaylistID)
        for (auto it = device.AlertImageToPlaylistID->cbegin(); it != device.AlertImageToPlaylistID->cend(); ++it)
            if (!device.AlertImageToDirection || !device.AlertImageToDirection->contains(it.key()))
                categories.append(it.key());
    return categories;
}

void writeAlertImageEntries(pugi::xml_node element, const Device& device, bool)
{
    for (const qint32 category : alertImageCategories(device)) {
        pugi::xml_node entry = element.append_child("AlertImageEntry");
        X::SetAttribute(entry, "CategoryID", QString::number(category));
        if (const qint32* playlist = device.AlertImageToPlaylistID ? device.AlertImageToPlaylistID->get(category) : nullptr)
            X::SetAttribute(entry, "PlaylistID", QString::number(*playlist));
        if (const auto* direction = device.AlertImageToDirection ? device.AlertImageToDirection->get(category) : nullptr)
            X::SetAttribute(entry, "Direction", direction->value_or(QString()));
    }
}

void readAlertImageEntries(XmlRowReader& reader, Device& device)
{
    ::Model::OrderedMap<qint32, qint32> playlists;
    ::Model::OrderedMap<qint32, std::optional<QString>> directions;
    const auto duplicate = [](qint32 category, const char* attribute) {
        return XmlReadError(QStringLiteral("`AlertImageEntry` of `device`: category %1 has a `%2` twice")
                                .arg(category)
                                .arg(QLatin1StringView(attribute)));
    };
    reader.each("AlertImageEntry", [&](pugi::xml_node entry) {
        const auto category = X::ReadInt(entry, "CategoryID");
        if (!category)
            return;
        if (const auto playlist = X::ReadInt(entry, "PlaylistID"))
            if (!playlists.add(*category, *playlist))
                throw duplicate(*category, "PlaylistID");
        if (auto direction = X::ReadAttributeValue(entry, "Direction"))
            if (!directions.add(*category, std::move(direction)))
                throw duplicate(*category, "Direction");
    });
    if (!directions.isEmpty())
        device.AlertImageToDirection = std::move(directions);
    if (!playlists.isEmpty())
        device.AlertImageToPlaylistID = std::move(playlists);
}

// ---- sub-units and addresses ----

// Only the Dante entries of a sub-unit list become modules.
void writeDanteModules(pugi::xml_node element, const char* name, const std::optional<QList<::Model::Devices::SubUnit>>& subUnits)
{
    if (!subUnits)
        return;
    pugi::xml_node modules;
    for (const auto& subUnit : *subUnits) {
        if (subUnit.SubUnitType != QStringLiteral("dante"))
            continue;
        if (!modules)
            modules = element.append_child(name);
        DanteModuleXmlSerializer(subUnit).AppendXml(modules);
    }
}

void writeDanteModules(pugi::xml_node element, const Device& device, bool)
{
    writeDanteModules(element, "DanteModules", device.SubUnits);
}

void writeBackupDanteModules(pugi::xml_node element, const Device& device, bool)
{
    writeDanteModules(element, "BackupDanteModules", device.BackupSubUnits);
}

QList<::Model::Devices::SubUnit> readDanteModules(pugi::xml_node modules)
{
    return readEach<DanteModuleXmlSerializer, ::Model::Devices::SubUnit>(childrenNamed(modules, "DanteModule"));
}

// Interface `toIndex` of the bridge becomes module `fromIndex` (its network, with the address the
// "IP" instance gave, and its channels), when both exist.
void takeModule(QList<::Model::Devices::SubUnit>& to, qsizetype toIndex, const QList<::Model::Devices::SubUnit>& from, qsizetype fromIndex)
{
    if (toIndex >= to.size() || fromIndex >= from.size())
        return;
    auto& target = to[toIndex];
    const std::optional<QString> address = target.Network ? target.Network->IpAddress : std::nullopt;
    target = from[fromIndex];
    if (address)
        (target.Network ? *target.Network : target.Network.emplace()).IpAddress = address;
}

// The network name of `to[toIndex]` becomes that of `from[fromIndex]`, when both exist.
void takeNetworkName(QList<::Model::Devices::SubUnit>& to, qsizetype toIndex, const QList<::Model::Devices::SubUnit>& from,
                     qsizetype fromIndex)
{
    if (toIndex >= to.size() || fromIndex >= from.size())
        return;
    const auto& name = from[fromIndex].Network ? from[fromIndex].Network->Name : std::nullopt;
    auto& target = to[toIndex];
    (target.Network ? *target.Network : target.Network.emplace()).Name = name;
}

// After the addresses, which make the bridge's sub-units.
void readDanteSubUnits(XmlRowReader& reader, Device& device)
{
    const bool bridge = device.Type == DeviceTypes::AudioBridgeCobranetDante;
    if (const pugi::xml_node modules = reader.first("DanteModules")) {
        QList<::Model::Devices::SubUnit> read = readDanteModules(modules);
        if (!bridge) {
            // Every sub-unit wrote an address, the modules last: the addresses before the modules'
            // are the CobraNet interfaces (a line's run of further addresses).
            QList<::Model::Devices::SubUnit> units;
            if (device.SubUnits)
                units = device.SubUnits->mid(0, std::max<qsizetype>(0, device.SubUnits->size() - read.size()));
            if (units.isEmpty())
                units = std::move(read);
            else
                units.append(std::move(read));
            device.SubUnits = std::move(units);
        } else if (device.SubUnits) {
            // The bridge keeps the sub-units its addresses made; its Dante interfaces (the second
            // and the fourth) are the modules.
            takeModule(*device.SubUnits, 1, read, 0);
            takeModule(*device.SubUnits, 3, read, 1);
        }
    }
    if (const pugi::xml_node modules = reader.first("BackupDanteModules")) {
        QList<::Model::Devices::SubUnit> read = readDanteModules(modules);
        if (device.SubUnits && bridge)
            takeModule(*device.SubUnits, 3, read, 0);
        else if (device.SubUnits)
            takeNetworkName(*device.SubUnits, 3, read, 0);
        device.BackupSubUnits = std::move(read);
    }
}

bool readsOwnAddressFromFirstInterface(const Device& device)
{
    return device.Type == DeviceTypes::AudioBridgeCobranetDante || device.Type == DeviceTypes::AudioBridgeCobranet;
}

template <class Element> void writeAddressesTo(Element& element, const Device& device)
{
    QList<const NetworkInformation*> interfaces;
    if (device.SubUnits)
        for (const auto& subUnit : *device.SubUnits)
            if (subUnit.Network)
                interfaces.append(&*subUnit.Network);
    // A bridge is reached at its first interface, which the reader takes as its own address too:
    // its own network is written only when it has no interface.
    QList<const NetworkInformation*> networks;
    if (device.Network && (!readsOwnAddressFromFirstInterface(device) || interfaces.isEmpty()))
        networks.append(&*device.Network);
    networks.append(interfaces);
    // The Dante bridge's reader makes its four interfaces from any one address: those after the
    // last address are left out rather than written as "0.0.0.0", or each pass would give them
    // an address they never had.
    if (device.Type == DeviceTypes::AudioBridgeCobranetDante)
        while (networks.size() > 1 && !networks.last()->IpAddress)
            networks.removeLast();
    // Every address carries the name of the device's own interface.
    const QString name = device.Network && device.Network->Name ? *device.Network->Name : QStringLiteral("primary");
    for (qsizetype i = 0; i < networks.size(); ++i) {
        const QString address = networks[i]->IpAddress.value_or(QStringLiteral("0.0.0.0"));
        auto&& ip = X::AppendValueElement(element, "IP", address, qint32(i + 1));
        X::SetAttribute(ip, "name", name);
    }
}
void writeAddresses(pugi::xml_node element, const Device& device, bool) { writeAddressesTo(element, device); }
void writeAddressesText(XmlTextElement& element, const Device& device, bool) { writeAddressesTo(element, device); }

::Model::Devices::SubUnit newCobraNetSubUnit()
{
    ::Model::Devices::SubUnit subUnit;
    subUnit.Network.emplace();
    return subUnit;
}

// The network of sub-unit `index` (from 0), the list grown to at least `count` entries.
NetworkInformation& subUnitNetwork(Device& device, qsizetype count, qsizetype index)
{
    auto& subUnits = device.SubUnits ? *device.SubUnits : device.SubUnits.emplace();
    while (subUnits.size() < count)
        subUnits.append(newCobraNetSubUnit());
    auto& subUnit = subUnits[index];
    return subUnit.Network ? *subUnit.Network : subUnit.Network.emplace();
}

// The device's own network from "IP" instance 1 and the mask, MAC address and gateway rows; the
// further addresses make sub-units. "IsDynamicIP" only once the network is there.
void readAddresses(XmlRowReader& reader, Device& device)
{
    auto& network = device.Network ? *device.Network : device.Network.emplace();
    // Instance 1 gives the name and the first address, each further instance the next address.
    const auto instances = XmlInstances::consecutiveNodes(reader, "IP");
    network.Name = instances.isEmpty() ? std::nullopt : X::ReadAttributeValue(instances[0], "name");
    network.SubnetMask = valueOf(reader, "Netmask");
    network.MacAddress = valueOf(reader, "MACAddress");
    network.Gateway = valueOf(reader, "Gateway");

    const bool bridge = device.Type == DeviceTypes::AudioBridgeCobranetDante;
    qsizetype count = 0; // the addresses, up to the first instance without one
    for (const pugi::xml_node instance : instances) {
        const std::optional<QString> value = X::ReadAttributeValue(instance, "value");
        if (!value)
            break;
        const QString& address = *value;
        const qsizetype i = count++;
        if (i == 0)
            device.Network->IpAddress = address;
        if (device.Type == DeviceTypes::AudioBridgeCobranet) {
            // Every address is one of the CobraNet bridge's interfaces; the first is also its own.
            subUnitNetwork(device, i + 1, i).IpAddress = address;
        } else if (bridge) {
            // The bridge's four interfaces alternate CobraNet and Dante; the first is also the
            // device's own address.
            subUnitNetwork(device, 4, 0);
            (*device.SubUnits)[1].SubUnitType = QStringLiteral("dante");
            (*device.SubUnits)[3].SubUnitType = QStringLiteral("dante");
            if (i < 4)
                subUnitNetwork(device, 4, i).IpAddress = address;
        } else if (i > 0) {
            subUnitNetwork(device, i, i - 1).IpAddress = address;
        }
    }
    const auto& own = *device.Network;
    if (count == 0 && !own.SubnetMask && !own.MacAddress && !own.Gateway && !own.Name)
        device.Network.reset();
    if (const auto dynamic = X::ReadBool(reader.first("IsDynamicIP"), "value"); dynamic && device.Network)
        device.Network->IsDynamicIp = *dynamic;
}

// ---- elements of their own ----

void readModel(XmlRowReader& reader, Device& device)
{
    const auto micModel = valueOf(reader, "MicModel");
    device.Model = X::IsBlank(micModel) ? valueOf(reader, "Model") : micModel;
}

// The codec whenever it is set, with its sample rate when it has one (the reader takes a codec
// alone); a sample rate without a codec as a value of its own.
void writeCodec(pugi::xml_node element, const Device& device, bool)
{
    if (device.Codec) {
        pugi::xml_node codec = element.append_child("Codec");
        X::SetAttribute(codec, "Name", Types::enumToString(*device.Codec));
        if (device.SampleRate)
            X::SetAttribute(codec, "SampleRate", QString::number(*device.SampleRate));
    } else {
        X::WriteInstanceValueString(element, "SampleRate", X::NumberText(device.SampleRate));
    }
}

void readCodec(XmlRowReader& reader, Device& device)
{
    const pugi::xml_node codec = reader.first("Codec");
    if (const auto name = codec ? memberOf<Types::RtpCodec>(X::ReadAttributeValue(codec, "Name")) : std::nullopt) {
        device.Codec = name;
        device.SampleRate = X::ReadInt(codec, "SampleRate");
    } else {
        device.SampleRate = X::ReadInt(reader.first("SampleRate"), "value");
    }
}

void writeLevels(pugi::xml_node element, const Device& device, bool)
{
    if (!device.LevelsDictionary || device.LevelsDictionary->isEmpty())
        return;
    pugi::xml_node levels = element.append_child("Levels");
    for (auto it = device.LevelsDictionary->cbegin(); it != device.LevelsDictionary->cend(); ++it) {
        if (!it.value())
            continue;
        // The names become attribute names: one that cannot be must not reach the document.
        if (!XmlAttributes::IsXmlName(it.key()))
            throw ArgumentError(QStringLiteral("the level name '%1' of device %2 is not an attribute name").arg(it.key()).arg(device.ID),
                                QStringLiteral("LevelsDictionary"));
        X::SetAttribute(levels, it.key().toUtf8().constData(), RealText::toString(it.value()->CurrentValue));
    }
}

void readLevels(XmlRowReader& reader, Device& device)
{
    const pugi::xml_node levels = reader.first("Levels");
    if (!levels)
        return;
    ::Model::OrderedMap<QString, std::optional<::Model::Level>> map;
    for (const pugi::xml_attribute attribute : levels.attributes()) {
        const QString name = QString::fromUtf8(attribute.name());
        if (!name.endsWith(u"Level"))
            continue;
        ::Model::Level level;
        level.CurrentValue = X::ParseDouble(QString::fromUtf8(attribute.value())).value_or(-20.0);
        map.insert(name, level);
    }
    device.LevelsDictionary = std::move(map);
}

void writeIntercomRequestSettings(pugi::xml_node element, const Device& device, bool)
{
    if (!device.IntercomChimeID && !device.IntercomToneID && !device.IntercomAnnouncementClassID)
        return;
    pugi::xml_node setting = element.append_child("AnnouncementRequestSettings").append_child("AnnouncementRequestSetting");
    X::WriteInstanceValueString(setting, "Type", QStringLiteral("Intercom,Monitor"));
    X::WriteInstanceValueString(setting, "Chime", X::NumberText(device.IntercomChimeID));
    X::WriteInstanceValueString(setting, "Tone", X::NumberText(device.IntercomToneID));
    X::WriteInstanceValueString(setting, "AnncID", X::NumberText(device.IntercomAnnouncementClassID));
}

void writeButtonActions(pugi::xml_node element, const Device& device, bool)
{
    appendEach<IntercomButtonActionXmlSerializer>(element, device.ButtonActions);
}

std::optional<qint32> strictSettingValue(pugi::xml_node setting, const char* name)
{
    const auto text = X::ReadValueAttributeFromChildElement(setting, name);
    if (!text)
        return std::nullopt;
    const auto value = X::ParseInt(*text);
    if (!value)
        throw XmlReadError(QStringLiteral("value element `%1` of `AnnouncementRequestSetting`: '%2' is not an integer")
                               .arg(QLatin1StringView(name), *text));
    return value;
}

// The intercom request settings and the button actions stand at any depth, both found in one walk
// of the device. Every setting whose type names intercom or monitor calls sets all three values;
// a later one overwrites an earlier one.
void readDeepElements(XmlRowReader& reader, Device& device)
{
    const char* const names[] = {"ButtonAction", "AnnouncementRequestSetting"};
    QList<pugi::xml_node> found[std::size(names)];
    X::Descendants(reader.element(), names, found);
    for (const pugi::xml_node setting : std::as_const(found[1])) {
        const auto type = X::ReadValueAttributeFromChildElement(setting, "Type");
        if (!type || !(type->contains(u"Intercom") || type->contains(u"Monitor")))
            continue;
        device.IntercomChimeID = strictSettingValue(setting, "Chime");
        device.IntercomToneID = strictSettingValue(setting, "Tone");
        device.IntercomAnnouncementClassID = strictSettingValue(setting, "AnncID");
    }
    QList<::Model::IntercomButtonAction> buttons =
        readEach<IntercomButtonActionXmlSerializer, ::Model::IntercomButtonAction>(found[0]);
    if (!buttons.isEmpty())
        device.ButtonActions = std::move(buttons);
}

// ---- the element ----

constexpr XmlRead Never = XmlRead::Never;

bool hasEmergencyPaging(const Device& device) { return device.EmergencyPagingEnabled.has_value(); }
bool hasVoices(const Device& device) { return device.Voices && !device.Voices->isEmpty(); }

} // namespace

} // namespace Model::Serialization::Devices

using namespace Model::Serialization::Devices; // the helpers the rows name
// The installed voices, written when there are any; every element in the list is one.
MORV_XML_ELEMENT_ROWS(::Model::Devices::Device, ttsRows, "tts",
    wrappedItems<"installed_voices", "", &Record::Voices, TtsVoiceXmlSerializer>());

// Written with its enabled setting; each setting is read as none without the element.
MORV_XML_ELEMENT_ROWS(::Model::Devices::Device, emergencyPagingRows, "EmergencyPaging",
    attribute("Enabled", &Record::EmergencyPagingEnabled),
    attribute("Bundle", &Record::EmergencyPagingBundle),
    attribute("ButtonNum", &Record::EmergencyPagingButtonNumber),
    attribute("ButtonEC", &Record::EmergencyPagingEntryCode));

// The rows in the element's order.
MORV_XML_ELEMENT_ROWS(::Model::Devices::Device, deviceRows, "device",
    // What the device is, where it stands and how it is set up.
    attribute("id", &Record::ID, {.read = XmlRead::WhenDefault}),
    attribute("disabled", &Record::Disabled, {.read = WhenRead}),
    value<TypeName>("Type", &Record::Type, {.read = WhenRead}),
    when(fieldIs<&Record::Type, DeviceTypes::CobraNetGroup, DeviceTypes::IPEndpointGroup>,
         value<GroupTransport>("AudioTransport", &Record::Type, {.read = XmlRead::WhenDefault, .otherwise = DeviceTypes::BroadcastGroup})),
    value("WEMBOType", &Record::WEMBOType, {.read = WhenRead}),
    value("GroupNumber", &Record::SystemNumber, {.otherwise = 1}),
    instanceValues<"MicNumber", &Record::MicNumbers>(),
    value("DefaultPlaylistID", &Record::DefaultPlaylistID),
    wrappedItems<"Playlists", "Playlist", &Record::Playlists, GlimsyPlaylistXmlSerializer, hasPlaylistId>(),
    value("DefaultSignText", &Record::DefaultSignText),
    value("DefaultDirection", &Record::DefaultDirection),
    value("BackupAmpInstalled", &Record::BackupAmpInstalled),
    value("IsOutputDevice", &Record::IsOutputDevice),
    value("LockEnabled", &Record::LockEnabled),
    value("TestMicCapsule", &Record::TestMicCapsule),
    value("CompanyID", &Record::UserGroupID),
    value("Location", &Record::Location),
    value("DeviceName", &Record::DeviceName),
    value("Netmask", &Record::Network, &NetworkInformation::SubnetMask, {.read = Never}),
    value("Gateway", &Record::Network, &NetworkInformation::Gateway, {.read = Never}),
    value("SoundCardIP", &Record::SoundCardIP),
    value("IsHorizontal", &Record::IsHorizontal),
    nested<ttsRows, hasVoices>(),
    value("OwnerDeviceID", &Record::OwnerDeviceID),
    value("IntercomRequestPromptID", &Record::IntercomRequestPromptID),
    value("IntercomRequestAcknowledgementToneID", &Record::IntercomRequestAcknowledgementToneID),
    value<Handle>("DeviceHandle", &Record::DeviceHandle),
    value("Start", &Record::Start),
    value("Total", &Record::Total),
    value("LoginTimeout", &Record::LoginTimeout),
    value("Desc", &Record::Description),
    value("RecordZone", &Record::RecordZone),
    value("VOSKELBus", &Record::VOSKELBus),
    value("Pullup", &Record::PullUpResistor),
    value("ExternalSource", &Record::ExternalSource),
    value("NonQivDdc", &Record::NonQivDdc),
    value("EnhancedVisualPagingEndpoint", &Record::EnhancedVisualPagingEndpoint),
    value("IsM347", &Record::IsM347),
    value("SupervisionMethod", &Record::SupervisionMethod),
    value("SupervisionDetails", &Record::SupervisionDetails),
    value("WCFPort", &Record::WCFPort, {.strict = true}),
    value("ControllerWCFPort", &Record::ControllerWCFPort, {.strict = true}),
    value("HasExpansion", &Record::HasExpansion),
    value("ExternalPointsConfiguration", &Record::ExternalPointsConfiguration, {.read = WhenRead}),
    value("BackupPelkoDeviceID", &Record::BackupPelkoDeviceID),
    value("TovekDeviceID", &Record::TovekDeviceID),
    value("TovekIpAddress", &Record::TovekIPAddress),
    value("BackupPelkoIpAddress", &Record::BackupPelkoIPAddress),
    value("ControllerIP", &Record::ControllerIP),
    // Its parts, addresses and ports.
    wrappedList<SoundMaskEQXmlSerializer>("soundmask_channels", nullptr, &Record::ExternalSoundMaskChannels,
                                          {.leftOutEmpty = true}),
    wrappedList<SipExtensionXmlSerializer>("sip_extensions", "sip_extension", &Record::SipExtensions,
                                           {.writes = canRegister, .leftOutEmpty = true}),
    hook("AlertImageEntry", writeAlertImageEntries, readAlertImageEntries),
    wrappedList<VisScreenXmlSerializer>("VisScreens", "VisScreen", &Record::VisScreens, {.leftOutEmpty = true}),
    writer("DanteModules", writeDanteModules),
    writer("BackupDanteModules", writeBackupDanteModules),
    value("ExternalSourceBus", &Record::ExternalSourceBus),
    hook("IP", writeAddresses, writeAddressesText, readAddresses, {"Netmask", "MACAddress", "Gateway", "IsDynamicIP"}),
    reader("DanteModules", readDanteSubUnits, {"BackupDanteModules"}),
    value("LocalSipIp", &Record::LocalSipIpAddress, {.read = WhenRead}),
    value("CommandPort", &Record::CommandPort),
    value("ReportPort", &Record::ReportPort),
    value("PollRate", &Record::PollRate),
    value("PushTakes", &Record::PushTakes),
    value("PushTake", &Record::PushTakes, {.read = Never}),
    value("TTSEnabled", &Record::TTSEnabled),
    value("PalloType", &Record::PalloType1, {.read = WhenRead, .instance = 1}),
    value("PalloType", &Record::PalloType2, {.read = WhenRead, .instance = 2}),
    value("PalloType", &Record::PalloType3, {.read = WhenRead, .instance = 3}),
    value("WEMBOType", &Record::WEMBOType, {.read = Never}),
    value("NumChannels", &Record::NumChannels),
    value("FrameNumber", &Record::FrameNumber),
    value("SubUnit", &Record::SubUnit),
    value("DefaultChannelLevel", &Record::DefaultChannelLevel),
    value("IsBGMSource", &Record::IsBGMSource),
    value("FirstBGMInput", &Record::FirstBGMInput),
    value("BGMDeviceID", &Record::BGMDeviceID),
    value("MACAddress", &Record::Network, &NetworkInformation::MacAddress, {.read = Never}),
    value("Model", &Record::Model, {.read = Never}),
    reader("MicModel", readModel, {"Model"}),
    // Its audio, telephone and station settings, then its zones, inputs and buttons.
    value("MonitorEnabled", &Record::MonitorEnabled),
    value("LocalReceivePort", &Record::LocalReceivePort),
    value("RemoteReceivePort", &Record::RemoteReceivePort),
    value("RTPMode", &Record::RTPMode),
    value("TimeSlice", &Record::TimeSlice),
    value<XmlForms::NumberOf<Types::QUELMChannelNumber>>("Channel", &Record::InputOutputChannel),
    value("Bus", &Record::Bus),
    value("NodeID", &Record::NodeID),
    value("NodeIDOffset", &Record::NodeIDOffset),
    value("AccessCode", &Record::AccessCode),
    value<Milliseconds>("DialoutRingingTimeoutMS", &Record::DialoutRingingTimeoutSeconds, {.read = WhenRead}),
    value<Milliseconds>("DialoutUserInactivityTimeoutMS", &Record::DialoutUserInactivityTimeoutSeconds, {.read = WhenRead}),
    value("PhoneEchoCancellationTimeMS", &Record::PhoneEchoCancellationTimeMS),
    value("PhoneNoiseFloorLevel", &Record::PhoneNoiseFloorLevel),
    value("PhoneMenuRepeatCount", &Record::PhoneMenuRepeatCount),
    value("MulticastGroup", &Record::MulticastGroup),
    value("IsDynamicIP", &Record::Network, &NetworkInformation::IsDynamicIp, {.read = Never}),
    value("BGMBundle", &Record::BGMBundle),
    value("BusManagerIP", &Record::BusManagerIP,
          {.write = XmlWrite::WhenNotDefault, .read = WhenRead, .otherwise = QStringLiteral("0.0.0.0")}),
    value("MasterDeviceID", &Record::MasterDeviceID),
    value("ExternalSourceID", &Record::ExternalSourceID),
    value("InputTransmitter", &Record::InputTransmitter),
    hook("Codec", writeCodec, readCodec, {"SampleRate"}),
    value("BitDepth", &Record::BitDepth),
    value("MicLocalZoneGroup", &Record::MicLocal1ID, {.instance = 1}),
    value("MicLocalZoneGroup", &Record::MicLocal2ID, {.instance = 2}),
    value("MicLocalZoneGroup", &Record::MicLocal3ID, {.instance = 3}),
    value("MicLocalZoneGroup", &Record::MicLocal4ID, {.instance = 4}),
    value("Version", &Record::Version),
    value("TemplateID", &Record::ButtonTemplateID),
    value<LanguageCode>("Language", &Record::Language, {.read = WhenRead}),
    nested<emergencyPagingRows, hasEmergencyPaging>(),
    wrappedList<LogicInputXmlSerializer>("logic_inputs", "logic_input", &Record::LogicInputs), // also when empty
    list<CobranetTransmitterXmlSerializer>("Transmitter", &Record::Transmitters),
    list<CobranetReceiverXmlSerializer>("Receiver", &Record::Receivers),
    childValues<"CoControllerIP", "value", &Record::CoControllerIPs, XmlChildValues::WhenAnyChild>(),
    list<ExternalM920ZoneXmlSerializer>("ExtM920Zone", &Record::ExternalM920Zones, true),
    list<AmpSlotXmlSerializer>("AmpSlot", &Record::AmpSlots, true),
    hook("Levels", writeLevels, readLevels),
    list<ZoneXmlSerializer>("Zone", &Record::Zones),
    list<NoiseSensorGroupXmlSerializer>("SensorGroup", &Record::NoiseSensorGroups, true),
    keyOrderedList<"ChannelDescription", &Record::AudioFeeds, AudioFeedXmlSerializer, &::Model::AudioFeed::DeviceIndex>(),
    writer("AnnouncementRequestSettings", writeIntercomRequestSettings),
    writer("ButtonAction", writeButtonActions),
    reader(nullptr, readDeepElements));

namespace Model::Serialization::Devices {

pugi::xml_document DeviceXmlSerializer::BuildXml(bool withZoneDocuments) const
{
    pugi::xml_document document;
    AppendXml(document, withZoneDocuments);
    return document;
}

pugi::xml_node DeviceXmlSerializer::AppendXml(pugi::xml_node parent, bool withZoneDocuments) const
{
    pugi::xml_node element = parent.append_child("device");
    try {
        deviceRows().Write(element, model(), withZoneDocuments);
    } catch (...) {
        // A part that cannot be written leaves no half-written device behind.
        parent.remove_child(element);
        throw;
    }
    return element;
}

void DeviceXmlSerializer::WriteXmlText(XmlTextElement& element, bool withZoneDocuments) const
{
    deviceRows().WriteText(element, model(), withZoneDocuments);
}

void DeviceXmlSerializer::LoadXml(pugi::xml_node element) { deviceRows().Read(element, model()); }

} // namespace Model::Serialization::Devices
