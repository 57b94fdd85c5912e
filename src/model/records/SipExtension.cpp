#include "model/records/SipExtension.h"

namespace Model {

MORV_RECORD_MEMBERS_DEFAULTED(SipExtension)

} // namespace Model
