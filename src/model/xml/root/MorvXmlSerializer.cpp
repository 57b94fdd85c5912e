#include "model/xml/root/MorvXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/records/TransferLimits.h"
#include "model/xml/actions/AlertImageCategoryXmlSerializer.h"
#include "model/xml/actions/AlertImageXmlSerializer.h"
#include "model/xml/actions/AnnouncementClassXmlSerializer.h"
#include "model/xml/common/ArgumentError.h"
#include "model/xml/common/HeldMemoryPrefetch.h"
#include "model/xml/actions/DayNightEntryXmlSerializer.h"
#include "model/xml/schedules/DayScheduleXmlSerializer.h"
#include "model/xml/devices/DeviceXmlSerializer.h"
#include "model/xml/actions/EmailListXmlSerializer.h"
#include "model/xml/actions/EventXmlSerializer.h"
#include "model/xml/actions/GlobalActionXmlSerializer.h"
#include "model/xml/root/LanguageEntryXmlSerializer.h"
#include "model/xml/templates/MicM33TemplateXmlSerializer.h"
#include "model/xml/actions/MicPasswordXmlSerializer.h"
#include "model/xml/actions/MorvActionXmlSerializer.h"
#include "model/xml/controllers/MorvSystemXmlSerializer.h"
#include "model/xml/actions/MorvTakeXmlSerializer.h"
#include "model/xml/common/ParallelRead.h"
#include "model/xml/actions/ScheduledActionXmlSerializer.h"
#include "model/xml/telephone/TelephoneTemplateXmlSerializer.h"
#include "model/xml/schedules/ToneTemplateXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateXmlSerializer.h"
#include "model/xml/telephone/TrunkXmlSerializer.h"
#include "model/xml/actions/UserGroupXmlSerializer.h"
#include "model/xml/common/XmlDocumentText.h"
#include "model/xml/common/XmlElementText.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlRepeatCheck.h"
#include "model/xml/common/XmlTextElement.h"
#include "model/xml/common/XmlTreeSteps.h"
#include "model/xml/actions/ZoneGroupXmlSerializer.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <vector>

namespace Model::Serialization {

using X = XmlValues;
namespace Steps = XmlTreeSteps;
using ::Model::Devices::Device;
using Types::DeviceTypes;

namespace {

constexpr const char* RootName = "QIVMorvConfig";

// ---- writing ----

// The items of a list in ascending key order; items of equal keys keep their order, and absent
// optional keys come first. Sorting addresses leaves the record untouched and copies nothing.
template <class T, class Key> std::vector<const T*> sortedBy(const QList<T>& list, Key key)
{
    std::vector<const T*> items;
    items.reserve(size_t(list.size()));
    for (const T& item : list)
        items.push_back(&item);
    std::ranges::stable_sort(items, {}, [&key](const T* item) { return key(*item); });
    return items;
}

constexpr auto byID = [](const auto& item) { return item.ID; };

// A section of one wrapper element holding an element per item, written only when the list is
// present (an empty list gives an empty wrapper).
template <class Serializer, class T, class Key = decltype(byID)>
void appendSection(pugi::xml_node root, const char* name, const std::optional<QList<T>>& list, Key key = byID)
{
    if (!list)
        return;
    pugi::xml_node section = root.append_child(name);
    for (const T* item : sortedBy(*list, key))
        Serializer(*item).AppendXml(section);
}

void appendTextElement(pugi::xml_node parent, const char* name, const QString& text)
{
    X::SetText(parent.append_child(name), text);
}

// An unused action stays in the document only where a touch-screen station owns it.
bool writesAction(const MorvAction& action)
{
    return action.Type != Types::ActionTypes::Unused || action.InputType == DeviceTypes::TouchStationM61
           || action.InputType == DeviceTypes::NomraTouchStation;
}

// The stations whose unused actions survive a read.
bool keepsReadAction(const MorvAction& action)
{
    if (action.Type != Types::ActionTypes::Unused)
        return true;
    switch (action.InputType.value_or(DeviceTypes::Unknown)) {
    case DeviceTypes::TouchStationM61:
    case DeviceTypes::NomraTouchStation:
    case DeviceTypes::StationM36Dante:
    case DeviceTypes::StationM36Cobranet:
        return true;
    default:
        return false;
    }
}

// ---- reading ----

QString nameOf(pugi::xml_node element) { return QString::fromUtf8(element.name()); }

// Where an item's element stands, for the error of a reader that refused it.
QString placeOf(pugi::xml_node element, qsizetype index)
{
    QString place = QStringLiteral("`%1` #%2").arg(nameOf(element)).arg(index + 1);
    if (const auto id = X::ReadAttributeValue(element, "id"))
        place += QStringLiteral(" (id \"%1\")").arg(*id);
    return place;
}

template <class Serializer> auto readItem(pugi::xml_node element)
{
    Serializer reader;
    reader.LoadXml(element);
    return std::move(reader.model());
}

// Reads every element with its serializer, each into a new record; a refusal names the element it
// came from. Long lists are read on several threads (the document is only read meanwhile).
template <class Serializer> auto readItems(const std::vector<pugi::xml_node>& elements)
{
    using Item = std::remove_cvref_t<decltype(std::declval<Serializer&>().model())>;
    QList<Item> items(qsizetype(elements.size()));
    Item* const records = items.data(); // detached once here, not per thread
    ParallelRead::forEachIndex(elements.size(), [&](size_t i) {
        try {
            Serializer(records[i]).LoadXml(elements[i]);
        } catch (const XmlReadError& error) {
            throw XmlReadError(placeOf(elements[i], qsizetype(i)) + QStringLiteral(": ") + error.message());
        }
    });
    return items;
}

std::vector<pugi::xml_node> childrenNamed(pugi::xml_node parent, const char* name)
{
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node child : parent.children(name))
        children.push_back(child);
    return children;
}

template <class T, class Key = decltype(byID)> void sortBy(QList<T>& list, Key key = byID)
{
    const auto projection = [&key](const T& item) { return key(item); };
    if (!std::ranges::is_sorted(list, {}, projection))
        std::ranges::stable_sort(list, {}, projection);
}

// The item elements that the root reader takes from anywhere in the document, gathered in one
// walk over it: the document of a large site has hundreds of thousands of elements.
enum Gathered : size_t {
    FoundDayNightEntries,
    FoundTelephoneTemplates,
    FoundAlertImageCategories,
    FoundAlertImages,
    FoundSystems,
    FoundAnnouncements,
    FoundZoneGroups,
    FoundEvents,
    FoundGlobalActions,
    FoundSmsLists,
    FoundActions,
    FoundDevices,
    FoundScheduledActions,
    GatheredCount
};

constexpr const char* gatheredNames[GatheredCount] = {
    "day_night_entry", "telephone_template", "alertimagecategory", "alertimage", "system",
    "announcement",    "zonegroup",          "event",              "global_action", "sms_list",
    "action",          "device",             "scheduled_action",
};

// The first letters of those names: most elements are told apart by it at once.
constexpr std::array<bool, 256> gatheredFirstLetters = [] {
    std::array<bool, 256> letters{};
    for (const char* name : gatheredNames)
        letters[static_cast<unsigned char>(name[0])] = true;
    return letters;
}();

// The devices read as the walk goes, each right after the walk over it, while its nodes are
// still in the cache: read after the whole walk, a large site's devices are fetched from memory
// twice. A refusal is kept for the place the devices have among the readers.
struct DeviceReads {
    bool wanted = false;
    QList<Device> records;        // of the devices found, from the first, in order
    std::exception_ptr failure;   // what reading the next one threw; no further one is read
    size_t partsLookedAt = 0;     // the device parts the readers checked (XmlRepeatCheck)
};

struct GatheredElements {
    std::array<std::vector<pugi::xml_node>, GatheredCount> found;
    size_t leftToReaders = 0; // elements whose attributes the walk left to the device readers
    DeviceReads devices;
    std::vector<pugi::xml_node>& operator[](size_t i) { return found[i]; }
    const std::vector<pugi::xml_node>& operator[](size_t i) const { return found[i]; }
};

// Whether the walk looks at every element's attributes itself, or leaves the zones of the
// devices and their triggers to the device readers, which walk them anyway (XmlRepeatCheck).
enum class Check { Everything, LeavingDeviceParts };

// The readers of the nested elements (a telephone menu's nodes) recurse once per level.
constexpr int MaxDepth = TransferLimits::MaxElementDepth;

constexpr const char* DocumentName = "the root document";

bool isElement(pugi::xml_node node, const char* name)
{
    const char* own = node.name(); // "" for a node without a name
    return own[0] == name[0] && std::strcmp(own, name) == 0 && node.type() == pugi::node_element;
}

// What a node is to the check it leaves to the device readers, as the parent of the nodes below.
enum class PartOf : quint8 {
    Nothing,
    Device,     // a device element: its "Zone" children are its reader's
    DeviceZone, // a zone of one: its "trigger" children are the zone reader's
};

// Whether the NUL-terminated `name` is `expected`; reads no further than either ends.
template <size_t N> bool sameName(const char* name, const char (&expected)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (name[i] != expected[i])
            return false;
    return true;
}

// A zone of a device, or a trigger of one: the device reader's rows read every one of them,
// walking all of its attributes. (The walk over the document knows the parents as it goes; this
// is what the readers count by, so it is asked of those elements only.)
bool isDevicePart(pugi::xml_node element)
{
    const Steps::Node* node = Steps::of(element);
    if (!node || !Steps::isElement(node))
        return false;
    const char* name = Steps::nameOf(node);
    if (name[0] == 'Z' && sameName(name, "Zone"))
        return sameName(Steps::nameOf(node->parent), "device"); // only an element has children
    if (name[0] == 't' && sameName(name, "trigger")) {
        const Steps::Node* zone = node->parent;
        return sameName(Steps::nameOf(zone), "Zone") && zone->parent && sameName(Steps::nameOf(zone->parent), "device");
    }
    return false;
}

// Gathers the node if it is an item, checks its attributes unless they are left to the device
// readers, and says what it is as a parent.
PartOf gatherNode(Steps::Node* node, GatheredElements& gathered, Check check, PartOf parent)
{
    // The name first: nearly every node is some other element, and a node without a name has ""
    // here.
    const char* name = Steps::nameOf(node);
    if (name[0] == '\0')
        return PartOf::Nothing;
    // This walk looks at every element's attributes for the document's parse.
    PartOf part = PartOf::Nothing;
    if (check == Check::LeavingDeviceParts && parent != PartOf::Nothing
        && (parent == PartOf::Device ? sameName(name, "Zone") : sameName(name, "trigger")) && Steps::isElement(node)) {
        ++gathered.leftToReaders;
        part = parent == PartOf::Device ? PartOf::DeviceZone : PartOf::Nothing;
    } else {
        XmlDocumentText::CheckAttributes(node, DocumentName);
    }
    if (!gatheredFirstLetters[static_cast<unsigned char>(name[0])])
        return part;
    for (size_t i = 0; i < GatheredCount; ++i)
        if (name[0] == gatheredNames[i][0] && std::strcmp(name, gatheredNames[i]) == 0) {
            if (Steps::isElement(node)) {
                gathered[i].push_back(Steps::handle(node));
                if (i == FoundDevices)
                    part = PartOf::Device;
            }
            break;
        }
    return part;
}

// Reads the devices found since the last call, each under a repeat check, until one is refused.
void readNewDevices(GatheredElements& gathered)
{
    DeviceReads& reads = gathered.devices;
    const std::vector<pugi::xml_node>& found = gathered[FoundDevices];
    if (!reads.wanted || reads.failure || size_t(reads.records.size()) >= found.size())
        return;
    if (reads.records.capacity() < qsizetype(found.size()))
        reads.records.reserve(std::max(qsizetype(found.size()), 2 * reads.records.capacity()));
    while (size_t(reads.records.size()) < found.size()) {
        try {
            const XmlRepeatCheck check(isDevicePart);
            Devices::DeviceXmlSerializer(reads.records.emplace_back()).LoadXml(found[size_t(reads.records.size()) - 1]);
            reads.partsLookedAt += check.count();
        } catch (...) {
            reads.records.removeLast();
            reads.failure = std::current_exception();
            return;
        }
    }
}

// Takes over a part's devices after the devices of `gathered` (all read).
void appendDevices(GatheredElements& gathered, GatheredElements& part)
{
    DeviceReads& reads = gathered.devices;
    if (!reads.wanted || reads.failure)
        return;
    reads.records.append(std::move(part.devices.records));
    reads.failure = part.devices.failure;
    reads.partsLookedAt += part.devices.partsLookedAt;
}

[[noreturn]] void tooDeep()
{
    throw XmlReadError(
        QStringLiteral("`%1`: the document nests deeper than %2 levels").arg(QLatin1String(RootName)).arg(MaxDepth));
}

// A section with this many children (the devices of a large site) is walked on several threads.
constexpr size_t ParallelFrom = 512;
constexpr size_t ChildrenPerPart = 64;

bool hasManyChildren(const Steps::Node* node)
{
    size_t count = 0;
    for (const Steps::Node* child = node->firstChild; child; child = child->nextSibling)
        if (++count >= ParallelFrom)
            return true;
    return false;
}

void gatherChildren(Steps::Node* parent, int childDepth, GatheredElements& gathered, Check check, PartOf part);

// Everything below `root` in document order; its children stand at `childDepth`, and `part` is
// what `root` is to them.
void gatherBelow(Steps::Node* root, int childDepth, GatheredElements& gathered, Check check, PartOf part)
{
    Steps::Node* node = root->firstChild;
    if (node && childDepth > MaxDepth)
        tooDeep();
    int depth = childDepth;
    std::array<PartOf, MaxDepth + 1> parts{}; // by depth, what the node there is to its children
    parts[depth - 1] = part;
    while (node) {
        // The walk waits on memory, node after node: the next sibling is fetched while the
        // children are walked.
        if (node->nextSibling)
            __builtin_prefetch(node->nextSibling);
        parts[depth] = gatherNode(node, gathered, check, parts[depth - 1]);
        if (node->firstChild) {
            if (depth + 1 > MaxDepth)
                tooDeep();
            if (depth == 1 && hasManyChildren(node)) {
                gatherChildren(node, depth + 1, gathered, check, parts[depth]);
            } else {
                node = node->firstChild;
                ++depth;
                continue;
            }
        }
        while (node && node != root && !node->nextSibling) {
            node = node->parent;
            --depth;
        }
        if (!node || node == root)
            break;
        node = node->nextSibling;
    }
}

// The children of a long section and what lies below them, in parts read side by side and put
// together in document order.
void gatherChildren(Steps::Node* parent, int childDepth, GatheredElements& gathered, Check check, PartOf part)
{
    std::vector<Steps::Node*> children;
    for (Steps::Node* child = parent->firstChild; child; child = child->nextSibling)
        children.push_back(child);
    std::vector<GatheredElements> parts((children.size() + ChildrenPerPart - 1) / ChildrenPerPart);
    ParallelRead::forEachIndex(
        parts.size(),
        [&](size_t at) {
            parts[at].devices.wanted = gathered.devices.wanted;
            const size_t end = std::min(children.size(), (at + 1) * ChildrenPerPart);
            if (gathered.devices.wanted)
                parts[at].devices.records.reserve(qsizetype(end - at * ChildrenPerPart));
            for (size_t i = at * ChildrenPerPart; i < end; ++i) {
                gatherBelow(children[i], childDepth + 1, parts[at], check, gatherNode(children[i], parts[at], check, part));
                readNewDevices(parts[at]);
            }
        },
        1);
    // The devices found before the section come first.
    readNewDevices(gathered);
    qsizetype devices = gathered.devices.records.size();
    for (const GatheredElements& found : parts)
        devices += found.devices.records.size();
    gathered.devices.records.reserve(devices);
    for (GatheredElements& found : parts) {
        for (size_t i = 0; i < GatheredCount; ++i)
            gathered[i].insert(gathered[i].end(), found[i].begin(), found[i].end());
        gathered.leftToReaders += found.leftToReaders;
        appendDevices(gathered, found);
    }
}

// With `readDevices`, the devices found are read too (GatheredElements::devices).
GatheredElements gatherItems(pugi::xml_node root, Check check, bool readDevices = false)
{
    GatheredElements gathered;
    gathered.devices.wanted = readDevices;
    gatherBelow(Steps::of(root), 1, gathered, check, PartOf::Nothing);
    readNewDevices(gathered);
    return gathered;
}

// Every node below `root` in document order: `enter(node)` before its children, `leave(node)`
// after them; refused when the nodes nest deeper than the root document may.
template <class Enter, class Leave> void walkBelow(pugi::xml_node root, Enter enter, Leave leave)
{
    pugi::xml_node node = root.first_child();
    int depth = 1;
    while (node) {
        enter(node);
        if (const pugi::xml_node child = node.first_child()) {
            if (++depth > MaxDepth)
                tooDeep();
            node = child;
            continue;
        }
        // The node and what lies below it are done: leave it and each ancestor without a next sibling.
        for (;;) {
            leave(node);
            if (const pugi::xml_node next = node.next_sibling()) {
                node = next;
                break;
            }
            node = node.parent();
            --depth;
            if (node == root)
                return;
        }
    }
}

// The whole text of a text-to-speech default as a 32-bit integer, surrounding white space allowed.
qint32 readDefault(pugi::xml_node element)
{
    const QString text = XmlElementText::AllText(element);
    const auto value = X::ParseInt(text);
    if (!value)
        throw XmlReadError(QStringLiteral("`tts/defaults/%1` of `%2`: '%3' is not an integer")
                               .arg(nameOf(element), QLatin1String(RootName), text));
    return *value;
}

std::optional<QUuid> readUId(pugi::xml_node root)
{
    const auto text = X::ReadValueAttributeFromChildElement(root, "uid");
    if (X::IsBlank(text))
        return std::nullopt;
    const QString trimmed = text->trimmed();
    const QUuid uid = QUuid::fromString(trimmed);
    // fromString gives the null GUID for a text it cannot read, so only zeros may give it.
    const QStringView digits = trimmed.startsWith(u'{') && trimmed.endsWith(u'}')
                                   ? QStringView(trimmed).sliced(1, trimmed.size() - 2)
                                   : QStringView(trimmed);
    if (uid.isNull() && digits != u"00000000-0000-0000-0000-000000000000")
        throw XmlReadError(
            QStringLiteral("`uid` of `%1`: '%2' is not a GUID").arg(QLatin1String(RootName), trimmed));
    return uid;
}

// Announcements are read in the order of their priorities, a missing one counting as 0.
std::vector<pugi::xml_node> byPriority(const std::vector<pugi::xml_node>& announcements)
{
    std::vector<std::pair<qint32, pugi::xml_node>> ranked;
    ranked.reserve(announcements.size());
    for (size_t i = 0; i < announcements.size(); ++i) {
        const pugi::xml_node element = announcements[i];
        qint32 priority = 0;
        if (const auto text = X::ReadValueAttributeFromChildElement(element, "Priority")) {
            const auto value = X::ParseInt(*text);
            if (!value)
                throw XmlReadError(placeOf(element, qsizetype(i))
                                   + QStringLiteral(": the priority '%1' is not an integer").arg(*text));
            priority = *value;
        }
        ranked.emplace_back(priority, element);
    }
    std::ranges::stable_sort(ranked, {}, &std::pair<qint32, pugi::xml_node>::first);
    std::vector<pugi::xml_node> ordered;
    ordered.reserve(ranked.size());
    for (const auto& entry : ranked)
        ordered.push_back(entry.second);
    return ordered;
}

pugi::xml_node firstChildElement(pugi::xml_node parent)
{
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            return child;
    return {};
}

// The takes of one of the three recording lists: its wrapper's own "take" children, by ID.
std::optional<QList<MorvTake>> readTakes(pugi::xml_node root, const char* section,
                                         const std::optional<QList<MorvTake>>& current)
{
    const pugi::xml_node wrapper = root.child(section);
    if (!wrapper)
        return current;
    QList<MorvTake> takes = readItems<MorvTakeXmlSerializer>(childrenNamed(wrapper, "take"));
    sortBy(takes);
    return takes;
}

} // namespace

// ---- the root document ----

namespace {

// The sections before the devices.
void appendHead(pugi::xml_node root, const Morv& morv)
{
    if (morv.UId)
        X::WriteInstanceValueString(root, "uid", morv.UId->toString(QUuid::WithoutBraces));
    appendSection<MorvTakeXmlSerializer>(root, "takes", morv.Takes);
    appendSection<MorvTakeXmlSerializer>(root, "chimes", morv.Chimes);
    appendSection<MorvTakeXmlSerializer>(root, "telephone_prompts", morv.TelephonePrompts);
    if (morv.SipConfiguration)
        TrunkXmlSerializer(*morv.SipConfiguration).AppendXml(root.append_child("sip_configuration"));

    pugi::xml_node defaults = root.append_child("tts").append_child("defaults");
    appendTextElement(defaults, "speed", QString::number(morv.DefaultTTSSpeed));
    appendTextElement(defaults, "volume", QString::number(morv.DefaultTTSVolume));
    appendTextElement(defaults, "sample_rate", QString::number(morv.DefaultTTSSampleRate));
    appendTextElement(defaults, "bit_rate", QString::number(morv.DefaultTTSBitRate));
    appendTextElement(defaults, "gender", enumToString(morv.DefaultTTSGender));

    appendSection<LanguageEntryXmlSerializer>(root, "languages", morv.Languages,
                                              [](const LanguageEntry& language) { return language.QIVCode; });
    appendSection<DayNightEntryXmlSerializer>(root, "day_night_schedule", morv.DayNightSchedule,
                                              [](const DayNightEntry& entry) { return int(entry.WeekDay); });
    appendSection<MorvSystemXmlSerializer>(root, "systems", morv.Controllers);
    appendSection<AnnouncementClassXmlSerializer>(root, "announcements", morv.AnnouncementClasses);
    if (morv.MicM33Templates) {
        pugi::xml_node section = root.append_child("templates");
        for (const auto* buttonTemplate : sortedBy(*morv.MicM33Templates, byID))
            MicTemplates::MicM33TemplateXmlSerializer(*buttonTemplate).AppendCondensedXml(section);
    }
    appendSection<TelephoneTemplateXmlSerializer>(root, "telephone_templates", morv.TelephoneTemplates);
    appendSection<AlertImageCategoryXmlSerializer>(root, "alertimagecategories", morv.AlertImageCategories);
    appendSection<AlertImageXmlSerializer>(root, "alertimages", morv.AlertImages);
    appendSection<EmailListXmlSerializer>(root, "sms_lists", morv.EmailLists);
}

// The "actions" section, on a node or printed as text.
template <class Element> void appendActions(Element& root, const Morv& morv)
{
    if (!morv.Actions)
        return;
    auto&& section = root.append_child("actions");
    for (const MorvAction* action : sortedBy(*morv.Actions, byID)) {
        if (!writesAction(*action))
            continue;
        if constexpr (std::is_same_v<Element, XmlTextElement>)
            MorvActionXmlSerializer(*action).AppendXmlText(section);
        else
            MorvActionXmlSerializer(*action).AppendXml(section);
    }
}

// The sections after the actions.
void appendTail(pugi::xml_node root, const Morv& morv)
{
    appendSection<ZoneGroupXmlSerializer>(root, "zonegroups", morv.ZoneGroups);
    appendSection<EventXmlSerializer>(root, "events", morv.Events);
    appendSection<GlobalActionXmlSerializer>(root, "global_actions", morv.GlobalActions);
    appendSection<ScheduledActionXmlSerializer>(root, "scheduled_actions", morv.ScheduledActions);
    appendSection<MicTemplates::TouchMicTemplateXmlSerializer>(root, "mic_templates_M61", morv.TouchMicTemplates);
}

constexpr size_t DevicesPerPart = 64;

// The devices in their order into `section`: in parts printed side by side when the site is large
// enough and the process may use several threads (each part has its own text and scratch
// document, so no two threads touch one), else one after another straight into the text.
void appendDevices(XmlTextElement& section, const QList<Device>& list)
{
    const std::vector<const Device*> devices = sortedBy(list, byID);
    const size_t partCount = (devices.size() + DevicesPerPart - 1) / DevicesPerPart;
    if (ParallelRead::threadsFor(partCount, 1) <= 1) {
        std::string& text = section.out();
        for (size_t i = 0; i < devices.size(); ++i) {
            const Device* device = devices[i];
            if (const size_t ahead = i + size_t(HeldMemoryPrefetch::Ahead); ahead < devices.size())
                HeldMemoryPrefetch::of(*devices[ahead]);
            const size_t before = text.size();
            {
                XmlTextElement element = section.child("device");
                Devices::DeviceXmlSerializer(*device).WriteXmlText(element, false);
            }
            // Room for the others at the size of the first, so that the text is not copied as it grows.
            if (device == devices.front())
                text.reserve(text.size() + (text.size() - before) * devices.size() * 5 / 4);
        }
        return;
    }
    std::vector<std::string> parts(partCount);
    ParallelRead::forEachIndex(
        parts.size(),
        [&](size_t part) {
            XmlTextElement::Scratch scratch;
            std::string& text = parts[part];
            const size_t begin = part * DevicesPerPart;
            const size_t end = std::min(devices.size(), begin + DevicesPerPart);
            for (size_t i = begin; i < end; ++i) {
                if (const size_t ahead = i + size_t(HeldMemoryPrefetch::Ahead); ahead < end)
                    HeldMemoryPrefetch::of(*devices[ahead]);
                {
                    XmlTextElement device(text, "device", scratch);
                    Devices::DeviceXmlSerializer(*devices[i]).WriteXmlText(device, false);
                }
                // Room for the others at the size of the first, so that the text is not copied as it grows.
                if (i == begin)
                    text.reserve(text.size() * (end - begin) * 5 / 4);
            }
        },
        1);
    for (const std::string& part : parts)
        section.appendPrinted(part);
}

} // namespace

pugi::xml_node MorvXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& morv = model();
    pugi::xml_node root = parent.append_child(RootName);
    appendHead(root, morv);
    appendSection<Devices::DeviceXmlSerializer>(root, "devices", morv.Devices);
    appendActions(root, morv);
    appendTail(root, morv);
    return root;
}

QByteArray MorvXmlSerializer::ToXmlText() const
{
    // The sections in document order, so that the first refusal is the document's: those around
    // the devices and actions built as nodes and printed, the devices and actions printed
    // straight to text.
    const auto& morv = model();
    std::string text;
    {
        XmlTextElement::Scratch scratch;
        XmlTextElement root(text, RootName, scratch);
        root.writeAsNode([&](pugi::xml_node node) { appendHead(node, morv); });
        if (morv.Devices) {
            XmlTextElement section = root.child("devices");
            appendDevices(section, *morv.Devices);
        }
        appendActions(root, morv);
        root.writeAsNode([&](pugi::xml_node node) { appendTail(node, morv); });
    }
    return QByteArray::fromStdString(text);
}

void MorvXmlSerializer::LoadXmlText(QByteArrayView text)
{
    pugi::xml_document document = XmlDocumentText::Parse(text, DocumentName, XmlDocumentText::Attributes::CheckedByReader);
    LoadXml(document.document_element());
}

void MorvXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& morv = model();
    XmlDocumentText::CheckAttributes(element, DocumentName);
    while (pugi::xml_attribute attribute = element.first_attribute())
        element.remove_attribute(attribute);

    // Everything is read into locals first, so that a refused value leaves the record as it was.
    const std::optional<QUuid> uid = readUId(element);

    Types::Genders gender = morv.DefaultTTSGender;
    qint32 speed = morv.DefaultTTSSpeed;
    qint32 volume = morv.DefaultTTSVolume;
    qint32 sampleRate = morv.DefaultTTSSampleRate;
    qint32 bitRate = morv.DefaultTTSBitRate;
    if (const pugi::xml_node defaults = element.child("tts").child("defaults")) {
        if (const pugi::xml_node child = defaults.child("speed"))
            speed = readDefault(child);
        if (const pugi::xml_node child = defaults.child("volume"))
            volume = readDefault(child);
        if (const pugi::xml_node child = defaults.child("sample_rate"))
            sampleRate = readDefault(child);
        if (const pugi::xml_node child = defaults.child("bit_rate"))
            bitRate = readDefault(child);
        if (const pugi::xml_node child = defaults.child("gender")) {
            const QString text = XmlElementText::AllText(child);
            // A value no member has is written as its number, and read back as one.
            const auto value = Types::enumParse<Types::Genders>(text.trimmed());
            if (!value)
                throw XmlReadError(QStringLiteral("`tts/defaults/gender` of `%1`: %2")
                                       .arg(QLatin1String(RootName), Types::enumTable<Types::Genders>().notAMember(text)));
            gender = *value;
        }
    }

    auto takes = readTakes(element, "takes", morv.Takes);
    auto chimes = readTakes(element, "chimes", morv.Chimes);
    auto prompts = readTakes(element, "telephone_prompts", morv.TelephonePrompts);

    std::optional<Trunk> sip;
    if (const pugi::xml_node first = firstChildElement(element.child("sip_configuration"))) {
        try {
            sip = readItem<TrunkXmlSerializer>(first);
        } catch (const XmlReadError& error) {
            throw XmlReadError(QStringLiteral("`sip_configuration`: ") + error.message());
        }
    }

    std::optional<QList<LanguageEntry>> languages = morv.Languages;
    if (const pugi::xml_node section = element.child("languages")) {
        languages = readItems<LanguageEntryXmlSerializer>(childrenNamed(section, "Language"));
        sortBy(*languages, [](const LanguageEntry& language) { return language.QIVCode; });
    }

    // The walk over the document leaves the attributes of the devices' zones and triggers to the
    // device readers. Whatever fails first, the document's first attribute given twice (or its
    // first level too deep) is what a failed read reports, as when the walk checked everything.
    try {
        GatheredElements gathered = gatherItems(element, Check::LeavingDeviceParts, true);
        auto dayNight = readItems<DayNightEntryXmlSerializer>(gathered[FoundDayNightEntries]);
        sortBy(dayNight, [](const DayNightEntry& entry) { return int(entry.WeekDay); });
        auto telephoneTemplates = readItems<TelephoneTemplateXmlSerializer>(gathered[FoundTelephoneTemplates]);
        sortBy(telephoneTemplates);
        auto categories = readItems<AlertImageCategoryXmlSerializer>(gathered[FoundAlertImageCategories]);
        sortBy(categories);
        auto images = readItems<AlertImageXmlSerializer>(gathered[FoundAlertImages]);
        sortBy(images);
        auto controllers = readItems<MorvSystemXmlSerializer>(gathered[FoundSystems]);
        sortBy(controllers);
        auto announcements = readItems<AnnouncementClassXmlSerializer>(byPriority(gathered[FoundAnnouncements]));
        sortBy(announcements);
        auto zoneGroups = readItems<ZoneGroupXmlSerializer>(gathered[FoundZoneGroups]);
        sortBy(zoneGroups);
        auto events = readItems<EventXmlSerializer>(gathered[FoundEvents]);
        sortBy(events);
        auto globalActions = readItems<GlobalActionXmlSerializer>(gathered[FoundGlobalActions]);
        sortBy(globalActions);
        auto emailLists = readItems<EmailListXmlSerializer>(gathered[FoundSmsLists]);
        sortBy(emailLists);
        auto actions = readItems<MorvActionXmlSerializer>(gathered[FoundActions]);
        actions.removeIf([](const MorvAction& action) { return !keepsReadAction(action); });
        sortBy(actions);
        // Read during the walk; a refusal counts here, after the readers before.
        if (const std::exception_ptr failure = gathered.devices.failure) {
            const qsizetype index = gathered.devices.records.size();
            try {
                std::rethrow_exception(failure);
            } catch (const XmlReadError& error) {
                throw XmlReadError(placeOf(gathered[FoundDevices][size_t(index)], index) + QStringLiteral(": ") + error.message());
            }
        }
        QList<Device> devices = std::move(gathered.devices.records);
        sortBy(devices);
        auto scheduledActions = readItems<ScheduledActionXmlSerializer>(gathered[FoundScheduledActions]);
        sortBy(scheduledActions);

        std::optional<QList<::Model::MicTemplates::MicM33Template>> buttonTemplates = morv.MicM33Templates;
        if (const pugi::xml_node section = element.child("templates")) {
            std::vector<pugi::xml_node> elements;
            for (const pugi::xml_node found : X::Descendants(section, "template"))
                elements.push_back(found);
            buttonTemplates = readItems<MicTemplates::MicM33TemplateXmlSerializer>(elements);
            sortBy(*buttonTemplates);
        }
        std::optional<QList<::Model::MicTemplates::TouchMicTemplate>> touchTemplates = morv.TouchMicTemplates;
        if (const pugi::xml_node section = element.child("mic_templates_M61")) {
            touchTemplates =
                readItems<MicTemplates::TouchMicTemplateXmlSerializer>(childrenNamed(section, "mic_template_M61"));
            sortBy(*touchTemplates);
        }

        // Parts the device readers did not look at (none in a document they read whole) are
        // checked here, as the walk would have.
        if (gathered.devices.partsLookedAt != gathered.leftToReaders)
            gatherItems(element, Check::Everything);

        if (uid)
            morv.UId = uid;
        morv.DefaultTTSGender = gender;
        morv.DefaultTTSSpeed = speed;
        morv.DefaultTTSVolume = volume;
        morv.DefaultTTSSampleRate = sampleRate;
        morv.DefaultTTSBitRate = bitRate;
        morv.Takes = std::move(takes);
        morv.Chimes = std::move(chimes);
        morv.TelephonePrompts = std::move(prompts);
        if (sip)
            morv.SipConfiguration = std::move(*sip);
        morv.Languages = std::move(languages);
        morv.DayNightSchedule = std::move(dayNight);
        morv.TelephoneTemplates = std::move(telephoneTemplates);
        morv.AlertImageCategories = std::move(categories);
        morv.AlertImages = std::move(images);
        morv.Controllers = std::move(controllers);
        morv.AnnouncementClasses = std::move(announcements);
        morv.ZoneGroups = std::move(zoneGroups);
        morv.Events = std::move(events);
        morv.GlobalActions = std::move(globalActions);
        morv.EmailLists = std::move(emailLists);
        morv.Actions = std::move(actions);
        morv.Devices = std::move(devices);
        morv.ScheduledActions = std::move(scheduledActions);
        morv.MicM33Templates = std::move(buttonTemplates);
        morv.TouchMicTemplates = std::move(touchTemplates);
    } catch (...) {
        gatherItems(element, Check::Everything);
        throw;
    }
}

// ---- side documents ----

pugi::xml_document MorvXmlSerializer::BuildZoneLookupTableXML() const
{
    const auto& morv = model();
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(RootName);
    appendTextElement(root, "Desc", QStringLiteral("Intercom Codes"));
    if (!morv.Devices)
        return document;
    const QList<Device>& devices = *morv.Devices;

    QHash<qint32, const Device*> firstWithID;
    firstWithID.reserve(devices.size());
    for (const Device& device : devices)
        if (!firstWithID.contains(device.ID))
            firstWithID.insert(device.ID, &device);

    QSet<qint32> written;
    for (const Device& device : devices) {
        if (!device.AccessCode || written.contains(*device.AccessCode) || !device.OwnerDeviceID)
            continue;
        const Device* owner = firstWithID.value(*device.OwnerDeviceID);
        if (!owner || !owner->Zones || !device.NodeID || !owner->NodeIDOffset)
            continue;
        const qint32 zoneID = *device.NodeID - *owner->NodeIDOffset;
        const auto zone = std::ranges::find(*owner->Zones, zoneID, &Zone::ID);
        if (zone == owner->Zones->cend())
            continue;
        pugi::xml_node code = root.append_child("code");
        X::SetAttribute(code, "id", QString::number(*device.AccessCode));
        X::AppendValueElement(code, "result", QString::number(owner->Start.value_or(1) - 1 + zone->ID));
        written.insert(*device.AccessCode);
    }
    return document;
}

pugi::xml_document MorvXmlSerializer::BuildGroupXML() const
{
    const auto& morv = model();
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(RootName);
    if (morv.UserGroups) {
        appendTextElement(root, "Desc", QStringLiteral("Companies Lookups"));
        for (const UserGroup& group : *morv.UserGroups)
            UserGroupXmlSerializer(group).AppendXml(root);
    }
    return document;
}

void MorvXmlSerializer::LoadGroupXML(QByteArrayView text)
{
    loadGroups(XmlDocumentText::Parse(text, "the user-group document").document_element());
}

void MorvXmlSerializer::loadGroups(pugi::xml_node element)
{
    // A group's name and abbreviation are the first such elements anywhere below it. One walk
    // finds them for every group: the groups still open and without one take the next found.
    struct Group {
        pugi::xml_node element, name, abbreviation;
    };
    std::vector<Group> groups;
    std::vector<size_t> withoutName, withoutAbbreviation;
    const auto take = [&groups](std::vector<size_t>& waiting, pugi::xml_node Group::*field, pugi::xml_node node) {
        for (const size_t i : waiting)
            groups[i].*field = node;
        waiting.clear();
    };
    walkBelow(
        element,
        [&](pugi::xml_node node) {
            if (isElement(node, "company")) {
                withoutName.push_back(groups.size());
                withoutAbbreviation.push_back(groups.size());
                groups.push_back({node, {}, {}});
            } else if (isElement(node, "name")) {
                take(withoutName, &Group::name, node);
            } else if (isElement(node, "abbreviation")) {
                take(withoutAbbreviation, &Group::abbreviation, node);
            }
        },
        [&](pugi::xml_node node) {
            for (std::vector<size_t>* waiting : {&withoutName, &withoutAbbreviation})
                if (!waiting->empty() && groups[waiting->back()].element == node)
                    waiting->pop_back();
        });
    QList<UserGroup> read(qsizetype(groups.size()));
    for (size_t i = 0; i < groups.size(); ++i) {
        try {
            UserGroupXmlSerializer(read[qsizetype(i)]).LoadXml(groups[i].element, groups[i].name, groups[i].abbreviation);
        } catch (const XmlReadError& error) {
            throw XmlReadError(placeOf(groups[i].element, qsizetype(i)) + QStringLiteral(": ") + error.message());
        }
    }
    model().UserGroups = std::move(read);
}

pugi::xml_document MorvXmlSerializer::BuildMicPasswordXML() const
{
    const auto& morv = model();
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(RootName);
    if (morv.MicPasswords)
        for (const MicPassword& login : *morv.MicPasswords)
            MicPasswordXmlSerializer(login).AppendXml(root);
    return document;
}

void MorvXmlSerializer::LoadMicPasswordXML(QByteArrayView text)
{
    loadMicPasswords(XmlDocumentText::Parse(text, "the login document").document_element());
}

void MorvXmlSerializer::loadMicPasswords(pugi::xml_node element)
{
    // A login's caller IDs are the "PhoneNumber" elements anywhere below its first "PhoneNumbers"
    // child. One walk finds them for every login: each goes to every such child still open.
    struct Login {
        pugi::xml_node element;
        std::vector<pugi::xml_node> phoneNumbers;
    };
    struct Open {
        size_t login;
        pugi::xml_node numbers; // its "PhoneNumbers" child, once found
    };
    std::vector<Login> logins;
    std::vector<Open> open;         // the logins being walked through, innermost last
    std::vector<size_t> collecting; // the logins whose "PhoneNumbers" is being walked through
    walkBelow(
        element,
        [&](pugi::xml_node node) {
            if (isElement(node, "Password")) {
                open.push_back({logins.size(), {}});
                logins.push_back({node, {}});
            } else if (isElement(node, "PhoneNumbers")) {
                if (!open.empty() && !open.back().numbers && node.parent() == logins[open.back().login].element) {
                    open.back().numbers = node;
                    collecting.push_back(open.back().login);
                }
            } else if (isElement(node, "PhoneNumber")) {
                for (const size_t login : collecting)
                    logins[login].phoneNumbers.push_back(node);
            }
        },
        [&](pugi::xml_node node) {
            if (!open.empty() && open.back().numbers == node && !collecting.empty() && collecting.back() == open.back().login)
                collecting.pop_back();
            else if (!open.empty() && logins[open.back().login].element == node)
                open.pop_back();
        });
    QList<MicPassword> read(qsizetype(logins.size()));
    for (size_t i = 0; i < logins.size(); ++i) {
        try {
            MicPasswordXmlSerializer(read[qsizetype(i)]).LoadXml(logins[i].element, logins[i].phoneNumbers);
        } catch (const XmlReadError& error) {
            throw XmlReadError(placeOf(logins[i].element, qsizetype(i)) + QStringLiteral(": ") + error.message());
        }
    }
    model().MicPasswords = std::move(read);
}

pugi::xml_document MorvXmlSerializer::BuildToneScheduleXML() const
{
    const auto& morv = model();
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("schedule_data");
    pugi::xml_node templates = root.append_child("tone_templates");
    if (morv.ToneTemplates)
        for (const auto& toneTemplate : *morv.ToneTemplates)
            ToneSchedules::ToneTemplateXmlSerializer::AppendXml(templates, toneTemplate);
    pugi::xml_node days = root.append_child("day_schedules");
    const auto hasItems = [](const auto& list) { return list && !list->isEmpty(); };
    if (morv.ToneScheduleDays)
        for (const auto& day : *morv.ToneScheduleDays)
            if (hasItems(day.DayTemplates) || hasItems(day.Tones) || hasItems(day.ToneEvents))
                ToneSchedules::DayScheduleXmlSerializer::AppendXml(days, day);
    return document;
}

void MorvXmlSerializer::LoadToneScheduleXML(QByteArrayView text)
{
    loadToneSchedule(XmlDocumentText::Parse(text, "the tone-schedule document").document_element());
}

void MorvXmlSerializer::loadToneSchedule(pugi::xml_node element)
{
    if (std::strcmp(element.name(), "schedule_data") != 0)
        throw ArgumentError(QStringLiteral("Incorrect node"), QStringLiteral("el"));
    auto& morv = model();
    std::optional<QList<::Model::ToneSchedules::ToneTemplate>> templates;
    if (const pugi::xml_node section = element.child("tone_templates")) {
        templates.emplace();
        for (const pugi::xml_node child : section.children("tone_template"))
            ToneSchedules::ToneTemplateXmlSerializer::LoadXml(templates->emplace_back(), child);
    }
    std::optional<QList<::Model::ToneSchedules::DaySchedule>> days;
    if (const pugi::xml_node section = element.child("day_schedules")) {
        days.emplace();
        for (const pugi::xml_node child : section.children("day"))
            ToneSchedules::DayScheduleXmlSerializer::LoadXml(days->emplace_back(), child);
    }
    if (templates)
        morv.ToneTemplates = std::move(templates);
    if (days)
        morv.ToneScheduleDays = std::move(days);
}

} // namespace Model::Serialization
