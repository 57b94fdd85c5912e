#include "Sites.h"

#include "LargeSite.h"

#include "model/json/Json.h"
#include "model/records/Morv.h"
#include "support/AsTheControllerSendsIt.h"
#include "support/ConfigurationFixture.h"

#include <QFile>

#include <stdexcept>

namespace TestController {

namespace {

// The small site of the tests (the printed report's): six devices of the fixture's kinds, two
// zones each, and a few objects of every other list.
constexpr ConfigurationFixture::Size SmallSite{.controllers = 2,
                                               .devices = 6,
                                               .zonesPerDevice = 2,
                                               .eqBands = 2,
                                               .actions = 6,
                                               .events = 2,
                                               .scheduledActions = 2,
                                               .zoneGroups = 2,
                                               .takes = 2,
                                               .templates = 1,
                                               .toneDays = 1};

/// The fixture as a controller sends it, less what the console's checks before a save refuse: the
/// fixture fills every field for the codec's round trips, not a site an installer would keep.
QByteArray asSent(Model::Morv site)
{
    // The controller's own phone prompts, and its phone menus as a console saved them: the built-in
    // ones with every prompt named. (The fixture's own menu names recordings the site has none of.)
    static constexpr qint32 prompts[] = {100,  101,  102,  103,  104,  105,  106,  9100, 9101, 9102, 9103,
                                         9301, 9302, 9303, 9306, 9308, 9400, 9401, 9402, 9403, 9404};
    QList<Model::MorvTake> telephonePrompts;
    for (const qint32 id : prompts)
        telephonePrompts.append({id, QStringLiteral("Prompt %1").arg(id), QStringLiteral("prompt%1.wav").arg(id), Model::TimeSpan::fromHms(0, 0, 2),
                                 std::nullopt});
    site.TelephonePrompts = std::move(telephonePrompts);
    const auto file = [](qint32 id) { return std::optional<QString>(QStringLiteral("prompt%1.wav").arg(id)); };
    QList<Model::TelephoneTemplate> menus;
    for (const auto& [id, name] : {std::pair{990, "Qiv Default Template"}, std::pair{991, "Qiv User Template"},
                                   std::pair{992, "Qiv Admin Template"}, std::pair{999, "Template based on password"}}) {
        Model::TelephoneTemplate menu;
        menu.ID = id;
        menu.Description = QString::fromLatin1(name);
        menu.Greeting = file(9100);
        menu.TalkPrompt = file(9102);
        menu.PasswordEntryPrompt = file(9308);
        menu.GoodbyePrompt = file(9101);
        menu.EventInitiatedPrompt = file(9103);
        menu.ZoneEntryPrompt = file(9301);
        menu.ZoneGroupEntryPrompt = file(9306);
        menu.EventEntryPrompt = file(9303);
        menu.AccessCodeEntryPrompt = file(9302);
        menu.InvalidEntryPrompt = file(9400);
        menu.IncorrectPasswordPrompt = file(9401);
        menu.WaitingOnHostPrompt = file(9402);
        menu.CannotStartAnnouncementPrompt = file(9403);
        menu.ErrorOccurredPrompt = file(9404);
        menus.append(menu);
    }
    site.TelephoneTemplates = std::move(menus);
    // The fixture's phone extensions test the codec's edges (the largest extension number, locked
    // without a login to unlock them, prompts and menus the site has not): none of them here.
    // The fixture's devices are on 10.1.0.0/16 and its controller on 10.0.0.0/16: one network.
    for (Model::MorvController& controller : *site.Controllers)
        if (controller.IsMe)
            controller.Netmask = QStringLiteral("255.0.0.0");
    for (Model::Devices::Device& device : *site.Devices)
        if (device.SipExtensions)
            device.SipExtensions = QList<Model::SipExtension>();
    return Model::Json::Write(TestSupport::AsTheControllerSendsIt(std::move(site)));
}

} // namespace

OwnController OwnControllerOf(const QByteArray& configuration)
{
    OwnController own;
    if (configuration.trimmed().isEmpty() || configuration.trimmed() == "null")
        return own;
    Model::Morv site;
    try {
        site = Model::Json::Read<Model::Morv>(configuration);
    } catch (const std::exception&) {
        return own;
    }
    for (const Model::MorvController& controller : site.Controllers.value_or(QList<Model::MorvController>())) {
        if (!controller.IsMe)
            continue;
        if (controller.SystemNumber > 0)
            own.SystemNumber = controller.SystemNumber;
        if (controller.IP && !controller.IP->isEmpty())
            own.OwnNetwork = Network{*controller.IP, controller.Netmask.value_or(QStringLiteral("255.255.255.0")),
                                     controller.Gateway.value_or(QStringLiteral("0.0.0.0"))};
        break;
    }
    return own;
}

Site MakeSite(const QString& name, int devices)
{
    Site site;
    if (name == u"small") {
        site.Configuration = asSent(ConfigurationFixture::build(SmallSite));
    } else if (name == u"large") {
        ConfigurationFixture::Size size = Bench::largeSiteSize;
        size.devices = devices;
        site.Configuration = asSent(ConfigurationFixture::build(size));
    } else if (name == u"empty") {
        // The controller's way of saying it holds no configuration: an empty answer.
    } else {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the site file " + name.toStdString() + ": " + file.errorString().toStdString());
        site.Configuration = file.readAll();
        try {
            if (!site.Configuration.trimmed().isEmpty())
                (void)Model::Json::Read<Model::Morv>(site.Configuration);
        } catch (const std::exception& error) {
            throw std::runtime_error("the site file " + name.toStdString() + " is no site: " + error.what());
        }
    }
    site.OwnNetwork = OwnControllerOf(site.Configuration).OwnNetwork;
    return site;
}

} // namespace TestController
