#include "model/xml/root/MorvXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/xml/actions/AlertImageCategoryXmlSerializer.h"
#include "model/xml/actions/AlertImageXmlSerializer.h"
#include "model/xml/actions/AnnouncementClassXmlSerializer.h"
#include "model/xml/common/ArgumentError.h"
#include "model/xml/actions/DayNightEntryXmlSerializer.h"
#include "model/xml/schedules/DayScheduleXmlSerializer.h"
#include "model/xml/devices/DeviceXmlSerializer.h"
#include "model/xml/devices/ZoneXmlSerializer.h"
#include "model/xml/actions/EmailListXmlSerializer.h"
#include "model/xml/actions/EventXmlSerializer.h"
#include "model/xml/actions/GlobalActionXmlSerializer.h"
#include "model/xml/root/LanguageEntryXmlSerializer.h"
#include "model/xml/templates/MicM33TemplateXmlSerializer.h"
#include "model/xml/actions/MicPasswordXmlSerializer.h"
#include "model/xml/actions/MorvActionXmlSerializer.h"
#include "model/xml/controllers/MorvSystemXmlSerializer.h"
#include "model/xml/actions/MorvTakeXmlSerializer.h"
#include "model/xml/actions/ScheduledActionXmlSerializer.h"
#include "model/xml/telephone/TelephoneTemplateXmlSerializer.h"
#include "model/xml/schedules/ToneTemplateXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateXmlSerializer.h"
#include "model/xml/telephone/TrunkXmlSerializer.h"
#include "model/xml/actions/UserGroupXmlSerializer.h"
#include "model/xml/common/XmlDocumentRows.h"
#include "model/xml/common/XmlDocumentText.h"
#include "model/xml/common/XmlGuidForm.h"
#include "model/xml/common/XmlPlacedForm.h"
#include "model/xml/common/XmlElementText.h"
#include "model/xml/common/XmlReadAhead.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlRowTable.h"
#include "model/xml/actions/ZoneGroupXmlSerializer.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

namespace Model::Serialization {

using X = XmlValues;
using ::Model::Devices::Device;
using Types::DeviceTypes;

namespace {

constexpr const char* RootName = "QIVMorvConfig";
constexpr const char* DocumentName = "the root document";

bool isAnyOf(std::optional<DeviceTypes> type, std::initializer_list<DeviceTypes> types)
{
    return type && std::ranges::find(types, *type) != types.end();
}

// An unused action stays in the document only where a touch-screen station owns it.
bool writesAction(const MorvAction& action)
{
    return action.Type != Types::ActionTypes::Unused
           || isAnyOf(action.InputType, {DeviceTypes::TouchStationM61, DeviceTypes::NomraTouchStation});
}

// The stations whose unused actions survive a read.
bool keepsReadAction(const MorvAction& action)
{
    return writesAction(action) || isAnyOf(action.InputType, {DeviceTypes::StationM36Dante, DeviceTypes::StationM36Cobranet});
}

// Announcements are read in the order of their priorities, a missing one counting as 0.
std::vector<pugi::xml_node> byPriority(const std::vector<pugi::xml_node>& announcements)
{
    std::vector<std::pair<qint32, pugi::xml_node>> ranked;
    for (size_t i = 0; i < announcements.size(); ++i) {
        const auto text = X::ReadValueAttributeFromChildElement(announcements[i], "Priority");
        const auto priority = text ? X::ParseInt(*text) : std::optional<qint32>(0);
        if (!priority)
            throw XmlReadError(xmlPlaceOf(announcements[i], qsizetype(i))
                               + QStringLiteral(": the priority '%1' is not an integer").arg(*text));
        ranked.emplace_back(*priority, announcements[i]);
    }
    std::ranges::stable_sort(ranked, {}, &std::pair<qint32, pugi::xml_node>::first);
    std::vector<pugi::xml_node> ordered;
    for (const auto& entry : ranked)
        ordered.push_back(entry.second);
    return ordered;
}

pugi::xml_node appendCondensed(pugi::xml_node parent, const ::Model::MicTemplates::MicM33Template& buttonTemplate)
{
    return MicTemplates::MicM33TemplateXmlSerializer(buttonTemplate).AppendCondensedXml(parent);
}

// The devices are read as the walk over the document goes; their zones and the zones' triggers,
// their audio feeds with their equalisers and bands, and their SIP extensions are checked for
// repeated attributes by the device reader. The wrappers between are checked by the walk.
constexpr XmlWalkedParts DeviceParts{"device",
                                     {{{"Zone"},
                                       {"trigger", 0},
                                       {"ChannelDescription"},
                                       {"InputEQ", 2, false},
                                       {"EQ", 3},
                                       {"band", 4},
                                       {"sip_extensions", -1, false},
                                       {"sip_extension", 6}}}};

// The root document in written order; each row's number is the step the reader takes it at, those
// from 7 on after one walk over the whole document. Missing text-to-speech defaults keep the
// record's values; the first child element of "sip_configuration" is the trunk, whatever its name.
const auto& rootDocument()
{
    using namespace XmlRows;
    using namespace XmlForms;
    static const XmlDocumentRows document(RootName, DocumentName, 7, XmlRowTuple(
        part(0, RootName, value<Placed<Guid, "`uid` of `QIVMorvConfig`">>("uid", &Morv::UId, {.read = WhenRead, .strict = true})),
        section<MorvTakeXmlSerializer>("takes", "take", &Morv::Takes, XmlItemsAt::Children, 2),
        section<MorvTakeXmlSerializer>("chimes", "take", &Morv::Chimes, XmlItemsAt::Children, 3),
        section<MorvTakeXmlSerializer>("telephone_prompts", "take", &Morv::TelephonePrompts, XmlItemsAt::Children, 4),
        record<TrunkXmlSerializer>("sip_configuration", &Morv::SipConfiguration, 5),
        wrappedPart(1, "tts", "defaults",
                    text<Placed<Int, "`tts/defaults/speed` of `QIVMorvConfig`">>("speed", &Morv::DefaultTTSSpeed,
                                {.read = WhenRead, .strict = true}),
                    text<Placed<Int, "`tts/defaults/volume` of `QIVMorvConfig`">>("volume", &Morv::DefaultTTSVolume,
                                {.read = WhenRead, .strict = true}),
                    text<Placed<Int, "`tts/defaults/sample_rate` of `QIVMorvConfig`">>("sample_rate", &Morv::DefaultTTSSampleRate,
                                {.read = WhenRead, .strict = true}),
                    text<Placed<Int, "`tts/defaults/bit_rate` of `QIVMorvConfig`">>("bit_rate", &Morv::DefaultTTSBitRate,
                                {.read = WhenRead, .strict = true}),
                    text<Placed<Name<Types::Genders>, "`tts/defaults/gender` of `QIVMorvConfig`">>("gender", &Morv::DefaultTTSGender,
                                {.read = WhenRead, .strict = true})),
        section<LanguageEntryXmlSerializer>("languages", "Language", &Morv::Languages, XmlItemsAt::Children, 6, {},
                                            [](const LanguageEntry& language) { return language.QIVCode; }),
        section<DayNightEntryXmlSerializer>("day_night_schedule", "day_night_entry", &Morv::DayNightSchedule, XmlItemsAt::Anywhere, 7, {},
                                            [](const DayNightEntry& entry) { return int(entry.WeekDay); }),
        section<MorvSystemXmlSerializer>("systems", "system", &Morv::Controllers, XmlItemsAt::Anywhere, 11),
        section<AnnouncementClassXmlSerializer>("announcements", "announcement", &Morv::AnnouncementClasses, XmlItemsAt::Anywhere, 12,
                                                {.arrange = byPriority}),
        section<MicTemplates::MicM33TemplateXmlSerializer>("templates", "template", &Morv::MicM33Templates, XmlItemsAt::Descendants, 20,
                                                           {.append = appendCondensed}),
        section<TelephoneTemplateXmlSerializer>("telephone_templates", "telephone_template", &Morv::TelephoneTemplates,
                                                XmlItemsAt::Anywhere, 8),
        section<AlertImageCategoryXmlSerializer>("alertimagecategories", "alertimagecategory", &Morv::AlertImageCategories,
                                                 XmlItemsAt::Anywhere, 9),
        section<AlertImageXmlSerializer>("alertimages", "alertimage", &Morv::AlertImages, XmlItemsAt::Anywhere, 10),
        section<EmailListXmlSerializer>("sms_lists", "sms_list", &Morv::EmailLists, XmlItemsAt::Anywhere, 16),
        walkedSection<Devices::DeviceXmlSerializer, DeviceParts>("devices", &Morv::Devices, 18),
        section<MorvActionXmlSerializer>("actions", "action", &Morv::Actions, XmlItemsAt::Anywhere, 17,
                                         {.writes = writesAction, .keeps = keepsReadAction}),
        section<ZoneGroupXmlSerializer>("zonegroups", "zonegroup", &Morv::ZoneGroups, XmlItemsAt::Anywhere, 13),
        section<EventXmlSerializer>("events", "event", &Morv::Events, XmlItemsAt::Anywhere, 14),
        section<GlobalActionXmlSerializer>("global_actions", "global_action", &Morv::GlobalActions, XmlItemsAt::Anywhere, 15),
        section<ScheduledActionXmlSerializer>("scheduled_actions", "scheduled_action", &Morv::ScheduledActions, XmlItemsAt::Anywhere, 19),
        section<MicTemplates::TouchMicTemplateXmlSerializer>("mic_templates_M61", "mic_template_M61", &Morv::TouchMicTemplates,
                                                             XmlItemsAt::Children, 21)));
    return document;
}

void appendTextElement(pugi::xml_node parent, const char* name, const QString& text)
{
    X::SetText(parent.append_child(name), text);
}

} // namespace

pugi::xml_node MorvXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    return rootDocument().Append(parent, model());
}

QByteArray MorvXmlSerializer::ToXmlText() const
{
    XmlTextOut text;
    rootDocument().Print(text, model());
    return text.take();
}

void MorvXmlSerializer::LoadXmlText(QByteArrayView text)
{
    // The zones read ahead of the parse (ZoneXmlSerializer::ReadAhead) where the text allows.
    // When the document read with them refuses anything, or did not take each zone where it
    // stood, the original text is read instead: its refusal, or its record, is the document's.
    if (const auto ahead = ZoneXmlSerializer::ReadAhead(text)) {
        std::optional<Morv> read;
        try {
            pugi::xml_document document = XmlDocumentText::ParseInPlace(ahead->textToParse(), DocumentName,
                                                                        XmlDocumentText::Attributes::CheckedByReader, ahead->scan());
            const XmlReadAhead::Scope open(ahead.get());
            read = readRoot(document.document_element());
        } catch (const std::bad_alloc&) {
            throw;
        } catch (...) { // left unread: the original text below words the refusal
        }
        if (read && ahead->allTaken()) {
            model() = std::move(*read);
            return;
        }
    }
    pugi::xml_document document = XmlDocumentText::Parse(text, DocumentName, XmlDocumentText::Attributes::CheckedByReader);
    LoadXml(document.document_element());
}

void MorvXmlSerializer::LoadXml(pugi::xml_node element)
{
    model() = readRoot(element);
}

Morv MorvXmlSerializer::readRoot(pugi::xml_node element) const
{
    XmlDocumentText::CheckAttributes(element, DocumentName);
    while (pugi::xml_attribute attribute = element.first_attribute())
        element.remove_attribute(attribute);
    // Everything is read into a copy first (its lists are shared until replaced), so that a
    // refused value leaves the record as it was.
    Morv read = model();
    rootDocument().Read(element, read);
    return read;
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

bool hasItems(const auto& list) { return list && !list->isEmpty(); }

// A day is written when it has something to play.
bool writesDay(const ::Model::ToneSchedules::DaySchedule& day)
{
    return hasItems(day.DayTemplates) || hasItems(day.Tones) || hasItems(day.ToneEvents);
}

// The side documents, each over lists of the root record. The user-group and login readers take
// their items from anywhere in the document, in one walk (below); in "schedule_data" both children
// are always written, and a child that is read replaces its list.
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

template <class Table> pugi::xml_document built(const Table& table, const Morv& morv)
{
    pugi::xml_document document;
    table.Append(document, morv);
    return document;
}

QList<UserGroup> readGroups(pugi::xml_node element)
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
    xmlWalkBelow(
        element, RootName,
        [&](pugi::xml_node node) {
            if (XmlWalkDetail::isElement(node, "company")) {
                withoutName.push_back(groups.size());
                withoutAbbreviation.push_back(groups.size());
                groups.push_back({node, {}, {}});
            } else if (XmlWalkDetail::isElement(node, "name")) {
                take(withoutName, &Group::name, node);
            } else if (XmlWalkDetail::isElement(node, "abbreviation")) {
                take(withoutAbbreviation, &Group::abbreviation, node);
            }
        },
        [&](pugi::xml_node node) {
            for (std::vector<size_t>* waiting : {&withoutName, &withoutAbbreviation})
                if (!waiting->empty() && groups[waiting->back()].element == node)
                    waiting->pop_back();
        });
    return xmlReadEach<UserGroup>(groups, [](UserGroup& record, const Group& found) {
        UserGroupXmlSerializer(record).LoadXml(found.element, found.name, found.abbreviation);
    });
}

QList<MicPassword> readLogins(pugi::xml_node element)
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
    xmlWalkBelow(
        element, RootName,
        [&](pugi::xml_node node) {
            if (XmlWalkDetail::isElement(node, "Password")) {
                open.push_back({logins.size(), {}});
                logins.push_back({node, {}});
            } else if (XmlWalkDetail::isElement(node, "PhoneNumbers")) {
                if (!open.empty() && !open.back().numbers && node.parent() == logins[open.back().login].element) {
                    open.back().numbers = node;
                    collecting.push_back(open.back().login);
                }
            } else if (XmlWalkDetail::isElement(node, "PhoneNumber")) {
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
    return xmlReadEach<MicPassword>(logins, [](MicPassword& record, const Login& found) {
        MicPasswordXmlSerializer(record).LoadXml(found.element, found.phoneNumbers);
    });
}

} // namespace

pugi::xml_document MorvXmlSerializer::BuildGroupXML() const
{
    return built(groupDocumentRows(), model());
}

void MorvXmlSerializer::LoadGroupXML(QByteArrayView text)
{
    model().UserGroups = readGroups(XmlDocumentText::Parse(text, "the user-group document").document_element());
}

pugi::xml_document MorvXmlSerializer::BuildMicPasswordXML() const
{
    return built(loginDocumentRows(), model());
}

void MorvXmlSerializer::LoadMicPasswordXML(QByteArrayView text)
{
    model().MicPasswords = readLogins(XmlDocumentText::Parse(text, "the login document").document_element());
}

pugi::xml_document MorvXmlSerializer::BuildToneScheduleXML() const
{
    return built(toneScheduleRows(), model());
}

void MorvXmlSerializer::LoadToneScheduleXML(QByteArrayView text)
{
    const pugi::xml_document document = XmlDocumentText::Parse(text, "the tone-schedule document");
    // Read into a copy, so that a refused day leaves the templates as they were too.
    Morv read = model();
    toneScheduleRows().Read(XmlElementChecks::named(document.document_element(), "schedule_data", "Incorrect node"), read);
    model() = std::move(read);
}

} // namespace Model::Serialization
