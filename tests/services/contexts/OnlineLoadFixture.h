#pragma once
// The online load against the test controller: the answers a quiet controller gives every request
// of a load (settings of a chosen mode, no side documents, no sound cards, nobody signed in), a
// small site whose record carries the documents a test asks for, and a load driven to its end,
// the documents it left running included.

#include "support/OnlineFixture.h"

#include "model/json/Json.h"
#include "model/records/Morv.h"
#include "support/LoadAnswers.h"
#include "support/ZoneFamilyFixtures.h"

#include <QMap>

#include <chrono>

namespace TestSupport {

class OnlineLoadFixture : public OnlineFixture {
protected:
    /// What the site's record carries of the documents that have their own requests.
    struct Carried {
        bool ZoneDocuments;
        bool MonitorTest;
    };

    static constexpr qint32 AmplifierID = 1;
    static constexpr qint32 SpeakerID = 2;
    static constexpr qint32 SpeakerPort = 5800;

    OnlineLoadFixture() { answerQuietly(controller); }

    static QByteArray settingsResult(const QMap<QString, QByteArray>& members) { return SettingsResult(members); }
    static QByteArray settingsOfMode(const QByteArray& systemType, const QByteArray& soundcard = "None")
    {
        return settingsResult({{QStringLiteral("SystemType"), systemType}, {QStringLiteral("SoundcardMode"), soundcard}});
    }
    static void answerQuietly(FakeController& fake, const QByteArray& settings = settingsOfMode("morv")) { AnswerLoadQuietly(fake, settings); }

    /// The local controller, an amplifier whose four zones have an EQ, a sound-masking EQ and an
    /// ambient control each and which has a monitor test, and a display speaker.
    static Model::Morv smallSite() { return smallSite(Carried{true, true}); }
    static Model::Morv smallSite(const Carried& carried)
    {
        Model::Morv site;
        site.UId = SiteId;
        site.Controllers = QList<Model::MorvController>{ZoneFamilyFixtures::localController()};
        Model::Devices::Device amplifier;
        amplifier.ID = AmplifierID;
        amplifier.Type = Types::DeviceTypes::PelkoAmpA;
        amplifier.Description = QStringLiteral("Amplifier");
        QList<Model::Zone> zones;
        for (qint32 id = 1; id <= 4; ++id) {
            Model::Zone zone = ZoneFamilyFixtures::zone();
            zone.ID = id;
            zone.Number = 100 + id;
            if (!carried.ZoneDocuments) {
                zone.Eq.reset();
                zone.SoundMaskEq.reset();
                zone.Ambient.reset();
            }
            zones.append(zone);
        }
        amplifier.Zones = zones;
        if (carried.MonitorTest)
            amplifier.MonitorTest = ZoneFamilyFixtures::monitorTest();
        Model::Devices::Device speaker;
        speaker.ID = SpeakerID;
        speaker.Type = Types::DeviceTypes::Glimsy;
        speaker.Description = QStringLiteral("Display");
        speaker.Network = Model::Devices::NetworkInformation{QStringLiteral("primary"), QStringLiteral("10.0.7.2"), QStringLiteral("255.255.0.0"),
                                                            QStringLiteral("10.0.0.1"), QStringLiteral("00:1d:c1:00:07:02"), false};
        speaker.CommandPort = SpeakerPort;
        site.Devices = QList<Model::Devices::Device>{amplifier, speaker};
        return site;
    }
    void serve(const Model::Morv& site) { controller.setConfiguration(Model::Json::Write(site)); }

    /// Runs the load and waits until the documents it left running have come.
    void loadAll(Repositories::ConnectedMorvContext& context)
    {
        awaitTask(context.LoadAllDataAsync(), std::chrono::seconds(60));
        EXPECT_TRUE(awaitTask(context.SecondaryRequests().WaitAsync(std::chrono::seconds(60)), std::chrono::seconds(61)));
        settle();
    }

    /// The SOAP operations the fake was sent, in order.
    QStringList operations() const
    {
        QStringList names;
        for (const auto& request : controller.requests())
            if (!request.SoapOperation.isEmpty())
                names.append(request.SoapOperation);
        return names;
    }
    /// The data-service paths read, in order.
    QStringList reads() const
    {
        QStringList paths;
        for (const auto& request : controller.requests())
            if (request.Method == "GET" && request.Path.startsWith(QLatin1String("/data/")))
                paths.append(request.Path);
        return paths;
    }
    /// Whether anything was posted to the data service.
    bool posted() const
    {
        for (const auto& request : controller.requests())
            if (request.Method == "POST" && request.Path.startsWith(QLatin1String("/data/")))
                return true;
        return false;
    }
};

} // namespace TestSupport
