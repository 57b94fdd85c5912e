#pragma once
#include "model/records/DateTime.h"

#include <QString>

namespace Model::Serialization {

// The invariant general date form "MM/dd/yyyy HH:mm:ss" (24-hour, no fraction) that the tone
// schedule writes whatever the operator's regional settings.
class InvariantDateText {
public:
    static QString Format(const DateTime& value);
};

} // namespace Model::Serialization
