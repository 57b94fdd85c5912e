/*
 * Fills one record from the root by walking writeOrder, a compile-time tuple with two kinds of
 * entry. A RootList row brings a getter, an optional arrangement and a target field for the shared
 * list templates, while a WrittenPart brings a function that sets its fields itself; overloads of
 * writePart and writePartInTurns choose by the entry's type. Both public writers go through the
 * same tuple into a local record and move it to the caller's at the end. The functions after them
 * order or filter a copy of a list before it is written.
 */
#include "config/root/MorvRecordWriter.h"

#include "config/root/Morv.h"
#include "config/root/RecordParts.h"
#include "config/root/RootLists.h"

#include "config/actions/DayNightEntry.h"
#include "config/actions/MorvAction.h"
#include "config/actions/ZoneGroup.h"
#include "config/controllers/IController.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/faults/IFaultDescriptionManager.h"
#include "config/interfaces/IAlertImage.h"
#include "config/interfaces/IAlertImageCategory.h"
#include "config/interfaces/IAnnouncementClass.h"
#include "config/interfaces/IEmailList.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IGlobalAction.h"
#include "config/interfaces/ILanguageEntry.h"
#include "config/interfaces/IMicPassword.h"
#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IScheduledAction.h"
#include "config/interfaces/IUserGroup.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/schedules/interfaces/IDaySchedule.h"
#include "config/schedules/interfaces/IToneTemplate.h"
#include "config/stations/IMicM33Template.h"
#include "config/stations/ITouchMicTemplate.h"
#include "config/telephone/ISipConfiguration.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "model/records/Morv.h"

#include <algorithm>
#include <tuple>

namespace ConfigurationObjects {

namespace {

using RecordParts::written;

/// The one record an owned single object writes.
template <class R, class T>
R writtenSingle(const char* part, T* object)
{
    R record;
    // The cast to a record parser runs inside the guarded step too, so an object that cannot write
    // an R is reported under its part's name like any other failure. There is no position to give,
    // as the part is one object.
    RecordParts::within(QString::fromLatin1(part), [&] { RecordParts::parserOf<R>(object).ApplyToModel(record); });
    return record;
}

/// A part the root writes by a step of its own: its single objects and its scalars.
struct WrittenPart {
    // A plain function pointer, so that the captureless lambdas below convert to it and the
    // entries can sit in a constexpr tuple.
    void (*Write)(Morv& root, Model::Morv& record);
};

/// The children a list's part writes: as its getter answers them, in the row's order.
template <class R, class T>
typename RootList<R, T>::Children writtenChildren(const RootList<R, T>& row, Morv& root)
{
    // A copy of the list: sorting or filtering it leaves the root's own order and content alone.
    auto children = (root.*row.Written)().items();
    // A row without an arrangement keeps the getter's order. Positions in errors count after this
    // step: a child moved from third to first fails as index 0.
    if (row.Arranged)
        children = row.Arranged(std::move(children));
    return children;
}

/// A list's children into the row's part.
template <class R, class T>
void writePart(const RootList<R, T>& row, Morv& root, Model::Morv& record)
{
    // The field is assigned once all children are written, so a child that throws leaves it
    // untouched.
    record.*row.Field = written<R>(QString::fromLatin1(row.Part), writtenChildren(row, root));
}

void writePart(const WrittenPart& part, Morv& root, Model::Morv& record) { part.Write(root, record); }

/// The same part, a later turn whenever the budget is spent between two children.
template <class R, class T>
QCoro::Task<> writePartInTurns(const RootList<R, T>& row, Morv& root, Model::Morv& record, GUI::TurnBudget& budget)
{
    // Taken once, before any suspension: size and indexes stay fixed over the turns, and the
    // shared pointers keep the children alive meanwhile.
    const auto children = writtenChildren(row, root);
    const QString part = QString::fromLatin1(row.Part);
    QList<R> records;
    records.reserve(children.size());
    for (qsizetype i = 0; i < children.size(); ++i) {
        // The loop is spelled out instead of using forEach because a co_await cannot stand inside
        // the callback passed to it. Only the write is guarded.
        RecordParts::at(part, i, [&] { records.append(RecordParts::writtenOne<R>(children[i])); });
        // Checked after a whole child, so one child is never split between turns; an empty list
        // does not yield here.
        if (budget.Spent())
            co_await budget.NextTurn();
    }
    record.*row.Field = std::move(records);
}

QCoro::Task<> writePartInTurns(const WrittenPart& part, Morv& root, Model::Morv& record, GUI::TurnBudget& budget)
{
    // Runs in one piece; the budget is looked at afterwards.
    part.Write(root, record);
    if (budget.Spent())
        co_await budget.NextTurn();
}

constexpr WrittenPart uid{[](Morv& root, Model::Morv& record) { record.UId = root.UId(); }};
constexpr WrittenPart voiceDefaults{[](Morv& root, Model::Morv& record) {
    const auto voices = root.VoiceDefaults();
    record.DefaultTTSSpeed = voices.Speed;
    record.DefaultTTSBitRate = voices.BitRate;
    record.DefaultTTSGender = voices.Gender;
    record.DefaultTTSSampleRate = voices.SampleRate;
    record.DefaultTTSVolume = voices.Volume;
}};
constexpr WrittenPart sipConfiguration{[](Morv& root, Model::Morv& record) {
    // A pointer returned by value lives until the end of this full expression, which covers the
    // whole write.
    record.SipConfiguration = writtenSingle<Model::Trunk>("SipConfiguration", root.SipConfiguration().get());
}};
constexpr WrittenPart faultDescriptions{[](Morv& root, Model::Morv& record) {
    record.FaultDescriptionManager = writtenSingle<Model::FaultDescriptionManager>("FaultDescriptionManager", root.FaultManager());
}};

/// The parts in the order they are written. Writing a child can number it (an ID taken on its
/// first read), so this order is the one the root has always written in, not the reader's: the
/// numbers a save gives stay the same.
constexpr std::tuple writeOrder{uid,
                                RootLists::Actions,
                                RootLists::AlertImageCategories,
                                RootLists::AlertImages,
                                RootLists::AnnouncementClasses,
                                RootLists::Chimes,
                                RootLists::Controllers,
                                RootLists::DayNightSchedule,
                                voiceDefaults,
                                RootLists::Devices,
                                RootLists::EmailLists,
                                RootLists::Events,
                                RootLists::GlobalActions,
                                RootLists::UserGroups,
                                RootLists::Languages,
                                RootLists::MicPasswords,
                                RootLists::MicM33Templates,
                                RootLists::TouchMicTemplates,
                                sipConfiguration,
                                RootLists::ScheduledActions,
                                RootLists::Takes,
                                RootLists::TelephonePrompts,
                                RootLists::TelephoneTemplates,
                                RootLists::ToneScheduleDays,
                                RootLists::ToneTemplates,
                                RootLists::ZoneGroups,
                                faultDescriptions};

/// The parts of writeOrder from the I-th on, in turns.
template <std::size_t I = 0>
QCoro::Task<> writePartsInTurns(Morv& root, Model::Morv& record, GUI::TurnBudget& budget)
{
    // The entries differ in type, so the walk is a recursion over the index, not a loop. With 27
    // entries, I = 0 to 26 each write a part and I = 27 ends it; std::get would not compile there.
    if constexpr (I < std::tuple_size_v<decltype(writeOrder)>) {
        // Awaited to its end before the next part starts, which keeps writeOrder's sequence across
        // turns.
        co_await writePartInTurns(std::get<I>(writeOrder), root, record, budget);
        co_await writePartsInTurns<I + 1>(root, record, budget);
    }
    co_return;
}

} // namespace

void MorvRecordWriter::Write(Model::Morv& record)
{
    Model::Morv out;
    // A fold over the comma operator evaluates left to right, so the parts are written in tuple
    // order, and an exception skips the rest.
    std::apply([&](const auto&... part) { (writePart(part, m_root, out), ...); }, writeOrder);
    record = std::move(out);
}

// The references are held across suspensions, not copied: the budget and the root must also live
// until the task ends.
QCoro::Task<> MorvRecordWriter::WriteInTurnsAsync(Model::Morv& record, GUI::TurnBudget& budget)
{
    // Kept in the coroutine's frame, so code running between turns never sees a half-written
    // record in the caller's.
    Model::Morv out;
    co_await writePartsInTurns(m_root, out, budget);
    record = std::move(out);
}

QList<std::shared_ptr<DayNightEntry>> RootLists::byWeekday(QList<std::shared_ptr<DayNightEntry>> entries)
{
    // Stable, so entries of the same weekday keep their list order: days 3, 1, 1 become 1, 1, 3
    // with the two 1s as they stood. Entries must not be null.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->WeekDay()) < static_cast<int>(b->WeekDay());
    });
    return entries;
}

QList<std::shared_ptr<Morv::ITelephoneTemplate>> RootLists::byId(QList<std::shared_ptr<Morv::ITelephoneTemplate>> menus)
{
    // IDs 7, 2, 5 are written as 2, 5, 7; equal IDs keep their list order.
    std::stable_sort(menus.begin(), menus.end(), [](const auto& a, const auto& b) { return a->ID() < b->ID(); });
    return menus;
}

QList<std::shared_ptr<Morv::IZoneGroup>> RootLists::withoutLocalMicGroups(QList<std::shared_ptr<Morv::IZoneGroup>> groups)
{
    // The remaining groups keep their order.
    groups.removeIf([](const auto& group) {
        const qint32 id = group->ID();
        return id == ZoneGroup::MicLocal1 || id == ZoneGroup::MicLocal2 || id == ZoneGroup::MicLocal3 || id == ZoneGroup::MicLocal4;
    });
    return groups;
}

} // namespace ConfigurationObjects
