#include "model/xml/devices/DeviceXmlSerializer.h"

#include "core/types/MicLanguageCodes.h"
#include "core/types/EnumTable.h"
#include "model/records/RealText.h"
#include "model/xml/devices/AmpSlotXmlSerializer.h"
#include "model/xml/common/ArgumentError.h"
#include "model/xml/devices/AudioFeedXmlSerializer.h"
#include "model/xml/devices/CobranetReceiverXmlSerializer.h"
#include "model/xml/devices/CobranetTransmitterXmlSerializer.h"
#include "model/xml/devices/DanteModuleXmlSerializer.h"
#include "model/xml/devices/ExternalM920ZoneXmlSerializer.h"
#include "model/xml/devices/IntercomButtonActionXmlSerializer.h"
#include "model/xml/devices/LogicInputXmlSerializer.h"
#include "model/xml/devices/NoiseSensorGroupXmlSerializer.h"
#include "model/xml/devices/SipExtensionXmlSerializer.h"
#include "model/xml/devices/SoundMaskEQXmlSerializer.h"
#include "model/xml/controllers/TtsVoiceXmlSerializer.h"
#include "model/xml/devices/VisScreenXmlSerializer.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlWriteError.h"
#include "model/xml/common/XmlWriterExtensions.h"
#include "model/xml/devices/ZoneXmlSerializer.h"

#include <QHash>
#include <algorithm>
#include <string_view>
#include <span>
#include <vector>

namespace Model::Serialization::Devices {

using X = XmlWriterExtensions;
using ::Model::Devices::Device;
using Types::DeviceTypes;

namespace {

// ---- text forms ----

template <class E> std::optional<QString> nameText(const std::optional<E>& value)
{
    return value ? std::optional<QString>(Types::enumToString(*value)) : std::nullopt;
}

// A member name in any case, or a number.
template <class E> std::optional<E> memberOf(const std::optional<QString>& text)
{
    return text ? Types::enumParse<E>(*text) : std::nullopt;
}

std::optional<QString> languageCode(const std::optional<Types::MicLanguages>& language)
{
    return language ? Types::MicLanguageCodes::codeOf(*language) : std::nullopt;
}

// Stations report their language in exactly these letters; anything else is not a language.
std::optional<Types::MicLanguages> languageOfCode(const std::optional<QString>& text)
{
    const auto language = text ? Types::MicLanguageCodes::languageOf(*text) : std::nullopt;
    return language && Types::MicLanguageCodes::codeOf(*language) == *text ? language : std::nullopt;
}


// ---- reading the device's own children ----

// A child element's name with its hash, worked out when the program is compiled: the reader asks
// for a hundred-odd names per device, nearly all of them missing.
struct ChildName {
    static constexpr quint32 hashOf(std::string_view text)
    {
        quint32 hash = 2166136261u; // FNV-1a
        for (const char c : text)
            hash = (hash ^ quint32(static_cast<unsigned char>(c))) * 16777619u;
        return hash;
    }
    consteval ChildName(const char* name) : text(name), hash(hashOf(name)) {}

    std::string_view text;
    quint32 hash;
};

// The element's direct children by name, gathered in one pass and kept ordered by the name's
// hash (document order within a name), so that reading the values of a device costs the same
// however many zones or feeds it holds, and looking a name up allocates nothing.
class DeviceChildren {
public:
    explicit DeviceChildren(pugi::xml_node element)
    {
        std::vector<std::pair<Key, pugi::xml_node>> entries;
        entries.reserve(32);
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element) {
                const std::string_view name(child.name());
                entries.push_back({Key{ChildName::hashOf(name), name}, child});
            }
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        m_keys.reserve(entries.size());
        m_nodes.reserve(entries.size());
        for (const auto& [key, node] : entries) {
            m_keys.push_back(key);
            m_nodes.push_back(node);
        }
    }

    std::span<const pugi::xml_node> all(ChildName name) const
    {
        const auto [from, to] = std::equal_range(m_keys.begin(), m_keys.end(), Key{name.hash, name.text});
        return std::span<const pugi::xml_node>(m_nodes).subspan(size_t(from - m_keys.begin()), size_t(to - from));
    }
    pugi::xml_node first(ChildName name) const
    {
        const auto nodes = all(name);
        return nodes.empty() ? pugi::xml_node() : nodes.front();
    }

    // The "value" of the first child of that name; absent when either is missing.
    std::optional<QString> value(ChildName name) const
    {
        const pugi::xml_node node = first(name);
        return node ? X::ReadAttributeValue(node, "value") : std::nullopt;
    }
    std::optional<qint32> intValue(ChildName name) const { return X::ReadInt(first(name), "value"); }
    std::optional<bool> boolValue(ChildName name) const { return X::ReadBool(first(name), "value"); }

    // Among the children of that name, the "value" of the first whose "instance" reads as
    // `instance`; a child without a readable "instance" counts as instance 1.
    std::optional<QString> instanceValue(ChildName name, qint32 instance) const
    {
        return instanceValueOf(name, instance, "value");
    }
    std::optional<QString> instanceValueOf(ChildName name, qint32 instance, const char* attribute) const
    {
        for (const pugi::xml_node node : all(name))
            if (X::ReadInt(node, "instance").value_or(1) == instance)
                return X::ReadAttributeValue(node, attribute);
        return std::nullopt;
    }
    std::optional<qint32> instanceInt(ChildName name, qint32 instance) const
    {
        for (const pugi::xml_node node : all(name))
            if (X::ReadInt(node, "instance").value_or(1) == instance)
                return X::ReadInt(node, "value");
        return std::nullopt;
    }

    // The "value" of every instance 1, 2, 3, ... up to the first that is missing, each found
    // once however many there are.
    QList<QString> consecutiveInstances(ChildName name) const
    {
        QHash<qint32, pugi::xml_node> byInstance;
        for (const pugi::xml_node node : all(name)) {
            const qint32 instance = X::ReadInt(node, "instance").value_or(1);
            if (!byInstance.contains(instance))
                byInstance.insert(instance, node);
        }
        QList<QString> values;
        for (qint32 instance = 1;; ++instance) {
            const auto found = byInstance.constFind(instance);
            if (found == byInstance.cend())
                break;
            auto text = X::ReadAttributeValue(*found, "value");
            if (!text)
                break;
            values.append(std::move(*text));
        }
        return values;
    }

private:
    // Ordered by hash first, so that a lookup compares names only where the hashes agree.
    struct Key {
        quint32 hash;
        std::string_view name;
        friend bool operator<(const Key& a, const Key& b) { return a.hash != b.hash ? a.hash < b.hash : a.name < b.name; }
    };
    std::vector<Key> m_keys;
    std::vector<pugi::xml_node> m_nodes;
};

// A value that must parse when it is there: absent when missing, otherwise the whole read fails
// on a text that is not what `kind` says.
template <class Parser>
auto strictValue(const std::optional<QString>& text, Parser parser, const char* name, const char* owner, const char* kind)
    -> decltype(parser(QStringView()))
{
    if (!text)
        return std::nullopt;
    const auto value = parser(*text);
    if (!value)
        throw XmlReadError(QStringLiteral("value element `%1` of `%2`: '%3' is not %4")
                               .arg(QLatin1StringView(name), QLatin1StringView(owner), *text, QLatin1StringView(kind)));
    return value;
}

std::optional<quint32> strictPort(const DeviceChildren& children, ChildName name)
{
    return strictValue(children.value(name), X::ParseUint, name.text.data(), "device", "an unsigned 32-bit number");
}

std::optional<qint32> strictSettingValue(pugi::xml_node setting, const char* name)
{
    return strictValue(X::ReadValueAttributeFromChildElement(setting, name), X::ParseInt, name,
                       "AnnouncementRequestSetting", "an integer");
}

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

void writeAlertImageEntries(pugi::xml_node element, const Device& device)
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

void readAlertImageEntries(const DeviceChildren& children, Device& device)
{
    ::Model::OrderedMap<qint32, qint32> playlists;
    ::Model::OrderedMap<qint32, std::optional<QString>> directions;
    const auto duplicate = [](qint32 category, const char* attribute) {
        return XmlReadError(QStringLiteral("`AlertImageEntry` of `device`: category %1 has a `%2` twice")
                                .arg(category)
                                .arg(QLatin1StringView(attribute)));
    };
    for (const pugi::xml_node entry : children.all("AlertImageEntry")) {
        const auto category = X::ReadInt(entry, "CategoryID");
        if (!category)
            continue;
        if (const auto playlist = X::ReadInt(entry, "PlaylistID"))
            if (!playlists.add(*category, *playlist))
                throw duplicate(*category, "PlaylistID");
        if (auto direction = X::ReadAttributeValue(entry, "Direction"))
            if (!directions.add(*category, std::move(direction)))
                throw duplicate(*category, "Direction");
    }
    if (!directions.isEmpty())
        device.AlertImageToDirection = std::move(directions);
    if (!playlists.isEmpty())
        device.AlertImageToPlaylistID = std::move(playlists);
}

// ---- addresses and sub-units ----

void writeAddresses(pugi::xml_node element, const Device& device)
{
    QList<const ::Model::Devices::NetworkInformation*> networks;
    if (device.Network)
        networks.append(&*device.Network);
    if (device.SubUnits)
        for (const auto& subUnit : *device.SubUnits)
            if (subUnit.Network)
                networks.append(&*subUnit.Network);
    // Every address carries the name of the device's own interface.
    const QString name = device.Network && device.Network->Name ? *device.Network->Name : QStringLiteral("primary");
    for (qsizetype i = 0; i < networks.size(); ++i) {
        const QString address = networks[i]->IpAddress.value_or(QStringLiteral("0.0.0.0"));
        pugi::xml_node ip = X::AppendValueElement(element, "IP", address, qint32(i + 1));
        X::SetAttribute(ip, "name", name);
    }
}

::Model::Devices::SubUnit newCobraNetSubUnit()
{
    ::Model::Devices::SubUnit subUnit;
    subUnit.Network.emplace();
    return subUnit;
}

// The network of sub-unit `index` (from 0), the list grown to at least `count` entries.
::Model::Devices::NetworkInformation& subUnitNetwork(Device& device, qsizetype count, qsizetype index)
{
    auto& subUnits = device.SubUnits ? *device.SubUnits : device.SubUnits.emplace();
    while (subUnits.size() < count)
        subUnits.append(newCobraNetSubUnit());
    auto& subUnit = subUnits[index];
    return subUnit.Network ? *subUnit.Network : subUnit.Network.emplace();
}

void readAddresses(const DeviceChildren& children, Device& device)
{
    auto& network = device.Network ? *device.Network : device.Network.emplace();
    network.Name = children.instanceValueOf("IP", 1, "name");
    network.SubnetMask = children.value("Netmask");
    network.MacAddress = children.value("MACAddress");
    network.Gateway = children.value("Gateway");

    const QList<QString> addresses = children.consecutiveInstances("IP");
    const bool bridge = device.Type == DeviceTypes::AudioBridgeCobranetDante;
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        const QString& address = addresses[i];
        if (i == 0)
            device.Network->IpAddress = address;
        if (bridge) {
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
    if (addresses.isEmpty() && !own.SubnetMask && !own.MacAddress && !own.Gateway && !own.Name)
        device.Network.reset();
    if (const auto dynamic = children.boolValue("IsDynamicIP"); dynamic && device.Network)
        device.Network->IsDynamicIp = *dynamic;
}

// ---- lists written by their own serializers ----

template <class T> bool hasEntry(const std::optional<QList<T>>& list) { return list && !list->isEmpty(); }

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
    records.reserve(qsizetype(std::size(elements)));
    for (const pugi::xml_node element : elements) {
        T record{};
        Serializer(record).LoadXml(element);
        records.append(std::move(record));
    }
    return records;
}

QList<pugi::xml_node> childrenNamed(pugi::xml_node parent, const char* name)
{
    QList<pugi::xml_node> found;
    for (pugi::xml_node child = parent.child(name); child; child = child.next_sibling(name))
        found.append(child);
    return found;
}

QList<pugi::xml_node> childElements(pugi::xml_node parent)
{
    QList<pugi::xml_node> found;
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            found.append(child);
    return found;
}

// Ordered by their "ID" attribute (0 when it is no number); equal IDs keep document order.
QList<pugi::xml_node> sortedById(std::span<const pugi::xml_node> children)
{
    QList<pugi::xml_node> elements(children.begin(), children.end());
    std::stable_sort(elements.begin(), elements.end(), [](pugi::xml_node a, pugi::xml_node b) {
        return X::ReadInt(a, "ID").value_or(0) < X::ReadInt(b, "ID").value_or(0);
    });
    return elements;
}

// In ascending input index; equal indexes keep their order.
QList<::Model::AudioFeed> sortedByIndex(QList<::Model::AudioFeed> feeds)
{
    std::stable_sort(feeds.begin(), feeds.end(),
                     [](const ::Model::AudioFeed& a, const ::Model::AudioFeed& b) { return a.DeviceIndex < b.DeviceIndex; });
    return feeds;
}

void writeVoices(pugi::xml_node element, const Device& device)
{
    if (!hasEntry(device.Voices))
        return;
    pugi::xml_node voices = element.append_child("tts").append_child("installed_voices");
    appendEach<TtsVoiceXmlSerializer>(voices, device.Voices);
}

void readVoices(const DeviceChildren& children, Device& device)
{
    const pugi::xml_node voices = children.first("tts").child("installed_voices");
    if (voices)
        device.Voices = readEach<TtsVoiceXmlSerializer, ::Model::TtsVoice>(childElements(voices));
}

void writeSoundMaskChannels(pugi::xml_node element, const Device& device)
{
    if (hasEntry(device.ExternalSoundMaskChannels))
        appendEach<SoundMaskEQXmlSerializer>(element.append_child("soundmask_channels"), device.ExternalSoundMaskChannels);
}

void readSoundMaskChannels(const DeviceChildren& children, Device& device)
{
    if (const pugi::xml_node channels = children.first("soundmask_channels"))
        device.ExternalSoundMaskChannels = readEach<SoundMaskEQXmlSerializer, ::Model::SoundMaskEQ>(childElements(channels));
}

// An extension without a number or a SIP user cannot register, so it is not sent.
void writeSipExtensions(pugi::xml_node element, const Device& device)
{
    if (!hasEntry(device.SipExtensions))
        return;
    pugi::xml_node extensions = element.append_child("sip_extensions");
    for (const auto& extension : *device.SipExtensions)
        if (extension.Extension && !X::IsBlank(extension.SipUser))
            SipExtensionXmlSerializer(extension).AppendXml(extensions);
}

void readSipExtensions(const DeviceChildren& children, Device& device)
{
    if (const pugi::xml_node extensions = children.first("sip_extensions"))
        device.SipExtensions =
            readEach<SipExtensionXmlSerializer, ::Model::SipExtension>(childrenNamed(extensions, "sip_extension"));
}

void writeVisScreens(pugi::xml_node element, const Device& device)
{
    if (hasEntry(device.VisScreens))
        appendEach<VisScreenXmlSerializer>(element.append_child("VisScreens"), device.VisScreens);
}

void readVisScreens(const DeviceChildren& children, Device& device)
{
    if (const pugi::xml_node screens = children.first("VisScreens"))
        device.VisScreens = readEach<VisScreenXmlSerializer, ::Model::VisScreen>(childrenNamed(screens, "VisScreen"));
}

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

QList<::Model::Devices::SubUnit> readDanteModules(pugi::xml_node modules)
{
    return readEach<DanteModuleXmlSerializer, ::Model::Devices::SubUnit>(childrenNamed(modules, "DanteModule"));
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

void readDanteSubUnits(const DeviceChildren& children, Device& device)
{
    const bool bridge = device.Type == DeviceTypes::AudioBridgeCobranetDante;
    if (const pugi::xml_node modules = children.first("DanteModules")) {
        QList<::Model::Devices::SubUnit> read = readDanteModules(modules);
        if (!bridge) {
            device.SubUnits = std::move(read);
        } else if (device.SubUnits) {
            // The bridge keeps the sub-units its addresses made; its Dante interfaces (the second
            // and the fourth) take the names of the modules.
            takeNetworkName(*device.SubUnits, 1, read, 0);
            takeNetworkName(*device.SubUnits, 3, read, 1);
        }
    }
    if (const pugi::xml_node modules = children.first("BackupDanteModules")) {
        QList<::Model::Devices::SubUnit> read = readDanteModules(modules);
        if (device.SubUnits)
            takeNetworkName(*device.SubUnits, 3, read, 0);
        device.BackupSubUnits = std::move(read);
    }
}

void readListChildren(const QList<pugi::xml_node>& buttonActions, const DeviceChildren& children, Device& device)
{
    QList<::Model::IntercomButtonAction> buttons =
        readEach<IntercomButtonActionXmlSerializer, ::Model::IntercomButtonAction>(buttonActions);
    if (!buttons.isEmpty())
        device.ButtonActions = std::move(buttons);
    if (const auto zones = children.all("Zone"); !zones.empty())
        device.Zones = readEach<ZoneXmlSerializer, ::Model::Zone>(zones);
    if (const auto ampSlots = children.all("AmpSlot"); !ampSlots.empty())
        device.AmpSlots = readEach<AmpSlotXmlSerializer, ::Model::AmpSlot>(sortedById(ampSlots));
    if (const auto external = children.all("ExtM920Zone"); !external.empty())
        device.ExternalM920Zones = readEach<ExternalM920ZoneXmlSerializer, ::Model::ExternalM920Zone>(sortedById(external));
    if (const auto sensors = children.all("SensorGroup"); !sensors.empty())
        device.NoiseSensorGroups = readEach<NoiseSensorGroupXmlSerializer, ::Model::NoiseSensorGroup>(sortedById(sensors));
    if (const auto feeds = children.all("ChannelDescription"); !feeds.empty())
        device.AudioFeeds = sortedByIndex(readEach<AudioFeedXmlSerializer, ::Model::AudioFeed>(feeds));
    if (const auto transmitters = children.all("Transmitter"); !transmitters.empty())
        device.Transmitters = readEach<CobranetTransmitterXmlSerializer, ::Model::Transmitter>(transmitters);
    if (const auto receivers = children.all("Receiver"); !receivers.empty())
        device.Receivers = readEach<CobranetReceiverXmlSerializer, ::Model::Receiver>(receivers);
}

// ---- lists the device writes itself ----

void writePlaylists(pugi::xml_node element, const Device& device)
{
    if (!device.Playlists)
        return;
    pugi::xml_node playlists = element.append_child("Playlists");
    for (const auto& playlist : *device.Playlists) {
        pugi::xml_node entry = playlists.append_child("Playlist");
        X::SetAttribute(entry, "Id", QString::number(playlist.Id));
        X::SetAttribute(entry, "Description", playlist.Description.value_or(QString()));
        X::SetAttribute(entry, "HasText", X::BoolText(playlist.HasText));
        X::SetAttribute(entry, "HasDirection", X::BoolText(playlist.HasDirection));
    }
}

void readPlaylists(const DeviceChildren& children, Device& device)
{
    const pugi::xml_node playlists = children.first("Playlists");
    if (!playlists)
        return;
    QList<::Model::Devices::GlimsyPlaylist> list;
    for (pugi::xml_node entry = playlists.child("Playlist"); entry; entry = entry.next_sibling("Playlist")) {
        const auto id = X::ReadInt(entry, "Id");
        if (!id)
            continue;
        ::Model::Devices::GlimsyPlaylist playlist;
        playlist.Id = *id;
        playlist.Description = X::ReadAttributeValue(entry, "Description").value_or(QString());
        playlist.HasText = X::ReadBool(entry, "HasText").value_or(false);
        playlist.HasDirection = X::ReadBool(entry, "HasDirection").value_or(false);
        list.append(std::move(playlist));
    }
    device.Playlists = std::move(list);
}

void writeLevels(pugi::xml_node element, const Device& device)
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

void readLevels(const DeviceChildren& children, Device& device)
{
    const pugi::xml_node levels = children.first("Levels");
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

void writeIntercomRequestSettings(pugi::xml_node element, const Device& device)
{
    if (!device.IntercomChimeID && !device.IntercomToneID && !device.IntercomAnnouncementClassID)
        return;
    pugi::xml_node setting = element.append_child("AnnouncementRequestSettings").append_child("AnnouncementRequestSetting");
    X::WriteInstanceValueString(setting, "Type", QStringLiteral("Intercom,Monitor"));
    X::WriteInstanceValueString(setting, "Chime", X::NumberText(device.IntercomChimeID));
    X::WriteInstanceValueString(setting, "Tone", X::NumberText(device.IntercomToneID));
    X::WriteInstanceValueString(setting, "AnncID", X::NumberText(device.IntercomAnnouncementClassID));
}

// Every setting at any depth whose type names intercom or monitor calls sets all three values;
// a later one overwrites an earlier one.
void readIntercomRequestSettings(const QList<pugi::xml_node>& settings, Device& device)
{
    for (const pugi::xml_node setting : settings) {
        const auto type = X::ReadValueAttributeFromChildElement(setting, "Type");
        if (!type || !(type->contains(u"Intercom") || type->contains(u"Monitor")))
            continue;
        device.IntercomChimeID = strictSettingValue(setting, "Chime");
        device.IntercomToneID = strictSettingValue(setting, "Tone");
        device.IntercomAnnouncementClassID = strictSettingValue(setting, "AnncID");
    }
}

void writeEmergencyPaging(pugi::xml_node element, const Device& device)
{
    if (!device.EmergencyPagingEnabled)
        return;
    pugi::xml_node paging = element.append_child("EmergencyPaging");
    X::SetAttribute(paging, "Enabled", X::BoolText(*device.EmergencyPagingEnabled));
    if (device.EmergencyPagingBundle)
        X::SetAttribute(paging, "Bundle", QString::number(*device.EmergencyPagingBundle));
    if (device.EmergencyPagingButtonNumber)
        X::SetAttribute(paging, "ButtonNum", QString::number(*device.EmergencyPagingButtonNumber));
    if (device.EmergencyPagingEntryCode)
        X::SetAttribute(paging, "ButtonEC", QString::number(*device.EmergencyPagingEntryCode));
}

void readEmergencyPaging(const DeviceChildren& children, Device& device)
{
    const pugi::xml_node paging = children.first("EmergencyPaging");
    device.EmergencyPagingEnabled = paging ? X::ReadBool(paging, "Enabled") : std::nullopt;
    device.EmergencyPagingBundle = paging ? X::ReadInt(paging, "Bundle") : std::nullopt;
    device.EmergencyPagingButtonNumber = paging ? X::ReadInt(paging, "ButtonNum") : std::nullopt;
    device.EmergencyPagingEntryCode = paging ? X::ReadInt(paging, "ButtonEC") : std::nullopt;
}

void writeCodec(pugi::xml_node element, const Device& device)
{
    if (device.Codec && device.SampleRate) {
        pugi::xml_node codec = element.append_child("Codec");
        X::SetAttribute(codec, "Name", Types::enumToString(*device.Codec));
        X::SetAttribute(codec, "SampleRate", QString::number(*device.SampleRate));
    } else {
        X::WriteInstanceValueString(element, "SampleRate", X::NumberText(device.SampleRate));
    }
}

void readCodec(const DeviceChildren& children, Device& device)
{
    const pugi::xml_node codec = children.first("Codec");
    if (const auto name = codec ? memberOf<Types::RtpCodec>(X::ReadAttributeValue(codec, "Name")) : std::nullopt) {
        device.Codec = name;
        device.SampleRate = X::ReadInt(codec, "SampleRate");
    } else {
        device.SampleRate = children.intValue("SampleRate");
    }
}

void writeLogicInputs(pugi::xml_node element, const Device& device)
{
    if (!device.LogicInputs)
        return;
    pugi::xml_node inputs = element.append_child("logic_inputs");
    for (const auto& input : *device.LogicInputs)
        LogicInputXmlSerializer(input).AppendXml(inputs);
}

void readLogicInputs(const DeviceChildren& children, Device& device)
{
    if (const pugi::xml_node inputs = children.first("logic_inputs"))
        device.LogicInputs =
            readEach<LogicInputXmlSerializer, ::Model::Devices::LogicInput>(childrenNamed(inputs, "logic_input"));
}

void readCoControllers(const DeviceChildren& children, Device& device)
{
    const auto nodes = children.all("CoControllerIP");
    if (nodes.empty())
        return;
    QList<QString> addresses;
    for (const pugi::xml_node node : nodes)
        if (auto address = X::ReadAttributeValue(node, "value"))
            addresses.append(std::move(*address));
    device.CoControllerIPs = std::move(addresses);
}

void readType(const DeviceChildren& children, Device& device)
{
    if (const auto type = memberOf<DeviceTypes>(children.value("Type")))
        device.Type = type;
    // The two group types are written as a broadcast group with their audio transport.
    if (device.Type != DeviceTypes::BroadcastGroup)
        return;
    const auto transport = memberOf<Types::AudioTransportType>(children.value("AudioTransport"));
    if (transport == Types::AudioTransportType::CNet)
        device.Type = DeviceTypes::CobraNetGroup;
    else if (transport == Types::AudioTransportType::RTP)
        device.Type = DeviceTypes::IPEndpointGroup;
}

void readMicNumbers(const DeviceChildren& children, Device& device)
{
    QList<qint32> numbers;
    for (const QString& text : children.consecutiveInstances("MicNumber")) {
        const auto number = X::ParseInt(text);
        if (!number)
            break;
        numbers.append(*number);
    }
    if (!numbers.isEmpty())
        device.MicNumbers = std::move(numbers);
}

void writeDevice(pugi::xml_node element, const Device& d, bool withZoneDocuments)
{
    const auto value = [element](const char* name, const std::optional<QString>& text) {
        X::WriteInstanceValueString(element, name, text);
    };
    // Whole numbers and flags go into the document without a text in between.
    const auto number = [element](const char* name, const auto& field) {
        using N = typename std::remove_cvref_t<decltype(field)>::value_type;
        if constexpr (std::is_integral_v<N>) {
            if (field)
                XmlAttributes::SetNumber(pugi::xml_node(element).append_child(name), "value", *field);
        } else {
            X::WriteInstanceValueString(element, name, X::NumberText(field));
        }
    };
    const auto flag = [element](const char* name, const std::optional<bool>& field) {
        if (field)
            XmlAttributes::SetBool(pugi::xml_node(element).append_child(name), "value", *field);
    };

    X::SetAttribute(element, "id", QString::number(d.ID));
    X::SetAttribute(element, "disabled", X::BoolText(d.Disabled));
    if (d.Type) {
        const bool cobraNetGroup = *d.Type == DeviceTypes::CobraNetGroup;
        const bool endpointGroup = *d.Type == DeviceTypes::IPEndpointGroup;
        value("Type", cobraNetGroup || endpointGroup ? QStringLiteral("BroadcastGroup") : Types::enumToString(*d.Type));
        if (cobraNetGroup || endpointGroup)
            value("AudioTransport", cobraNetGroup ? QStringLiteral("CNet") : QStringLiteral("RTP"));
    }
    value("WEMBOType", nameText(d.WEMBOType));
    value("GroupNumber", QString::number(d.SystemNumber));
    if (d.MicNumbers)
        for (qsizetype i = 0; i < d.MicNumbers->size(); ++i)
            X::WriteInstanceValueString(element, "MicNumber", qint32(i + 1), QString::number(d.MicNumbers->at(i)));
    number("DefaultPlaylistID", d.DefaultPlaylistID);
    writePlaylists(element, d);
    value("DefaultSignText", d.DefaultSignText);
    value("DefaultDirection", d.DefaultDirection);
    flag("BackupAmpInstalled", d.BackupAmpInstalled);
    flag("IsOutputDevice", d.IsOutputDevice);
    flag("LockEnabled", d.LockEnabled);
    flag("TestMicCapsule", d.TestMicCapsule);
    number("CompanyID", d.UserGroupID);
    value("Location", d.Location);
    value("DeviceName", d.DeviceName);
    if (d.Network) {
        value("Netmask", d.Network->SubnetMask);
        value("Gateway", d.Network->Gateway);
    }
    value("SoundCardIP", d.SoundCardIP);
    flag("IsHorizontal", d.IsHorizontal);
    writeVoices(element, d);
    number("OwnerDeviceID", d.OwnerDeviceID);
    number("IntercomRequestPromptID", d.IntercomRequestPromptID);
    number("IntercomRequestAcknowledgementToneID", d.IntercomRequestAcknowledgementToneID);
    number("DeviceHandle", d.DeviceHandle);
    number("Start", d.Start);
    number("Total", d.Total);
    number("LoginTimeout", d.LoginTimeout);
    value("Desc", d.Description);
    number("RecordZone", d.RecordZone);
    number("VOSKELBus", d.VOSKELBus);
    flag("Pullup", d.PullUpResistor);
    value("ExternalSource", d.ExternalSource);
    flag("NonQivDdc", d.NonQivDdc);
    value("EnhancedVisualPagingEndpoint", d.EnhancedVisualPagingEndpoint);
    flag("IsM347", d.IsM347);
    value("SupervisionMethod", d.SupervisionMethod);
    value("SupervisionDetails", d.SupervisionDetails);
    number("WCFPort", d.WCFPort);
    number("ControllerWCFPort", d.ControllerWCFPort);
    flag("HasExpansion", d.HasExpansion);
    value("ExternalPointsConfiguration", nameText(d.ExternalPointsConfiguration));
    number("BackupPelkoDeviceID", d.BackupPelkoDeviceID);
    number("TovekDeviceID", d.TovekDeviceID);
    value("TovekIpAddress", d.TovekIPAddress);
    value("BackupPelkoIpAddress", d.BackupPelkoIPAddress);
    value("ControllerIP", d.ControllerIP);
    writeSoundMaskChannels(element, d);
    writeSipExtensions(element, d);
    writeAlertImageEntries(element, d);
    writeVisScreens(element, d);
    writeDanteModules(element, "DanteModules", d.SubUnits);
    writeDanteModules(element, "BackupDanteModules", d.BackupSubUnits);
    value("ExternalSourceBus", d.ExternalSourceBus);
    writeAddresses(element, d);
    value("LocalSipIp", d.LocalSipIpAddress);
    number("CommandPort", d.CommandPort);
    number("ReportPort", d.ReportPort);
    number("PollRate", d.PollRate);
    flag("PushTakes", d.PushTakes);
    flag("PushTake", d.PushTakes);
    flag("TTSEnabled", d.TTSEnabled);
    X::WriteInstanceValueString(element, "PalloType", 1, nameText(d.PalloType1));
    X::WriteInstanceValueString(element, "PalloType", 2, nameText(d.PalloType2));
    X::WriteInstanceValueString(element, "PalloType", 3, nameText(d.PalloType3));
    value("WEMBOType", nameText(d.WEMBOType));
    number("NumChannels", d.NumChannels);
    number("FrameNumber", d.FrameNumber);
    number("SubUnit", d.SubUnit);
    number("DefaultChannelLevel", d.DefaultChannelLevel);
    flag("IsBGMSource", d.IsBGMSource);
    number("FirstBGMInput", d.FirstBGMInput);
    number("BGMDeviceID", d.BGMDeviceID);
    if (d.Network)
        value("MACAddress", d.Network->MacAddress);
    value("Model", d.Model);
    flag("MonitorEnabled", d.MonitorEnabled);
    number("LocalReceivePort", d.LocalReceivePort);
    number("RemoteReceivePort", d.RemoteReceivePort);
    flag("RTPMode", d.RTPMode);
    number("TimeSlice", d.TimeSlice);
    if (d.InputOutputChannel)
        value("Channel", QString::number(qint32(*d.InputOutputChannel)));
    number("Bus", d.Bus);
    number("NodeID", d.NodeID);
    number("NodeIDOffset", d.NodeIDOffset);
    number("AccessCode", d.AccessCode);
    // The dial-out timeouts travel in whole milliseconds.
    if (d.DialoutRingingTimeoutSeconds)
        value("DialoutRingingTimeoutMS", X::MillisecondsText(*d.DialoutRingingTimeoutSeconds, element, "DialoutRingingTimeoutMS"));
    if (d.DialoutUserInactivityTimeoutSeconds)
        value("DialoutUserInactivityTimeoutMS",
              X::MillisecondsText(*d.DialoutUserInactivityTimeoutSeconds, element, "DialoutUserInactivityTimeoutMS"));
    number("PhoneEchoCancellationTimeMS", d.PhoneEchoCancellationTimeMS);
    number("PhoneNoiseFloorLevel", d.PhoneNoiseFloorLevel);
    number("PhoneMenuRepeatCount", d.PhoneMenuRepeatCount);
    value("MulticastGroup", d.MulticastGroup);
    if (d.Network)
        flag("IsDynamicIP", d.Network->IsDynamicIp);
    number("BGMBundle", d.BGMBundle);
    if (d.BusManagerIP != QStringLiteral("0.0.0.0"))
        value("BusManagerIP", d.BusManagerIP);
    number("MasterDeviceID", d.MasterDeviceID);
    number("ExternalSourceID", d.ExternalSourceID);
    number("InputTransmitter", d.InputTransmitter);
    writeCodec(element, d);
    number("BitDepth", d.BitDepth);
    X::WriteInstanceValueString(element, "MicLocalZoneGroup", 1, X::NumberText(d.MicLocal1ID));
    X::WriteInstanceValueString(element, "MicLocalZoneGroup", 2, X::NumberText(d.MicLocal2ID));
    X::WriteInstanceValueString(element, "MicLocalZoneGroup", 3, X::NumberText(d.MicLocal3ID));
    X::WriteInstanceValueString(element, "MicLocalZoneGroup", 4, X::NumberText(d.MicLocal4ID));
    value("Version", d.Version);
    number("TemplateID", d.ButtonTemplateID);
    if (d.Language && !languageCode(d.Language)) // a language no code names cannot be written
        throw XmlWriteError(QStringLiteral("`Language` of `device`: %1 has no language code").arg(qint32(*d.Language)));
    value("Language", languageCode(d.Language));
    writeEmergencyPaging(element, d);
    writeLogicInputs(element, d);
    appendEach<CobranetTransmitterXmlSerializer>(element, d.Transmitters);
    appendEach<CobranetReceiverXmlSerializer>(element, d.Receivers);
    if (d.CoControllerIPs)
        for (const QString& address : *d.CoControllerIPs)
            X::SetAttribute(element.append_child("CoControllerIP"), "value", address);
    appendEach<ExternalM920ZoneXmlSerializer>(element, d.ExternalM920Zones);
    appendEach<AmpSlotXmlSerializer>(element, d.AmpSlots);
    writeLevels(element, d);
    if (d.Zones)
        for (const auto& zone : *d.Zones)
            ZoneXmlSerializer(zone).AppendXml(element, withZoneDocuments);
    appendEach<NoiseSensorGroupXmlSerializer>(element, d.NoiseSensorGroups);
    if (d.AudioFeeds)
        appendEach<AudioFeedXmlSerializer>(element, std::optional(sortedByIndex(*d.AudioFeeds)));
    writeIntercomRequestSettings(element, d);
    appendEach<IntercomButtonActionXmlSerializer>(element, d.ButtonActions);
}

} // namespace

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
        writeDevice(element, model(), withZoneDocuments);
    } catch (...) {
        // A part that cannot be written leaves no half-written device behind.
        parent.remove_child(element);
        throw;
    }
    return element;
}

void DeviceXmlSerializer::LoadXml(pugi::xml_node element)
{
    Device& d = model();
    const DeviceChildren children(element);
    // The elements found at any depth, all in one walk of the device.
    const char* const deepNames[] = {"ButtonAction", "AnnouncementRequestSetting"};
    QList<pugi::xml_node> deep[std::size(deepNames)];
    X::Descendants(element, deepNames, deep);

    if (d.ID == 0)
        if (const auto id = X::ReadInt(element, "id"))
            d.ID = *id;
    if (const auto disabled = X::ReadBool(element, "disabled"))
        d.Disabled = *disabled;
    readType(children, d);
    if (const auto wembo = memberOf<Types::WEMBOType>(children.value("WEMBOType")))
        d.WEMBOType = wembo;
    d.SystemNumber = children.intValue("GroupNumber").value_or(1);
    readMicNumbers(children, d);

    d.IsOutputDevice = children.boolValue("IsOutputDevice");
    d.BackupAmpInstalled = children.boolValue("BackupAmpInstalled");
    d.IsHorizontal = children.boolValue("IsHorizontal");
    d.LockEnabled = children.boolValue("LockEnabled");
    d.TestMicCapsule = children.boolValue("TestMicCapsule");
    d.HasExpansion = children.boolValue("HasExpansion");
    d.PullUpResistor = children.boolValue("Pullup");
    d.IsM347 = children.boolValue("IsM347");
    d.TTSEnabled = children.boolValue("TTSEnabled");
    d.RTPMode = children.boolValue("RTPMode");
    d.PushTakes = children.boolValue("PushTakes");
    d.IsBGMSource = children.boolValue("IsBGMSource");
    d.MonitorEnabled = children.boolValue("MonitorEnabled");
    d.NonQivDdc = children.boolValue("NonQivDdc");
    if (const auto points = memberOf<Types::ExternalPointsConfiguration>(children.value("ExternalPointsConfiguration")))
        d.ExternalPointsConfiguration = points;

    d.BackupPelkoDeviceID = children.intValue("BackupPelkoDeviceID");
    d.TovekDeviceID = children.intValue("TovekDeviceID");
    d.LoginTimeout = children.intValue("LoginTimeout");
    d.UserGroupID = children.intValue("CompanyID");
    d.IntercomRequestAcknowledgementToneID = children.intValue("IntercomRequestAcknowledgementToneID");
    d.BGMBundle = children.intValue("BGMBundle");
    d.Start = children.intValue("Start");
    d.Total = children.intValue("Total");
    d.RecordZone = children.intValue("RecordZone");
    d.VOSKELBus = children.intValue("VOSKELBus");
    d.OwnerDeviceID = children.intValue("OwnerDeviceID");
    d.IntercomRequestPromptID = children.intValue("IntercomRequestPromptID");
    d.CommandPort = children.intValue("CommandPort");
    d.ReportPort = children.intValue("ReportPort");
    d.DefaultPlaylistID = children.intValue("DefaultPlaylistID");
    d.PollRate = children.intValue("PollRate");
    d.NumChannels = children.intValue("NumChannels");
    d.FrameNumber = children.intValue("FrameNumber");
    d.SubUnit = children.intValue("SubUnit");
    d.LocalReceivePort = children.intValue("LocalReceivePort");
    d.RemoteReceivePort = children.intValue("RemoteReceivePort");
    d.TimeSlice = children.intValue("TimeSlice");
    d.InputTransmitter = children.intValue("InputTransmitter");
    d.NodeID = children.intValue("NodeID");
    d.NodeIDOffset = children.intValue("NodeIDOffset");
    d.AccessCode = children.intValue("AccessCode");
    d.PhoneEchoCancellationTimeMS = children.intValue("PhoneEchoCancellationTimeMS");
    d.PhoneNoiseFloorLevel = children.intValue("PhoneNoiseFloorLevel");
    d.PhoneMenuRepeatCount = children.intValue("PhoneMenuRepeatCount");
    d.BitDepth = children.intValue("BitDepth");
    d.DefaultChannelLevel = children.intValue("DefaultChannelLevel");
    d.BGMDeviceID = children.intValue("BGMDeviceID");
    d.FirstBGMInput = children.intValue("FirstBGMInput");
    d.Bus = children.intValue("Bus");
    d.MasterDeviceID = children.intValue("MasterDeviceID");
    d.ExternalSourceID = children.intValue("ExternalSourceID");
    d.ButtonTemplateID = children.intValue("TemplateID");
    d.MicLocal1ID = children.instanceInt("MicLocalZoneGroup", 1);
    d.MicLocal2ID = children.instanceInt("MicLocalZoneGroup", 2);
    d.MicLocal3ID = children.instanceInt("MicLocalZoneGroup", 3);
    d.MicLocal4ID = children.instanceInt("MicLocalZoneGroup", 4);

    d.TovekIPAddress = children.value("TovekIpAddress");
    d.BackupPelkoIPAddress = children.value("BackupPelkoIpAddress");
    d.Location = children.value("Location");
    d.DeviceName = children.value("DeviceName");
    d.MulticastGroup = children.value("MulticastGroup");
    d.ControllerIP = children.value("ControllerIP");
    d.Description = children.value("Desc");
    d.ExternalSource = children.value("ExternalSource");
    d.ExternalSourceBus = children.value("ExternalSourceBus");
    d.SupervisionDetails = children.value("SupervisionDetails");
    d.SupervisionMethod = children.value("SupervisionMethod");
    d.DefaultSignText = children.value("DefaultSignText");
    d.DefaultDirection = children.value("DefaultDirection");
    d.EnhancedVisualPagingEndpoint = children.value("EnhancedVisualPagingEndpoint");
    d.SoundCardIP = children.value("SoundCardIP");
    d.Version = children.value("Version");
    if (auto address = children.value("LocalSipIp"))
        d.LocalSipIpAddress = std::move(address);
    if (auto address = children.value("BusManagerIP"))
        d.BusManagerIP = std::move(address);

    d.ControllerWCFPort = strictPort(children, "ControllerWCFPort");
    d.WCFPort = strictPort(children, "WCFPort");
    const auto handle = children.intValue("DeviceHandle");
    d.DeviceHandle = handle ? std::optional<quint16>(quint16(*handle)) : std::nullopt;
    if (const auto language = languageOfCode(children.value("Language")))
        d.Language = language;
    const auto channel = children.intValue("Channel");
    d.InputOutputChannel = channel ? std::optional(Types::QUELMChannelNumber(*channel)) : std::nullopt;
    if (const auto ms = children.intValue("DialoutRingingTimeoutMS"))
        d.DialoutRingingTimeoutSeconds = X::SecondsOfMilliseconds(*ms);
    if (const auto ms = children.intValue("DialoutUserInactivityTimeoutMS"))
        d.DialoutUserInactivityTimeoutSeconds = X::SecondsOfMilliseconds(*ms);
    readCodec(children, d);
    readEmergencyPaging(children, d);
    if (const auto pallo = memberOf<Types::PalloType>(children.instanceValue("PalloType", 1)))
        d.PalloType1 = pallo;
    if (const auto pallo = memberOf<Types::PalloType>(children.instanceValue("PalloType", 2)))
        d.PalloType2 = pallo;
    if (const auto pallo = memberOf<Types::PalloType>(children.instanceValue("PalloType", 3)))
        d.PalloType3 = pallo;
    const auto micModel = children.value("MicModel");
    d.Model = X::IsBlank(micModel) ? children.value("Model") : micModel;
    readIntercomRequestSettings(deep[1], d);

    readAddresses(children, d);
    readSoundMaskChannels(children, d);
    readPlaylists(children, d);
    readLogicInputs(children, d);
    readAlertImageEntries(children, d);
    readSipExtensions(children, d);
    readDanteSubUnits(children, d);
    readVisScreens(children, d);
    readLevels(children, d);
    readCoControllers(children, d);
    readListChildren(deep[0], children, d);
    readVoices(children, d);
}

} // namespace Model::Serialization::Devices
