/*
 * Compares and hashes devices by walking their fields with visitors. Equality first collects the
 * addresses of b's fields, then walks a and pairs each field with the address at the same index;
 * the hash walks one device alone. Both stop after the field named by LastComparedField, so equal
 * devices fold the same fields.
 */
#include "model/records/Device.h"

#include "model/records/Record.h"
#include "model/records/RecordHash.h"

#include <QHash>
#include <string_view>
#include <type_traits>

namespace Model::Devices {

MORV_RECORD_MEMBERS_DEFAULTED(Device)

namespace {

template <class T> struct IsOptionalMap : std::false_type {};
template <class K, class V> struct IsOptionalMap<std::optional<OrderedMap<K, V>>> : std::true_type {};

template <class T> bool sameField(const T& a, const T& b)
{
    if constexpr (RecordHash::IsOptionalList<T>::value)
        return RecordHash::sameList(a, b);
    else if constexpr (IsNested<T>::value || IsOptionalMap<T>::value)
        return valuesEqual(a, b);
    else
        return a == b;
}

// Contents that compare by value count by presence and size, which agrees with that comparison.
template <class T> qint32 fieldHash(const T& field)
{
    // A present section hashes as 1 whatever it holds; a map gives 0 when absent, 1 when empty and
    // 4 with three entries. Equal hashes therefore do not prove equality.
    if constexpr (IsNested<T>::value)
        return field.has_value() ? 1 : 0;
    else if constexpr (IsOptionalMap<T>::value)
        return field ? qint32(field->size()) + 1 : 0;
    else
        return RecordHash::of(field);
}

bool isLastCompared(std::string_view name)
{
    return name == std::string_view(Device::LastComparedField);
}

struct CompareVisitor {
    const ::Model::detail::FieldAddresses& other;
    qsizetype index = 0;
    bool done = false;
    bool equal = true;
    template <class T> void operator()(std::string_view name, T& field)
    {
        // The cast holds only because both walks visit the same fields in the same order.
        const T& counterpart = *static_cast<const T*>(other.addresses[index++]);
        if (done)
            return;
        if (!sameField(field, counterpart)) {
            equal = false;
            done = true;
        }
        done = done || isLastCompared(name);
    }
};

struct HashVisitor {
    RecordHash hash;
    bool done = false;
    template <class T> void operator()(std::string_view name, T& field)
    {
        if (done)
            return;
        hash.add(fieldHash(field));
        done = isLastCompared(name);
    }
};

} // namespace

bool operator==(const Device& a, const Device& b)
{
    // Also makes a device equal to itself when one of its float fields holds NaN.
    if (&a == &b)
        return true;
    ::Model::detail::FieldAddresses addressesOfB;
    visitFields(b, addressesOfB);
    CompareVisitor visitor{addressesOfB};
    visitFields(a, visitor);
    return visitor.equal;
}

qint32 Device::GetHashCode() const
{
    HashVisitor visitor;
    visitFields(*this, visitor);
    return visitor.hash.value();
}

size_t qHash(const Device& device, size_t seed)
{
    return ::qHash(device.GetHashCode(), seed);
}

} // namespace Model::Devices
