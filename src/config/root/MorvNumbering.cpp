#include "config/root/MorvNumbering.h"

#include <arpa/inet.h>

#include "config/actions/MorvAction.h"
#include "config/root/EntryCodeIndex.h"
#include "config/actions/ZoneGroup.h"
#include "config/controllers/Controller.h"
#include "config/controllers/IController.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/devices/Device.h"
#include "config/devices/DeviceTypeCatalogue.h"
#include "config/devices/endpoints/IIntercomButtonAction.h"
#include "config/devices/endpoints/ICobranetTransmitter.h"
#include "config/devices/interfaces/ICobranetTransmitterOwner.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/ISipExtension.h"
#include "config/devices/interfaces/ISipExtensionOwner.h"
#include "config/devices/interfaces/IZone.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/interfaces/IAlertImage.h"
#include "config/interfaces/IAlertImageCategory.h"
#include "config/interfaces/IAnnouncementClass.h"
#include "config/interfaces/IEmailList.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IGlobalAction.h"
#include "config/interfaces/IMicPassword.h"
#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IScheduledAction.h"
#include "config/interfaces/IUserGroup.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/schedules/interfaces/IToneTemplate.h"
#include "config/schedules/interfaces/IToneTemplateOwner.h"
#include "config/stations/IMicM33Template.h"
#include "config/stations/ITouchMicTemplate.h"
#include "config/telephone/ISipConfiguration.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "config/stations/ITouchMicTemplatePage.h"
#include "config/stations/touch/ActionButton.h"
#include "config/telephone/ITelephoneTemplateNode.h"
#include "config/telephone/ITelephoneTemplateNodeOwner.h"
#include "config/telephone/TelephoneTemplate.h"
#include "config/tools/ipv4/IPAddressExtensions.h"
#include "config/tools/ipv4/IPv4Address.h"
#include "core/IMorv.h"
#include "core/Messages.h"
#include "core/tools/IpLocation.h"
#include "logging/LocatedException.h"
#include "strings/ApplicationStrings.h"

#include <algorithm>
#include <limits>
#include <map>
#include <span>

namespace ConfigurationObjects {

namespace {

/// IPv4 as four decimal parts, or any IPv6 text the system's own parser takes.
bool isIpAddress(const QString& text)
{
    if (Tools::IPv4Address::TryParse(text))
        return true;
    // Only plain ASCII without a NUL reaches the parser, so that it sees the whole text.
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() != text.size() || bytes.contains('\0'))
        return false;
    in6_addr address{};
    return inet_pton(AF_INET6, bytes.constData(), &address) == 1;
}

constexpr qint64 kLargestInt32 = std::numeric_limits<qint32>::max();

/// How a kind is numbered: its largest ID, and the IDs that are built in (never counted, never
/// handed out).
struct KindRule {
    MorvNumbering::Kind kind;
    const char* name;
    qint64 largestId;
    std::span<const qint32> builtIn;
};

constexpr std::array<qint32, 1> kReservedCategory{MorvNumbering::ReservedAlertImageCategoryID};
using Telephone::Templates::TelephoneTemplate;
constexpr std::array<qint32, 4> kBuiltInTelephoneTemplates{
    TelephoneTemplate::TelephoneTemplateIdUsePassword, TelephoneTemplate::TelephoneTemplateIdDefault,
    TelephoneTemplate::TelephoneTemplateIdUser, TelephoneTemplate::TelephoneTemplateIdAdmin};

constexpr std::array<KindRule, 17> kKindRules{{
    {MorvNumbering::Kind::Password, "login", kLargestInt32, {}},
    {MorvNumbering::Kind::Group, "user group", kLargestInt32, {}},
    {MorvNumbering::Kind::Device, "device", kLargestInt32, {}},
    {MorvNumbering::Kind::Template, "station template", kLargestInt32, {}},
    {MorvNumbering::Kind::Image, "alert image", kLargestInt32, {}},
    {MorvNumbering::Kind::AlertImageCategory, "alert-image category", kLargestInt32, kReservedCategory},
    {MorvNumbering::Kind::ScheduledAction, "scheduled action", kLargestInt32, {}},
    {MorvNumbering::Kind::Event, "event", kLargestInt32, {}},
    {MorvNumbering::Kind::EmailList, "e-mail list", kLargestInt32, {}},
    {MorvNumbering::Kind::ToneTemplate, "tone template", kLargestInt32, {}},
    {MorvNumbering::Kind::System, "controller", kLargestInt32, {}},
    {MorvNumbering::Kind::GlobalAction, "global action", kLargestInt32, {}},
    {MorvNumbering::Kind::TelephoneTemplate, "telephone template", kLargestInt32,
     kBuiltInTelephoneTemplates},
    {MorvNumbering::Kind::Take, "recorded message", kLargestInt32, MorvNumbering::BuiltInTelephonePromptIDs},
    {MorvNumbering::Kind::TouchMicTemplate, "touch-screen template", kLargestInt32, {}},
    {MorvNumbering::Kind::SIPExtension, "SIP extension", kLargestInt32, {}},
    {MorvNumbering::Kind::ZoneGroup, "zone group", MorvNumbering::LargestZoneGroupID,
     ZoneGroup::SpecialIDs},
}};

const KindRule& ruleOf(MorvNumbering::Kind kind)
{
    return *std::find_if(kKindRules.begin(), kKindRules.end(), [kind](const KindRule& rule) { return rule.kind == kind; });
}

template <class ListView>
void collect(const ListView& list, QList<qint32>& ids)
{
    for (const auto& item : list)
        ids.append(item->ID());
}

template <class Interface>
void collectObjects(const GUI::ViewModelList& objects, QList<qint32>& ids)
{
    for (const auto& object : objects) {
        if (auto* item = dynamic_cast<Interface*>(object.get()))
            ids.append(item->ID());
    }
}

/// The IDs of the kind's objects, in list order (reading them numbers unnumbered objects first).
QList<qint32> idsOf(IMorv& root, MorvNumbering::Kind kind)
{
    using Kind = MorvNumbering::Kind;
    QList<qint32> ids;
    switch (kind) {
    case Kind::Password: collect(root.MicPasswordList(), ids); break;
    case Kind::Group: collect(root.GroupList(), ids); break;
    case Kind::Device: collect(root.DeviceList(), ids); break;
    case Kind::Template: collect(root.MicTemplatesM33(), ids); break;
    case Kind::Image: collect(root.AlertImages(), ids); break;
    case Kind::AlertImageCategory: collect(root.AlertImageCategories(), ids); break;
    case Kind::ScheduledAction: collect(root.ScheduledActions(), ids); break;
    case Kind::Event: collectObjects<Interfaces::IEvent>(root.Events(), ids); break;
    case Kind::EmailList: collect(root.EmailLists(), ids); break;
    case Kind::ToneTemplate: collect(root.ToneScheduleTemplates(), ids); break;
    case Kind::System: collectObjects<Controllers::IController>(root.Controllers(), ids); break;
    case Kind::GlobalAction: collect(root.GlobalActions(), ids); break;
    case Kind::TelephoneTemplate: collect(root.TelephoneTemplates(), ids); break;
    case Kind::Take:
        // Recorded messages, chimes and telephone prompts share one sequence.
        collect(root.Takes(), ids);
        collect(root.Chimes(), ids);
        collect(root.TelephonePrompts(), ids);
        break;
    case Kind::TouchMicTemplate: collect(root.TouchMicTemplates(), ids); break;
    case Kind::SIPExtension:
        // Unique across the system, not per device.
        for (const auto& device : root.DeviceList()) {
            if (auto* owner = dynamic_cast<Devices::Interfaces::ISipExtensionOwner*>(device.get())) {
                for (const auto& extension : owner->SIPExtensions())
                    ids.append(extension->ID().value_or(0));
            }
        }
        break;
    case Kind::ZoneGroup: collect(root.ZoneGroups(), ids); break;
    }
    return ids;
}

bool contains(std::span<const qint32> ids, qint64 id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

qint32 MorvNumbering::NextID(IMorv& root, Kind kind)
{
    const KindRule& rule = ruleOf(kind);
    const QList<qint32> ids = idsOf(root, kind);
    // Placeholders and unset values are negative or 0 and never count.
    qint64 largest = 0;
    for (const qint32 id : ids) {
        if (!contains(rule.builtIn, id))
            largest = std::max<qint64>(largest, id);
    }
    qint64 candidate = largest + 1;
    while (contains(rule.builtIn, candidate))
        ++candidate;
    if (candidate <= rule.largestId)
        return qint32(candidate);
    // The top is reached: take the lowest ID nobody uses. It lies within one above the number of
    // IDs in use and built in, so the search is short.
    const QSet<qint32> used(ids.begin(), ids.end());
    for (qint64 id = 1; id <= rule.largestId; ++id) {
        if (!used.contains(qint32(id)) && !contains(rule.builtIn, id))
            return qint32(id);
    }
    GUI::Messages::SendError(QStringLiteral("No %1 ID is left: every ID up to %2 is in use.")
                                 .arg(QString::fromLatin1(rule.name))
                                 .arg(rule.largestId));
    return 0;
}

QSet<qint32> MorvNumbering::TelephoneMenuActionIDs(IMorv& root)
{
    using NodePtr = Telephone::Templates::ITelephoneTemplateNodeOwner::NodePtr;
    QList<NodePtr> pending;
    for (const auto& phoneTemplate : root.TelephoneTemplates()) {
        if (auto* owner = dynamic_cast<Telephone::Templates::ITelephoneTemplateNodeOwner*>(phoneTemplate.get()))
            pending.append(owner->TemplateNodes().items());
    }
    QSet<qint32> ids;
    QSet<const void*> visited;
    while (!pending.isEmpty()) {
        const NodePtr node = pending.takeLast();
        if (!node || visited.contains(node.get()))
            continue;
        visited.insert(node.get());
        if (const auto id = node->ActionID())
            ids.insert(*id);
        pending.append(node->TemplateNodes().items());
    }
    return ids;
}

QSet<qint32> MorvNumbering::ActionIDsNamedElsewhere(IMorv& root)
{
    QSet<qint32> named;
    for (const auto& action : root.ActionList()) {
        if (const auto stop = action ? action->StopActionID() : std::nullopt)
            named.insert(*stop);
    }
    named.unite(TelephoneMenuActionIDs(root));
    for (const auto& touchTemplate : root.TouchMicTemplates()) {
        if (!touchTemplate)
            continue;
        for (const auto& page : touchTemplate->Pages()) {
            for (const auto& object : page ? page->Objects() : QList<std::shared_ptr<MicTemplates::ITouchMicTemplateObject>>{}) {
                auto* button = dynamic_cast<MicTemplates::Touch::ActionButton*>(object.get());
                if (button && button->ButtonActionId() != 0)
                    named.insert(button->ButtonActionId());
            }
        }
    }
    for (const auto& device : root.DeviceList()) {
        auto* owner = dynamic_cast<Devices::Interfaces::ISipExtensionOwner*>(device.get());
        if (!owner)
            continue;
        for (const auto& extension : owner->SIPExtensions()) {
            if (const auto id = extension ? extension->DefinedActionID() : std::nullopt)
                named.insert(*id);
        }
    }
    return named;
}

qint32 MorvNumbering::NextActionID(IMorv& root)
{
    // Reading an unnumbered action's ID numbers it, so the IDs in use include those of the
    // unnumbered actions of this root, numbered on the way. Asking each of them would start a
    // search inside the search, as deep as there are unnumbered actions; they are numbered here
    // instead, with the IDs the nested searches gave: the innermost search, the last unnumbered
    // action's, took the lowest free ID, the one above it the next, and the asker the one after.
    QSet<qint32> used;
    QList<MorvAction*> unnumbered;
    for (const auto& action : root.ActionList()) {
        if (action->StoredID() == 0 && action->ParentSystem() == &root)
            unnumbered.append(action.get());
        else
            used.insert(action->ID());
    }
    // An event, a global action or a scheduled action may still name an action that is gone (the
    // root document leaves unused actions out, but not the events' lists of them). Reading the
    // record gives each of them the action with the ID it names, so a new action that took such
    // an ID would be moved out of its device into that owner on the next load, losing what only
    // its device allows (a prompting destination, its slot).
    for (const auto& listed : root.Events()) {
        if (auto* event = dynamic_cast<Interfaces::IEvent*>(listed.get())) {
            for (const qint32 id : event->ActionIDs())
                used.insert(id);
        }
    }
    for (const auto& global : root.GlobalActions()) {
        if (global && global->ActionID() != 0)
            used.insert(global->ActionID());
    }
    // So may a telephone menu node, a touch button, an action's stop and a SIP extension's own
    // action: each takes the action of its ID on the next load, wherever that action came from.
    for (const qint32 id : ActionIDsNamedElsewhere(root))
        used.insert(id);
    // Every schedule made numbers its starter action, so a load of schedules asks once per
    // schedule: the root counts what they name.
    const QHash<qint32, qsizetype>* scheduledIDs = root.ScheduledActionIDsInUse();
    if (!scheduledIDs) {
        for (const auto& scheduled : root.ScheduledActions()) {
            if (const auto id = scheduled ? scheduled->ActionID() : std::nullopt)
                used.insert(*id);
        }
    }
    const auto inUse = [&](qint32 id) { return used.contains(id) || (scheduledIDs && scheduledIDs->contains(id)); };
    qint32 candidate = 1;
    const auto takeLowestFree = [&]() -> qint32 {
        while (candidate < std::numeric_limits<qint32>::max() && inUse(candidate))
            ++candidate;
        if (candidate == std::numeric_limits<qint32>::max())
            return 0;
        used.insert(candidate);
        return candidate;
    };
    for (auto it = unnumbered.rbegin(); it != unnumbered.rend(); ++it)
        (*it)->TakeFreeID(takeLowestFree());
    return takeLowestFree();
}

qint32 MorvNumbering::NextAnnouncementClassID(IMorv& root, const Interfaces::IAnnouncementClass* asking)
{
    QSet<qint32> used;
    for (const auto& cls : root.AnnouncementClasses()) {
        if (cls.get() != asking)
            used.insert(cls->ID());
    }
    for (qint32 candidate = 1; candidate <= 254; ++candidate) {
        if (!used.contains(candidate))
            return candidate;
    }
    GUI::Messages::SendError(QStringLiteral("No announcement class ID is left: every ID from 1 to 254 is in use."));
    return 0;
}

namespace {

/// Zone numbers in use, each as often as a device lists a zone that has it, with the runs of
/// consecutive numbers, so that the search for a free block steps over a run at once.
class ZoneNumbersInUse {
public:
    void add(qint32 number)
    {
        if (m_counts[number]++ > 0)
            return;
        qint32 first = number;
        qint32 last = number;
        if (number < kLargestInt32) {
            if (const auto after = m_runs.find(number + 1); after != m_runs.end()) {
                last = after->second;
                m_runs.erase(after);
            }
        }
        if (auto before = m_runs.lower_bound(number); before != m_runs.begin()) {
            --before;
            if (qint64(before->second) + 1 == number) {
                first = before->first;
                m_runs.erase(before);
            }
        }
        m_runs[first] = last;
    }
    void remove(qint32 number)
    {
        const auto count = m_counts.find(number);
        if (count == m_counts.end() || --count->second > 0)
            return;
        m_counts.erase(count);
        auto run = std::prev(m_runs.upper_bound(number));
        const qint32 first = run->first;
        const qint32 last = run->second;
        m_runs.erase(run);
        if (first < number)
            m_runs[first] = number - 1;
        if (number < last)
            m_runs[number + 1] = last;
    }
    /// The first of `count` free numbers above `start`, as a walk of the sorted numbers finds it.
    qint32 firstFree(qint32 start, qint32 count) const
    {
        if (count <= 0)
            return qint32(std::min(qint64(start) + 1, kLargestInt32));
        qint64 first = qint64(start) + 1;
        while (first < kLargestInt32) {
            // The run that holds `first`, else the next one above it.
            auto run = m_runs.upper_bound(qint32(first));
            if (run != m_runs.begin() && std::prev(run)->second >= first) {
                first = qint64(std::prev(run)->second) + 1;
                continue;
            }
            if (run == m_runs.end() || run->first >= first + count)
                return qint32(first);
            first = qint64(run->second) + 1;
        }
        if (m_runs.empty())
            return 1;
        return qint32(std::min(qint64(m_runs.rbegin()->second) + 1, kLargestInt32));
    }

private:
    std::map<qint32, qint32> m_counts;
    std::map<qint32, qint32> m_runs;
};

/// The zones each device lists, and the number each zone had when it was read.
class ZoneListing {
public:
    explicit ZoneListing(ZoneNumbersInUse& numbers) : m_numbers(numbers) {}

    void read(Devices::Interfaces::IZoneOwner& owner)
    {
        auto& listed = m_listed[&owner];
        for (const auto& zone : owner.Zones()) {
            auto& entry = m_zones[zone.get()];
            if (entry.lists++ == 0)
                entry.number = zone->ZoneNumber();
            m_numbers.add(entry.number);
            listed.append(zone);
        }
    }
    void forget(Devices::Interfaces::IZoneOwner& owner)
    {
        for (const auto& zone : m_listed.take(&owner)) {
            auto& entry = m_zones[zone.get()];
            m_numbers.remove(entry.number);
            if (--entry.lists == 0)
                m_zones.remove(zone.get());
        }
    }
    /// The owner chose its start: its zones, listed by other devices too, have new numbers.
    void renumber(const QList<std::shared_ptr<Devices::Interfaces::IZone>>& zones)
    {
        for (const auto& zone : zones) {
            const auto entry = m_zones.find(zone.get());
            if (entry == m_zones.end())
                continue;
            const qint32 number = zone->ZoneNumber();
            for (int i = 0; i < entry->lists; ++i) {
                m_numbers.remove(entry->number);
                m_numbers.add(number);
            }
            entry->number = number;
        }
    }
    QList<std::shared_ptr<Devices::Interfaces::IZone>> listedBy(Devices::Interfaces::IZoneOwner& owner) const
    {
        return m_listed.value(&owner);
    }

private:
    struct Entry {
        qint32 number = 0;
        int lists = 0;
    };
    ZoneNumbersInUse& m_numbers;
    QHash<const Devices::Interfaces::IZone*, Entry> m_zones;
    QHash<const Devices::Interfaces::IZoneOwner*, QList<std::shared_ptr<Devices::Interfaces::IZone>>> m_listed;
};

} // namespace

qint32 MorvNumbering::NextZoneNumber(IMorv& root, qint32 start, qint32 count, const Devices::Interfaces::IDevice* asking)
{
    // Reading an unnumbered device's zones makes it choose its own start, by a search like this
    // one that reads every other device's zones: a search inside the search, as deep as there are
    // unnumbered devices. They are numbered here instead, in one pass, with the numbers the nested
    // searches gave: the last unnumbered device took the first free block while the others, the
    // asker among them, stood numbered from 0 (or without zones, as they do while they choose);
    // the one before it the next block, and so on up to the asker.
    struct Searching {
        Devices::Device* device;
        qint32 base;
        qint32 count;
    };
    const auto devices = root.DeviceList().items();
    QList<Searching> searching;
    for (const auto& device : devices) {
        auto* full = device.get() == asking ? nullptr : dynamic_cast<Devices::Device*>(device.get());
        if (const auto search = full ? full->BeginStartSearch() : std::nullopt)
            searching.append({full, search->first, search->second});
    }
    ZoneNumbersInUse used;
    ZoneListing listing(used);
    Devices::Interfaces::IZoneOwner* askingOwner = nullptr;
    for (const auto& device : devices) {
        if (auto* owner = dynamic_cast<Devices::Interfaces::IZoneOwner*>(device.get())) {
            if (device.get() == asking)
                askingOwner = owner;
            listing.read(*owner);
        }
    }
    for (auto it = searching.rbegin(); it != searching.rend(); ++it) {
        auto& owner = static_cast<Devices::Interfaces::IZoneOwner&>(*it->device);
        const auto before = listing.listedBy(owner);
        listing.forget(owner);
        it->device->EndStartSearch(used.firstFree(it->base, it->count));
        listing.renumber(before);
        listing.read(owner);
    }
    if (askingOwner)
        listing.forget(*askingOwner);
    return used.firstFree(start, count);
}

QSet<qint32> MorvNumbering::MicNumbersInUse(IMorv& root)
{
    QSet<qint32> numbers;
    for (const auto& device : root.DeviceList()) {
        if (auto* real = dynamic_cast<Devices::Device*>(device.get())) {
            for (const auto& number : real->StoredMicNumbers()) {
                if (number)
                    numbers.insert(*number);
            }
        } else if (const auto number = device->MicNumber()) {
            numbers.insert(*number);
        }
    }
    return numbers;
}

namespace {

std::optional<qint32> lowestFree(const QSet<qint32>& used, qint32 first, qint32 last)
{
    for (qint32 number = first; number <= last; ++number) {
        if (!used.contains(number))
            return number;
    }
    return std::nullopt;
}

} // namespace

qint32 MorvNumbering::LastRealMicNumber(IMorv& root)
{
    return root.NumberingScheme() == Types::CalderixNumberingScheme::sm16Group ? 400 : 240;
}

std::optional<qint32> MorvNumbering::NextMicNumber(IMorv& root)
{
    return lowestFree(MicNumbersInUse(root), FirstRealMicNumber, LastRealMicNumber(root));
}

std::optional<qint32> MorvNumbering::NextVirtualMicNumber(IMorv& root)
{
    return lowestFree(MicNumbersInUse(root), FirstVirtualMicNumber, LastVirtualMicNumber);
}

qint32 MorvNumbering::LastFrameNumber(IMorv& root)
{
    const bool wide = root.NumberingScheme() == Types::CalderixNumberingScheme::sm16Group
                      || Devices::DeviceTypeCatalogue::IsDanteSoundcard(root.SoundcardType());
    return wide ? 64 : 32;
}

MorvNumbering::FrameHolders MorvNumbering::FramesInUse(IMorv& root)
{
    FrameHolders holders;
    for (const auto& device : root.DeviceList()) {
        // Every device is asked for its ID, as the searches always did (it numbers the unnumbered).
        const qint32 holder = device->ID();
        const bool bridge = device->IsBrantisBridgeDevice();
        // Stored numbers only: asking an unnumbered frame for its number would start its own
        // search inside this one, nested as deep as there are unnumbered frames, and again on
        // every read once the range is full.
        const auto* full = dynamic_cast<const Devices::Device*>(device.get());
        if (const auto frame = full ? full->StoredFrameNumber() : device->FrameNumber(); frame && *frame > 0)
            holders[bridge ? 1 : 0][*frame].append(holder);
    }
    return holders;
}

std::optional<qint32> MorvNumbering::LowestFreeFrame(const QHash<qint32, QList<qint32>>& holders, qint32 id, qint32 last)
{
    for (qint32 number = 1; number <= last; ++number) {
        const auto held = holders.constFind(number);
        if (held == holders.cend() || std::all_of(held->begin(), held->end(), [id](qint32 holder) { return holder == id; }))
            return number;
    }
    return std::nullopt;
}

std::optional<qint32> MorvNumbering::NextFrameNumber(IMorv& root, qint32 id, bool bridgeFrames)
{
    return LowestFreeFrame(FramesInUse(root)[bridgeFrames ? 1 : 0], id, LastFrameNumber(root));
}

bool MorvNumbering::BundleExists(IMorv& root, qint32 bundle, qint32 systemNumber)
{
    for (const auto& device : root.DeviceList()) {
        if (device->Type() == Types::DeviceTypes::TelephoneInterface || device->SystemNumber() != systemNumber)
            continue;
        auto* owner = dynamic_cast<Devices::Interfaces::ICobranetTransmitterOwner*>(device.get());
        if (!owner)
            continue;
        for (const auto& transmitter : owner->RawTransmitters()) {
            if (transmitter->Bundle() == bundle)
                return true;
        }
    }
    return false;
}

qint32 MorvNumbering::NextBundleNumber(IMorv& root, Devices::Interfaces::IDevice& device)
{
    struct Block {
        qint32 first;
        qint32 last;
    };
    static constexpr std::array<Block, 3> kBlocks{{{801, 900}, {241, 400}, {640, 799}}};
    const qint32 system = device.SystemNumber();
    const qint64 base = qint64(system) * 1000;
    for (const Block& block : kBlocks) {
        for (qint32 n = block.first; n <= block.last; ++n) {
            const qint64 bundle = base + n;
            if (bundle < 1 || bundle > kLargestInt32)
                continue;
            if (!BundleExists(root, qint32(bundle), system))
                return qint32(bundle);
        }
    }
    return 0;
}

namespace {

/// The root's actions counted once, for a root that keeps no index of their codes.
template <class Answer>
qint32 walkedOnce(IMorv& root, Answer answer)
{
    EntryCodeIndex inUse;
    for (const auto& action : root.ActionList())
        inUse.Enter(action);
    return answer(inUse);
}

} // namespace

qint32 MorvNumbering::NextEntryCode(IMorv& root)
{
    return walkedOnce(root, [&root](EntryCodeIndex& inUse) { return NextEntryCode(root, inUse); });
}

qint32 MorvNumbering::NextEntryCode(IMorv& root, EntryCodeIndex& inUse)
{
    if (const auto code = inUse.FirstFree(root.EntryCodeRanges()))
        return *code;
    GUI::Messages::SendError(QStringLiteral("No entry code is free: every code of the entry-code ranges is in use."));
    return NoEntryCode;
}

qint32 MorvNumbering::NextPromptEntryCode(IMorv& root)
{
    return walkedOnce(root, [](EntryCodeIndex& inUse) { return NextPromptEntryCode(inUse); });
}

qint32 MorvNumbering::NextPromptEntryCode(EntryCodeIndex& inUse)
{
    for (qint32 code = FirstPromptEntryCode; code <= LastPromptEntryCode; ++code) {
        if (!inUse.InUse(code))
            return code;
    }
    GUI::Messages::SendError(QStringLiteral("No prompt entry code is free: every code from %1 to %2 is in use.")
                                 .arg(FirstPromptEntryCode)
                                 .arg(LastPromptEntryCode));
    return NoEntryCode;
}

QList<EntryCodeRangeEntry> MorvNumbering::ParseEntryCodeRanges(const QString& text)
{
    QList<EntryCodeRangeEntry> ranges;
    const QStringList items = text.split(u',');
    for (qsizetype index = 0; index < items.size(); ++index) {
        const QString& item = items[index];
        const QStringList parts = item.split(u'-');
        if (parts.size() > 2)
            continue;
        if (parts.size() == 1 && item.trimmed().isEmpty())
            continue;
        QList<qint32> codes;
        for (const QString& part : parts) {
            bool ok = false;
            const qint32 code = part.trimmed().toInt(&ok, 10);
            if (!ok) {
                throw Logging::LocatedException(
                    QStringLiteral("Entry-code range #%1 \"%2\": \"%3\" is not an entry code.")
                        .arg(index + 1)
                        .arg(item, part.trimmed()));
            }
            codes.append(code);
        }
        ranges.append(EntryCodeRangeEntry(codes.first(), codes.last()));
    }
    return ranges;
}

void MorvNumbering::BuildEntryCodeRanges(const QString& text, QList<EntryCodeRangeEntry>& ranges)
{
    ranges = ParseEntryCodeRanges(text);
}

QList<EntryCodeRangeEntry> MorvNumbering::DefaultEntryCodeRanges()
{
    return {{10, 1000}, {1801, 10999}, {12000, 32767}, {32801, 65535}};
}

bool MorvNumbering::IpExists(IMorv& root, const QString& address)
{
    for (const auto& device : root.DeviceList()) {
        if (device->IPAddresses().contains(address))
            return true;
    }
    for (const auto& controller : root.Controllers()) {
        auto* typed = dynamic_cast<Controllers::Controller*>(controller.get());
        if (typed && typed->AllIpAddresses().contains(address))
            return true;
    }
    return false;
}

std::optional<QString> MorvNumbering::NextIPAddress(IMorv& root)
{
    const auto local = root.LocalSystem();
    const auto ip = local ? local->IP() : std::nullopt;
    std::optional<QString> address = ip && !ip->isEmpty() ? *ip : QStringLiteral("0.0.0.0");
    // Each step raises the address, and the steps end in an empty text: the walk is finite.
    while (address && !address->isEmpty() && IpExists(root, *address))
        address = Tools::IPAddressExtensions::IncrementIp(*address);
    if (!address || address->isEmpty())
        return std::nullopt;
    return address;
}

void MorvNumbering::ChangeLocalSystemIpAddress(IMorv& root, const QString& oldAddress, const QString& newAddress)
{
    if (!isIpAddress(oldAddress) || !isIpAddress(newAddress))
        return;
    if (const auto local = root.LocalSystem(); local && local->IP() == oldAddress)
        local->SetIP(newAddress);
    // The SIP settings move what they store themselves: in some modes their getters answer shaped
    // copies, which a write here would miss.
    if (const auto sip = root.SipConfiguration())
        sip->ChangeLocalSystemIpAddress(oldAddress, newAddress);
}

bool MorvNumbering::ValidateOutgoing(IMorv& root)
{
    bool dialsOut = false;
    bool mayCallOut = false;
    for (const auto& device : root.DeviceList()) {
        for (const auto& button : device->ButtonActions())
            dialsOut = dialsOut || button->ActionType() == Types::IntercomButtonActionType::DialNumber;
        if (auto* owner = dynamic_cast<Devices::Interfaces::ISipExtensionOwner*>(device.get())) {
            for (const auto& extension : owner->SIPExtensions())
                mayCallOut = mayCallOut || extension->AllowOutgoingCalls();
        }
    }
    if (dialsOut && !mayCallOut) {
        GUI::Messages::SendError(Types::ApplicationStrings::Error_AtLeastOneSipExtensionWithOutgoingCallsMustBeDefined());
        return false;
    }
    return true;
}

} // namespace ConfigurationObjects
