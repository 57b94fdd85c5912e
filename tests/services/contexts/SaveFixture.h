#pragma once
// The online save on the test controller: online contexts over real roots (a small site of every
// kind, or a root with chosen devices), loaded from the fake first where they save (a save posts
// only over a configuration it has read), a signed-in user, short delays, and what the save sent
// read back from the fake's log.

#include "services/contexts/OnlineLoadFixture.h"

#include "support/ConfigurationFixture.h"
#include "support/RealRoot.h"
#include "support/SiteLoad.h"

namespace TestSupport {

class SaveFixture : public OnlineLoadFixture {
protected:
    /// A small site holding objects of every kind (its seventh device an IP speaker).
    static Model::Morv everyKindSite()
    {
        return ConfigurationFixture::build({.controllers = 2,
                                            .devices = 7,
                                            .zonesPerDevice = 2,
                                            .eqBands = 2,
                                            .actions = 8,
                                            .events = 2,
                                            .scheduledActions = 2,
                                            .zoneGroups = 2,
                                            .takes = 2,
                                            .templates = 1,
                                            .toneDays = 1});
    }
    /// An online context over `root` on the fake, "ann" signed in.
    std::unique_ptr<Repositories::ConnectedMorvContext> onlineOver(std::shared_ptr<ConfigurationObjects::Morv> root)
    {
        auto context = std::make_unique<Repositories::ConnectedMorvContext>(std::move(root));
        context->SetIpAddress(addressText(controller));
        context->SetDisplayString(QStringLiteral("Hall"));
        context->SetSaveTiming({.BackgroundMusic = std::chrono::milliseconds(10), .StationUpdate = std::chrono::milliseconds(10)});
        DomainServices::ApplicationUser user;
        user.Name = QStringLiteral("ann");
        context->SetCurrentUser(user);
        return context;
    }
    /// An online context that has loaded `site` from the fake, "ann" signed in; the fake's log
    /// and the texts sent so far cleared.
    std::unique_ptr<Repositories::ConnectedMorvContext> loadedOnline(const Model::Morv& site)
    {
        serve(site);
        auto context = onlineOver(std::make_shared<ConfigurationObjects::Morv>());
        loadAll(*context);
        EXPECT_TRUE(context->Loaded() && context->MayPostConfiguration());
        DomainServices::ApplicationUser user;
        user.Name = QStringLiteral("ann");
        context->SetCurrentUser(user);
        controller.clearRequests();
        errors.clear();
        statuses.clear();
        return context;
    }
    /// The texts of the commands sent, in order.
    QStringList commands() const { return parameterTexts(QStringLiteral("RunSpecialCommand"), u"command"); }
    /// The user-log entries written, in order.
    QStringList userLogs() const { return parameterTexts(QStringLiteral("SaveUserLogAction"), u"message"); }
    QStringList parameterTexts(const QString& operation, QStringView parameter) const
    {
        QStringList texts;
        for (const auto& call : controller.soapCalls(operation))
            if (const auto* found = call.Parameter(parameter))
                texts.append(found->Text().value_or(QString()));
        return texts;
    }
    /// Every request but the live feed's and the load's Dante switch (which may come late), as its
    /// operation (or method and path), in order.
    QStringList requestLog() const
    {
        QStringList lines;
        for (const auto& request : controller.requests())
            if (!request.Path.startsWith(QLatin1String("/livefeed/")) && request.SoapOperation != QLatin1String("EnableDante"))
                lines.append(request.SoapOperation.isEmpty() ? QString::fromLatin1(request.Method) + u' ' + request.Path : request.SoapOperation);
        return lines;
    }
    /// Lets the save's queued and delayed work finish.
    void drain() { pump(150); }
};

} // namespace TestSupport
