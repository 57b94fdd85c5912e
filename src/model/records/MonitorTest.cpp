/*
 * Supplies the out-of-line member definitions for MonitorTest.
 */
#include "model/records/MonitorTest.h"

namespace Model::Devices {

// Must match the macro in the struct.
MORV_RECORD_MEMBERS_DEFAULTED(MonitorTest)

} // namespace Model::Devices
