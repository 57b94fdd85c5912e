#include "config/devices/DeviceActionSlots.h"

#include "config/actions/MorvAction.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IDeviceActionSlotsHost.h"
#include "config/interfaces/IActionOwner.h"
#include "core/IMorv.h"
#include "core/Messages.h"
#include "core/QivViewModelBase.h"

#include <QHash>
#include <QLocale>
#include <QScopeGuard>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <atomic>
#include <limits>
#include <optional>
#include <vector>

namespace ConfigurationObjects::Devices {

using Types::ActionTypes;
using Types::DeviceTypes;
using Types::LogicStates;

namespace {

// Loading sets this false while it attaches every action and true once it has built every
// device's slots and effective actions, so a bulk load does not rebuild them per action. A pause
// holds the refresh off on its own thread only: a site built on a worker thread does not hold off
// the objects the window is working with.
std::atomic<bool> refreshActionList{false};
thread_local int refreshPauses = 0;

constexpr qint32 firstAccessoryKey = 32756;

bool isOneOf(std::optional<DeviceTypes> type, std::initializer_list<DeviceTypes> types)
{
    return type && std::find(types.begin(), types.end(), *type) != types.end();
}

/// A hash key for an optional entry code: none is its own key.
qint64 codeKey(const std::optional<qint32>& code) { return code ? qint64(*code) : std::numeric_limits<qint64>::min(); }

/// The types whose effective actions take only the default push-to-talk.
constexpr std::initializer_list<DeviceTypes> pushToTalkOnlyInheritors{DeviceTypes::TouchStationM61, DeviceTypes::NomraTouchStation,
                                                                      DeviceTypes::StationM36Cobranet, DeviceTypes::StationM36Dante};

} // namespace

/// Every station of a kind inherits the same actions of its default device: which of them are
/// considered and which share their entry code with another is the same for each, and worked out
/// once. It holds while the actions carry the codes and types it was made from (their order and
/// number included), which every use checks first.
struct InheritancePlan {
    struct Step {
        bool Present = false;
        std::optional<qint32> Code;
        ActionTypes Type = ActionTypes::Unused;
        /// Weighed against the device's list at all: a defined action, push-to-talk, or any of a
        /// StationM33.
        bool Considered = false;
        /// Another considered action carries the same entry code.
        bool Repeated = false;
    };
    bool StationM33 = false;
    std::vector<Step> Steps;
    /// The considered actions that go through their code's bucket whatever the device holds:
    /// push-to-talk and the codes that more than one of them carries. In list order.
    std::vector<qsizetype> Weighed;
    /// The other considered actions, by their code (one each): such an action is appended as it
    /// stands unless the device holds its code.
    QHash<qint64, qsizetype> PlainByCode;

    bool plain(qsizetype index) const
    {
        const Step& step = Steps[std::size_t(index)];
        return step.Considered && !step.Repeated && codeKey(step.Code) != 0;
    }
};

/// The effective actions of a first build, kept as what they are made of until they are read: the
/// device's own, then the default device's list as the build found it with the plain actions the
/// plan names (less those whose code the device holds) and the weighed ones the build kept, in the
/// order of that list. A site's stations each inherit thousands of actions; a load builds every
/// station and reads none, and the lists are only made for the stations that are read.
struct DeferredEffectiveActions {
    QList<std::shared_ptr<MorvAction>> Own;
    QList<std::shared_ptr<MorvAction>> Inherited;
    std::shared_ptr<const InheritancePlan> Plan;
    std::vector<qsizetype> Kept;     // weighed and kept, in list order
    std::vector<qsizetype> Excluded; // plain but weighed, as the device holds their code; in list order
    /// The effective actions are the inherited list itself.
    bool Whole = false;

    QList<std::shared_ptr<MorvAction>> list() const
    {
        if (Whole)
            return Inherited;
        QList<std::shared_ptr<MorvAction>> made;
        made.reserve(Own.size() + Plan->PlainByCode.size() - qsizetype(Excluded.size()) + qsizetype(Kept.size()));
        made.append(Own);
        auto kept = Kept.cbegin();
        auto excluded = Excluded.cbegin();
        for (qsizetype index = 0; index < Inherited.size(); ++index) {
            // An excluded action may be kept all the same, once weighed.
            while (excluded != Excluded.cend() && *excluded < index)
                ++excluded;
            const bool isKept = kept != Kept.cend() && *kept == index;
            if (isKept)
                ++kept;
            if (isKept || (Plan->plain(index) && (excluded == Excluded.cend() || *excluded != index)))
                made.append(Inherited.at(index));
        }
        return made;
    }
};

namespace {

/// A device's effective actions, worked out on a draft and published at the end. The list only
/// grows at its end, so the result is what stays of the list in its order followed by what was
/// appended: published that way, every removal is told as before and the new actions come with
/// one notification for all of them instead of one each. A draft of an empty list (every build at
/// a load) appends everything it holds and needs no bookkeeping of what it appended.
///
/// The draft holds the places of its actions in the lists they come from (the list as it was, the
/// device's own actions, the inherited ones), which stay as they are until it is published: a
/// station of a large site inherits thousands of actions, and the draft copies none of them until
/// the end, and then none at all when it holds just the inherited list. A draft of an empty list
/// does not even hold the inherited actions that are appended as they stand (`takePlain`): it
/// keeps the place in the inherited list of each action it appends from there, and the plan says
/// which others go between them.
class EffectiveDraft {
public:
    using ActionPtr = std::shared_ptr<MorvAction>;
    using Items = std::vector<const ActionPtr*>;

    explicit EffectiveDraft(const QList<ActionPtr>& current) : m_start(current), m_startedEmpty(current.isEmpty())
    {
        m_items.reserve(std::size_t(m_start.size()));
        for (const auto& action : std::as_const(m_start))
            m_items.push_back(&action);
        m_places.assign(m_items.size(), NotInherited);
    }

    bool startedEmpty() const { return m_startedEmpty; }
    const Items& items() const { return m_items; }
    void reserve(qsizetype size)
    {
        m_items.reserve(std::size_t(size));
        m_places.reserve(std::size_t(size));
    }
    /// `action` is an item of a list that stays as it is until the draft is published; `place`, its
    /// index when that list is the inherited one.
    void append(const ActionPtr& action, qsizetype place = NotInherited)
    {
        m_items.push_back(&action);
        m_places.push_back(place);
        if (!m_startedEmpty)
            m_appended.insert(action.get());
    }
    void remove(const MorvAction* action)
    {
        const auto at = std::find_if(m_items.begin(), m_items.end(), [action](const ActionPtr* item) { return item->get() == action; });
        if (at != m_items.end()) {
            m_places.erase(m_places.begin() + (at - m_items.begin()));
            m_items.erase(at);
        }
    }
    template <class Pred>
    void removeIf(Pred pred)
    {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            if (pred(*m_items[i]))
                continue;
            m_items[kept] = m_items[i];
            m_places[kept] = m_places[i];
            ++kept;
        }
        m_items.resize(kept);
        m_places.resize(kept);
    }
    /// Of a draft of an empty list: the actions of `inherited` that `plan` appends as they stand go
    /// in too, all but `excluded` (in list order), each at its place among the inherited actions
    /// appended one by one.
    void takePlain(const QList<ActionPtr>& inherited, std::shared_ptr<const InheritancePlan> plan, std::vector<qsizetype> excluded)
    {
        Q_ASSERT(m_startedEmpty);
        if (qsizetype(excluded.size()) < plan->PlainByCode.size())
            m_plain = Plain{inherited, std::move(plan), std::move(excluded)};
    }
    /// Publishes `source` itself when the draft holds just what it holds: a station that inherits
    /// every action of its default device then shares that list instead of holding a copy.
    void shareWith(const QList<ActionPtr>& source)
    {
        bool same = false;
        if (m_plain) {
            // The plain actions and the ones appended from the list in between make it up when
            // they are as many as it holds.
            const bool onlyInherited = std::none_of(m_places.begin(), m_places.end(), [](qsizetype place) { return place == NotInherited; });
            same = onlyInherited
                && m_plain->Plan->PlainByCode.size() - qsizetype(m_plain->Excluded.size()) + qsizetype(m_items.size()) == source.size();
        } else {
            same = std::size_t(source.size()) == m_items.size()
                && std::equal(m_items.begin(), m_items.end(), source.cbegin(),
                              [](const ActionPtr* item, const ActionPtr& other) { return item->get() == other.get(); });
        }
        if (same)
            m_shared = source;
    }

    bool takesPlain() const { return m_plain.has_value(); }
    /// Of a draft that takes plain actions: what it comes to, to be made into the list when it is read.
    std::unique_ptr<DeferredEffectiveActions> deferred() const
    {
        Q_ASSERT(m_plain);
        auto made = std::make_unique<DeferredEffectiveActions>();
        made->Inherited = m_plain->Inherited;
        if (m_shared) {
            made->Whole = true;
            return made;
        }
        made->Plan = m_plain->Plan;
        made->Excluded = m_plain->Excluded;
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            if (m_places[i] == NotInherited)
                made->Own.append(*m_items[i]);
            else
                made->Kept.push_back(m_places[i]);
        }
        return made;
    }

    void publish(GUI::ObservableList<ActionPtr>& list) const
    {
        const QList<ActionPtr> drafted = m_shared ? *m_shared : m_plain ? deferred()->list() : copied();
        if (m_startedEmpty && list.isEmpty()) {
            list.AppendRange(drafted);
            return;
        }
        QSet<const MorvAction*> appended = m_appended;
        if (m_startedEmpty) {
            for (const auto& action : drafted)
                appended.insert(action.get());
        }
        QSet<const MorvAction*> kept;
        kept.reserve(drafted.size());
        for (const auto& action : drafted)
            kept.insert(action.get());
        // An action taken out and appended again moves to the end, as it did in place. The list is
        // read afresh, so an appended action never stands in it twice.
        const QList<ActionPtr> before = list.items();
        for (const auto& action : before) {
            if (!kept.contains(action.get()) || appended.contains(action.get()))
                list.Remove(action);
        }
        QList<ActionPtr> added;
        for (const auto& action : drafted) {
            if (appended.contains(action.get()))
                added.append(action);
        }
        list.AppendRange(std::move(added));
    }

private:
    static constexpr qsizetype NotInherited = -1;
    struct Plain {
        QList<ActionPtr> Inherited;
        std::shared_ptr<const InheritancePlan> Plan;
        std::vector<qsizetype> Excluded;
    };

    QList<ActionPtr> copied() const
    {
        QList<ActionPtr> list;
        list.reserve(qsizetype(m_items.size()));
        for (const ActionPtr* item : m_items)
            list.append(*item);
        return list;
    }

    const QList<ActionPtr> m_start;
    Items m_items;
    std::vector<qsizetype> m_places; // of each item: its index in the inherited list, or NotInherited
    bool m_startedEmpty;
    QSet<const MorvAction*> m_appended;
    std::optional<QList<ActionPtr>> m_shared;
    std::optional<Plain> m_plain;
};

/// The effective actions of one entry code (mostly one): no allocation per code.
using CodeBucket = QVarLengthArray<MorvAction*, 2>;

InheritancePlan makePlan(const QList<std::shared_ptr<MorvAction>>& inherited, bool stationM33)
{
    InheritancePlan plan;
    plan.StationM33 = stationM33;
    plan.Steps.reserve(std::size_t(inherited.size()));
    QHash<qint64, qsizetype> considered;
    considered.reserve(inherited.size());
    for (const auto& action : inherited) {
        InheritancePlan::Step step;
        if (action) {
            step.Present = true;
            step.Code = action->EntryCode();
            step.Type = action->Type();
            step.Considered = !(step.Type == ActionTypes::Unused && step.Code != 0 && !stationM33);
            if (step.Considered)
                ++considered[codeKey(step.Code)];
        }
        plan.Steps.push_back(step);
    }
    for (std::size_t i = 0; i < plan.Steps.size(); ++i) {
        auto& step = plan.Steps[i];
        step.Repeated = step.Considered && considered.value(codeKey(step.Code)) > 1;
        if (!step.Considered)
            continue;
        if (step.Repeated || codeKey(step.Code) == 0)
            plan.Weighed.push_back(qsizetype(i));
        else
            plan.PlainByCode.insert(codeKey(step.Code), qsizetype(i));
    }
    return plan;
}

bool planHolds(const InheritancePlan& plan, const QList<std::shared_ptr<MorvAction>>& inherited, bool stationM33)
{
    if (plan.StationM33 != stationM33 || plan.Steps.size() != std::size_t(inherited.size()))
        return false;
    for (qsizetype i = 0; i < inherited.size(); ++i) {
        const auto& step = plan.Steps[std::size_t(i)];
        const auto& action = inherited.at(i);
        if (step.Present != bool(action) || (action && (action->EntryCode() != step.Code || action->Type() != step.Type)))
            return false;
    }
    return true;
}

/// The inherited actions of one build, weighed into its draft against the buckets of their codes.
class Inheritance {
public:
    using ActionPtr = std::shared_ptr<MorvAction>;

    Inheritance(EffectiveDraft& effective, const QList<ActionPtr>& inherited, std::shared_ptr<const InheritancePlan> plan,
                QHash<qint64, CodeBucket>& byCode, bool pushToTalkOnly)
        : m_effective(effective), m_inherited(inherited), m_plan(std::move(plan)), m_byCode(byCode), m_pushToTalkOnly(pushToTalkOnly)
    {
        // An inherited action whose code nothing in the list holds and no other inherited action
        // carries meets an empty bucket that nothing asks again: it only needs appending. The others
        // go through their code's bucket; so does push-to-talk, which is weighed once more after.
        // The codes held are few (a station's slots and own actions) and asked once per inherited
        // action: a sorted array answers faster than a hash of them.
        m_held.reserve(std::size_t(byCode.size()));
        for (auto it = byCode.cbegin(); it != byCode.cend(); ++it)
            m_held.push_back(it.key());
        std::sort(m_held.begin(), m_held.end());
    }

    /// Nothing is stale in an empty list, and the plain actions meet empty buckets unless the
    /// device holds their code: only the weighed ones and those go through their buckets, in list
    /// order, and the rest are taken as they stand.
    void intoEmptyList()
    {
        std::vector<qsizetype> excluded;
        for (const qint64 key : m_held) {
            if (const auto at = m_plan->PlainByCode.constFind(key); at != m_plan->PlainByCode.cend())
                excluded.push_back(*at);
        }
        std::sort(excluded.begin(), excluded.end());
        std::vector<qsizetype> order;
        order.reserve(m_plan->Weighed.size() + excluded.size());
        std::merge(m_plan->Weighed.begin(), m_plan->Weighed.end(), excluded.begin(), excluded.end(), std::back_inserter(order));
        for (const qsizetype index : order)
            weigh(index);
        if (!m_pushToTalkOnly)
            m_effective.takePlain(m_inherited, m_plan, std::move(excluded));
    }

    /// Each inherited action in turn; those still inherited are no longer stale.
    void intoList(QSet<const MorvAction*>& stale)
    {
        m_effective.reserve(qsizetype(m_effective.items().size()) + m_inherited.size());
        for (qsizetype index = 0; index < m_inherited.size(); ++index) {
            const auto& candidate = m_inherited.at(index);
            if (!candidate)
                continue;
            if (!stale.isEmpty())
                stale.remove(candidate.get());
            const auto& step = m_plan->Steps[std::size_t(index)];
            if (!step.Considered)
                continue;
            if (m_plan->plain(index) && !std::binary_search(m_held.begin(), m_held.end(), codeKey(step.Code))) {
                if (!m_pushToTalkOnly)
                    m_effective.append(candidate, index);
                continue;
            }
            weigh(index);
        }
    }

private:
    void weigh(qsizetype index)
    {
        const auto& candidate = m_inherited.at(index);
        const auto code = m_plan->Steps[std::size_t(index)].Code;
        auto& bucket = m_byCode[codeKey(code)];
        // An own empty slot gives way to the default's action.
        for (qsizetype i = bucket.size() - 1; i >= 0; --i) {
            if (bucket.at(i)->Type() == ActionTypes::Unused) {
                m_effective.remove(bucket.at(i));
                bucket.remove(i);
            }
        }
        if (bucket.isEmpty()) {
            if (code == 0 || !m_pushToTalkOnly) {
                m_effective.append(candidate, index);
                bucket.append(candidate.get());
            }
        } else if (bucket.size() > 1 && bucket.contains(candidate.get())) {
            // An own action defined since the last build overrides the default one taken then.
            m_effective.remove(candidate.get());
            bucket.removeAll(candidate.get());
        }
    }

    EffectiveDraft& m_effective;
    const QList<ActionPtr>& m_inherited;
    const std::shared_ptr<const InheritancePlan> m_plan;
    QHash<qint64, CodeBucket>& m_byCode;
    const bool m_pushToTalkOnly;
    std::vector<qint64> m_held;
};

QString logicSlotDescription(const std::optional<qint32>& logicId, LogicStates state)
{
    const QString number = logicId ? QString::number(*logicId) : QString();
    return state == LogicStates::On ? QStringLiteral("Logic Input %1 ON").arg(number) : QStringLiteral("Logic Input %1 OFF").arg(number);
}

} // namespace

bool DeviceActionSlots::RefreshActionList() { return refreshActionList && refreshPauses == 0; }
void DeviceActionSlots::SetRefreshActionList(bool value) { refreshActionList = value; }
void DeviceActionSlots::PauseRefresh() { ++refreshPauses; }
void DeviceActionSlots::ResumeRefresh()
{
    --refreshPauses;
    refreshActionList = true;
}

DeviceActionSlots::DeviceActionSlots(GUI::QivViewModelBase& object, Interfaces::IDevice& device,
                                     ConfigurationObjects::Interfaces::IActionOwner& owner, Interfaces::IDeviceActionSlotsHost& host)
    : m_object(object), m_device(device), m_owner(owner), m_host(host)
{
    watchEffectiveActions();
    watchOwnActions();
}

DeviceActionSlots::~DeviceActionSlots()
{
    inheritFrom(nullptr);
    for (const auto& watch : std::as_const(m_typeWatches))
        QObject::disconnect(watch);
}

void DeviceActionSlots::watchEffectiveActions()
{
    m_effectiveActions.Subscribe(&m_object, [this](const GUI::ListChange<ActionPtr>& change) {
        if (change.Phase == GUI::ListChangePhase::After && !m_makingDeferred)
            announceActionStringLater();
    });
}

void DeviceActionSlots::announceActionStringLater()
{
    // Through TrackPropertyChanged, which drops the text held before: a listener reads the new one.
    // The job has the device as its context: once it is gone the job is dropped.
    GUI::QivViewModelBase* object = &m_object;
    QMetaObject::invokeMethod(
        object, [object] { object->TrackPropertyChanged(false, Interfaces::IDevice::ActionStringProperty); }, Qt::QueuedConnection);
}

void DeviceActionSlots::makeDeferredEffectiveActions()
{
    if (!m_deferredEffective)
        return;
    // Announced when they were built: made now, they are not told again.
    const std::unique_ptr<const DeferredEffectiveActions> deferred = std::move(m_deferredEffective);
    m_makingDeferred = true;
    const auto done = qScopeGuard([this] { m_makingDeferred = false; });
    m_effectiveActions.AppendRange(deferred->list());
}

void DeviceActionSlots::watchOwnActions()
{
    m_actions.Subscribe(&m_object, [this](const GUI::ListChange<ActionPtr>& change) {
        if (change.Phase != GUI::ListChangePhase::After)
            return;
        ++m_actionsGeneration;
        if (!m_inheritors.isEmpty())
            tellInheritorsLater();
        if (change.Action == GUI::ListChangeAction::Remove || change.Action == GUI::ListChangeAction::Replace) {
            for (const auto& action : change.Action == GUI::ListChangeAction::Remove ? change.Items : change.OldItems) {
                if (action && !m_actions.contains(action))
                    QObject::disconnect(m_typeWatches.take(action.get()));
            }
        }
        if (change.Action == GUI::ListChangeAction::Reset) {
            QSet<const MorvAction*> listed;
            listed.reserve(m_actions.size());
            for (const auto& action : m_actions)
                listed.insert(action.get());
            for (auto watch = m_typeWatches.begin(); watch != m_typeWatches.end();) {
                if (listed.contains(watch.key())) {
                    ++watch;
                    continue;
                }
                QObject::disconnect(*watch);
                watch = m_typeWatches.erase(watch);
            }
            for (const auto& action : m_actions)
                watchType(action);
        } else if (change.Action == GUI::ListChangeAction::Insert || change.Action == GUI::ListChangeAction::Replace) {
            for (const auto& action : change.Items)
                watchType(action);
        }
    });
}

void DeviceActionSlots::watchType(const ActionPtr& action)
{
    if (!action || m_typeWatches.contains(action.get()))
        return;
    m_typeWatches.insert(action.get(), QObject::connect(action.get(), &GUI::QivViewModelBase::PropertyChanged, &m_object,
                                                        [this](const QString& name) {
                                                            if (name == MorvAction::TypeProperty || name == MorvAction::EntryCodeProperty)
                                                                m_planCheckedInPass = 0;
                                                            if (name == MorvAction::TypeProperty)
                                                                ownActionTypeChanged();
                                                        }));
}

void DeviceActionSlots::ownActionTypeChanged()
{
    // Through TrackPropertyChanged, which drops the text each device held before telling it: a
    // listener reads the text with the new type.
    const QString name = Interfaces::IDevice::ActionStringProperty;
    m_object.TrackPropertyChanged(false, name);
    // A copy: a listener may make a device inherit from elsewhere.
    const auto inheritors = m_inheritors;
    for (const auto& inheritor : inheritors) {
        if (inheritor)
            inheritor->TrackPropertyChanged(false, name);
    }
    m_inheritors.removeIf([](const QPointer<GUI::QivViewModelBase>& inheritor) { return inheritor.isNull(); });
}

void DeviceActionSlots::inheritFrom(DeviceActionSlots* defaults)
{
    GUI::QivViewModelBase* next = defaults ? &defaults->m_object : nullptr;
    if (m_inheritsFrom == next)
        return;
    if (auto* host = dynamic_cast<Interfaces::IDeviceActionSlotsHost*>(m_inheritsFrom.data()))
        host->ActionSlots().m_inheritors.removeAll(&m_object);
    m_inheritsFrom = next;
    if (defaults)
        defaults->m_inheritors.append(&m_object);
}

void DeviceActionSlots::tellInheritorsLater()
{
    if (m_inheritorsToldLater)
        return;
    m_inheritorsToldLater = true;
    // The device is the job's context: once it is gone the job is dropped.
    QMetaObject::invokeMethod(
        &m_object,
        [this] {
            m_inheritorsToldLater = false;
            tellInheritors();
        },
        Qt::QueuedConnection);
}

void DeviceActionSlots::tellInheritors()
{
    // Through TrackPropertyChanged, which drops the text each one held: a listener reads the text
    // from the list as it is now. A copy: a listener may make a device inherit from elsewhere.
    const QString name = Interfaces::IDevice::ActionStringProperty;
    const auto inheritors = m_inheritors;
    for (const auto& inheritor : inheritors) {
        auto* host = dynamic_cast<Interfaces::IDeviceActionSlotsHost*>(inheritor.data());
        if (!host)
            continue;
        const DeviceActionSlots& inheriting = host->ActionSlots();
        // One that built its effective actions since the change announced its own new text.
        if (inheriting.m_inheritsFrom != &m_object || inheriting.m_inheritedGeneration == m_actionsGeneration)
            continue;
        inheritor->TrackPropertyChanged(false, name);
    }
    m_inheritors.removeIf([](const QPointer<GUI::QivViewModelBase>& inheritor) { return inheritor.isNull(); });
}

const DeviceActionSlots::ActionView& DeviceActionSlots::Actions()
{
    refreshActions();
    return m_actionsView;
}

QList<DeviceActionSlots::ActionPtr> DeviceActionSlots::EffectiveActions()
{
    BuildEffectiveActions();
    makeDeferredEffectiveActions();
    return m_effectiveActions.items();
}

void DeviceActionSlots::SetEffectiveActions(const QList<ActionPtr>& value)
{
    m_deferredEffective.reset();
    m_effectiveActions.Reset(value);
    m_object.TrackPropertyChanged(false, Interfaces::IDevice::EffectiveActionsProperty);
}

ActionSlotLayout DeviceActionSlots::LayoutOf(std::optional<DeviceTypes> type)
{
    if (type == DeviceTypes::StationM33)
        return {.PushToTalk = true, .AccessoryKeys = true};
    if (isOneOf(type, {DeviceTypes::StationM19, DeviceTypes::NomraButtonStation, DeviceTypes::StationM26}))
        return {.PushToTalk = true, .Buttons = true};
    if (isOneOf(type, {DeviceTypes::TouchStationM61, DeviceTypes::NomraTouchStation, DeviceTypes::NomraPttStation,
                       DeviceTypes::StationM36Cobranet, DeviceTypes::StationM36Dante}))
        return {.PushToTalk = true};
    return {};
}

qint32 DeviceActionSlots::LogicIdOffset(std::optional<DeviceTypes> type, qint32 inputs)
{
    if (type == DeviceTypes::BrantisLogicIo)
        return 32 - inputs;
    if (type == DeviceTypes::BrantisNoiseLogicRelay)
        return 16;
    return 0;
}

std::pair<qint32, qint32> DeviceActionSlots::LogicIdRange(std::optional<DeviceTypes> type, qint32 inputs)
{
    const qint32 offset = LogicIdOffset(type, inputs);
    return {offset + 1, offset + inputs};
}

bool DeviceActionSlots::LogicSlotSupervised(std::optional<DeviceTypes> type, qint32 slot)
{
    if (isOneOf(type, {DeviceTypes::CardAmpFrame, DeviceTypes::CardAmpFrameB}))
        return true;
    if (isOneOf(type, {DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet}))
        return slot > 4;
    return false;
}

bool DeviceActionSlots::HasDeviceActions(std::optional<DeviceTypes> type)
{
    return isOneOf(type, {DeviceTypes::BrantisLogicIo, DeviceTypes::Barionet50, DeviceTypes::LIR, DeviceTypes::StationM19,
                          DeviceTypes::BrantisNoiseLogicRelay, DeviceTypes::ExtM920, DeviceTypes::TelephoneInterface,
                          DeviceTypes::LogicRelayA, DeviceTypes::LogicInputA, DeviceTypes::TouchStationM61,
                          DeviceTypes::NomraTouchStation, DeviceTypes::NomraButtonStation, DeviceTypes::NomraPttStation,
                          DeviceTypes::CardAmpFrame, DeviceTypes::DuskoDante, DeviceTypes::AudioIoRelay, DeviceTypes::CardAmpFrameB,
                          DeviceTypes::DuskoCobranet, DeviceTypes::StationM36Cobranet, DeviceTypes::StationM36Dante,
                          DeviceTypes::StationM26});
}

bool DeviceActionSlots::HasStationSlots(std::optional<DeviceTypes> type)
{
    return isOneOf(type, {DeviceTypes::StationM19, DeviceTypes::TouchStationM61, DeviceTypes::NomraTouchStation,
                          DeviceTypes::NomraButtonStation, DeviceTypes::NomraPttStation, DeviceTypes::StationM36Cobranet,
                          DeviceTypes::StationM36Dante, DeviceTypes::StationM26});
}

// ---- The device's own actions ----

void DeviceActionSlots::refreshActions()
{
    BuildActionList();
    if (!m_builtActionSlots)
        BuildActionSlots();
    IMorv* root = m_device.ParentSystem();
    if (!root)
        return; // a device outside a configuration keeps the actions it was given
    QList<ActionPtr> current;
    if (m_device.IsDefault()) {
        if (const auto type = m_device.Type())
            current = root->DeviceActions(std::nullopt, type);
    } else {
        current = root->DeviceActions(m_device.ID(), std::nullopt);
    }
    if (current != m_actions.items())
        m_actions.Reset(std::move(current));
}

void DeviceActionSlots::AddAction(const ActionPtr& action)
{
    if (!action)
        return;
    if (m_device.IsDefault())
        action->SetInputType(m_device.Type());
    else
        action->SetDeviceID(m_device.ID());
    if (auto* root = dynamic_cast<ConfigurationObjects::Interfaces::IActionOwner*>(m_device.ParentSystem()))
        root->AddAction(action);
    else if (!m_actions.contains(action))
        m_actions.Append(action);
    if (RefreshActionList()) {
        BuildEffectiveActions();
        m_object.TrackPropertyChanged(false, Interfaces::IDevice::ActionStringProperty);
    }
}

void DeviceActionSlots::RemoveAction(const ActionPtr& action)
{
    if (!action)
        return;
    action->SetDeviceID(std::nullopt);
    action->SetInputType(std::nullopt);
    if (auto* root = dynamic_cast<ConfigurationObjects::Interfaces::IActionOwner*>(m_device.ParentSystem()))
        root->RemoveAction(action);
    m_actions.Remove(action);
    if (RefreshActionList()) {
        BuildEffectiveActions();
        m_object.TrackPropertyChanged(false, Interfaces::IDevice::ActionStringProperty);
    }
}

bool DeviceActionSlots::HasLogicIdAndState(qint32 logicId, LogicStates state)
{
    for (const auto& action : Actions()) {
        if (action && action->LogicID() == logicId && action->LogicState() == state)
            return true;
    }
    return false;
}

// ---- Slots ----

DeviceActionSlots* DeviceActionSlots::defaultSlots()
{
    IMorv* root = m_device.ParentSystem();
    if (!root)
        return nullptr;
    const auto type = m_device.Type();
    for (const auto& candidate : root->DefaultDeviceList()) {
        if (candidate && candidate->Type() == type) {
            auto* host = dynamic_cast<Interfaces::IDeviceActionSlotsHost*>(candidate.get());
            return host && &host->ActionSlots() != this ? &host->ActionSlots() : nullptr;
        }
    }
    return nullptr;
}

const std::shared_ptr<const InheritancePlan>& DeviceActionSlots::inheritancePlan(const QList<ActionPtr>& inherited, bool stationM33)
{
    // Within a load's rebuild of the devices' actions, a plan checked once against this device's
    // list holds while the list has not changed since (every change counts in m_actionsGeneration)
    // and no action of it has told of a new code or type (watchType forgets the check).
    IMorv* root = m_device.ParentSystem();
    const quint64 pass = root ? root->ActionRebuildPass() : 0;
    const bool ownList = inherited.constData() == m_actions.items().constData() && inherited.size() == m_actions.size();
    if (m_inheritancePlan && pass != 0 && ownList && m_planCheckedInPass == pass && m_planCheckedGeneration == m_actionsGeneration
        && m_inheritancePlan->StationM33 == stationM33)
        return m_inheritancePlan;
    if (!m_inheritancePlan || !planHolds(*m_inheritancePlan, inherited, stationM33))
        m_inheritancePlan = std::make_shared<const InheritancePlan>(makePlan(inherited, stationM33));
    m_planCheckedInPass = ownList ? pass : 0;
    m_planCheckedGeneration = m_actionsGeneration;
    return m_inheritancePlan;
}

DeviceActionSlots::ActionPtr DeviceActionSlots::newSlot() { return std::make_shared<MorvAction>(m_device.ParentSystem(), &m_owner); }

void DeviceActionSlots::BuildActionSlots()
{
    if (!m_device.IsDefault()) {
        IMorv* root = m_device.ParentSystem();
        const auto type = m_device.Type();
        for (const auto& candidate : root ? root->DefaultDeviceList() : QList<std::shared_ptr<Interfaces::IDevice>>()) {
            if (candidate && candidate->Type() == type) {
                if (auto* owner = dynamic_cast<ConfigurationObjects::Interfaces::IActionOwner*>(candidate.get()); owner && owner != &m_owner)
                    owner->BuildActionSlots();
                break;
            }
        }
    }
    if (m_builtActionSlots)
        return;
    m_builtActionSlots = true;
    if (!m_device.ParentSystem())
        return; // slot actions belong to a root's list

    const auto type = m_device.Type();
    const ActionSlotLayout layout = LayoutOf(type);
    // The entry codes the device holds, kept up to date as slots are made.
    QSet<qint32> codes;
    for (const auto& action : Actions()) {
        if (!action)
            continue;
        if (const auto code = action->EntryCode())
            codes.insert(*code);
    }
    const auto make = [&](qint32 code, const std::optional<QString>& description, bool buttonText) {
        auto action = newSlot();
        action->SetEntryCode(code);
        if (description)
            action->SetDescription(description);
        action->SetType(ActionTypes::Unused);
        if (buttonText)
            action->SetDescription(QStringLiteral("Button ") + action->ButtonNumber());
        AddAction(action);
        codes.insert(code);
    };
    if (layout.PushToTalk && !codes.contains(0))
        make(0, QStringLiteral("Push To Talk"), false);
    if (layout.Buttons) {
        for (qint32 code = 1; code <= 4; ++code) {
            if (!codes.contains(code))
                make(code, std::nullopt, true);
        }
        trimToStationKeys();
    }
    if (layout.AccessoryKeys) {
        // Against the actions the station had before: a port never adds a key twice.
        const QSet<qint32> held = codes;
        const std::pair<std::optional<Types::PalloType>, const std::array<qint32, 4>*> ports[] = {
            {m_device.PalloType1(), &Interfaces::Pallo1EntryCodes},
            {m_device.PalloType2(), &Interfaces::Pallo2EntryCodes},
            {m_device.PalloType3(), &Interfaces::Pallo3EntryCodes},
        };
        for (const auto& [kind, keys] : ports) {
            if (kind != Types::PalloType::Pallo)
                continue;
            for (const qint32 code : *keys) {
                if (!held.contains(code))
                    make(code, std::nullopt, false);
            }
        }
    }

    const auto inputs = m_host.LogicInputSlotCount();
    if (inputs && *inputs > 0 && !m_device.IsDefault()) {
        const auto [first, last] = LogicIdRange(type, *inputs);
        QSet<std::pair<qint32, qint32>> held;
        for (const auto& action : Actions()) {
            if (!action || !action->LogicID())
                continue;
            if (const auto state = action->LogicState())
                held.insert({*action->LogicID(), qint32(*state)});
        }
        for (qint32 id = first; id <= last; ++id) {
            for (const LogicStates state : {LogicStates::On, LogicStates::Off}) {
                if (held.contains({id, qint32(state)}))
                    continue;
                auto action = newSlot();
                action->SetLogicID(id);
                action->SetLogicState(state);
                action->SetType(ActionTypes::Unused);
                action->SetDescription(logicSlotDescription(action->LogicID(), state));
                AddAction(action);
                held.insert({id, qint32(state)});
            }
        }
        QList<ActionPtr> outside;
        for (const auto& action : Actions()) {
            if (!action)
                continue;
            if (const auto id = action->LogicID(); id && (*id < first || *id > last))
                outside.append(action);
        }
        for (const auto& action : outside)
            RemoveAction(action);
    }
    m_builtActionSlots = true;
    BuildEffectiveActions();
}

void DeviceActionSlots::BuildActionList()
{
    if (m_builtActions)
        return;
    m_builtActions = true;
    if (m_device.Type() != DeviceTypes::StationM19)
        return;
    trimToStationKeys();
}

void DeviceActionSlots::trimToStationKeys()
{
    // The bar and four buttons: an action beyond them has no key to start it, and goes. A record
    // that lists more loses them with the next save, so each one is named here.
    constexpr qsizetype keys = 5;
    while (Actions().size() > keys) {
        const ActionPtr extra = Actions().items().last();
        if (!extra)
            break;
        const auto code = extra->EntryCode();
        const QString owner = m_device.IsDefault() ? QStringLiteral("The default %1").arg(m_device.DeviceTypeName())
                                                   : m_device.DisplayString();
        GUI::Messages::SendError(QStringLiteral("%1 has %2 keys: action %3 (entry code %4) is removed.")
                                     .arg(owner)
                                     .arg(keys)
                                     .arg(extra->StoredID())
                                     .arg(code ? QString::number(*code) : QStringLiteral("none")));
        RemoveAction(extra);
    }
}

// ---- Effective actions ----

void DeviceActionSlots::BuildEffectiveActions()
{
    makeDeferredEffectiveActions();
    EffectiveDraft effective(m_effectiveActions.items());
    // Only what the list held before this build can have left both the device's actions and the
    // default device's since: whatever is appended below comes from one of the two.
    QSet<const MorvAction*> stale;
    stale.reserve(qsizetype(effective.items().size()));
    for (const auto* action : effective.items())
        stale.insert(action->get());
    QSet<const MorvAction*> inEffective = stale;

    const QList<ActionPtr> own = Actions().items();
    for (const auto& action : own) {
        if (!action)
            continue;
        if (!stale.isEmpty())
            stale.remove(action.get());
        if (inEffective.contains(action.get()))
            continue;
        if (!action->EntryCode()) {
            action->SetEntryCode(-1);
            action->UpdateEntryCodeForZoneGroups();
            if (action->EntryCode() == -1)
                action->SetEntryCode(std::nullopt);
        }
        // The accessory keys never enter the effective list of the station that owns them.
        if (const auto code = action->EntryCode(); code && *code < firstAccessoryKey) {
            effective.append(action);
            inEffective.insert(action.get());
        }
    }

    auto* defaults = defaultSlots();
    inheritFrom(defaults);
    QList<ActionPtr> inherited;
    if (defaults) {
        inherited = defaults->Actions().items();
        m_inheritedGeneration = defaults->m_actionsGeneration;
        const auto type = m_device.Type();
        const bool m33 = type == DeviceTypes::StationM33;
        const bool pushToTalkOnly = isOneOf(type, pushToTalkOnlyInheritors);
        QHash<qint64, CodeBucket> byCode;
        for (const auto* action : effective.items())
            byCode[codeKey((*action)->EntryCode())].append(action->get());
        Inheritance inheritance(effective, inherited, defaults->inheritancePlan(inherited, m33), byCode, pushToTalkOnly);
        if (effective.startedEmpty())
            inheritance.intoEmptyList();
        else
            inheritance.intoList(stale);
        // The device's own defined push-to-talk beats the default one.
        const CodeBucket pushToTalk = byCode.value(0);
        const bool ownPushToTalk = std::any_of(pushToTalk.begin(), pushToTalk.end(), [](MorvAction* a) { return a->DeviceID().has_value(); });
        if (ownPushToTalk) {
            for (MorvAction* action : pushToTalk) {
                if (!action->DeviceID())
                    effective.remove(action);
            }
        }
    }
    // What is neither the device's own nor, with a default device, inherited goes.
    if (!stale.isEmpty())
        effective.removeIf([&](const ActionPtr& action) { return stale.contains(action.get()); });
    if (!inherited.isEmpty())
        effective.shareWith(inherited);
    // A build inside this one (making the slots reads the actions) may have left its list, which
    // this one's replaces.
    m_deferredEffective.reset();
    if (effective.takesPlain() && m_effectiveActions.isEmpty()) {
        m_deferredEffective = effective.deferred();
        // Told as the list would tell it, were it made now.
        announceActionStringLater();
        return;
    }
    effective.publish(m_effectiveActions);
}

QString DeviceActionSlots::ActionString()
{
    const QString key = Interfaces::IDevice::ActionStringProperty;
    if (m_object.HasCachedValue(key)) {
        const QString cached = m_object.GetCachedValue<QString>(key);
        if (!cached.isEmpty())
            return cached;
    }
    QString text = QStringLiteral("---");
    const auto type = m_device.Type();
    if (type != DeviceTypes::TelephoneInterface && (m_device.IsDigitalMicStation() || HasDeviceActions(type))) {
        BuildEffectiveActions();
        makeDeferredEffectiveActions();
        const auto& effective = m_effectiveActions;
        const auto count = std::count_if(effective.begin(), effective.end(),
                                         [](const ActionPtr& a) { return a && a->Type() != ActionTypes::Unused; });
        if (count > 0)
            text = QStringLiteral("Actions: ") + QLocale().toString(qlonglong(count));
    }
    m_object.SetCachedValue(key, text);
    return text;
}

} // namespace ConfigurationObjects::Devices
