#include "model/records/ScheduledAction.h"

namespace Model {

MORV_RECORD_MEMBERS_DEFAULTED(ScheduledAction)

} // namespace Model
