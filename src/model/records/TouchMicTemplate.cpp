/*
 * Supplies the out-of-line member definitions that TouchMicTemplate's header leaves to this unit.
 */
#include "model/records/TouchMicTemplate.h"

namespace Model::MicTemplates {

MORV_RECORD_MEMBERS_DEFAULTED(TouchMicTemplate)

} // namespace Model::MicTemplates
