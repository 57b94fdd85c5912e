#pragma once
// The built-in LCD text table of the button/LCD paging station: every text the station shows on
// its own (title, soft keys, entry prompts with their error texts, menus, status lines), by the
// station's number of the text, in table order. Numbers 73 to 76, 102, 2056 and 2057 are unused;
// 2050 to 2058 are the Spanish soft keys of 2 to 10. A caption of two lines holds one line feed.

#include <QStringView>
#include <QtGlobal>

#include <span>

namespace ConfigurationObjects::MicTemplates::StationM33 {

struct MicM33DefaultText {
    qint32 ID;
    QStringView Text;
};

/// The 144 entries in table order.
std::span<const MicM33DefaultText> MicM33DefaultTexts();

} // namespace ConfigurationObjects::MicTemplates::StationM33
