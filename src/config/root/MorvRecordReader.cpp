#include "config/root/MorvRecordReader.h"

#include "config/root/ActionRefreshPause.h"
#include "config/root/LanguageEntry.h"
#include "config/root/Morv.h"
#include "config/root/RecordParts.h"
#include "config/root/RootLists.h"
#include "config/root/SoundcardAdmission.h"

#include "config/actions/AlertImage.h"
#include "config/actions/AlertImageCategory.h"
#include "config/actions/AnnouncementClass.h"
#include "config/actions/DayNightEntry.h"
#include "config/actions/EmailList.h"
#include "config/actions/Event.h"
#include "config/actions/GlobalAction.h"
#include "config/actions/MicPassword.h"
#include "config/actions/MorvAction.h"
#include "config/actions/MorvTake.h"
#include "config/actions/ScheduledAction.h"
#include "config/actions/UserGroup.h"
#include "config/actions/ZoneGroup.h"
#include "config/controllers/Controller.h"
#include "config/devices/Device.h"
#include "config/faults/IFaultDescriptionManager.h"
#include "config/schedules/DaySchedule.h"
#include "config/schedules/ToneTemplate.h"
#include "config/stations/MicM33Template.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "config/telephone/ISipConfiguration.h"
#include "config/telephone/TelephoneTemplate.h"
#include "core/Messages.h"
#include "model/records/Morv.h"

#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <limits>
#include <numeric>

namespace ConfigurationObjects {

namespace {

using Interfaces::IActionOwner;

/// The numbers a list of records holds and the ones handed out to its unnumbered records: the
/// next is one above the largest of them, past the largest number the lowest none holds. The
/// records are looked at on the first hand-out only.
template <class R>
class RecordNumbers {
public:
    explicit RecordNumbers(const QList<R>& records) : m_records(records) {}

    qint32 Next()
    {
        if (!m_read) {
            for (const auto& record : m_records) {
                if (record.ID > 0) {
                    m_held.insert(record.ID);
                    m_largest = std::max(m_largest, record.ID);
                }
            }
            m_read = true;
        }
        if (m_largest < std::numeric_limits<qint32>::max()) {
            m_held.insert(++m_largest);
            return m_largest;
        }
        while (m_lowest < std::numeric_limits<qint32>::max() && m_held.contains(m_lowest))
            ++m_lowest;
        m_held.insert(m_lowest);
        return m_lowest;
    }

private:
    const QList<R>& m_records;
    QSet<qint32> m_held;
    qint32 m_largest = 0;
    qint32 m_lowest = 1;
    bool m_read = false;
};

/// Each record becomes the object `make()` gives, reads itself and is handed to `add`.
template <class R, class Make, class Add>
void readEach(const char* part, const QList<R>& records, Make&& make, Add&& add)
{
    RecordParts::forEach(QString::fromLatin1(part), records, [&](const R& record) {
        auto object = make();
        object->ParseModel(record);
        add(object);
    });
}

/// A present part replaces the list's children: the list is cleared, then each record becomes the
/// child `make()` gives, reads itself and is added; a failure names the part and the position.
template <class R, class T, class Make>
void readList(Morv& root, const RootList<R, T>& row, const Model::Morv& record, Make&& make)
{
    const auto& records = record.*row.Field;
    if (!records)
        return;
    auto& list = root.*row.List;
    list.Clear();
    readEach(row.Part, *records, std::forward<Make>(make), [&list](const auto& child) { list.Add(child); });
}

/// The record's single part read by the root's own object of that kind.
template <class R, class T>
void readSingle(const char* part, const R& record, T* object)
{
    RecordParts::within(QString::fromLatin1(part), [&] {
        auto* parser = dynamic_cast<Interfaces::IModelParser<R>*>(object);
        if (!parser)
            throw std::runtime_error("the root's object cannot read records");
        parser->ParseModel(record);
    });
}

/// Group devices whose zones are those of their members.
bool isGroupDevice(std::optional<Types::DeviceTypes> type)
{
    using enum Types::DeviceTypes;
    return type == CobraNetGroup || type == IPEndpointGroup || type == SignGroup || type == BroadcastGroup;
}

/// The slots, the trimmed list and the effective actions, built afresh.
void rebuildActions(Devices::Device& device)
{
    device.ResetActionStatus();
    // Building the slots ends by building the effective actions; they are built again only when
    // the trim changed the device's own actions. A second build over the same actions gives the
    // same list, and for a station inheriting every default action it was half of a load.
    device.BuildActionSlots();
    const qsizetype own = device.Actions().size();
    device.BuildActionList();
    if (device.Actions().size() != own)
        device.BuildEffectiveActions();
}

} // namespace

void MorvRecordReader::Read(const Model::Morv& record)
{
    // Attaching actions one by one must not rebuild device action lists; they are rebuilt once below.
    const ActionRefreshPause pause;
    if (record.UId)
        m_root.m_uid = *record.UId;
    readParts(record);
    attachActionsToOwners();
    rebuildDevices();
}

void MorvRecordReader::readParts(const Model::Morv& r)
{
    Morv& root = m_root;
    IMorv* system = &root;
    const auto made = [system]<class T, class... Args>(std::type_identity<T>, Args... args) {
        return [system, args...] { return std::make_shared<T>(system, args...); };
    };
    using Types::TakeTypes;

    // The categories and the paging-station templates of a record replace the root's as a reload:
    // the root's go without a record of their deletion.
    if (r.AlertImageCategories)
        root.m_alertImageCategories.Mutable().Clear();
    readList(root, RootLists::AlertImageCategories, r, made(std::type_identity<AlertImageCategory>()));
    readList(root, RootLists::AlertImages, r, made(std::type_identity<AlertImage>()));
    readAnnouncementClasses(r);
    readList(root, RootLists::Chimes, r, made(std::type_identity<MorvTake>(), TakeTypes::Chime));
    if (r.Controllers) {
        root.ClearControllers();
        RecordParts::forEach(QString::fromLatin1(RootLists::Controllers.Part), *r.Controllers, [&](const Model::MorvController& m) {
            // A kind this console does not build is left out (the factory reports the one it knows).
            if (auto controller = Controllers::Controller::FromModel(m, system))
                root.AddController(controller);
        });
    }
    readDayNightSchedule(r);
    // The voices' defaults belong to this system: another record read later must not change them.
    root.m_voiceDefaults = {.Speed = r.DefaultTTSSpeed,
                            .Volume = r.DefaultTTSVolume,
                            .SampleRate = r.DefaultTTSSampleRate,
                            .BitRate = r.DefaultTTSBitRate,
                            .Gender = r.DefaultTTSGender};
    readList(root, RootLists::EmailLists, r, made(std::type_identity<EmailList>()));
    readList(root, RootLists::Events, r, made(std::type_identity<Event>()));
    if (r.FaultDescriptionManager)
        readSingle("FaultDescriptionManager", *r.FaultDescriptionManager, root.m_faultManager.get());
    readList(root, RootLists::GlobalActions, r, made(std::type_identity<GlobalAction>()));
    readList(root, RootLists::Languages, r, [] { return std::make_shared<LanguageEntry>(); });
    // An empty list of user groups or logins in the whole record keeps the root's: those parts
    // travel in documents of their own, and the side readers empty them when asked to.
    if (r.UserGroups && !r.UserGroups->isEmpty())
        ReadUserGroups(r);
    readZoneGroups(r);
    // Every action starts as the root's own; the owners are attached once everything is read.
    readList(root, RootLists::Actions, r, made(std::type_identity<MorvAction>(), static_cast<IActionOwner*>(&root)));
    readDevices(r);
    attachActionsToDevices();
    readList(root, RootLists::Takes, r, made(std::type_identity<MorvTake>(), TakeTypes::Take));
    if (r.TelephonePrompts) {
        readList(root, RootLists::TelephonePrompts, r, made(std::type_identity<MorvTake>(), TakeTypes::TelephonePrompt));
        root.FillTelephonePrompts();
    }
    if (r.MicM33Templates)
        root.m_micTemplatesM33.Mutable().Clear();
    readList(root, RootLists::MicM33Templates, r, made(std::type_identity<MicTemplates::StationM33::MicM33Template>()));
    readList(root, RootLists::TouchMicTemplates, r, made(std::type_identity<MicTemplates::Touch::TouchMicTemplate>()));
    if (r.MicPasswords && !r.MicPasswords->isEmpty())
        ReadMicPasswords(r);
    if (r.SipConfiguration)
        readSingle("SipConfiguration", *r.SipConfiguration, root.m_sipConfiguration.get());
    readList(root, RootLists::TelephoneTemplates, r, made(std::type_identity<Telephone::Templates::TelephoneTemplate>()));
    readList(root, RootLists::ScheduledActions, r, made(std::type_identity<ScheduledAction>()));
}

void MorvRecordReader::readDayNightSchedule(const Model::Morv& r)
{
    if (!r.DayNightSchedule)
        return;
    m_root.m_dayNightSchedule.Mutable().Clear();
    // Taken by weekday, equal weekdays in record order; a failure names the record's own position.
    const auto& entries = *r.DayNightSchedule;
    QList<qsizetype> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return static_cast<int>(entries[a].WeekDay) < static_cast<int>(entries[b].WeekDay);
    });
    for (const qsizetype index : order) {
        RecordParts::within(QStringLiteral("DayNightSchedule[%1]").arg(index), [&] {
            auto entry = std::make_shared<DayNightEntry>();
            entry->ParseModel(entries[index]);
            m_root.m_dayNightSchedule.Add(entry);
        });
    }
}

void MorvRecordReader::readAnnouncementClasses(const Model::Morv& r)
{
    if (!r.AnnouncementClasses)
        return;
    m_root.ClearAnnouncementClasses();
    // The IDs of the classes held, read once there is a second class to compare with and kept as
    // classes are added: every class of a large site is compared with all before it.
    QSet<qint32> heldIds;
    bool heldRead = false;
    RecordParts::forEach(QString::fromLatin1(RootLists::AnnouncementClasses.Part), *r.AnnouncementClasses, [&](const Model::AnnouncementClass& m) {
        auto cls = std::make_shared<AnnouncementClass>(&m_root);
        cls->ParseModel(m);
        const auto& held = m_root.AnnouncementClasses();
        // Reading the ID gives an unnumbered class the next free number, so it is read only when
        // there is a class to compare with.
        if (!held.isEmpty()) {
            const qint32 id = cls->ID();
            if (!heldRead) {
                for (const auto& other : held)
                    heldIds.insert(other->ID());
                heldRead = true;
            }
            if (heldIds.contains(id)) {
                GUI::Messages::SendError(
                    QStringLiteral("Announcement class %1 is listed more than once; the first one is kept.").arg(id));
                return;
            }
            heldIds.insert(id);
        }
        m_root.AddAnnouncementClass(cls);
    });
}

void MorvRecordReader::readZoneGroups(const Model::Morv& r)
{
    if (!r.ZoneGroups)
        return;
    m_root.ClearZoneGroups();
    QSet<qint32> seen;
    RecordParts::forEach(QString::fromLatin1(RootLists::ZoneGroups.Part), *r.ZoneGroups, [&](const Model::ZoneGroup& m) {
        if (seen.contains(m.ID)) {
            GUI::Messages::SendError(QStringLiteral("Zone group %1 is listed more than once; the first one is kept.").arg(m.ID));
            return;
        }
        seen.insert(m.ID);
        auto group = std::make_shared<ZoneGroup>(&m_root);
        group->ParseModel(m);
        m_root.m_zoneGroups.Add(group);
    });
}

void MorvRecordReader::readDevices(const Model::Morv& r)
{
    if (!r.Devices)
        return;
    m_root.ClearDeviceList();
    const auto card = m_root.SoundcardType();
    // The list's follow-up work runs once for the whole list, not once per device.
    const Morv::DeviceListBatch batch(m_root);
    // An unnumbered device would take one above the largest number read so far, which a device
    // further down the record may hold: it takes a number none of the record's devices holds.
    RecordNumbers numbers(*r.Devices);
    RecordParts::forEach(QString::fromLatin1(RootLists::Devices.Part), *r.Devices, [&](const Model::Devices::Device& m) {
        auto device = std::make_shared<Devices::Device>(&m_root);
        if (m.ID == 0) {
            auto numbered = m;
            numbered.ID = numbers.Next();
            device->ParseModel(numbered);
        } else {
            device->ParseModel(m);
        }
        m_root.AddDevice(device);
        // Told when the system is opened, not whenever it is read.
        if (!SoundcardAdmission::Admits(card, device->Type()))
            device->SetAdmissionFailure(SoundcardAdmission::RefusalText(device->DisplayString()));
    });
}

void MorvRecordReader::attachActionsToDevices()
{
    // One pass over the devices, one over the actions: the first device with an ID or default type wins.
    QHash<qint32, IActionOwner*> byId;
    for (const auto& device : m_root.DeviceList()) {
        const qint32 id = device->ID();
        if (!byId.contains(id))
            byId.insert(id, dynamic_cast<IActionOwner*>(device.get()));
    }
    QHash<qint32, IActionOwner*> byDefaultType;
    for (const auto& device : m_root.DefaultDeviceList()) {
        const auto type = device->Type();
        if (type && !byDefaultType.contains(static_cast<qint32>(*type)))
            byDefaultType.insert(static_cast<qint32>(*type), dynamic_cast<IActionOwner*>(device.get()));
    }
    for (const auto& action : m_root.ActionList().items()) {
        IActionOwner* owner = nullptr;
        if (const auto id = action->DeviceID())
            owner = byId.value(*id, nullptr);
        else if (const auto type = action->InputType())
            owner = byDefaultType.value(static_cast<qint32>(*type), nullptr);
        if (owner)
            action->SetParent(owner);
    }
}

void MorvRecordReader::attachActionsToOwners()
{
    RecordParts::forEach(QString::fromLatin1(RootLists::Events.Part), m_root.EventList().items(), [](const auto& event) {
        auto* owner = dynamic_cast<IActionOwner*>(event.get());
        if (!owner)
            return;
        for (const auto& action : owner->Actions().items()) {
            if (action->Parent() != owner)
                action->SetParent(owner);
        }
    });
    RecordParts::forEach(QString::fromLatin1(RootLists::GlobalActions.Part), m_root.GlobalActions().items(), [](const auto& global) {
        auto* owner = dynamic_cast<IActionOwner*>(global.get());
        if (const auto owned = global->OwnedAction(); owned && owner)
            owned->SetParent(owner);
    });
    RecordParts::forEach(QString::fromLatin1(RootLists::ScheduledActions.Part), m_root.ScheduledActions().items(), [](const auto& scheduled) {
        auto* owner = dynamic_cast<IActionOwner*>(scheduled.get());
        if (const auto action = scheduled->Action(); action && owner && action->Parent() != owner)
            action->SetParent(owner);
    });
}

void MorvRecordReader::rebuildDevices()
{
    m_root.m_actionRebuildPass = ++m_root.m_actionRebuildPasses;
    const auto passOver = qScopeGuard([this] { m_root.m_actionRebuildPass = 0; });
    const auto devices = m_root.DeviceList().items();
    for (const auto& device : devices) {
        if (isGroupDevice(device->Type()))
            device->InvalidateZones();
    }
    RecordParts::forEach(QStringLiteral("DeviceList"), devices, [](const auto& device) {
        if (auto full = std::dynamic_pointer_cast<Devices::Device>(device))
            rebuildActions(*full);
    });
    // A default device that cannot build its actions is reported; the others still get theirs.
    for (const auto& device : m_root.DefaultDeviceList()) {
        auto full = std::dynamic_pointer_cast<Devices::Device>(device);
        if (!full)
            continue;
        try {
            rebuildActions(*full);
        } catch (const std::exception&) {
            GUI::Messages::SendError(QStringLiteral("Error loading device"));
        }
    }
}

void MorvRecordReader::ReadToneSchedules(const Model::Morv& r)
{
    IMorv* system = &m_root;
    ToneSchedules::Interfaces::IToneTemplateOwner* owner = &m_root;
    readList(m_root, RootLists::ToneScheduleDays, r, [system] { return std::make_shared<ToneSchedules::DaySchedule>(system); });
    readList(m_root, RootLists::ToneTemplates, r, [owner] { return std::make_shared<ToneSchedules::ToneTemplate>(owner); });
}

void MorvRecordReader::ReadMicPasswords(const Model::Morv& r)
{
    readList(m_root, RootLists::MicPasswords, r, [this] { return std::make_shared<MicPassword>(&m_root); });
}

void MorvRecordReader::ReadUserGroups(const Model::Morv& r)
{
    readList(m_root, RootLists::UserGroups, r, [this] { return std::make_shared<UserGroup>(&m_root); });
}

} // namespace ConfigurationObjects
