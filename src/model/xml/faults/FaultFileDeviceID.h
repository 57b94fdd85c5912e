#pragma once
#include "model/xml/common/XmlStandInForm.h"

namespace Model::Serialization {

// The text form of a device ID in the fault files: the controller's own device is 2147483647 in
// the configuration and 0 in the documents.
using FaultFileDeviceID = XmlForms::IntStandIn<0, 2147483647>;

} // namespace Model::Serialization
