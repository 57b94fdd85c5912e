#pragma once
// The fault descriptions every configuration carries: the texts the console shows for the fault
// numbers the controller reports, added after each load unless the catalogue holds the key already.

#include "core/types/DeviceEnumerations.h"
#include "core/types/ScheduleEnumerations.h"

#include <QList>
#include <QString>
#include <optional>

namespace ConfigurationObjects::Faults {

class IFaultDescriptionManager;

/// One built-in description. Only the keys of its kind have values.
struct BuiltInFaultDescription {
    std::optional<qint32> FaultDeviceID;
    qint32 FaultType = 0;
    std::optional<qint32> FaultNumber;
    std::optional<Types::DeviceTypes> DeviceFaultType;
    QString Description;
};

class BuiltInFaultDescriptions {
public:
    /// The built-in rows of one kind, in the order they are added (none for exceptions).
    static const QList<BuiltInFaultDescription>& Rows(Types::FaultDescriptionType kind);

    /// Adds, in table order, every row of `kind` whose key no description of that kind in the
    /// catalogue carries; descriptions already there are never changed, so an operator's own
    /// text for a built-in key survives. Returns how many were added.
    static qsizetype AddMissing(IFaultDescriptionManager& catalogue, Types::FaultDescriptionType kind);
};

} // namespace ConfigurationObjects::Faults
