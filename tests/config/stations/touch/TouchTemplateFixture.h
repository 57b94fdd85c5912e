#pragma once
// A system with the touch-station default device and one real touch template in its list, with
// the operator's error and status texts collected.

#include "config/actions/MorvAction.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "config/stations/touch/TouchMicTemplatePage.h"
#include "core/Messages.h"
#include "support/FakeDevice.h"
#include "support/FakeMorv.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QRect>
#include <QStringList>

namespace TouchTests {

using ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate;
using ConfigurationObjects::MicTemplates::Touch::TouchMicTemplatePage;

class TouchTemplateFixture : public ::testing::Test {
protected:
    using Page = TouchMicTemplatePage;

    TouchTemplateFixture()
    {
        touchDevice = std::make_shared<TestSupport::FakeDevice>(root.get(), Types::DeviceTypes::TouchStationM61, 0, true);
        root->DefaultDevices = {std::make_shared<TestSupport::FakeDevice>(root.get(), Types::DeviceTypes::StationM33, 0, true),
                                touchDevice};
        root->TouchMicTemplateStore.Append(touch);
        GUI::Messages::RegisterErrorHandler(&window, [this](const QString& text) { errors.append(text); });
        GUI::Messages::RegisterStatusHandler(&window, [this](const QString& text) { statuses.append(text); });
    }

    /// A new page of the kind, added to `to` (the fixture's template unless told).
    template <class Kind>
    std::shared_ptr<Kind> addPage(const std::shared_ptr<TouchMicTemplate>& to = nullptr)
    {
        const auto& owner = to ? to : touch;
        auto page = Page::New<Kind>(owner.get());
        owner->AddTemplatePage(page);
        return page;
    }

    /// Left, top, width and height of every object of the page, in list order.
    static QList<QRect> places(const Page& page)
    {
        QList<QRect> found;
        for (const auto& object : page.ObjectList())
            found.append(QRect(object->Left(), object->Top(), object->Width(), object->Height()));
        return found;
    }

    qsizetype actionCount() { return root->ActionList().size(); }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    std::shared_ptr<TestSupport::FakeDevice> touchDevice;
    std::shared_ptr<TouchMicTemplate> touch = std::make_shared<TouchMicTemplate>(root.get());
    QObject window;
    QStringList errors;
    QStringList statuses;
};

} // namespace TouchTests
