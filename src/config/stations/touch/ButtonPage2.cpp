/*
 * Takes the friendly name of the two-button page from the application strings and defines its
 * destructor out of line.
 */
#include "config/stations/touch/ButtonPage2.h"

#include "strings/ApplicationStrings.h"

namespace ConfigurationObjects::MicTemplates::Touch {

ButtonPage2::~ButtonPage2() = default;

QString ButtonPage2::FriendlyName() const { return Types::ApplicationStrings::ButtonPage2(); }

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_ButtonPage2.cpp"
