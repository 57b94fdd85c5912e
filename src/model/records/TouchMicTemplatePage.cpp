/*
 * Supplies the out-of-line member definitions that TouchMicTemplatePage's header leaves to this
 * unit.
 */
#include "model/records/TouchMicTemplatePage.h"

namespace Model::MicTemplates {

MORV_RECORD_MEMBERS_DEFAULTED(TouchMicTemplatePage)

} // namespace Model::MicTemplates
