/*
 * Reads the friendly name of the eight-button page from the application strings and defines its
 * destructor out of line.
 */
#include "config/stations/touch/ButtonPage8.h"

#include "strings/ApplicationStrings.h"

namespace ConfigurationObjects::MicTemplates::Touch {

ButtonPage8::~ButtonPage8() = default;

QString ButtonPage8::FriendlyName() const { return Types::ApplicationStrings::ButtonPage8(); }

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_ButtonPage8.cpp"
