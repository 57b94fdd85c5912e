#pragma once
// Tells the root when an object of one of its lists raises a given property, so that an index the
// root keeps over the list (numbers in use, groups present) stays current without walking it:
//   ListedObjectWatch ids(QStringLiteral("ID"), [this] { ++m_generation; });
//   ids.Watch(group.get());   // when the group enters the list
// An object is watched once, however often it is listed or listed again; a watch ends with the
// object or with the watch. UI thread only, like the lists.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace ConfigurationObjects {

class ListedObjectWatch {
public:
    ListedObjectWatch(QString property, std::function<void()> changed);
    ListedObjectWatch(const ListedObjectWatch&) = delete;
    ListedObjectWatch& operator=(const ListedObjectWatch&) = delete;

    /// Watches `item` (a configuration object) unless it is watched already. An item that is no
    /// configuration object cannot tell of its changes: the watch then stays Incomplete for good.
    template <class T>
    void Watch(T* item)
    {
        watch(dynamic_cast<QObject*>(item), item != nullptr);
    }
    /// True once an item that cannot tell of its changes was to be watched.
    bool Incomplete() const { return m_incomplete; }

private:
    void watch(QObject* object, bool present);

    QString m_property;
    std::function<void()> m_changed;
    // An object gone leaves a null pointer behind, so that another one made at its address is
    // watched anew.
    QHash<const QObject*, QPointer<QObject>> m_watched;
    bool m_incomplete = false;
    // The watches' context, declared last: they end before anything they use.
    QObject m_context;
};

} // namespace ConfigurationObjects
