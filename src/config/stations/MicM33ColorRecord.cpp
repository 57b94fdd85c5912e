#include "config/stations/MicM33ColorRecord.h"

#include "core/OptionalValues.h"

namespace ConfigurationObjects::MicTemplates::StationM33 {

namespace {
// Colour properties are optional: a required rule must see an unset colour as no value.
const bool optionalColorsSeenThrough = (GUI::OptionalValues::Register<MicM33ColorRecord>(), true);
} // namespace

double MicM33ColorRecord::Brightness() const
{
    // Green and red first, then blue: the palette's display order rests on this rounding.
    return (0.7152 * m_realColor.green() + 0.2126 * m_realColor.red()) + 0.0722 * m_realColor.blue();
}

} // namespace ConfigurationObjects::MicTemplates::StationM33
