#pragma once
// The root's actions by owning device: by `DeviceID` for the actions of ordinary devices and by
// `InputType` for those of the default devices. A device reads its own actions often (every slot
// build, every effective-action rebuild); the index answers in time proportional to the device's
// actions instead of the whole list.
//
// The index follows the list's change notifications and the actions' `DeviceID`, `InputType` and
// `Parent` notifications, so it never drifts from the list. Appends and removals are applied in place; any
// other change (an insert before the end, a move, a reset) makes it rebuild on the next question.
// Answers keep the order of the list. Each bucket keeps its last answer until it changes, so asking
// again (every device of a type asks for its default device's actions) copies no list.
//
// UI thread only, like the list it watches.

#include "core/ObservableList.h"
#include "core/types/DeviceEnumerations.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace ConfigurationObjects {

class MorvAction;

class ActionIndex {
public:
    using ActionPtr = std::shared_ptr<MorvAction>;
    using ActionList = GUI::ReadOnlyObservableList<ActionPtr>;

    /// Watches `actions`, which must outlive the index.
    explicit ActionIndex(const ActionList& actions);
    ~ActionIndex();
    ActionIndex(const ActionIndex&) = delete;
    ActionIndex& operator=(const ActionIndex&) = delete;

    /// The actions naming device `deviceID` when it is given, else those naming `inputType`; none
    /// when neither is given. In list order, each action once.
    QList<ActionPtr> Find(std::optional<qint32> deviceID, std::optional<Types::DeviceTypes> inputType);

    /// Whether the list holds `action`, without walking it.
    bool Contains(const MorvAction* action);

    /// The actions whose Parent is the device `owner` (its IActionOwner), in list order, each once;
    /// none while the list holds an action twice (the caller then walks the list itself).
    std::optional<QList<ActionPtr>> OfParent(const void* owner);

    /// The same answer by walking `actions`: what a root without an index does.
    static QList<ActionPtr> Scan(const QList<ActionPtr>& actions, std::optional<qint32> deviceID,
                                 std::optional<Types::DeviceTypes> inputType);

private:
    struct Item {
        qint64 Position;
        ActionPtr Action;
    };
    struct Bucket {
        std::vector<Item> Items;
        /// The answer for the bucket, made on the first question after a change.
        std::optional<QList<ActionPtr>> Answer;
    };
    struct Entry {
        qint64 Position = 0;
        ActionPtr Action;
        std::optional<qint32> DeviceID;
        std::optional<Types::DeviceTypes> InputType;
        const void* Parent = nullptr;
        QMetaObject::Connection Watch;
    };

    void listChanged(const GUI::ListChange<ActionPtr>& change);
    void rebuild();
    void clear();
    void add(const ActionPtr& action, qint64 position);
    void remove(const MorvAction* action);
    void ownerChanged(const MorvAction* action);
    void file(const Entry& entry, const ActionPtr& action);
    void unfile(const Entry& entry, const MorvAction* action);
    static QList<ActionPtr> answer(Bucket* bucket);

    const ActionList* m_actions;
    QObject m_context;
    bool m_stale = true;
    bool m_duplicates = false;
    qint64 m_nextPosition = 0;
    QHash<const MorvAction*, Entry> m_entries;
    QHash<qint32, Bucket> m_byDevice;
    QHash<qint32, Bucket> m_byInputType;
    QHash<const void*, Bucket> m_byParent;
};

} // namespace ConfigurationObjects
