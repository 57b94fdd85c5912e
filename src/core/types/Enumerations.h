#pragma once
// The value sets shared by the configuration objects, the records, the documents, the pages and the
// printers, by subject. Include the subject's header you need; this one gathers them all, for the
// code that walks every enumeration (EnumerationScopes).

#include "core/types/ActionEnumerations.h"
#include "core/types/AudioEnumerations.h"
#include "core/types/DeviceEnumerations.h"
#include "core/types/ScheduleEnumerations.h"
#include "core/types/SystemEnumerations.h"
#include "core/types/TelephoneEnumerations.h"

#include <array>

namespace Types {

/// The meta-objects that hold the enumerations, one per subject.
inline const std::array<const QMetaObject*, 6> EnumerationScopes{
    &ActionEnumerations::staticMetaObject, &AudioEnumerations::staticMetaObject,
    &DeviceEnumerations::staticMetaObject, &ScheduleEnumerations::staticMetaObject,
    &SystemEnumerations::staticMetaObject, &TelephoneEnumerations::staticMetaObject};

} // namespace Types
