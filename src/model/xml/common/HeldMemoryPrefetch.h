#pragma once
// Asks for the first cache line of each text and list a record keeps on the heap, as its Fields()
// name them. The printers of a long list go through thousands of items, each with texts and lists
// of its own scattered over the heap; asked for a few items ahead, that memory has arrived by the
// time the item is printed instead of being waited for one piece at a time.
//
//   for (qsizetype i = 0; i < count; ++i) {
//       if (i + HeldMemoryPrefetch::Ahead < count)
//           HeldMemoryPrefetch::of(items[i + HeldMemoryPrefetch::Ahead]);
//       print(items[i]);
//   }
//
// Only the record's own members are read; what they point to is not.
#include "model/records/Record.h"

#include <QList>
#include <QString>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Model::Serialization {

struct HeldMemoryPrefetch {
    // How many items ahead of the one printed.
    static constexpr qsizetype Ahead = 2;

    template <class T> static void of(const T& record)
    {
        if constexpr (Record<T>) {
            HeldMemoryPrefetch prefetch;
            // Fields() hands the fields to the visitor, which changes none.
            const_cast<T&>(record).Fields(prefetch);
        }
    }

    template <class T> void operator()(std::string_view, const T& field) const
    {
        if constexpr (std::is_same_v<T, QString> || IsList<T>::value) {
            __builtin_prefetch(field.constData());
        } else if constexpr (IsOptional<T>::value) {
            if (field)
                (*this)({}, *field);
        } else if constexpr (requires { field.entries().constData(); }) { // an OrderedMap
            __builtin_prefetch(field.entries().constData());
        }
    }
};

} // namespace Model::Serialization
