#pragma once
// Deep comparison of two records over their field lists, for tests: on a difference it names
// the first differing field ("Zones[2].Levels.Gain") and shows the two values there in their JSON form.
//   EXPECT_TRUE(RecordsEqual(expected, actual));
#include "model/json/JsonWriter.h"
#include "model/records/Record.h"

#include <gtest/gtest.h>

namespace TestSupport {

namespace detail {

template <class T> QString jsonOf(const T& value)
{
    Model::Json::JsonWriter writer;
    writer.writeValue(value);
    return QString::fromUtf8(writer.text());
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
    } else {
        if (valuesEqual(a, b))
            return false;
        difference = {QString(), jsonOf(a), jsonOf(b)};
        return true;
    }
}

} // namespace detail

template <class T>
::testing::AssertionResult RecordsEqual(const T& expected, const T& actual)
{
    detail::Difference difference;
    if (!detail::findDifference(expected, actual, difference))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "records differ at `" << (difference.path.isEmpty() ? QStringLiteral("(whole value)") : difference.path).toStdString()
        << "`\n  expected: " << difference.expected.toStdString() << "\n  actual:   " << difference.actual.toStdString();
}

} // namespace TestSupport
