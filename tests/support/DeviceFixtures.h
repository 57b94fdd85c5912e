#pragma once
// Device records for the device tests: one with every field set to a value that its element
// carries back unchanged.
#include "model/records/Device.h"

namespace DeviceFixtures {

using Model::Devices::Device;

Model::Devices::NetworkInformation network(const char* name, const char* ip, bool dynamic);

Model::Devices::SubUnit danteModule(const char* name, const char* ip);

// The parts of a device that only the JSON form carries besides its element.
void setJsonOnlyParts(Device& d);

// Every field of the record set; the type is one whose element keeps Dante modules apart from
// the addresses.
Device fullDevice();

} // namespace DeviceFixtures
