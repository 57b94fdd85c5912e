/*
 * Builds the small configuration the station editor tests share: a fake root with one default
 * station device and one template in its store. The constructor wires these together and routes
 * error and status messages into two lists, which tests compare with the texts they expect. The
 * helpers then grow the template: addButton first, addBox on that button, and addAction for
 * something to link. Tests that touch widgets call settle() to let queued work run before they
 * look.
 */
#pragma once
// A system with the button/LCD station's default device and one template, with helpers for its
// buttons, boxes and actions, and the operator's error and status texts collected.

#include "config/actions/MorvAction.h"
#include "config/stations/MicM33Button.h"
#include "config/stations/MicM33ScrollBox.h"
#include "config/stations/MicM33ScrollItem.h"
#include "config/stations/MicM33Template.h"
#include "core/Messages.h"
#include "support/FakeDevice.h"
#include "support/FakeMorv.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>

namespace StationTests {

using ConfigurationObjects::MorvAction;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Button;
using ConfigurationObjects::MicTemplates::StationM33::MicM33ScrollBox;
using ConfigurationObjects::MicTemplates::StationM33::MicM33ScrollItem;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Template;

class StationFixture : public ::testing::Test {
protected:
    // This is done in the constructor rather than in SetUp, so member initialisers of derived
    // fixtures can already call the helpers, and a derived SetUp need not call a base one.
    StationFixture()
    {
        stationDevice = std::make_shared<TestSupport::FakeDevice>(root.get(), Types::DeviceTypes::StationM33, 0, true);
        root->DefaultDevices = {stationDevice};
        root->MicTemplateM33Store.Append(micTemplate);
        GUI::Messages::RegisterErrorHandler(&window, [this](const QString& text) { errors.append(text); });
        GUI::Messages::RegisterStatusHandler(&window, [this](const QString& text) { statuses.append(text); });
    }

    // The caption is set before the button joins the template, so whoever listens to the button
    // list finds it complete.
    std::shared_ptr<MicM33Button> addButton(const QString& caption)
    {
        auto button = std::make_shared<MicM33Button>(micTemplate.get());
        button->SetCaption1(caption);
        micTemplate->AddButton(button);
        return button;
    }
    // The items are numbered from 1, so index 0 holds "Item 1"; a count of 0 gives an empty box.
    // The box is attached to the button after it has been filled.
    std::shared_ptr<MicM33ScrollBox> addBox(MicM33Button& button, const QString& title, int items)
    {
        auto box = std::make_shared<MicM33ScrollBox>(&button);
        box->SetTitle(title);
        for (int i = 1; i <= items; ++i) {
            auto item = std::make_shared<MicM33ScrollItem>(box.get());
            item->SetText(QStringLiteral("Item %1").arg(i));
            box->AddScrollItem(item);
        }
        button.SetScrollBox(box);
        return box;
    }
    std::shared_ptr<MorvAction> addAction(const QString& description)
    {
        auto action = std::make_shared<MorvAction>(root.get(), root.get());
        action->SetDescription(description);
        root->AddAction(action);
        return action;
    }
    // Handling a queued event may queue another, so several rounds are sent before processEvents
    // takes what is left. The number is fixed so that events that keep requeuing cannot hang a
    // test.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // The root must stay declared before the template, whose initialiser takes a raw pointer to
    // it.
    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    std::shared_ptr<TestSupport::FakeDevice> stationDevice;
    std::shared_ptr<MicM33Template> micTemplate = std::make_shared<MicM33Template>(root.get());
    // Serves just as the object the message handlers are registered for; no real window is needed.
    QObject window;
    QStringList errors;
    QStringList statuses;
};

} // namespace StationTests
