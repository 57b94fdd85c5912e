#include "model/records/Device.h"

#include "model/records/Record.h"

#include <QHash>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace Model::Devices {
namespace {

// Equal values give equal hashes; lists, dictionaries and nested records count by their size
// only, which keeps the hash cheap and still agrees with the comparison of their contents.
template <class T> quint32 fieldHash(const T& value)
{
    if constexpr (IsOptional<T>::value || IsNested<T>::value)
        return value.has_value() ? fieldHash(*value) : 0u;
    else if constexpr (std::is_same_v<T, bool>)
        return value ? 1u : 0u;
    else if constexpr (std::is_enum_v<T>)
        return quint32(qint32(value));
    else if constexpr (std::is_integral_v<T>)
        return quint32(value);
    else if constexpr (std::is_floating_point_v<T>)
        return quint32(::qHash(value));
    else if constexpr (std::is_same_v<T, QString>)
        return quint32(::qHash(value));
    else if constexpr (IsList<T>::value || IsMap<T>::value)
        return quint32(value.size()) + 1u;
    else
        return 1u; // a nested record that is present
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
        const T& counterpart = *static_cast<const T*>(other.addresses[index++]);
        if (done)
            return;
        if (!valuesEqual(field, counterpart)) {
            equal = false;
            done = true;
        }
        done = done || isLastCompared(name);
    }
};

struct HashVisitor {
    quint32 hash = 0;
    bool first = true;
    bool done = false;
    template <class T> void operator()(std::string_view name, T& field)
    {
        if (done)
            return;
        hash = first ? fieldHash(field) : (hash * 397u) ^ fieldHash(field);
        first = false;
        done = isLastCompared(name);
    }
};

} // namespace

bool operator==(const Device& a, const Device& b)
{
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
    return qint32(visitor.hash);
}

size_t qHash(const Device& device, size_t seed)
{
    return ::qHash(device.GetHashCode(), seed);
}

} // namespace Model::Devices
