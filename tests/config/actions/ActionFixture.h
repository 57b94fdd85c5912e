#pragma once
// A root with a few referenced objects, and helpers to make actions under the usual owners.

#include "config/actions/MorvAction.h"
#include "support/FakeDevice.h"
#include "support/FakeEmailList.h"
#include "support/FakeMorv.h"
#include "support/FakeReferences.h"
#include "support/FakeTake.h"
#include "support/FakeZoneGroup.h"

#include <gtest/gtest.h>

namespace ActionTests {

using ConfigurationObjects::MorvAction;
using Types::ActionDestinationTypes;
using Types::ActionTypes;
using Types::DeviceTypes;
using ActionPtr = std::shared_ptr<MorvAction>;

class ActionFixture : public ::testing::Test {
protected:
    ActionFixture()
    {
        for (qint32 id : {1, 2, 3, 4, 5})
            root->ZoneGroupStore.Append(std::make_shared<TestSupport::FakeZoneGroup>(id, QStringLiteral("ZG%1").arg(id)));
        root->TakeStore.Append(std::make_shared<TestSupport::FakeTake>(11, QStringLiteral("Fire"), QStringLiteral("FIRE ")));
        root->TakeStore.Append(std::make_shared<TestSupport::FakeTake>(12, QStringLiteral("Exit"), QStringLiteral("EXIT")));
        root->ChimeStore.Append(std::make_shared<TestSupport::FakeTake>(21, QStringLiteral("Ding")));
        root->EmailListStore.Append(std::make_shared<TestSupport::FakeEmailList>(4, QStringLiteral("Staff")));
        root->AnnouncementClassStore.Append(std::make_shared<TestSupport::FakeAnnouncementClass>(1, 1, QStringLiteral("Emergency")));
        root->AlertImageCategoryStore.Append(std::make_shared<TestSupport::FakeAlertImageCategory>(3));
    }

    /// An action the root owns, listed in the root's actions.
    ActionPtr rootAction(ActionTypes type = ActionTypes::Unused)
    {
        auto action = std::make_shared<MorvAction>(root.get(), root.get());
        action->SetType(type);
        root->AddAction(action);
        return action;
    }

    std::shared_ptr<TestSupport::FakeDevice> device(std::optional<DeviceTypes> type, bool isDefault = false)
    {
        auto made = std::make_shared<TestSupport::FakeDevice>(root.get(), type, 0, isDefault);
        if (isDefault)
            root->DefaultDevices.append(made);
        else
            root->DeviceStore.Append(made);
        return made;
    }

    ActionPtr deviceAction(DeviceTypes deviceType, ActionTypes type, std::optional<qint32> entryCode)
    {
        auto owner = device(deviceType);
        auto action = owner->NewAction(entryCode);
        action->SetType(type);
        return action;
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
};

} // namespace ActionTests
