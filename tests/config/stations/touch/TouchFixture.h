#pragma once
// A system with the touch-station default device, one template of that system with two pages,
// and helpers that put objects on a page, make actions and intercom stations.

#include "config/actions/MorvAction.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/stations/IButtonPage4ZoneGroupPicker.h"
#include "config/stations/IButtonPageIntercomMonitor.h"
#include "config/stations/touch/TouchMicTemplateObject.h"
#include "core/Messages.h"
#include "support/FakeDevice.h"
#include "support/FakeZoneBase.h"
#include "support/FakeMorv.h"
#include "support/FakeTouchTemplate.h"
#include "support/FakeZoneGroup.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>

namespace TouchTests {

using ConfigurationObjects::MorvAction;
using ConfigurationObjects::MicTemplates::ITouchMicTemplatePage;
using ConfigurationObjects::MicTemplates::Touch::TouchMicTemplateObject;
using Types::ActionTypes;
using Types::DeviceTypes;
using ActionPtr = std::shared_ptr<MorvAction>;

/// A zone of a station, with the display text zones show.
class StationZone : public GUI::QivViewModelBase, public TestSupport::FakeZoneBase {
public:
    explicit StationZone(QString name) : FakeZoneBase(1), Name(std::move(name)) {}
    QString DisplayString() override { return Name; }
    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString Name;
};

/// An intercom station: a device with an access code and one zone.
class Station : public TestSupport::FakeDevice, public ConfigurationObjects::Devices::Interfaces::IZoneOwner {
public:
    Station(ConfigurationObjects::IMorv* system, qint32 code)
        : FakeDevice(system, DeviceTypes::StationM33), Zone(std::make_shared<StationZone>(QStringLiteral("Zone of %1").arg(code)))
    {
        Code = code;
        Name = QStringLiteral("Station %1").arg(code);
    }
    QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>> Zones() override { return {Zone}; }
    std::shared_ptr<StationZone> Zone;
};

class TouchFixture : public ::testing::Test {
protected:
    using Page = TestSupport::FakeTouchPage<>;

    TouchFixture()
    {
        touchDevice = std::make_shared<TestSupport::FakeDevice>(root.get(), DeviceTypes::TouchStationM61, 0, true);
        root->DefaultDevices = {std::make_shared<TestSupport::FakeDevice>(root.get(), DeviceTypes::StationM33, 0, true), touchDevice};
        touchTemplate->PageList = {page, otherPage};
        GUI::Messages::RegisterErrorHandler(&errorWindow, [this](const QString& text) { errors.append(text); });
    }

    /// A new object of kind T on `on` (the first page unless told), listed there.
    template <class T, class... Arguments>
    std::shared_ptr<T> place(const std::shared_ptr<Page>& on, Arguments... arguments)
    {
        auto object = std::make_shared<T>(on.get(), arguments...);
        on->Contents.append(object);
        return object;
    }

    /// An action of the root of the given type and description.
    ActionPtr rootAction(ActionTypes type, const QString& description = QString())
    {
        auto action = std::make_shared<MorvAction>(root.get(), root.get());
        action->SetType(type);
        if (!description.isEmpty())
            action->SetDescription(description);
        root->AddAction(action);
        return action;
    }

    std::shared_ptr<Station> station(qint32 code)
    {
        auto made = std::make_shared<Station>(root.get(), code);
        root->DeviceStore.Append(made);
        return made;
    }

    /// The names of the properties an object raises while `change` runs.
    static QStringList raisedBy(GUI::QivViewModelBase& object, const std::function<void()>& change)
    {
        QStringList raised;
        const auto connection = QObject::connect(&object, &GUI::QivViewModelBase::PropertyChanged,
                                                 [&](const QString& name) { raised.append(name); });
        change();
        QObject::disconnect(connection);
        return raised;
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    std::shared_ptr<TestSupport::FakeDevice> touchDevice;
    std::shared_ptr<TestSupport::FakeTouchTemplate> touchTemplate = std::make_shared<TestSupport::FakeTouchTemplate>(1, root.get());
    std::shared_ptr<Page> page = std::make_shared<Page>(touchTemplate.get());
    std::shared_ptr<Page> otherPage = std::make_shared<Page>(touchTemplate.get());
    QObject errorWindow;
    QStringList errors;
};

} // namespace TouchTests
