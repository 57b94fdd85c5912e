#include "model/records/TelephoneTemplateNode.h"

namespace Model {

MORV_RECORD_MEMBERS_DEFAULTED(TelephoneTemplateNode)

} // namespace Model
