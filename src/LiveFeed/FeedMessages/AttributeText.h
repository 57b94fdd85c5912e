#pragma once
// The text forms of attribute values. Numbers and date-times are written in invariant forms, so a
// frame reads back the same under every regional setting; reading takes the invariant form first
// and the current culture's second, so frames written by an older, culture-bound writer still read.
// Every failure is a LiveFeedValueException naming the value and what was expected.

#include "model/records/DateTime.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <limits>
#include <type_traits>

namespace LiveFeed::FeedMessages {

class AttributeText
{
public:
    AttributeText() = delete;

    /// A decimal integer within [minimum, maximum]; white space around it is ignored.
    static qint64 ReadInteger(QStringView text, qint64 minimum, qint64 maximum, const char* kind);
    template <class T> static T ReadInteger(QStringView text)
    {
        static_assert(std::is_integral_v<T> && sizeof(T) <= 4);
        return T(ReadInteger(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), integerKind<T>()));
    }
    /// "True" or "False" in any letter case.
    static bool ReadBoolean(QStringView text);
    static double ReadReal(QStringView text);
    static Model::DateTime ReadDateTime(QStringView text);
    /// Items split at ",", each a 32-bit integer; the empty text is the empty list.
    static QList<qint32> ReadIntegerList(QStringView text);
    /// Items split at ",", kept as they are.
    static QList<QString> ReadTextList(QStringView text);

    static QString WriteBoolean(bool value);
    static QString WriteReal(double value);
    static QString WriteDateTime(const Model::DateTime& value);
    static QString WriteIntegerList(const QList<qint32>& items);

private:
    template <class T> static constexpr const char* integerKind()
    {
        if constexpr (std::is_signed_v<T>)
            return sizeof(T) == 1 ? "an 8-bit integer" : sizeof(T) == 2 ? "a 16-bit integer" : "a 32-bit integer";
        else
            return sizeof(T) == 1 ? "an unsigned 8-bit integer"
                 : sizeof(T) == 2 ? "an unsigned 16-bit integer" : "an unsigned 32-bit integer";
    }
};

} // namespace LiveFeed::FeedMessages
