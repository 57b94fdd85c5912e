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

QByteArray asSent(const Model::Morv& site) { return Model::Json::Write(TestSupport::AsTheControllerSendsIt(site)); }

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
