/*
 * Holds the one shared state, created by the first Instance call.
 */
#include "ui/pages/forms/ZoneMeterState.h"

namespace Views::Common {

ZoneMeterState& ZoneMeterState::Instance()
{
    static ZoneMeterState state;
    return state;
}

} // namespace Views::Common
