/*
 * Composes the pickers' texts; a missing header counts as empty.
 */
#include "config/stations/touch/PickerText.h"

namespace ConfigurationObjects::MicTemplates::Touch {

QString PickerText::DisplayString(qint32 id)
{
    return QStringLiteral("Zone Picker %1").arg(id);
}

QString PickerText::Name(const std::optional<QString>& header)
{
    return header.value_or(QString()) + QStringLiteral(" Picker");
}

QString PickerText::ActionDescription(const std::optional<QString>& header, const QStringList& destinations)
{
    QStringList entries;
    for (const auto& destination : destinations)
        entries.append(QLatin1Char('\t') + destination);
    // All three values go into one arg() call, so a header that itself contains "%3" is not taken
    // for a placeholder. Without destinations the text ends after "Destinations: ".
    return QStringLiteral("Header Text: %2%1Destinations: %3").arg(QStringLiteral("\n"), header.value_or(QString()), entries.join(u'\n'));
}

} // namespace ConfigurationObjects::MicTemplates::Touch
