#pragma once
// Orders palette entries by the hue, saturation and lightness of their colours (the palette
// number plays no part), as the station's palette is shown.

#include "config/stations/MicM33ColorRecord.h"
#include "config/tools/colours/ColorSorter.h"

namespace ConfigurationObjects::MicTemplates::StationM33::Helpers {

class MicM33ColorRecordSorter {
public:
    /// -1, 0 or 1.
    int Compare(const MicM33ColorRecord& x, const MicM33ColorRecord& y) const;

    /// Strict weak order for the standard sorts.
    bool operator()(const MicM33ColorRecord& x, const MicM33ColorRecord& y) const { return Compare(x, y) < 0; }

private:
    Tools::ColorSorter m_sorter;
};

} // namespace ConfigurationObjects::MicTemplates::StationM33::Helpers
