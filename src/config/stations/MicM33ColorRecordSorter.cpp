/*
 * Hands the real colours to the colour sorter, so distinct entries such as 0 and 16, both black,
 * tie.
 */
#include "config/stations/MicM33ColorRecordSorter.h"

namespace ConfigurationObjects::MicTemplates::StationM33::Helpers {

int MicM33ColorRecordSorter::Compare(const MicM33ColorRecord& x, const MicM33ColorRecord& y) const
{
    return m_sorter.Compare(x.RealColor(), y.RealColor());
}

} // namespace ConfigurationObjects::MicTemplates::StationM33::Helpers
