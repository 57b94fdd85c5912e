#pragma once
// Configuration records: plain value structs that list their fields once.
//
//   struct ZoneGroup {
//       qint32 ID = 0;
//       std::optional<QString> Description;          // absent text != empty text
//       std::optional<QList<qint32>> ZoneNumbers;    // absent list != empty list
//       std::optional<QList<RemoteZoneGroup>> RemoteZoneGroups;
//       Nested<Trunk> Sip;                           // owning holder of one nested record
//       template <class V> void Fields(V& v) { v("ID", ID); v("Description", Description); ... }
//   };
//
// Fields() names every field in declaration order with its JSON member name; the JSON codec
// (Model::Json::Write / Model::Json::Read), FieldsEqual() and the test comparison all walk it.
// A visitor is any object with `template <class T> void operator()(std::string_view, T&)`.
// A derived record lists its base's fields first: `Base::Fields(v); v("Own", Own);`.
// A record compared by value defines
//   friend bool operator==(const Device& a, const Device& b) { return FieldsEqual(a, b); }
// A record that must write every field, defaults included and absent values as null, declares
// `static constexpr bool JsonWritesDefaults = true;`.
// Field types the codec knows: bool, every integer width, float, double, enumerations with
// Q_ENUM_NS/Q_FLAG_NS (or a Types::EnumTableOf specialisation), QString, QUuid, QByteArray
// (base64), Model::DateTime, Model::TimeSpan, records, Nested<record>, QList<...>,
// QMap<QString|integer, ...>, and std::optional of any of them.
#include <QFlags>
#include <QList>
#include <QMap>
#include <QVarLengthArray>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Model {

// A visitor that accepts every field; used to tell records from other types.
struct FieldProbe {
    template <class T> void operator()(std::string_view, T&) {}
};

template <class T>
concept Record = std::is_class_v<T> && requires(T& record, FieldProbe& probe) { record.Fields(probe); };

// Owning holder of one nested record, absent when empty. Copies deeply, so records stay values
// even where a record type contains itself.
template <class T> class Nested {
public:
    Nested() = default;
    Nested(T value) : m_value(std::make_unique<T>(std::move(value))) {}
    Nested(const Nested& other) : m_value(other.m_value ? std::make_unique<T>(*other.m_value) : nullptr) {}
    Nested(Nested&&) noexcept = default;
    Nested& operator=(const Nested& other)
    {
        if (this != &other)
            m_value = other.m_value ? std::make_unique<T>(*other.m_value) : nullptr;
        return *this;
    }
    Nested& operator=(Nested&&) noexcept = default;
    Nested& operator=(T value)
    {
        m_value = std::make_unique<T>(std::move(value));
        return *this;
    }

    bool has_value() const { return m_value != nullptr; }
    explicit operator bool() const { return has_value(); }
    T& operator*() { return *m_value; }
    const T& operator*() const { return *m_value; }
    T* operator->() { return m_value.get(); }
    const T* operator->() const { return m_value.get(); }
    T& emplace() { m_value = std::make_unique<T>(); return *m_value; }
    void reset() { m_value.reset(); }

private:
    std::unique_ptr<T> m_value;
};

template <class T> struct IsNested : std::false_type {};
template <class T> struct IsNested<Nested<T>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsList : std::false_type {};
template <class T> struct IsList<QList<T>> : std::true_type {};
template <class T> struct IsQFlags : std::false_type {};
template <class E> struct IsQFlags<QFlags<E>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V> struct IsMap<QMap<K, V>> : std::true_type {};

// Visits the fields of a const record (visitors never change what they are given).
template <Record R, class V> void visitFields(const R& record, V& visitor)
{
    const_cast<R&>(record).Fields(visitor);
}

template <class T> bool valuesEqual(const T& a, const T& b);

namespace detail {
// Collects the addresses of one record's fields, in order, so a second walk can pair them up.
struct FieldAddresses {
    QVarLengthArray<const void*, 64> addresses;
    template <class T> void operator()(std::string_view, T& field) { addresses.append(&field); }
};

struct FieldsEqualVisitor {
    const FieldAddresses& other;
    qsizetype index = 0;
    bool equal = true;
    template <class T> void operator()(std::string_view, T& field)
    {
        const T& counterpart = *static_cast<const T*>(other.addresses[index++]);
        if (equal && !valuesEqual(field, counterpart))
            equal = false;
    }
};
} // namespace detail

// Value equality over the field list, recursing into nested records and lists.
template <Record R> bool FieldsEqual(const R& a, const R& b)
{
    detail::FieldAddresses addressesOfB;
    visitFields(b, addressesOfB);
    detail::FieldsEqualVisitor visitor{addressesOfB};
    visitFields(a, visitor);
    return visitor.equal;
}

template <class T> bool valuesEqual(const T& a, const T& b)
{
    if constexpr (Record<T>) {
        return FieldsEqual(a, b);
    } else if constexpr (IsNested<T>::value || IsOptional<T>::value) {
        if (a.has_value() != b.has_value())
            return false;
        return !a.has_value() || valuesEqual(*a, *b);
    } else if constexpr (IsList<T>::value) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (!valuesEqual(a[i], b[i]))
                return false;
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (a.size() != b.size())
            return false;
        for (auto ia = a.cbegin(), ib = b.cbegin(); ia != a.cend(); ++ia, ++ib)
            if (ia.key() != ib.key() || !valuesEqual(ia.value(), ib.value()))
                return false;
        return true;
    } else {
        return a == b;
    }
}

} // namespace Model
