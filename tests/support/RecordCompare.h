#pragma once
// Deep comparison of two records over their field lists, for tests: on a difference it names
// the first differing field ("Zones[2].Levels.Gain") and shows both values in their JSON form.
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

template <class T> bool findDifference(const T& a, const T& b, QString& path);

struct DifferenceVisitor {
    const Model::detail::FieldAddresses& other;
    QString& path;
    qsizetype index = 0;
    bool different = false;
    template <class T> void operator()(std::string_view name, T& field)
    {
        const T& counterpart = *static_cast<const T*>(other.addresses[index++]);
        if (different)
            return;
        QString inner;
        if (findDifference(field, counterpart, inner)) {
            different = true;
            const QString member = QString::fromUtf8(name.data(), qsizetype(name.size()));
            path = inner.isEmpty() ? member : inner.startsWith(u'[') ? member + inner : member + u'.' + inner;
        }
    }
};

// True when a and b differ; `path` then names the place below them ("" for the values themselves).
template <class T> bool findDifference(const T& a, const T& b, QString& path)
{
    using namespace Model;
    if constexpr (Model::Record<T>) {
        Model::detail::FieldAddresses addresses;
        visitFields(b, addresses);
        DifferenceVisitor visitor{addresses, path};
        visitFields(a, visitor);
        return visitor.different;
    } else if constexpr (IsNested<T>::value || IsOptional<T>::value) {
        if (a.has_value() != b.has_value())
            return true;
        return a.has_value() && findDifference(*a, *b, path);
    } else if constexpr (IsList<T>::value) {
        for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i) {
            QString inner;
            if (findDifference(a[i], b[i], inner)) {
                const QString item = u'[' + QString::number(i) + u']';
                path = inner.isEmpty() ? item : inner.startsWith(u'[') ? item + inner : item + u'.' + inner;
                return true;
            }
        }
        return a.size() != b.size();
    } else {
        return !valuesEqual(a, b);
    }
}

} // namespace detail

template <class T>
::testing::AssertionResult RecordsEqual(const T& expected, const T& actual)
{
    QString path;
    if (!detail::findDifference(expected, actual, path))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "records differ at `" << (path.isEmpty() ? QStringLiteral("(whole value)") : path).toStdString()
        << "`\n  expected: " << detail::jsonOf(expected).toStdString()
        << "\n  actual:   " << detail::jsonOf(actual).toStdString();
}

} // namespace TestSupport
