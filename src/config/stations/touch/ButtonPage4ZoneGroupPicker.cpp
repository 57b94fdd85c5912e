/*
 * Builds the picker and the four buttons of a new page and places them with PickerPageLayout.
 * Placing finds the objects by type, so it works on the list it is given and not on what
 * BuildObjects once made.
 */
#include "config/stations/touch/ButtonPage4ZoneGroupPicker.h"

#include "config/stations/touch/ActionButton.h"
#include "config/stations/touch/PickerPageLayout.h"
#include "config/stations/touch/ZoneGroupPicker.h"
#include "strings/ApplicationStrings.h"

#include <QLocale>

namespace ConfigurationObjects::MicTemplates::Touch {

ButtonPage4ZoneGroupPicker::~ButtonPage4ZoneGroupPicker() = default;

QString ButtonPage4ZoneGroupPicker::FriendlyName() const { return Types::ApplicationStrings::ButtonPageZonePicker4(); }

qint32 ButtonPage4ZoneGroupPicker::PickerId()
{
    // Searches the current object list on each call, so the result follows a picker that is
    // removed or replaced.
    const auto picker = firstOf<ZoneGroupPicker>(ObjectList().items());
    return picker ? picker->ID() : 0;
}

QList<TouchMicTemplatePage::ObjectPtr> ButtonPage4ZoneGroupPicker::BuildObjects()
{
    auto picker = std::make_shared<ZoneGroupPicker>(this);
    picker->SetHeaderText(QStringLiteral("Destination"));
    QList<ObjectPtr> objects{picker};
    for (qint32 number = 1; number <= 4; ++number) {
        auto button = std::make_shared<ActionButton>(this);
        // The default locale formats the number, so the digits of the caption can differ between
        // locales.
        button->SetCaption(QStringLiteral("Template Button ") + QLocale().toString(number));
        objects.append(button);
    }
    return objects;
}

void ButtonPage4ZoneGroupPicker::arrange(const QList<ObjectPtr>& objects, bool horizontal)
{
    const PickerPageLayout layout(screenWidth(), screenHeight(), margin(), horizontal);
    // A page without picker still gets its buttons placed; the picker's area then stays empty.
    if (const auto picker = firstOf<ZoneGroupPicker>(objects))
        place(*picker, layout.Picker());
    const auto buttons = allOf<ActionButton>(objects);
    // Slots go by a button's place among the buttons alone: if the second of four is missing, the
    // third moves up to slot 1.
    for (qint32 slot = 0; slot < buttons.size(); ++slot)
        place(*buttons[slot], layout.Slot(slot));
}

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_ButtonPage4ZoneGroupPicker.cpp"
