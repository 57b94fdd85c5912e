#pragma once
// A site whose devices form one owner chain: a local controller (127.0.10.2/16), then devices 1 to
// `count` of `type`, the first owned by the controller and each further one by the one before.
#include "core/types/DeviceEnumerations.h"
#include "model/records/Morv.h"

namespace TestSupport {

Model::Morv OwnerChainSite(Types::DeviceTypes type, qint32 count);

} // namespace TestSupport
