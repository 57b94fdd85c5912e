#include "model/records/TelephoneTemplate.h"

namespace Model {

MORV_RECORD_MEMBERS_DEFAULTED(TelephoneTemplate)

} // namespace Model
