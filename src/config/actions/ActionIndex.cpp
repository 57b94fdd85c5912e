/*
 * Answers which actions of a list belong to a device, an input type or a parent device without
 * walking the list each time. Each listed action has one entry holding its position and the keys
 * it was filed under, and buckets per key hold the actions in list order. Appends, removals and
 * owner changes are applied at once; other list changes only set m_stale, and the next query
 * rebuilds everything. The list is held by pointer and must outlive the queries.
 */
#include "config/actions/ActionIndex.h"

#include "config/actions/MorvAction.h"
#include "core/ObjectHandOver.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/interfaces/IActionOwner.h"

#include <algorithm>
#include <limits>

namespace ConfigurationObjects {

namespace {

// The parent an action is filed under: only devices ask for their actions by parent. The root
// and the schedules own thousands each, and a bucket of them would cost a shift per removal.
const void* deviceParentOf(const MorvAction& action)
{
    // The address returned is that of the pointer Parent() gives, not of the IDevice the cast
    // finds. With multiple inheritance the two can differ, so the owner passed to OfParent must be
    // converted from the same base.
    auto* parent = action.Parent();
    return dynamic_cast<const Devices::Interfaces::IDevice*>(parent) ? static_cast<const void*>(parent) : nullptr;
}

// A device ID takes precedence: when one is given, the input type is not looked at, even if the
// device does not match. Find keeps the same order.
bool names(MorvAction& action, std::optional<qint32> deviceID, std::optional<Types::DeviceTypes> inputType)
{
    if (deviceID)
        return action.DeviceID() == deviceID;
    return inputType && action.InputType() == inputType;
}

} // namespace

// m_context is the receiver of the list subscription and of every action's connection.
ActionIndex::ActionIndex(const ActionList& actions) : m_actions(&actions)
{
    GUI::ObjectHandOver::Note(&m_context);
    actions.Subscribe(&m_context, [this](const GUI::ListChange<ActionPtr>& change) { listChanged(change); });
}

// The watches capture this, so they are disconnected before the members go.
ActionIndex::~ActionIndex() { clear(); }

// Gives by a plain walk what Find gives from the buckets: matches in list order, nulls skipped,
// and an action listed twice reported once. Without either key the result is empty, not the whole
// list.
QList<ActionIndex::ActionPtr> ActionIndex::Scan(const QList<ActionPtr>& actions, std::optional<qint32> deviceID,
                                                std::optional<Types::DeviceTypes> inputType)
{
    QList<ActionPtr> found;
    if (!deviceID && !inputType)
        return found;
    for (const auto& action : actions) {
        if (action && names(*action, deviceID, inputType) && !found.contains(action))
            found.append(action);
    }
    return found;
}

QList<ActionIndex::ActionPtr> ActionIndex::Find(std::optional<qint32> deviceID, std::optional<Types::DeviceTypes> inputType)
{
    if (m_stale)
        rebuild();
    if (deviceID) {
        const auto it = m_byDevice.find(*deviceID);
        return answer(it == m_byDevice.end() ? nullptr : &*it);
    }
    if (inputType) {
        const auto it = m_byInputType.find(qint32(*inputType));
        return answer(it == m_byInputType.end() ? nullptr : &*it);
    }
    return {};
}

// The pointer is only looked up, never dereferenced.
bool ActionIndex::Contains(const MorvAction* action)
{
    if (m_stale)
        rebuild();
    return action && m_entries.contains(action);
}

// No value means the index cannot answer because some action is listed more than once; an empty
// list means that the owner has no actions filed. A parent that is not a device also gets the
// empty list, since deviceParentOf files nothing for it.
std::optional<QList<ActionIndex::ActionPtr>> ActionIndex::OfParent(const void* owner)
{
    if (m_stale)
        rebuild();
    if (m_duplicates)
        return std::nullopt;
    const auto it = m_byParent.find(owner);
    return answer(it == m_byParent.end() ? nullptr : &*it);
}

// Builds the bucket's list on the first query and keeps it until file or unfile changes the
// bucket. Repeated queries then share one implicitly shared QList instead of copying the items.
QList<ActionIndex::ActionPtr> ActionIndex::answer(Bucket* bucket)
{
    if (!bucket)
        return {};
    if (!bucket->Answer) {
        QList<ActionPtr> found;
        found.reserve(qsizetype(bucket->Items.size()));
        for (const auto& item : bucket->Items)
            found.append(item.Action);
        bucket->Answer = std::move(found);
    }
    return *bucket->Answer;
}

void ActionIndex::listChanged(const GUI::ListChange<ActionPtr>& change)
{
    // Only the After phase counts, because the append test below compares with the size the list
    // has once the change is in. A stale index ignores changes, as the rebuild reads the whole
    // list anyway.
    if (change.Phase != GUI::ListChangePhase::After || m_stale)
        return;
    switch (change.Action) {
    case GUI::ListChangeAction::Insert:
        // Appends keep the positions of everything before them; anything else renumbers.
        if (change.Index + change.Items.size() != m_actions->size()) {
            // Two actions inserted at index 3 of a list of 5 give 3 + 2 = 5 against the new size
            // 7, so the index goes stale; appended at index 5 they give 7 and are filed directly.
            m_stale = true;
            return;
        }
        for (const auto& action : change.Items) {
            if (!action)
                continue;
            if (m_entries.contains(action.get())) {
                // The same action twice in the list: positions per action no longer say it.
                m_stale = true;
                return;
            }
            // Positions only order the actions and are not list indexes: nulls take none, and
            // removals leave gaps.
            add(action, m_nextPosition++);
        }
        return;
    case GUI::ListChangeAction::Remove:
        if (m_duplicates) {
            // Another copy of a removed action may still be listed.
            m_stale = true;
            return;
        }
        for (const auto& action : change.Items) {
            if (action)
                remove(action.get());
        }
        return;
    case GUI::ListChangeAction::Replace:
    case GUI::ListChangeAction::Move:
    case GUI::ListChangeAction::Reset:
        m_stale = true;
        return;
    }
}

void ActionIndex::clear()
{
    for (auto& entry : m_entries)
        QObject::disconnect(entry.Watch);
    m_entries.clear();
    m_byDevice.clear();
    m_byInputType.clear();
    m_byParent.clear();
}

void ActionIndex::rebuild()
{
    clear();
    m_nextPosition = 0;
    // Cleared before the list is walked; m_duplicates is found afresh, so it drops back to false
    // once the last double has left the list.
    m_stale = false;
    m_duplicates = false;
    for (const auto& action : *m_actions) {
        if (!action)
            continue;
        if (m_entries.contains(action.get())) {
            // The first occurrence sets the position; later ones are only noted, which makes
            // OfParent decline and the next removal force a rebuild.
            m_duplicates = true;
            continue;
        }
        add(action, m_nextPosition++);
    }
}

void ActionIndex::add(const ActionPtr& action, qint64 position)
{
    Entry entry;
    entry.Position = position;
    entry.Action = action;
    // The keys are copied because unfile needs the old ones to find the buckets after the action
    // itself has changed.
    entry.DeviceID = action->DeviceID();
    entry.InputType = action->InputType();
    entry.Parent = deviceParentOf(*action);
    const MorvAction* key = action.get();
    entry.Watch = QObject::connect(action.get(), &GUI::QivViewModelBase::PropertyChanged, &m_context, [this, key](const QString& name) {
        if (name == MorvAction::DeviceIDProperty || name == MorvAction::InputTypeProperty || name == MorvAction::ParentProperty)
            ownerChanged(key);
    });
    // Filed before the entry is moved into m_entries, as the move may empty it.
    file(entry, action);
    m_entries.insert(key, std::move(entry));
}

void ActionIndex::remove(const MorvAction* action)
{
    const auto it = m_entries.find(action);
    if (it == m_entries.end())
        return;
    QObject::disconnect(it->Watch);
    unfile(*it, action);
    // Erased last, since unfile still reads the position and keys through the iterator.
    m_entries.erase(it);
}

// Moves an action between buckets under its old position, so list order holds. If the action at
// position 4 goes from device 7 to 9, gone carries 4 and 7, come carries 4 and 9, and the
// unchanged input type stays unset in both, so its bucket is not touched.
void ActionIndex::ownerChanged(const MorvAction* action)
{
    if (m_stale)
        return;
    const auto it = m_entries.find(action);
    if (it == m_entries.end())
        return;
    Entry& entry = *it;
    // Only the buckets of the keys that changed: taken out of a long bucket and put back in its
    // place, the action would shift every action after it twice (every action of a type's default
    // device, once per action, while a site's actions are given their owners).
    Entry gone;
    Entry come;
    gone.Position = come.Position = entry.Position;
    if (const auto deviceID = entry.Action->DeviceID(); deviceID != entry.DeviceID) {
        gone.DeviceID = entry.DeviceID;
        come.DeviceID = entry.DeviceID = deviceID;
    }
    if (const auto inputType = entry.Action->InputType(); inputType != entry.InputType) {
        gone.InputType = entry.InputType;
        come.InputType = entry.InputType = inputType;
    }
    if (const void* parent = deviceParentOf(*entry.Action); parent != entry.Parent) {
        gone.Parent = entry.Parent;
        come.Parent = entry.Parent = parent;
    }
    unfile(gone, action);
    file(come, entry.Action);
}

void ActionIndex::file(const Entry& entry, const ActionPtr& action)
{
    // Keeps the bucket sorted by position: with 0, 3 and 8 present, 5 goes in before 8. A newly
    // appended action has the highest position and lands at the end without shifting others.
    const auto insertInto = [&](Bucket& bucket) {
        auto& items = bucket.Items;
        const auto at = std::lower_bound(items.begin(), items.end(), entry.Position,
                                         [](const Item& item, qint64 position) { return item.Position < position; });
        items.insert(at, Item{entry.Position, action});
        bucket.Answer.reset();
    };
    if (entry.DeviceID)
        insertInto(m_byDevice[*entry.DeviceID]);
    if (entry.InputType)
        insertInto(m_byInputType[qint32(*entry.InputType)]);
    if (entry.Parent)
        insertInto(m_byParent[entry.Parent]);
}

void ActionIndex::unfile(const Entry& entry, const MorvAction* action)
{
    // Generic because the maps differ in key type, qint32 or a pointer.
    const auto takeFrom = [&](auto& buckets, const auto& key) {
        const auto it = buckets.find(key);
        if (it == buckets.end())
            return;
        auto& items = it->Items;
        const auto at = std::lower_bound(items.begin(), items.end(), entry.Position,
                                         [](const Item& item, qint64 position) { return item.Position < position; });
        // lower_bound gives the first position not below the wanted one, which may be another
        // action's, so the pointer is compared before erasing.
        if (at != items.end() && at->Action.get() == action) {
            items.erase(at);
            it->Answer.reset();
        }
        // Empty buckets are dropped, so that keys no longer in use do not pile up; the iterator is
        // invalid afterwards.
        if (items.empty())
            buckets.erase(it);
    };
    if (entry.DeviceID)
        takeFrom(m_byDevice, *entry.DeviceID);
    if (entry.InputType)
        takeFrom(m_byInputType, qint32(*entry.InputType));
    if (entry.Parent)
        takeFrom(m_byParent, entry.Parent);
}

} // namespace ConfigurationObjects
