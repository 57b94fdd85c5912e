#pragma once
// Pieces of the value equality and hash codes of the records that compare by value.
//
//   RecordHash hash(record.DeviceID);        // starts with the first field's hash
//   hash.add(record.Tag).add(record.Gain);   // hash = hash * 397 XOR next, wrapping in 32 bits
//   return hash.value();
//
// A list held by such a record counts by identity: two records share a list when one is a copy of
// the other and neither has changed the list since (the list data is shared). The hash of a list
// is then its data's address, so records that share their lists hash alike.
#include "model/records/DateTime.h"
#include "model/records/TimeSpan.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <cmath>
#include <cstring>
#include <optional>
#include <type_traits>

namespace Model {

class RecordHash {
public:
    template <class T> explicit RecordHash(const T& first) : m_hash(of(first)) {}

    template <class T> RecordHash& add(const T& field)
    {
        m_hash = qint32(quint32(m_hash) * 397u) ^ of(field);
        return *this;
    }
    qint32 value() const { return m_hash; }

    // Both absent, or both present and sharing the very same list data.
    template <class T> static bool sameList(const std::optional<QList<T>>& a, const std::optional<QList<T>>& b)
    {
        if (a.has_value() != b.has_value())
            return false;
        return !a || a->isSharedWith(*b);
    }
    // Reals compare numerically, with two not-a-number values counting as equal.
    static bool sameReal(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

    // The hash of one field: 0 for absent, 1 or 0 for a boolean, an enumeration's number.
    template <class T> static qint32 of(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? 1 : 0;
        } else if constexpr (std::is_enum_v<T>) {
            return qint32(value);
        } else if constexpr (std::is_integral_v<T>) {
            if constexpr (sizeof(T) <= 4)
                return qint32(value);
            else
                return qint32(quint64(value) ^ (quint64(value) >> 32));
        } else if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(value))
                return qint32(0x7ff80000);
            const double real = value == 0 ? 0.0 : double(value); // -0.0 equals 0.0
            quint64 bits = 0;
            std::memcpy(&bits, &real, sizeof bits);
            return qint32(bits ^ (bits >> 32));
        } else if constexpr (std::is_same_v<T, QString>) {
            return qint32(quint32(qHash(value)));
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return of(value.Ticks()); // the kind takes no part in equality either
        } else if constexpr (std::is_same_v<T, TimeSpan>) {
            return of(value.Ticks());
        } else if constexpr (requires { value.has_value(); }) {
            return value ? of(*value) : 0;
        } else if constexpr (requires { value.constData(); }) {
            return of(quintptr(value.constData()));
        } else {
            static_assert(sizeof(T) == 0, "no hash for this field type");
        }
    }

private:
    qint32 m_hash;
};

} // namespace Model
