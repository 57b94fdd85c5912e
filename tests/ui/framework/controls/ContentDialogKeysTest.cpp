// Every content dialog of the pages and editors under the keyboard: Tab walks its fields as they
// are read and then its buttons, and Escape cancels it. Pictures: dialog-keys-<dialog>.png.

#include "config/devices/Device.h"
#include "config/devices/RelayZone.h"
#include "config/root/Morv.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "config/actions/MorvAction.h"
#include "support/DialogKeyboard.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/RealRoot.h"
#include "ui/editors/actions/GlobalActionInputEditorDialog.h"
#include "ui/editors/actions/OverrideActionSelector.h"
#include "ui/editors/actions/RemoteZoneGroupEditorDialog.h"
#include "ui/editors/ambient/BrantisNoiseSensorPicker.h"
#include "ui/editors/ambient/BrantisOneNoiseSensorPicker.h"
#include "ui/editors/ambient/ZoneTriggerDialog.h"
#include "ui/editors/devices/DeviceAddEditSelectorDialog.h"
#include "ui/editors/devices/DeviceTypeChoiceDialog.h"
#include "ui/editors/devices/DeviceTypeSelector.h"
#include "ui/editors/scheduling/ToneTemplateScheduleDialog.h"
#include "ui/editors/stations/AddTemplatePageDialog.h"
#include "ui/editors/stations/MicColorPickerDialog.h"
#include "ui/editors/stations/MicM33TemplateTextEditor.h"
#include "ui/editors/stations/ZoneGroupSelectorDialog.h"
#include "ui/framework/controls/ListSelectorDialog.h"
#include "ui/framework/controls/UnreachableIPResolverDialog.h"
#include "ui/mainwindow/SignInContentDialog.h"
#include "ui/pages/configuration/CallerIdDialog.h"

#include <gtest/gtest.h>

namespace {

using Types::DeviceTypes;

// The members are initialised in the order they are written. The site must stay first, because the
// context, the touch template and the relay all read it while they are built.
struct ContentDialogKeys : ::testing::Test {
    // The tests reach these devices by position: Devices[0] carries the relay and goes to the
    // unreachable-address dialog, Devices[1] receives the station action. Reordering the list
    // changes what the dialogs are given.
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{DeviceTypes::CardAmpFrame, 1, {}}, {DeviceTypes::StationM33, 5, {}}});
    std::shared_ptr<TestSupport::FakeConnectedMorvContext> context = std::make_shared<TestSupport::FakeConnectedMorvContext>(site.Root);
    std::shared_ptr<ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate> touch =
        std::make_shared<ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate>(site.Root.get());
    std::shared_ptr<ConfigurationObjects::Devices::RelayZone> relay =
        std::make_shared<ConfigurationObjects::Devices::RelayZone>(site.Devices.at(0).get(), 90, QStringLiteral("Relay"));

    // Only the type is set. The device is given the root but is not put into site.Devices, so the
    // site's own devices stay as they were.
    std::shared_ptr<ConfigurationObjects::Devices::Device> found(DeviceTypes type) const
    {
        auto device = std::make_shared<ConfigurationObjects::Devices::Device>(site.Root.get());
        device->SetType(type);
        return device;
    }
    // Each call makes a new action numbered 301 and adds it to Devices[1] before returning it. The
    // method can be const because it changes the device behind the pointer, not the fixture
    // itself.
    std::shared_ptr<ConfigurationObjects::MorvAction> stationAction() const
    {
        auto action = std::make_shared<ConfigurationObjects::MorvAction>(site.Root.get(), site.Devices[1].get(), 301);
        site.Devices[1]->AddAction(action);
        return action;
    }
};

// The caller names D, while the arguments are deduced and forwarded. Returning the base pointer
// gives the makers in the table one return type, whatever dialog they build.
template <class D, class... Args>
std::unique_ptr<Platform::ContentDialog> make(Args&&... args)
{
    return std::make_unique<D>(std::forward<Args>(args)...);
}

TEST_F(ContentDialogKeys, TabWalksEachDialogAsItIsReadAndEscapeCancelsIt)
{
    touch->SetName(QStringLiteral("Terminal A"));
    site.Root->AddTouchMicTemplate(touch);
    const QVariantMap lobby{{QStringLiteral("Name"), QStringLiteral("Lobby")}, {QStringLiteral("ID"), 1}};
    const QVariantMap hall{{QStringLiteral("Name"), QStringLiteral("Hall")}, {QStringLiteral("ID"), 2}};
    // Each row holds a maker instead of a dialog, so no dialog exists until checkDialogKeyboard is
    // given the row. Some makers refer to the fixture or to locals such as lobby and hall, so they
    // must not outlive this test body.
    const std::pair<const char*, TestSupport::DialogMaker> dialogs[]{
        {"caller-id", [] { return make<Views::Configuration::CallerIdDialog>(); }},
        {"global-action-input", [] { return make<Controls::GlobalActionInputEditorDialog>(); }},
        {"remote-zone-groups", [] { return make<Controls::RemoteZoneGroupEditorDialog>(); }},
        {"mic-color-picker", [] { return make<Controls::MicTemplates::MicColorPickerDialog>(); }},
        {"station-text", [] { return make<Controls::MicTemplates::MicM33TemplateTextEditor>(); }},
        {"zone-group-selector", [] { return make<Controls::MicTemplates::ZoneGroupSelectorDialog>(); }},
        {"add-template-page", [this] { return make<Controls::MicTemplates::AddTemplatePageDialog>(*touch); }},
        {"device-type-selector", [] { return make<Controls::DeviceTypeSelector>(); }},
        {"device-type-choice",
         [] {
             // The list type is written out because a bare braced list cannot be deduced through
             // the forwarding parameters of make.
             return make<Controls::Devices::DeviceTypeChoiceDialog>(QStringLiteral("Device type"),
                                                                    QList<DeviceTypes>{DeviceTypes::CardAmpFrame, DeviceTypes::TEBRO});
         }},
        {"device-add-edit", [this] { return make<Controls::Devices::DeviceAddEditSelectorDialog>(site.Root.get(), found(DeviceTypes::CardAmpFrame)); }},
        {"override-action",
         [this] {
             return make<Controls::Devices::OverrideActionSelector>(site.Devices[1], stationAction(),
                                                                    Controls::Devices::OverrideActionSelector::ActionMode::AddEdit);
         }},
        {"noise-sensors", [] { return make<Controls::Devices::BrantisNoiseSensorPicker>(); }},
        {"noise-sensor", [] { return make<Controls::Devices::BrantisOneNoiseSensorPicker>(); }},
        {"zone-trigger",
         [this] {
             // Built without make, since SetEditZone belongs to the derived type and has to be
             // called before the pointer is converted to the base.
             auto dialog = std::make_unique<Controls::Devices::ZoneTriggerDialog>(context.get());
             dialog->SetEditZone(relay);
             return std::unique_ptr<Platform::ContentDialog>(std::move(dialog));
         }},
        {"tone-schedule", [this] { return make<Controls::Scheduling::ToneTemplateScheduleDialog>(context.get()); }},
        {"list-selector",
         [&] {
             // The prompt is told which key to show, so the whole maps, ID included, are the items
             // and "Name" supplies their text.
             return make<Shared::Controls::ListSelectorDialog>(
                 GUI::ListPrompt(QStringLiteral("Choose a zone"), QStringLiteral("Name"), QVariantList{lobby, hall}));
         }},
        {"unreachable-address", [this] { return make<Controls::UnreachableIPResolverDialog>(site.Devices[0]); }},
        {"sign-in", [this] { return make<Views::SignInContentDialog>(*context); }},
    };
    // All rows share one fixture, so what a maker changes stays for the rows after it: the action
    // added for override-action is still on Devices[1] when the later dialogs are checked.
    for (const auto& [name, maker] : dialogs)
        TestSupport::checkDialogKeyboard(name, maker);
}

} // namespace
