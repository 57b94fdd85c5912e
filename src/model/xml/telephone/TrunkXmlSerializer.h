#pragma once
#include "model/records/Trunk.h"
#include "model/xml/common/DataContractXmlSerializer.h"

namespace Model::Serialization {

// The SIP settings in their data-contract form, the "Trunk" element of "Qiv.Calderix.Model".
using TrunkXmlSerializer = DataContractXmlSerializer<::Model::Trunk>;

} // namespace Model::Serialization
