/*
 * Builds a picker of stations, a numeric access-code entry and two buttons bound to an intercom
 * and a monitor action, which it creates and adds to the root system. A page read from a record
 * creates no actions: ReadObjects makes its buttons from the recorded action IDs. Either way the
 * buttons are of type FixedActionButton, which is how arrange finds them.
 */
#include "config/stations/touch/ButtonPageIntercomMonitor.h"

#include "config/actions/MorvAction.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/interfaces/IActionOwner.h"
#include "config/stations/ITouchMicTemplate.h"
#include "config/stations/touch/AllZoneAccessCodePicker.h"
#include "config/stations/touch/FixedActionButton.h"
#include "config/stations/touch/PickerPageLayout.h"
#include "config/stations/touch/TouchMicTemplateDataEntry.h"
#include "core/IMorv.h"
#include "strings/ApplicationStrings.h"

#include <array>

namespace ConfigurationObjects::MicTemplates::Touch {

namespace {

/// The first touch-station default device of the root, as action owner; none without one.
Interfaces::IActionOwner* touchStationDevice(IMorv* root)
{
    if (!root)
        return nullptr;
    for (const auto& device : root->DefaultDeviceList()) {
        // The first device of this type ends the search, even when it is no action owner and the
        // cast yields null.
        if (device && device->Type() == Types::DeviceTypes::TouchStationM61)
            return dynamic_cast<Interfaces::IActionOwner*>(device.get());
    }
    return nullptr;
}

} // namespace

ButtonPageIntercomMonitor::~ButtonPageIntercomMonitor() = default;

QString ButtonPageIntercomMonitor::FriendlyName() const { return Types::ApplicationStrings::ButtonPageIntercomMonitor(); }

qint32 ButtonPageIntercomMonitor::PickerId()
{
    const auto picker = firstOf<AllZoneAccessCodePicker>(ObjectList().items());
    return picker ? picker->ID() : 0;
}

QList<TouchMicTemplatePage::ObjectPtr> ButtonPageIntercomMonitor::BuildObjects()
{
    auto picker = std::make_shared<AllZoneAccessCodePicker>(this);
    picker->SetHeaderText(QStringLiteral("Destination"));
    auto entry = std::make_shared<TouchMicTemplateDataEntry>(this);
    entry->SetPrompt(QStringLiteral("Access Code"));
    entry->SetIsNumeric(true);
    QList<ObjectPtr> objects{picker, entry};

    // The root is null for a page without a template or a template outside a system;
    // touchStationDevice accepts that, and the cast of null gives null too.
    auto* root = Parent() ? Parent()->ParentSystem() : nullptr;
    auto* device = touchStationDevice(root);
    auto* rootOwner = dynamic_cast<Interfaces::IActionOwner*>(root);
    // An action needs the device it is made for and a root that takes it in. Lacking either, the
    // page consists of the picker and the entry, without buttons.
    if (!device || !rootOwner)
        return objects;
    struct Fixed {
        Types::ActionTypes Type;
        const char* Caption;
    };
    // The order counts: arrange hands out slots in list order, so Intercom comes before Monitor.
    constexpr std::array<Fixed, 2> fixed{{{Types::ActionTypes::Intercom, "Intercom"}, {Types::ActionTypes::Monitor, "Monitor"}}};
    for (const auto& [type, caption] : fixed) {
        auto action = std::make_shared<MorvAction>(root, device);
        action->SetType(type);
        // The action goes to the root before the button is tied to it, because the button receives
        // just the action's ID.
        rootOwner->AddAction(action);
        auto button = std::make_shared<FixedActionButton>(this, 0);
        button->SetButtonActionId(action->ID());
        button->SetCaption(QString::fromLatin1(caption));
        objects.append(button);
    }
    return objects;
}

void ButtonPageIntercomMonitor::ReadObjects(const Record& record)
{
    // The base class reads a copy of the record without buttons, so that the loop below is the one
    // place that creates them. Passing the record itself would offer the buttons to the base class
    // as well.
    Record others = record;
    others.Buttons.reset();
    TouchMicTemplatePage::ReadObjects(others);
    if (!record.Buttons)
        return;
    for (const auto& element : *record.Buttons) {
        // The recorded action ID is given at construction, before the rest of the element is
        // parsed; a newly built button starts with 0 and gets its ID afterwards.
        auto button = std::make_shared<FixedActionButton>(this, element.ActionID);
        button->ParseModel(element);
        AddObject(button);
    }
}

void ButtonPageIntercomMonitor::arrange(const QList<ObjectPtr>& objects, bool horizontal)
{
    const PickerPageLayout layout(screenWidth(), screenHeight(), margin(), horizontal);
    if (const auto picker = firstOf<AllZoneAccessCodePicker>(objects))
        place(*picker, layout.Picker());
    if (const auto entry = firstOf<TouchMicTemplateDataEntry>(objects))
        place(*entry, layout.Slot(0));
    const auto buttons = allOf<FixedActionButton>(objects);
    // The entry has slot 0 and slot 1 stays free, hence the offset of 2: the first button goes to
    // slot 2, the second to slot 3.
    for (qint32 i = 0; i < buttons.size(); ++i)
        place(*buttons[i], layout.Slot(i + 2));
}

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_ButtonPageIntercomMonitor.cpp"
