/*
 * Numbers three choices and pairs each number with its name in a table built once, on the first
 * call of table(); the numbers are repeated by hand, so enum and table must change together.
 */
#pragma once
#include "model/records/EnumTable.h"

#include <QtGlobal>

namespace Model::MicTemplates {

// What a touch-template zone picker chooses.
enum class DestinationType : qint32 {
    ZoneGroup = 0,
    Zone = 1,
    AccessCode = 2,
};

} // namespace Model::MicTemplates

namespace Model {

template <> struct EnumTableOf<MicTemplates::DestinationType> {
    static const EnumTable& table()
    {
        static const EnumTable instance{{{0, "ZoneGroup"}, {1, "Zone"}, {2, "AccessCode"}},
                                        false,
                                        QStringLiteral("destination type")};
        return instance;
    }
};

} // namespace Model
