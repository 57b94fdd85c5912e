/*
 * Gives the sixteen-button page its friendly name from the application strings and defines its
 * destructor out of line.
 */
#include "config/stations/touch/ButtonPage16.h"

#include "strings/ApplicationStrings.h"

namespace ConfigurationObjects::MicTemplates::Touch {

ButtonPage16::~ButtonPage16() = default;

QString ButtonPage16::FriendlyName() const { return Types::ApplicationStrings::ButtonPage16(); }

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_ButtonPage16.cpp"
