#pragma once
// Finding a record list's element by its ID, walking a written list beside the read one, and
// taking out of it what the read one lacks, for the rules that compare a site as written with the
// site as read:
//   if (const Device* owner = TestSupport::withID(site.Devices, device.OwnerDeviceID)) ...
//   TestSupport::eachWithStored(written.Devices, read.Devices, TestSupport::byID, [](auto& shown, const auto& stored) {});
#include <QHash>
#include <QList>
#include <QSet>

#include <algorithm>
#include <optional>
#include <utility>

namespace TestSupport {

/// The first element of `list` with this ID; none for no ID.
template <class T> const T* withID(const QList<T>& list, std::optional<qint32> id)
{
    if (!id)
        return nullptr;
    const auto found = std::find_if(list.begin(), list.end(), [&](const T& element) { return element.ID == *id; });
    return found == list.end() ? nullptr : &*found;
}

template <class T> const T* withID(const std::optional<QList<T>>& list, std::optional<qint32> id)
{
    return list ? withID(*list, id) : nullptr;
}

inline constexpr auto byID = [](const auto& element) { return element.ID; };

/// Calls `rule(written, read)` for each written element whose key the read list holds (the first
/// read element of that key).
template <class T, class Key, class Rule>
void eachWithStored(std::optional<QList<T>>& written, const std::optional<QList<T>>& read, Key key, Rule rule)
{
    if (!written || !read)
        return;
    QHash<decltype(key(std::declval<const T&>())), const T*> stored;
    for (const auto& element : *read)
        if (!stored.contains(key(element)))
            stored.insert(key(element), &element);
    for (auto& element : *written)
        if (const auto found = stored.constFind(key(element)); found != stored.cend())
            rule(element, **found);
}

/// Removes the written elements whose key the read list lacks and that `added` says the objects
/// make; an absent read list counts as empty, and an emptied written list as the read one.
template <class T, class Key, class Added>
void dropAdded(std::optional<QList<T>>& written, const std::optional<QList<T>>& read, Key key, Added added)
{
    if (!written)
        return;
    QSet<decltype(key(std::declval<const T&>()))> known;
    if (read)
        for (const auto& element : *read)
            known.insert(key(element));
    written->removeIf([&](const T& element) { return !known.contains(key(element)) && added(element); });
    if (written->isEmpty() && !read)
        written.reset();
}

} // namespace TestSupport
