/*
 * Mirrors a word's bytes by masking each one and shifting it to the opposite place: 0x11223344
 * gives 0x44332211.
 */
#include "config/tools/md5/Md5Helper.h"

namespace ConfigurationObjects::Tools {

quint32 Md5Helper::ReverseByte(quint32 value)
{
    return ((value & 0x000000FFu) << 24) | ((value & 0x0000FF00u) << 8) | ((value & 0x00FF0000u) >> 8)
        | ((value & 0xFF000000u) >> 24);
}

} // namespace ConfigurationObjects::Tools
