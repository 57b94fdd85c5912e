#include "model/records/Zone.h"

namespace Model {

MORV_RECORD_MEMBERS_DEFAULTED(Zone)

} // namespace Model
