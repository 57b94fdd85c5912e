#include "model/records/Trunk.h"

namespace Model {

MORV_RECORD_MEMBERS_DEFAULTED(Trunk)

} // namespace Model
