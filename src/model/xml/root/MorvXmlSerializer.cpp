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
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlRowTable.h"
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

// ---- the parts of the root document ----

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

void writeUId(pugi::xml_node root, const Morv& morv)
{
    if (morv.UId)
        X::WriteInstanceValueString(root, "uid", morv.UId->toString(QUuid::WithoutBraces));
}

void readUId(pugi::xml_node root, Morv& morv)
{
    const auto text = X::ReadValueAttributeFromChildElement(root, "uid");
    if (X::IsBlank(text))
        return;
    const QString trimmed = text->trimmed();
    const QUuid uid = QUuid::fromString(trimmed);
    // fromString gives the null GUID for a text it cannot read, so only zeros may give it.
    const QStringView digits = trimmed.startsWith(u'{') && trimmed.endsWith(u'}')
                                   ? QStringView(trimmed).sliced(1, trimmed.size() - 2)
                                   : QStringView(trimmed);
    if (uid.isNull() && digits != u"00000000-0000-0000-0000-000000000000")
        throw XmlReadError(
            QStringLiteral("`uid` of `%1`: '%2' is not a GUID").arg(QLatin1String(RootName), trimmed));
    morv.UId = uid;
}

// The text-to-speech defaults are elements with text content, not value elements.
void writeSpeechDefaults(pugi::xml_node root, const Morv& morv)
{
    pugi::xml_node defaults = root.append_child("tts").append_child("defaults");
    appendTextElement(defaults, "speed", QString::number(morv.DefaultTTSSpeed));
    appendTextElement(defaults, "volume", QString::number(morv.DefaultTTSVolume));
    appendTextElement(defaults, "sample_rate", QString::number(morv.DefaultTTSSampleRate));
    appendTextElement(defaults, "bit_rate", QString::number(morv.DefaultTTSBitRate));
    appendTextElement(defaults, "gender", enumToString(morv.DefaultTTSGender));
}

// Missing defaults keep the record's values.
void readSpeechDefaults(pugi::xml_node root, Morv& morv)
{
    const pugi::xml_node defaults = root.child("tts").child("defaults");
    if (!defaults)
        return;
    for (const auto& [name, field] : {std::pair{"speed", &Morv::DefaultTTSSpeed}, std::pair{"volume", &Morv::DefaultTTSVolume},
                                      std::pair{"sample_rate", &Morv::DefaultTTSSampleRate},
                                      std::pair{"bit_rate", &Morv::DefaultTTSBitRate}})
        if (const pugi::xml_node child = defaults.child(name))
            morv.*field = readDefault(child);
    if (const pugi::xml_node child = defaults.child("gender")) {
        const QString text = XmlElementText::AllText(child);
        // A value no member has is written as its number, and read back as one.
        const auto value = Types::enumParse<Types::Genders>(text.trimmed());
        if (!value)
            throw XmlReadError(QStringLiteral("`tts/defaults/gender` of `%1`: %2")
                                   .arg(QLatin1String(RootName), Types::enumTable<Types::Genders>().notAMember(text)));
        morv.DefaultTTSGender = *value;
    }
}

void writeSipConfiguration(pugi::xml_node root, const Morv& morv)
{
    if (morv.SipConfiguration)
        TrunkXmlSerializer(*morv.SipConfiguration).AppendXml(root.append_child("sip_configuration"));
}

// The first child element of the section is the trunk, whatever its name.
void readSipConfiguration(pugi::xml_node root, Morv& morv)
{
    for (pugi::xml_node first = root.child("sip_configuration").first_child(); first; first = first.next_sibling()) {
        if (first.type() != pugi::node_element)
            continue;
        try {
            morv.SipConfiguration = readItem<TrunkXmlSerializer>(first);
        } catch (const XmlReadError& error) {
            throw XmlReadError(QStringLiteral("`sip_configuration`: ") + error.message());
        }
        return;
    }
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

pugi::xml_node appendCondensed(pugi::xml_node parent, const ::Model::MicTemplates::MicM33Template& buttonTemplate)
{
    return MicTemplates::MicM33TemplateXmlSerializer(buttonTemplate).AppendCondensedXml(parent);
}

// A part of the document that is no list, written and read by functions of its own.
struct Part {
    void (*write)(pugi::xml_node root, const Morv& morv);
    void (*read)(pugi::xml_node root, Morv& morv);
    int step; // the reader's order: of two refusals, the earlier step's is the document's
};

// Where the reader finds a section's items.
enum class ItemsAt : quint8 {
    Children,    // the section's own item children; without the section the list stays as it is
    Descendants, // every item element below the section; the same without it
    Anywhere,    // every item element of the document (one walk finds them all); always a new list
};

// What a section does beyond writing and reading every item by its serializer.
template <class T> struct SectionRule {
    bool (*writes)(const T&) = nullptr; // the items written, all when none
    bool (*keeps)(const T&) = nullptr;  // the items read that stay, all when none
    // The order the items are read in, the document's when none.
    std::vector<pugi::xml_node> (*arrange)(const std::vector<pugi::xml_node>&) = nullptr;
    pugi::xml_node (*append)(pugi::xml_node, const T&) = nullptr; // the item's element, its serializer's when none
};

// A list of the root record as a section of the document: one element holding an element per
// item, written (when the list is there, an empty one too) and read in ascending key order,
// equal keys in list order.
template <class S, class T, class Key> struct Section {
    using Serializer = S;
    using Item = T;
    const char* name;
    const char* item;
    std::optional<QList<T>> Morv::*field;
    Key key;
    ItemsAt at;
    int step;
    SectionRule<T> rule;
};

template <class Serializer, class T, class Key = decltype(byID)>
constexpr Section<Serializer, T, Key> section(const char* name, const char* item, std::optional<QList<T>> Morv::*field,
                                              ItemsAt at, int step, SectionRule<T> rule = {}, Key key = byID)
{
    return {name, item, field, key, at, step, rule};
}

constexpr auto byCode = [](const LanguageEntry& language) { return language.QIVCode; };
constexpr auto byWeekday = [](const DayNightEntry& entry) { return int(entry.WeekDay); };

// The root document in written order; the reader takes the parts in the order of their steps,
// those from WalkStep on after one walk over the whole document.
constexpr int WalkStep = 7;
constexpr auto rootParts = std::tuple{
    Part{writeUId, readUId, 0},
    section<MorvTakeXmlSerializer>("takes", "take", &Morv::Takes, ItemsAt::Children, 2),
    section<MorvTakeXmlSerializer>("chimes", "take", &Morv::Chimes, ItemsAt::Children, 3),
    section<MorvTakeXmlSerializer>("telephone_prompts", "take", &Morv::TelephonePrompts, ItemsAt::Children, 4),
    Part{writeSipConfiguration, readSipConfiguration, 5},
    Part{writeSpeechDefaults, readSpeechDefaults, 1},
    section<LanguageEntryXmlSerializer>("languages", "Language", &Morv::Languages, ItemsAt::Children, 6, {}, byCode),
    section<DayNightEntryXmlSerializer>("day_night_schedule", "day_night_entry", &Morv::DayNightSchedule,
                                        ItemsAt::Anywhere, 7, {}, byWeekday),
    section<MorvSystemXmlSerializer>("systems", "system", &Morv::Controllers, ItemsAt::Anywhere, 11),
    section<AnnouncementClassXmlSerializer>("announcements", "announcement", &Morv::AnnouncementClasses,
                                            ItemsAt::Anywhere, 12, {.arrange = byPriority}),
    section<MicTemplates::MicM33TemplateXmlSerializer>("templates", "template", &Morv::MicM33Templates,
                                                       ItemsAt::Descendants, 20, {.append = appendCondensed}),
    section<TelephoneTemplateXmlSerializer>("telephone_templates", "telephone_template", &Morv::TelephoneTemplates,
                                            ItemsAt::Anywhere, 8),
    section<AlertImageCategoryXmlSerializer>("alertimagecategories", "alertimagecategory", &Morv::AlertImageCategories,
                                             ItemsAt::Anywhere, 9),
    section<AlertImageXmlSerializer>("alertimages", "alertimage", &Morv::AlertImages, ItemsAt::Anywhere, 10),
    section<EmailListXmlSerializer>("sms_lists", "sms_list", &Morv::EmailLists, ItemsAt::Anywhere, 16),
    section<Devices::DeviceXmlSerializer>("devices", "device", &Morv::Devices, ItemsAt::Anywhere, 18),
    section<MorvActionXmlSerializer>("actions", "action", &Morv::Actions, ItemsAt::Anywhere, 17,
                                     {.writes = writesAction, .keeps = keepsReadAction}),
    section<ZoneGroupXmlSerializer>("zonegroups", "zonegroup", &Morv::ZoneGroups, ItemsAt::Anywhere, 13),
    section<EventXmlSerializer>("events", "event", &Morv::Events, ItemsAt::Anywhere, 14),
    section<GlobalActionXmlSerializer>("global_actions", "global_action", &Morv::GlobalActions, ItemsAt::Anywhere, 15),
    section<ScheduledActionXmlSerializer>("scheduled_actions", "scheduled_action", &Morv::ScheduledActions,
                                          ItemsAt::Anywhere, 19),
    section<MicTemplates::TouchMicTemplateXmlSerializer>("mic_templates_M61", "mic_template_M61", &Morv::TouchMicTemplates,
                                                         ItemsAt::Children, 21),
};
constexpr int StepCount = int(std::tuple_size_v<decltype(rootParts)>);

template <class Row> constexpr bool isAnywhere(const Row& row)
{
    if constexpr (requires { typename Row::Item; })
        return row.at == ItemsAt::Anywhere;
    return false;
}

// The item elements that the root reader takes from anywhere in the document, gathered in one
// walk over it (the document of a large site has hundreds of thousands of elements), in the
// order of their steps.
constexpr size_t GatheredCount = std::apply([](const auto&... rows) { return (size_t(isAnywhere(rows)) + ...); }, rootParts);

// The item of a section read at this step from anywhere in the document, none for another part.
template <class Row> constexpr const char* gatheredAt(const Row& row, int step)
{
    if constexpr (requires { typename Row::Item; })
        return row.at == ItemsAt::Anywhere && row.step == step ? row.item : nullptr;
    return nullptr;
}

constexpr std::array<const char*, GatheredCount> gatheredNames = [] {
    std::array<const char*, GatheredCount> names{};
    size_t count = 0;
    for (int step = 0; step < StepCount; ++step)
        std::apply([&](const auto&... rows) { ((gatheredAt(rows, step) ? void(names[count++] = gatheredAt(rows, step)) : void()), ...); },
                   rootParts);
    return names;
}();

// The first letters of those names: most elements are told apart by it at once.
constexpr std::array<bool, 256> gatheredFirstLetters = [] {
    std::array<bool, 256> letters{};
    for (const char* name : gatheredNames)
        letters[static_cast<unsigned char>(name[0])] = true;
    return letters;
}();

// The slot of an item among those gathered.
constexpr size_t gatheredSlot(const char* item)
{
    for (size_t i = 0; i < GatheredCount; ++i)
        if (std::string_view(gatheredNames[i]) == item)
            return i;
    return GatheredCount;
}

constexpr size_t FoundDevices = gatheredSlot("device");
static_assert(FoundDevices < GatheredCount);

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

} // namespace

// ---- the root document ----

namespace {

template <class S, class T, class Key> void writeRow(const Section<S, T, Key>& row, pugi::xml_node root, const Morv& morv)
{
    const auto& list = morv.*row.field;
    if (!list)
        return;
    pugi::xml_node section = root.append_child(row.name);
    for (const T* item : sortedBy(*list, row.key)) {
        if (row.rule.writes && !row.rule.writes(*item))
            continue;
        if (row.rule.append)
            row.rule.append(section, *item);
        else
            S(*item).AppendXml(section);
    }
}

void writeRow(const Part& part, pugi::xml_node root, const Morv& morv) { part.write(root, morv); }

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

// A part printed straight to text: the devices and the items that have a text form of their own;
// the others are built as nodes and printed.
template <class Row> void printRow(const Row& row, XmlTextElement& root, const Morv& morv)
{
    if constexpr (requires { typename Row::Item; }) {
        using T = typename Row::Item;
        using S = typename Row::Serializer;
        const auto& list = morv.*row.field;
        if constexpr (std::is_same_v<T, Device>) {
            if (list) {
                XmlTextElement section = root.child(row.name);
                appendDevices(section, *list);
            }
            return;
        } else if constexpr (requires(const T& item, XmlTextElement& text) { S(item).AppendXmlText(text); }) {
            if (!list)
                return;
            XmlTextElement section = root.child(row.name);
            for (const T* item : sortedBy(*list, row.key))
                if (!row.rule.writes || row.rule.writes(*item))
                    S(*item).AppendXmlText(section);
            return;
        }
    }
    root.writeAsNode([&](pugi::xml_node node) { writeRow(row, node, morv); });
}

// What reading the document has found so far.
struct DocumentRead {
    pugi::xml_node root;
    GatheredElements gathered; // from WalkStep on
};

void readRow(const Part& part, DocumentRead& document, Morv& morv) { part.read(document.root, morv); }

// The devices, read during the walk; a refusal counts here, after the readers of the steps before.
QList<Device> takeDevices(GatheredElements& gathered)
{
    if (const std::exception_ptr failure = gathered.devices.failure) {
        const qsizetype index = gathered.devices.records.size();
        try {
            std::rethrow_exception(failure);
        } catch (const XmlReadError& error) {
            throw XmlReadError(placeOf(gathered[FoundDevices][size_t(index)], index) + QStringLiteral(": ") + error.message());
        }
    }
    return std::move(gathered.devices.records);
}

template <class S, class T, class Key> void readRow(const Section<S, T, Key>& row, DocumentRead& document, Morv& morv)
{
    std::vector<pugi::xml_node> found;
    const std::vector<pugi::xml_node>* elements = &found;
    if (row.at == ItemsAt::Anywhere) {
        elements = &document.gathered[gatheredSlot(row.item)];
    } else {
        const pugi::xml_node section = document.root.child(row.name);
        if (!section)
            return;
        if (row.at == ItemsAt::Children)
            found = childrenNamed(section, row.item);
        else
            for (const pugi::xml_node item : X::Descendants(section, row.item))
                found.push_back(item);
    }
    std::vector<pugi::xml_node> arranged;
    if (row.rule.arrange) {
        arranged = row.rule.arrange(*elements);
        elements = &arranged;
    }
    QList<T> items;
    if constexpr (std::is_same_v<T, Device>)
        items = takeDevices(document.gathered);
    else
        items = readItems<S>(*elements);
    if (row.rule.keeps)
        items.removeIf([&row](const T& item) { return !row.rule.keeps(item); });
    sortBy(items, row.key);
    morv.*row.field = std::move(items);
}

// Reads the parts of the steps from `first` up to `end`, in their order.
void readSteps(int first, int end, DocumentRead& document, Morv& morv)
{
    for (int step = first; step < end; ++step)
        std::apply([&](const auto&... rows) { ((rows.step == step ? readRow(rows, document, morv) : void()), ...); }, rootParts);
}

} // namespace

pugi::xml_node MorvXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    pugi::xml_node root = parent.append_child(RootName);
    std::apply([&](const auto&... rows) { (writeRow(rows, root, model()), ...); }, rootParts);
    return root;
}

QByteArray MorvXmlSerializer::ToXmlText() const
{
    // The parts in document order, so that the first refusal is the document's.
    std::string text;
    {
        XmlTextElement::Scratch scratch;
        XmlTextElement root(text, RootName, scratch);
        std::apply([&](const auto&... rows) { (printRow(rows, root, model()), ...); }, rootParts);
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
    XmlDocumentText::CheckAttributes(element, DocumentName);
    while (pugi::xml_attribute attribute = element.first_attribute())
        element.remove_attribute(attribute);

    // Everything is read into a copy first (its lists are shared until replaced), so that a
    // refused value leaves the record as it was.
    Morv read = model();
    DocumentRead document{element, {}};
    readSteps(0, WalkStep, document, read);
    // The walk over the document leaves the attributes of the devices' zones and triggers to the
    // device readers. Whatever fails first, the document's first attribute given twice (or its
    // first level too deep) is what a failed read reports, as when the walk checked everything.
    try {
        document.gathered = gatherItems(element, Check::LeavingDeviceParts, true);
        readSteps(WalkStep, StepCount, document, read);
        // Parts the device readers did not look at (none in a document they read whole) are
        // checked here, as the walk would have.
        if (document.gathered.devices.partsLookedAt != document.gathered.leftToReaders)
            gatherItems(element, Check::Everything);
    } catch (...) {
        gatherItems(element, Check::Everything);
        throw;
    }
    model() = std::move(read);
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

namespace {

// The description comes with the groups.
void writeGroupsDescription(pugi::xml_node root, const Morv& morv, bool)
{
    if (morv.UserGroups)
        appendTextElement(root, "Desc", QStringLiteral("Companies Lookups"));
}

// The user-group and login documents, each a list of the root record. Their readers take the
// items from anywhere in the document, in one walk (below).
const auto& groupDocumentRows()
{
    using namespace XmlRows;
    static const auto table =
        XmlRowTable<Morv>::Of(RootName, writer("Desc", writeGroupsDescription), list<UserGroupXmlSerializer>("company", &Morv::UserGroups));
    return table;
}

const auto& loginDocumentRows()
{
    static const auto table = XmlRowTable<Morv>::Of(RootName, XmlRows::list<MicPasswordXmlSerializer>("Password", &Morv::MicPasswords));
    return table;
}

} // namespace

pugi::xml_document MorvXmlSerializer::BuildGroupXML() const
{
    pugi::xml_document document;
    groupDocumentRows().Append(document, model());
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
    pugi::xml_document document;
    loginDocumentRows().Append(document, model());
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

namespace {

bool hasItems(const auto& list) { return list && !list->isEmpty(); }

// A day is written when it has something to play.
bool writesDay(const ::Model::ToneSchedules::DaySchedule& day)
{
    return hasItems(day.DayTemplates) || hasItems(day.Tones) || hasItems(day.ToneEvents);
}

// "schedule_data": both children always; a child that is read replaces its list.
const auto& toneScheduleRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<Morv>::Of(
        "schedule_data",
        wrappedList<ToneSchedules::ToneTemplateXmlSerializer>("tone_templates", "tone_template", &Morv::ToneTemplates,
                                                              {.always = true}),
        wrappedList<ToneSchedules::DayScheduleXmlSerializer>("day_schedules", "day", &Morv::ToneScheduleDays,
                                                             {.always = true, .writes = writesDay}));
    return table;
}

} // namespace

pugi::xml_document MorvXmlSerializer::BuildToneScheduleXML() const
{
    pugi::xml_document document;
    toneScheduleRows().Append(document, model());
    return document;
}

void MorvXmlSerializer::LoadToneScheduleXML(QByteArrayView text)
{
    loadToneSchedule(XmlDocumentText::Parse(text, "the tone-schedule document").document_element());
}

void MorvXmlSerializer::loadToneSchedule(pugi::xml_node element)
{
    // Read into a copy, so that a refused day leaves the templates as they were too.
    Morv read = model();
    toneScheduleRows().Read(XmlElementChecks::named(element, "schedule_data", "Incorrect node"), read);
    model() = std::move(read);
}

} // namespace Model::Serialization
