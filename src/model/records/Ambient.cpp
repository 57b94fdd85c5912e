/*
 * Gives Ambient's members, declared out of line in the header, their definitions.
 */
#include "model/records/Ambient.h"

namespace Model::Devices {

MORV_RECORD_MEMBERS_DEFAULTED(Ambient)

} // namespace Model::Devices
