#include "model/records/Morv.h"

namespace Model {

MORV_RECORD_MEMBERS_DEFAULTED(Morv)

} // namespace Model
