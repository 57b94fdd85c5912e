#pragma once
// What an equaliser asks of the zone or input it belongs to: how many bands it has, which filter
// types each band may take, and which device it sits on. The owner is also a configuration object
// (its display text names the EQ).

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/types/AudioEnumerations.h"

#include <QList>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::EQ::Interfaces {

class IEQObject;

class IEQOwner : public virtual GUI::IQivViewModelBase {
public:
    /// The owner's number; written as the record's ZoneID.
    virtual qint32 ID() = 0;
    /// The owner's EQ; none when the owner has none.
    virtual std::shared_ptr<IEQObject> EQ() = 0;
    /// How many bands the EQ has; 0 or less leaves the band list as it is.
    virtual qint32 EQBandCount() = 0;
    /// The type of band 1 when the list is built from empty; none: band 1 starts like the others.
    virtual std::optional<Types::EQType> FirstEQBandType() = 0;
    /// The device; may be none. Non-owning.
    virtual Devices::Interfaces::IDevice* AudioOwner() = 0;
    /// The types band `bandId` may take, in the order the operator is offered them.
    virtual QList<Types::EQType> GetPotentialEqTypes(qint32 bandId) = 0;
};

} // namespace ConfigurationObjects::Devices::EQ::Interfaces
