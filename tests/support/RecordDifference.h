#pragma once
// Deep comparison of two records over their field lists, for the tests and the fuzz targets: the
// first field where they differ ("Zones[2].Levels.Gain") and the two values there in their JSON
// form. Reals compare by what they hold: NaN equals NaN, and -0.0 differs from 0.0.
//   if (const auto difference = TestSupport::firstDifference(expected, actual)) ...
#include "model/json/JsonError.h"
#include "model/json/JsonWriter.h"
#include "model/records/Record.h"

#include <QVariant>
#include <cmath>
#include <optional>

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

template <class T> bool findDifference(const T& a, const T& b, Difference& difference);

inline QString joinPath(const QString& head, const QString& tail)
{
    return tail.isEmpty() ? head : tail.startsWith(u'[') ? head + tail : head + u'.' + tail;
}

struct DifferenceVisitor {
    const Model::detail::FieldAddresses& other;
    Difference& difference;
    qsizetype index = 0;
    bool different = false;
    template <class T> void operator()(std::string_view name, T& field)
    {
        const T& counterpart = *static_cast<const T*>(other.addresses[index++]);
        if (different)
            return;
        if (findDifference(field, counterpart, difference)) {
            different = true;
            difference.path = joinPath(QString::fromUtf8(name.data(), qsizetype(name.size())), difference.path);
        }
    }
};

// True when a and b differ; `difference.path` then names the place below them ("" for the values
// themselves).
template <class T> bool findDifference(const T& a, const T& b, Difference& difference)
{
    using namespace Model;
    if constexpr (Model::Record<T>) {
        Model::detail::FieldAddresses addresses;
        visitFields(b, addresses);
        DifferenceVisitor visitor{addresses, difference};
        visitFields(a, visitor);
        return visitor.different;
    } else if constexpr (IsNested<T>::value || IsOptional<T>::value) {
        if (a.has_value() != b.has_value()) {
            difference = {QString(), jsonOf(a), jsonOf(b)};
            return true;
        }
        return a.has_value() && findDifference(*a, *b, difference);
    } else if constexpr (IsList<T>::value) {
        for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i) {
            if (findDifference(a[i], b[i], difference)) {
                difference.path = joinPath(u'[' + QString::number(i) + u']', difference.path);
                return true;
            }
        }
        if (a.size() == b.size())
            return false;
        difference = {QString(), jsonOf(a), jsonOf(b)};
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (a.size() != b.size()) {
            difference = {QString(), jsonOf(a), jsonOf(b)};
            return true;
        }
        for (auto ia = a.cbegin(), ib = b.cbegin(); ia != a.cend(); ++ia, ++ib) {
            if (ia.key() != ib.key()) {
                difference = {QString(), jsonOf(a), jsonOf(b)};
                return true;
            }
            if (findDifference(ia.value(), ib.value(), difference)) {
                difference.path = joinPath(u'[' + QVariant::fromValue(ia.key()).toString() + u']', difference.path);
                return true;
            }
        }
        return false;
    } else {
        if (sameLeaf(a, b))
            return false;
        difference = {QString(), jsonOf(a), jsonOf(b)};
        return true;
    }
}

} // namespace detail

// Where `a` and `b` first differ; none when they are the same.
template <class T> std::optional<detail::Difference> firstDifference(const T& a, const T& b)
{
    detail::Difference difference;
    if (!detail::findDifference(a, b, difference))
        return std::nullopt;
    return difference;
}

} // namespace TestSupport
