#pragma once
#include "core/types/EnumTable.h"

#include <QtGlobal>

namespace Model {

// A day of the week as the records store it: Sunday first, numbered from 0.
enum class DayOfWeek : qint32 { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

} // namespace Model

template <> struct Types::EnumTableOf<Model::DayOfWeek> {
    static const EnumTable& table()
    {
        static const EnumTable instance{{{0, "Sunday"}, {1, "Monday"}, {2, "Tuesday"}, {3, "Wednesday"},
                                         {4, "Thursday"}, {5, "Friday"}, {6, "Saturday"}},
                                        false,
                                        QStringLiteral("day of the week")};
        return instance;
    }
};
