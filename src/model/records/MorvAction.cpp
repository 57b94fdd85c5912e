/*
 * Supplies the out-of-line member definitions for MorvAction.
 */
#include "model/records/MorvAction.h"

namespace Model {

// Must match the macro in the struct.
MORV_RECORD_MEMBERS_DEFAULTED(MorvAction)

} // namespace Model
