#pragma once
// Deep comparison of two records over their field lists, for the tests and the fuzz targets: the
// first field where they differ ("Zones[2].Levels.Gain") and the two values there in their JSON
// form. Reals compare by what they hold: NaN equals NaN, and -0.0 differs from 0.0.
//   if (const auto difference = TestSupport::firstDifference(expected, actual)) ...
//   for (const auto& difference : TestSupport::allDifferences(expected, actual)) ...
#include "model/json/JsonError.h"
#include "model/json/JsonWriter.h"
#include "model/records/Record.h"

#include <QVariant>
#include <cmath>
#include <optional>
#include <string_view>

namespace TestSupport {

namespace detail {

template <class T> QString jsonOf(const T& value)
{
    try {
        Model::Json::JsonWriter writer;
        writer.writeValue(value);
        return QString::fromUtf8(writer.text());
    } catch (const Model::Json::JsonError& error) {
        return QStringLiteral("(no JSON form: %1)").arg(error.message());
    }
}

template <class T> bool sameLeaf(const T& a, const T& b)
{
    if constexpr (std::is_floating_point_v<T>)
        return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
    else if constexpr (Model::IsOptional<T>::value)
        return a.has_value() == b.has_value() && (!a || sameLeaf(*a, *b));
    else if constexpr (Model::IsList<T>::value) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (!sameLeaf(a[i], b[i]))
                return false;
        return true;
    } else
        return Model::valuesEqual(a, b);
}

// Where two values differ, and the two values there in their JSON form.
struct Difference {
    QString path;
    QString expected;
    QString actual;
};

inline QString joinPath(const QString& head, const QString& tail)
{
    return head.isEmpty() ? tail : tail.startsWith(u'[') ? head + tail : head + u'.' + tail;
}

// A place in the walk ("Zones[2].Levels.Gain"): a chain of parts on the stack, written out as
// text only where a difference is found ("" names the values themselves).
struct Path {
    enum class Kind { Whole, Field, Index, Key };
    const Path* parent = nullptr;
    Kind kind = Kind::Whole;
    std::string_view name;
    qsizetype index = 0;
    const void* key = nullptr;
    QString (*keyText)(const void*) = nullptr;

    static Path field(const Path& parent, std::string_view name) { return {&parent, Kind::Field, name}; }
    static Path element(const Path& parent, qsizetype index) { return {&parent, Kind::Index, {}, index}; }
    template <class K> static Path entry(const Path& parent, const K& key)
    {
        return {&parent, Kind::Key, {}, 0, &key, [](const void* k) { return QVariant::fromValue(*static_cast<const K*>(k)).toString(); }};
    }

    QString text() const
    {
        switch (kind) {
        case Kind::Whole:
            return QString();
        case Kind::Field:
            return joinPath(parent->text(), QString::fromUtf8(name.data(), qsizetype(name.size())));
        case Kind::Index:
            return parent->text() + u'[' + QString::number(index) + u']';
        case Kind::Key:
            return parent->text() + u'[' + keyText(key) + u']';
        }
        return QString();
    }
};

// The differences found so far; with `all` unset the walk ends at the first.
struct Differences {
    QList<Difference> found;
    bool all = false;
    bool done() const { return !all && !found.isEmpty(); }
    void add(const Path& path, QString expected, QString actual) { found.append({path.text(), std::move(expected), std::move(actual)}); }
};

template <class T> void collectDifferences(const T& a, const T& b, const Path& path, Differences& out);

struct DifferenceVisitor {
    const Model::detail::FieldAddresses& other;
    const Path& path;
    Differences& out;
    qsizetype index = 0;
    template <class T> void operator()(std::string_view name, T& field)
    {
        const T& counterpart = *static_cast<const T*>(other.addresses[index++]);
        if (out.done())
            return;
        collectDifferences(field, counterpart, Path::field(path, name), out);
    }
};

// Adds to `out` each place below `path` where a and b differ.
// A list longer on one side gives, when every difference is wanted, one line per element the
// other lacks; otherwise the two whole lists.
template <class T> void collectDifferences(const T& a, const T& b, const Path& path, Differences& out)
{
    using namespace Model;
    if constexpr (Model::Record<T>) {
        Model::detail::FieldAddresses addresses;
        visitFields(b, addresses);
        DifferenceVisitor visitor{addresses, path, out};
        visitFields(a, visitor);
    } else if constexpr (IsNested<T>::value || IsOptional<T>::value) {
        if (a.has_value() != b.has_value())
            out.add(path, jsonOf(a), jsonOf(b));
        else if (a.has_value())
            collectDifferences(*a, *b, path, out);
    } else if constexpr (IsList<T>::value) {
        for (qsizetype i = 0; i < qMin(a.size(), b.size()) && !out.done(); ++i)
            collectDifferences(a[i], b[i], Path::element(path, i), out);
        if (a.size() == b.size() || out.done())
            return;
        if (!out.all) {
            out.add(path, jsonOf(a), jsonOf(b));
            return;
        }
        static const QString absent = QStringLiteral("(absent)");
        for (qsizetype i = qMin(a.size(), b.size()); i < qMax(a.size(), b.size()); ++i)
            out.add(Path::element(path, i), i < a.size() ? jsonOf(a[i]) : absent, i < b.size() ? jsonOf(b[i]) : absent);
    } else if constexpr (IsMap<T>::value) {
        if (a.size() != b.size()) {
            out.add(path, jsonOf(a), jsonOf(b));
            return;
        }
        for (auto ia = a.cbegin(), ib = b.cbegin(); ia != a.cend() && !out.done(); ++ia, ++ib) {
            if (ia.key() != ib.key()) {
                out.add(path, jsonOf(a), jsonOf(b));
                return;
            }
            const auto& key = ia.key();
            collectDifferences(ia.value(), ib.value(), Path::entry(path, key), out);
        }
    } else if (!sameLeaf(a, b)) {
        out.add(path, jsonOf(a), jsonOf(b));
    }
}

} // namespace detail

// Where `a` and `b` first differ; none when they are the same.
template <class T> std::optional<detail::Difference> firstDifference(const T& a, const T& b)
{
    detail::Differences out;
    detail::collectDifferences(a, b, detail::Path(), out);
    if (out.found.isEmpty())
        return std::nullopt;
    return out.found.first();
}

// Every place where `a` and `b` differ, in field order.
template <class T> QList<detail::Difference> allDifferences(const T& a, const T& b)
{
    detail::Differences out;
    out.all = true;
    detail::collectDifferences(a, b, detail::Path(), out);
    return out.found;
}

} // namespace TestSupport
