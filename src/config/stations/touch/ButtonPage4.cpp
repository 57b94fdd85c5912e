/*
 * Looks up the four-button page's friendly name in the application strings and defines its
 * destructor out of line.
 */
#include "config/stations/touch/ButtonPage4.h"

#include "strings/ApplicationStrings.h"

namespace ConfigurationObjects::MicTemplates::Touch {

ButtonPage4::~ButtonPage4() = default;

QString ButtonPage4::FriendlyName() const { return Types::ApplicationStrings::ButtonPage4(); }

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_ButtonPage4.cpp"
