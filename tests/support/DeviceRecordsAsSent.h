#pragma once
// Devices (their own fields, inputs and sub-units; not zones or SIP extensions): the fields a kind
// does not carry, cleared from a fixture site as the controller would send it, and what the objects
// add to them on a first read, taken out of the written record. Each row names why; none hides a
// loss. Called from AsTheControllerSendsIt and StripFirstReadAdditions.
// tests/config/root/WholeSiteRowsTest holds every clearing row against real devices of each kind.
#include "model/records/Morv.h"

#include <QStringList>

namespace TestSupport {

void ClearDeviceFieldsNotSent(Model::Morv& site);
void StripDeviceAdditions(Model::Morv& written, const Model::Morv& read);

/// The device record fields the stripping rows take out where the read record had none: what a
/// first read writes of its own (for a test that some kind really does).
QStringList DeviceFieldsAddedOnFirstRead();

} // namespace TestSupport
