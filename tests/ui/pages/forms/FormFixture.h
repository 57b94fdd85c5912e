#pragma once
// The live device forms against the test controller: an online context over a root of its own,
// found by the frame's look-up, an installer signed in, devices added by type, and the commands
// the device-configuration service received, as text.

#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "support/FakeMorvLookup.h"
#include "support/OnlineFixture.h"
#include "support/TaskWait.h"
#include "ui/framework/page/PageNavigator.h"
#include "ui/framework/page/QivPageBase.h"

namespace PageTests {

class FormFixture : public TestSupport::OnlineFixture {
protected:
    explicit FormFixture(bool withLocal = false)
    {
        controller.hubs();
        auto made = online(withLocal);
        connected = made.get();
        context = std::shared_ptr<Repositories::IMorvContext>(std::move(made));
        root = connected->ConfigSystem();
        root->SetUId(QUuid::createUuid());
        repository->Systems = {context};
        frame.SetRepository(repository);
        DomainServices::ApplicationUser user;
        user.Name = QStringLiteral("ops");
        user.Roles = QStringList{QStringLiteral("WQR Installers")};
        connected->SetCurrentUser(user);
    }

    std::shared_ptr<ConfigurationObjects::Devices::Device> addDevice(qint32 id, Types::DeviceTypes type, const char* ip)
    {
        auto device = std::make_shared<ConfigurationObjects::Devices::Device>(root.get(), type);
        device->SetID(id);
        device->SetIP(QString::fromLatin1(ip));
        root->AddDevice(device);
        return device;
    }
    /// Navigates `page` to itself with `parameters` and waits for its start-up and what it sent.
    void navigate(Controls::Page::QivPageBase& page, const QVariant& parameters)
    {
        page.OnNavigatedTo(Controls::Page::NavigationEventArgs{
            QVariant::fromValue(Controls::Page::QivPageBaseParams(root->UId(), parameters)), Controls::Page::NavigationMode::New, &frame});
        ASSERT_TRUE(TestSupport::waitUntil([&] { return page.IsStartedUp(); }));
        settle();
        // What a form sends without waiting: let it arrive.
        pump(100);
    }
    /// The commands sent to the device-configuration service, as text.
    QStringList sent() const
    {
        QStringList texts;
        for (const auto& call : controller.soapCalls(QStringLiteral("SendToDeviceConfigService")))
            texts << QString::fromUtf8(call.Parameter(u"node")->Element.ToText());
        return texts;
    }

    std::shared_ptr<Repositories::IMorvContext> context;
    Repositories::ConnectedMorvContext* connected = nullptr;
    std::shared_ptr<ConfigurationObjects::Morv> root;
    std::shared_ptr<TestSupport::FakeMorvLookup> repository = std::make_shared<TestSupport::FakeMorvLookup>();
    Controls::Page::PageNavigator frame;
};

} // namespace PageTests
