#pragma once
// An online context on the test controller over a root with a take (7), an announcement class (3),
// the built-in zone groups and a configured one, events for the console, and a signed-in user of
// the roles the test names. The texts the console sends are kept.

#include "config/actions/AnnouncementClass.h"
#include "config/actions/Event.h"
#include "config/actions/MorvTake.h"
#include "config/actions/ZoneGroup.h"
#include "config/controllers/LocalMorvController.h"
#include "support/FakeZoneBase.h"
#include "support/OnlineFixture.h"

#include <pugixml.hpp>

#include <memory>

namespace PagingTest {

class PagingFixture : public TestSupport::OnlineFixture {
protected:
    using ContextPtr = std::shared_ptr<Repositories::IMorvContext>;

    PagingFixture()
    {
        controller.hubs(); // attached before any feed asks for them
        auto made = online();
        connected = made.get();
        context = ContextPtr(std::move(made));
        root = connected->ConfigSystem();
        take = std::make_shared<ConfigurationObjects::MorvTake>(root.get(), Types::TakeTypes::Take);
        take->SetID(7);
        root->AddTake(take);
        announcementClass = std::make_shared<ConfigurationObjects::AnnouncementClass>(root.get());
        announcementClass->SetID(3);
        root->AddAnnouncementClass(announcementClass);
        group = std::make_shared<ConfigurationObjects::ZoneGroup>(root.get(), 40, QStringLiteral("Hall"));
        root->AddZoneGroup(group);
        for (const auto& [id, text, shown] : {std::tuple{5, "Evacuate", true}, std::tuple{6, "Hidden", false}, std::tuple{8, "Alert", true}}) {
            auto event = std::make_shared<ConfigurationObjects::Event>(root.get());
            event->SetID(id);
            event->SetDescription(QString::fromLatin1(text));
            event->SetShowOnPagingConsole(shown);
            root->AddEvent(event);
        }
    }

    /// Signs `roles` in (none: signs out) and tells the listeners.
    void signIn(QStringList roles)
    {
        if (roles.isEmpty()) {
            connected->SetCurrentUser(std::nullopt);
            emit connected->Events().LoggedOut();
            return;
        }
        DomainServices::ApplicationUser user;
        user.Name = QStringLiteral("ops");
        user.Roles = roles;
        connected->SetCurrentUser(user);
        emit connected->Events().LoggedIn();
    }
    void signInAsUser() { signIn({QStringLiteral("WQR Users")}); }

    /// A local controller with `ip` (none: without an address).
    void addLocalController(std::optional<QString> ip)
    {
        if (const auto existing = root->LocalSystem()) {
            existing->SetIP(ip);
            return;
        }
        auto local = std::make_shared<ConfigurationObjects::Controllers::LocalMorvController>(root.get());
        local->SetSystemNumber(1);
        local->SetIP(ip);
        root->AddController(local);
    }

    /// The numbers of an array parameter; none for nil.
    static std::optional<QList<qint32>> numbers(const TestSupport::FakeController::SoapParameter* parameter)
    {
        if (!parameter || !parameter->Text())
            return std::nullopt;
        QList<qint32> values;
        for (pugi::xml_node child : parameter->Element.Root().children()) {
            if (child.type() == pugi::node_element)
                values.append(QString::fromUtf8(child.text().get()).toInt());
        }
        return values;
    }

    ContextPtr context;
    Repositories::ConnectedMorvContext* connected = nullptr;
    std::shared_ptr<ConfigurationObjects::Morv> root;
    std::shared_ptr<ConfigurationObjects::MorvTake> take;
    std::shared_ptr<ConfigurationObjects::AnnouncementClass> announcementClass;
    std::shared_ptr<ConfigurationObjects::ZoneGroup> group;
};

} // namespace PagingTest
