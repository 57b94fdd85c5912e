#include "model/records/EQ.h"

namespace Model {

MORV_RECORD_MEMBERS_DEFAULTED(EQ)

} // namespace Model
