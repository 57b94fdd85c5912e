#pragma once
// The texts both destination pickers show: their display text, their name and the summary of
// what the station offers.

#include <QString>
#include <QStringList>

#include <optional>

namespace ConfigurationObjects::MicTemplates::Touch {

class PickerText {
public:
    PickerText() = delete;

    /// "Zone Picker {id}".
    static QString DisplayString(qint32 id);
    /// The header followed by " Picker".
    static QString Name(const std::optional<QString>& header);
    /// "Header Text: {header}", a line break, "Destinations: " and one entry per destination, each
    /// a tab and the destination's text, joined by line breaks.
    static QString ActionDescription(const std::optional<QString>& header, const QStringList& destinations);
};

} // namespace ConfigurationObjects::MicTemplates::Touch
