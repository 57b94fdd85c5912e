#pragma once
// Appends a sequence to any collection through the collection's own add operation, one item at a
// time, so that an observable list notifies once per item; finds an object of a list by its ID.

#include <QtGlobal>

#include <memory>
#include <optional>
#include <type_traits>

namespace Helpers {

class ListExtensions
{
public:
    ListExtensions() = delete;

    template <class Collection, class Items>
    static void AddRange(Collection& collection, const Items& items)
    {
        // Appending a collection to itself must not walk the items it is adding.
        if constexpr (std::is_same_v<std::remove_cv_t<Collection>, std::remove_cv_t<Items>>) {
            if (std::addressof(collection) == std::addressof(items)) {
                const Items copy = items;
                AddRange(collection, copy);
                return;
            }
        }
        for (const auto& item : items) {
            if constexpr (requires { collection.Add(item); })
                collection.Add(item);
            else if constexpr (requires { collection.append(item); })
                collection.append(item);
            else
                collection.push_back(item);
        }
    }

    /// The first object of `items` whose ID() is `id`; none for no ID or no such object.
    template <class Items>
    static auto FindByID(const Items& items, const std::optional<qint32>& id) -> std::remove_cvref_t<decltype(*std::begin(items))>
    {
        if (id) {
            for (const auto& item : items) {
                if (item && item->ID() == *id)
                    return item;
            }
        }
        return {};
    }
};

} // namespace Helpers
