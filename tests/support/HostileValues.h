#pragma once
// The values of each field type that the transfer forms find hardest to carry, and a walk over a
// record tree that finds one instance of every field (record type and field name) and sets it:
//   const auto fields = HostileValues::fieldsOf(site);        // paths such as "Devices[3].Zones[0].Description"
//   Model::Morv changed = site;
//   QString what = HostileValues::set(changed, fields[i], k); // "" once field i has no value k
#include "model/records/DateTime.h"
#include "model/records/OrderedMap.h"
#include "model/records/Record.h"
#include "model/records/TimeSpan.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <limits>
#include <typeinfo>

namespace HostileValues {

// One field: where its chosen instance stands, and what it is.
struct Field {
    QString path;   // JSON path of the instance
    QString record; // the record type's name
    QString name;   // the field's name
    QString kind;   // text, integer, real, enumeration, date, span, list, map, boolean, ...
};

namespace detail {

template <class T> struct Values;

inline QString codes(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return u'"' + out + u'"';
}

template <> struct Values<QString> {
    static constexpr const char* kind = "text";
    static QList<QString> all()
    {
        // QStringView, not QString::fromUtf16, which takes U+FFFE for a byte-order mark.
        return {QString(""),
                QStringLiteral("   "),
                QStringView(u"a\u0000b", 3).toString(),
                QStringView(u"a\xD800", 2).toString(),
                QStringView(u"\xDC00z", 2).toString(),
                QStringView(u"\u0001").toString(),
                QStringView(u"\u000B\u000C").toString(),
                QStringView(u"\u001F").toString(),
                QStringView(u"\uFFFE").toString(),
                QStringView(u"\uFFFF").toString(),
                QStringLiteral("a\rb"),
                QStringLiteral("a\r\nb"),
                QStringLiteral(" lead and trail "),
                QStringLiteral("<&>\"'"),
                QStringView(u"\U0001F600").toString(),
                QStringLiteral("a\tb\nc")};
    }
    static QString describe(const QString& value) { return codes(value); }
};

template <> struct Values<bool> {
    static constexpr const char* kind = "boolean";
    static QList<bool> all() { return {true, false}; }
    static QString describe(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct Values<T> {
    static constexpr const char* kind = "integer";
    static QList<T> all()
    {
        if constexpr (std::is_signed_v<T>)
            return {std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), T(-1), T(0)};
        else
            return {std::numeric_limits<T>::max(), T(0), T(1)};
    }
    static QString describe(T value) { return QString::number(value); }
};

template <class T>
    requires std::is_floating_point_v<T>
struct Values<T> {
    static constexpr const char* kind = "real";
    static QList<T> all()
    {
        using L = std::numeric_limits<T>;
        return {L::max(), L::lowest(), L::denorm_min(), L::min(), L::infinity(), -L::infinity(), L::quiet_NaN(), T(-0.0),
                T(0.1), T(1.001)};
    }
    static QString describe(T value)
    {
        if (value == 0 && std::signbit(value))
            return QStringLiteral("-0.0");
        return QString::number(double(value), 'g', 17);
    }
};

template <class E>
    requires std::is_enum_v<E>
struct Values<E> {
    static constexpr const char* kind = "enumeration";
    static QList<E> all() { return {E(12345), E(-1), E(200)}; }
    static QString describe(E value) { return QStringLiteral("(number %1)").arg(qint64(value)); }
};

template <class E> struct Values<QFlags<E>> {
    static constexpr const char* kind = "flags";
    static QList<QFlags<E>> all() { return {QFlags<E>::fromInt(0x40000000)}; }
    static QString describe(QFlags<E> value) { return QStringLiteral("(bits %1)").arg(value.toInt()); }
};

template <> struct Values<Model::DateTime> {
    static constexpr const char* kind = "date";
    static constexpr qint64 MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    static QList<Model::DateTime> all()
    {
        using Model::DateTime;
        return {DateTime(-1),
                DateTime(MaxTicks + 1),
                DateTime(MaxTicks),
                *DateTime::fromParts(2024, 2, 29, 12, 34, 56, 7'891'234),
                *DateTime::fromParts(2024, 6, 1, 6, 0, 0, 0, DateTime::Kind::Utc),
                *DateTime::fromParts(2024, 6, 1, 6, 0, 0, 0, DateTime::Kind::Local, 330),
                DateTime(1)};
    }
    static QString describe(const Model::DateTime& value)
    {
        return QStringLiteral("(ticks %1, kind %2)").arg(value.Ticks()).arg(int(value.kind()));
    }
};

template <> struct Values<Model::TimeSpan> {
    static constexpr const char* kind = "span";
    static QList<Model::TimeSpan> all()
    {
        using Model::TimeSpan;
        return {TimeSpan(std::numeric_limits<qint64>::max()), TimeSpan(std::numeric_limits<qint64>::min()), TimeSpan(1),
                TimeSpan(-1), TimeSpan::fromHms(76, 5, 6, 7'890'000)};
    }
    static QString describe(Model::TimeSpan value) { return QStringLiteral("(ticks %1)").arg(value.Ticks()); }
};

template <> struct Values<QUuid> {
    static constexpr const char* kind = "guid";
    static QList<QUuid> all() { return {QUuid(), QUuid::fromString(QStringLiteral("ffffffff-ffff-ffff-ffff-ffffffffffff"))}; }
    static QString describe(const QUuid& value) { return value.toString(QUuid::WithoutBraces); }
};

template <> struct Values<QByteArray> {
    static constexpr const char* kind = "bytes";
    static QList<QByteArray> all() { return {QByteArray(""), QByteArray("\0\xff", 2)}; }
    static QString describe(const QByteArray& value) { return QString::fromLatin1(value.toHex()); }
};

template <class T> struct Values<QList<T>> {
    static constexpr const char* kind = "list";
    static QList<QList<T>> all()
    {
        QList<QList<T>> lists{QList<T>()};
        const QList<T> items = Values<T>::all();
        for (const T& item : items)
            lists.append(QList<T>{item});
        if (items.size() >= 2)
            lists.append(QList<T>{items[0], items[1]});
        return lists;
    }
    static QString describe(const QList<T>& value)
    {
        QStringList items;
        for (const T& item : value)
            items.append(Values<T>::describe(item));
        return u'[' + items.join(QStringLiteral(", ")) + u']';
    }
};

template <class T> struct Values<std::optional<T>> {
    static constexpr const char* kind = Values<T>::kind;
    static QList<std::optional<T>> all()
    {
        QList<std::optional<T>> values;
        for (const T& value : Values<T>::all())
            values.append(value);
        return values;
    }
    static QString describe(const std::optional<T>& value) { return value ? Values<T>::describe(*value) : QStringLiteral("absent"); }
};

template <class K, class V, qsizetype N> struct Values<Model::OrderedMap<K, V, N>> {
    static constexpr const char* kind = "map";
    static QList<Model::OrderedMap<K, V, N>> all()
    {
        QList<Model::OrderedMap<K, V, N>> maps;
        for (const K& key : Values<K>::all()) {
            Model::OrderedMap<K, V, N> map;
            map.insert(key, V());
            maps.append(map);
        }
        return maps;
    }
    static QString describe(const Model::OrderedMap<K, V, N>& value)
    {
        QStringList keys;
        for (auto it = value.cbegin(); it != value.cend(); ++it)
            keys.append(Values<K>::describe(it.key()));
        return QStringLiteral("{keys %1}").arg(keys.join(QStringLiteral(", ")));
    }
};

template <class T> struct IsRecordHolder : std::bool_constant<Model::Record<T>> {};
template <class T> struct IsRecordHolder<Model::Nested<T>> : std::true_type {};
template <class T> struct IsRecordHolder<std::optional<T>> : IsRecordHolder<T> {};
template <class T> struct IsRecordHolder<QList<T>> : IsRecordHolder<T> {};
template <class K, class V, qsizetype N> struct IsRecordHolder<Model::OrderedMap<K, V, N>> : IsRecordHolder<V> {};

inline QString join(const QString& path, std::string_view name)
{
    const QString field = QString::fromUtf8(name.data(), qsizetype(name.size()));
    return path.isEmpty() ? field : path + u'.' + field;
}

// Walks a record tree; `onLeaf(path, recordName, fieldName, field)` for every field that holds
// no record.
template <class OnLeaf> struct Walker {
    OnLeaf& onLeaf;
    QString path;
    QString recordName;

    template <class R> static void walk(R& record, OnLeaf& onLeaf, const QString& path)
    {
        Walker walker{onLeaf, path, QString::fromLatin1(typeid(R).name())};
        record.Fields(walker);
    }

    template <class T> void operator()(std::string_view name, T& field)
    {
        const QString at = join(path, name);
        if constexpr (IsRecordHolder<T>::value)
            descend(field, at);
        else
            onLeaf(at, recordName, QString::fromUtf8(name.data(), qsizetype(name.size())), field);
    }

    template <class T> void descend(T& value, const QString& at)
    {
        if constexpr (Model::Record<T>) {
            walk(value, onLeaf, at);
        } else if constexpr (Model::IsNested<T>::value || Model::IsOptional<T>::value) {
            if (value.has_value())
                descend(*value, at);
        } else if constexpr (Model::IsList<T>::value) {
            for (qsizetype i = 0; i < value.size(); ++i)
                descend(value[i], at + u'[' + QString::number(i) + u']');
        } else {
            QList<typename T::key_type> keys;
            for (auto it = value.cbegin(); it != value.cend(); ++it)
                keys.append(it.key());
            for (const auto& key : keys)
                descend(*value.get(key), at + u'[' + QVariant::fromValue(key).toString() + u']');
        }
    }
};

template <class T> bool isSet(const T& value)
{
    if constexpr (Model::IsOptional<T>::value)
        return value.has_value();
    else if constexpr (std::is_floating_point_v<T> || std::is_integral_v<T> || std::is_enum_v<T>)
        return value != T{};
    else if constexpr (std::is_same_v<T, QString>)
        return !value.isNull();
    else
        return true;
}

} // namespace detail

// One instance of every field of the tree below `root`, in walk order: the first instance that
// holds a value, else the first instance.
template <class R> QList<Field> fieldsOf(const R& root)
{
    QList<Field> fields;
    QList<bool> holdsValue;
    QHash<QString, qsizetype> byKey;
    auto onLeaf = [&](const QString& path, const QString& record, const QString& name, auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        const QString key = record + u'.' + name;
        const bool set = detail::isSet(field);
        const auto found = byKey.constFind(key);
        if (found == byKey.cend()) {
            byKey.insert(key, fields.size());
            fields.append({path, record, name, QString::fromLatin1(detail::Values<T>::kind)});
            holdsValue.append(set);
        } else if (set && !holdsValue[*found]) {
            fields[*found].path = path;
            holdsValue[*found] = true;
        }
    };
    detail::Walker<decltype(onLeaf)>::walk(const_cast<R&>(root), onLeaf, QString());
    return fields;
}

// Sets the field at `field.path` to its type's hostile value number `index` and says what it set;
// "" when the type has no such value.
template <class R> QString set(R& root, const Field& field, qsizetype index)
{
    QString what;
    auto onLeaf = [&](const QString& path, const QString&, const QString&, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        if (path != field.path)
            return;
        const auto values = detail::Values<T>::all();
        if (index < values.size()) {
            value = values[index];
            what = detail::Values<T>::describe(values[index]);
        }
    };
    detail::Walker<decltype(onLeaf)>::walk(root, onLeaf, QString());
    return what;
}

namespace detail {

template <class R> struct Reducer {
    const Model::detail::FieldAddresses& source;
    QString top;
    qsizetype index = -1;
    qsizetype at = 0;
    template <class T> void operator()(std::string_view name, T& field)
    {
        const T& from = *static_cast<const T*>(source.addresses[at++]);
        if (QString::fromUtf8(name.data(), qsizetype(name.size())) != top)
            return;
        if constexpr (Model::IsOptional<T>::value) {
            if constexpr (Model::IsList<typename T::value_type>::value) {
                if (index >= 0 && from && index < from->size()) {
                    field.emplace();
                    field->append((*from)[index]);
                    return;
                }
            }
        }
        field = from;
    }
};

} // namespace detail

// The record with only the top-level field that holds `field` (and of a list, only the item
// that holds it); `field.path` is changed to match. Carrying the rest of a site through the
// forms would only cost time.
template <class R> R reducedTo(const R& root, Field& field)
{
    const qsizetype dot = field.path.indexOf(u'.');
    QString head = dot < 0 ? field.path : field.path.left(dot);
    qsizetype index = -1;
    if (const qsizetype bracket = head.indexOf(u'['); bracket >= 0) {
        index = head.mid(bracket + 1, head.indexOf(u']') - bracket - 1).toLongLong();
        head = head.left(bracket);
        field.path = head + QStringLiteral("[0]") + (dot < 0 ? QString() : field.path.mid(dot));
    }
    Model::detail::FieldAddresses addresses;
    Model::visitFields(root, addresses);
    R reduced;
    detail::Reducer<R> reducer{addresses, head, index};
    reduced.Fields(reducer);
    return reduced;
}

} // namespace HostileValues
