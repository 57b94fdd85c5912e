// The ambient form against the test controller: opening by parameters, the load applied after the
// backup was taken, registering and releasing the reports, the reports from the feed, the zone
// lists of tests and calibrations, and Apply's document.

#include "ui/pages/forms/AmbientForm.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/devices/Device.h"
#include "config/devices/ambient/AmbientBase.h"
#include "config/devices/ambient/interfaces/IAmbient.h"
#include "config/devices/ambient/interfaces/IAmbientOwner.h"
#include "config/devices/ambient/interfaces/IBrantisAmbient.h"
#include "config/root/Morv.h"
#include "model/json/Json.h"
#include "support/TaskWait.h"
#include "ui/editors/ambient/AmbientEditor.h"
#include "ui/editors/ambient/CalibrateStartEventArgs.h"
#include "ui/pages/forms/FormFixture.h"

#include <gtest/gtest.h>

namespace {

using ConfigurationObjects::Devices::Device;
using TestSupport::waitUntil;
using Views::Common::AmbientForm;
namespace AI = ConfigurationObjects::Devices::Ambient::Interfaces;

// Decodes as UTF-8 and yields a QString, so literals can be compared with, or concatenated to, the
// strings the page and the controller hand back.
QString S(const char* text) { return QString::fromUtf8(text); }

class AmbientFormTest : public PageTests::FormFixture {
protected:
    AmbientFormTest() : FormFixture(true)
    {
        amp = addDevice(4, Types::DeviceTypes::BrantisAmpFrame, "10.0.0.4");
        other = addDevice(6, Types::DeviceTypes::BrantisAmpFrame, "10.0.0.6");
    }
    // Runs before the base fixture is torn down, so the page goes while the controller and the
    // devices it was opened on still exist. Deleting null is fine for a test that opened no page.
    ~AmbientFormTest() override { delete page; }

    // The index is the position in Zones(), not the zone's ID or its ZoneNumber, which the tests
    // read from the zone itself. The zone must exist, because callers use the result without a
    // null check.
    static std::shared_ptr<AI::IAmbientOwner> zoneOf(const std::shared_ptr<Device>& device, int index)
    {
        return std::dynamic_pointer_cast<AI::IAmbientOwner>(device->Zones().at(index));
    }
    // The same ambient object as zoneOf(...)->Ambient(), seen through the interface that has the
    // mode and slave setters.
    static std::shared_ptr<AI::IBrantisAmbient> ambientOf(const std::shared_ptr<Device>& device, int index)
    {
        return std::dynamic_pointer_cast<AI::IBrantisAmbient>(zoneOf(device, index)->Ambient());
    }
    /// Stores the ambient's settings as the controller's document, so that a load keeps them.
    void keepOnController(const std::shared_ptr<Device>& device, int index)
    {
        Model::Devices::Ambient record;
        // The cast is to a reference, so an ambient of another class throws std::bad_cast and
        // fails the test here instead of storing an empty record.
        dynamic_cast<ConfigurationObjects::Devices::Ambient::AmbientBase&>(*ambientOf(device, index)).ApplyToModel(record);
        // The key has no leading "/data/", while the path of a request seen by the controller
        // does, as the Apply test shows.
        controller.setDocument(QStringLiteral("devices/%1/zones/%2/ambient").arg(device->ID()).arg(zoneOf(device, index)->ID()), Model::Json::Write(record));
    }
    void open(QVariant parameters)
    {
        // Each call starts from a new page, so nothing carries over between the cases of a loop.
        // References taken from the old page, such as its AmbientControl(), are dead after this
        // line.
        delete page;
        page = new AmbientForm;
        page->resize(800, 600);
        navigate(*page, parameters);
    }
    // The parameters are a list in fixed order: device ID first, zone ID second, both integers.
    void openZone(int index = 0) { open(QVariantList{amp->ID(), zoneOf(amp, index)->ID()}); }
    // Fills in only the address and the zone. Each test then adds the fields its report is meant
    // to carry, and the rest stay unset.
    static LiveFeed::Messages::AmbientMessage report(const char* ip, qint32 zoneId)
    {
        LiveFeed::Messages::AmbientMessage message;
        message.IP = S(ip);
        message.ZoneID = zoneId;
        return message;
    }

    std::shared_ptr<Device> amp;
    std::shared_ptr<Device> other;
    AmbientForm* page = nullptr;
};

TEST_F(AmbientFormTest, OpeningByParameters)
{
    struct Case {
        const char* Name;
        QVariantList Parameters;
        const char* Error;
    };
    const qint32 zoneId = zoneOf(amp, 0)->ID();
    // The first two lists are malformed: one value short, or text where a number belongs, so "4"
    // is not converted. The last two are well formed but name a device or a zone that does not
    // exist, which gives the other message.
    const QList<Case> cases{
        {"no zone id", {4}, "Must provide device id and zone id"},
        {"a text id", {S("4"), zoneId}, "Must provide device id and zone id"},
        {"unknown device", {77, zoneId}, "Error loading ambient"},
        {"unknown zone", {4, 9999}, "Error loading ambient"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The comparison below is with a list of exactly one message, so an error left from the
        // previous case would fail this one.
        errors.clear();
        open(c.Parameters);
        EXPECT_EQ(errors, QStringList{S(c.Error)});
        EXPECT_FALSE(page->EditAmbient());
    }
    errors.clear();
    openZone();
    // Compares pointers: the page edits the zone's own ambient and not a copy. Edits are therefore
    // live at once, and Cancel needs a backup to undo them.
    ASSERT_EQ(page->EditAmbient(), zoneOf(amp, 0)->Ambient());
    EXPECT_EQ(page->Title(), S("Ambient for: ") + std::dynamic_pointer_cast<GUI::IQivViewModelBase>(zoneOf(amp, 0))->DisplayString());
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);
}

TEST_F(AmbientFormTest, TheLoadAppliesAfterTheBackupSoCancelRestoresTheOldSettings)
{
    const auto ambient = zoneOf(amp, 0)->Ambient();
    // 3 is the live value when the page opens, and the controller's document below says 9. The two
    // differ so that the end of the test can tell which one the backup holds.
    ambient->SetAttackSeconds(3);
    Model::Devices::Ambient stored;
    stored.AttackSeconds = 9;
    stored.CalibrationConstant = 41;
    controller.setDocument(QStringLiteral("devices/4/zones/%1/ambient").arg(zoneOf(amp, 0)->ID()), Model::Json::Write(stored));
    openZone();
    // The load may finish after navigation has returned, so the value is polled for instead of
    // being read once.
    ASSERT_TRUE(waitUntil([&] { return ambient->AttackSeconds() == 9; }));
    EXPECT_EQ(ambient->CalibrationConstant(), 41);
    ASSERT_TRUE(waitUntil([&] { return sent().size() == 1; }));
    EXPECT_TRUE(sent()[0].contains(S("<RegisterAmbient "))) << sent()[0].toStdString();
    EXPECT_TRUE(sent()[0].contains(S("IP=\"10.0.0.4\""))) << sent()[0].toStdString();
    // The value goes from 9 back to 3. Had the backup been taken after the load, Cancel would
    // leave 9.
    page->btnCancel_Click();
    EXPECT_EQ(ambient->AttackSeconds(), 3);
}

TEST_F(AmbientFormTest, RegisteringAndReleasingTheReports)
{
    struct Case {
        const char* Name;
        const char* Ip;
        bool Disabled;
        const char* Registered; // part of RegisterAmbient; null: none sent
        const char* Released;   // part of UnRegisterAmbient; null: none sent
        const char* NotReleased;
    };
    const QString zone = QString::number(zoneOf(amp, 0)->ID());
    const QList<Case> cases{
        {"with an address", "10.0.0.4", false, "IP=\"10.0.0.4\"", "IP=\"10.0.0.4\"", nullptr},
        // Released by its zone alone: there is no address to name.
        {"without an address", "", false, "IP=\"0.0.0.0\"", "DeviceID=\"4\"", "IP="},
        {"a disabled device", "10.0.0.4", true, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        amp->SetIP(S(c.Ip));
        amp->SetDisabled(c.Disabled);
        // Cleared before opening, so the exact counts below belong to this case. The previous
        // case's page is deleted inside openZone(), after this line, so a message sent by its
        // destruction would be counted too.
        controller.clearRequests();
        openZone();
        if (c.Registered) {
            ASSERT_EQ(sent().size(), 1);
            EXPECT_TRUE(sent()[0].contains(S(c.Registered))) << sent()[0].toStdString();
            EXPECT_TRUE(sent()[0].contains(S("ZoneID=\"") + zone + u'"'));
        } else {
            EXPECT_TRUE(sent().isEmpty());
        }
        controller.clearRequests();
        // Leaving the page is what releases the reports; the page object itself lives on until the
        // next open().
        page->OnNavigatedFrom({});
        // Gives a late message time to arrive. Without it, the check that nothing was sent could
        // pass too early.
        pump(100);
        if (!c.Released) {
            EXPECT_TRUE(sent().isEmpty());
            // A disabled device was never registered, so there is nothing to release and no first
            // message to inspect.
            continue;
        }
        ASSERT_EQ(sent().size(), 1);
        EXPECT_TRUE(sent()[0].contains(S("<UnRegisterAmbient "))) << sent()[0].toStdString();
        EXPECT_TRUE(sent()[0].contains(S(c.Released))) << sent()[0].toStdString();
        // Finding DeviceID does not prove that the address was left out, so its absence is checked
        // separately.
        if (c.NotReleased) {
            EXPECT_FALSE(sent()[0].contains(S(c.NotReleased))) << sent()[0].toStdString();
        }
    }
}

// The steps build on each other: each one checks values left by the reports before it, so they
// cannot be reordered freely.
TEST_F(AmbientFormTest, ReportsChangeOnlyWhatTheyCarry)
{
    const qint32 zoneId = zoneOf(amp, 0)->ID();
    // Published by the controller's hub, for this device and zone: the meters.
    connected->RefreshLiveDataFeed();
    openZone();
    const auto ambient = page->EditAmbient();
    // A message published before the page's connection is open would have no receiver, and the
    // wait below would run out.
    ASSERT_TRUE(waitUntil([&] { return controller.hubs().openConnections(S("ambient")) == 1; }));
    controller.hubs().publish(S("ambient"),
                              QStringLiteral(R"({"DeviceID":4,"ZoneID":%1,"IP":"10.0.0.4","AmbientLevel":7,"SensorLevel":60,"ProgramLevel":55,"ChannelLevel":-6,"CalibrationStatus":2})")
                                  .arg(zoneId)
                                  .toUtf8());
    // Once one meter shows its value, the others from the same message are read directly. The four
    // levels 7, 60, 55 and -6 all differ, so a mix-up between meters shows.
    ASSERT_TRUE(waitUntil([&] { return page->AmbientControl().SensorLevel() == 60; }));
    auto& shown = page->AmbientControl();
    EXPECT_EQ(shown.OverallLevel(), -6);
    EXPECT_EQ(shown.CalibrationStatus(), S("Program level is below minimum threshold level."));
    EXPECT_EQ(shown.AmbientOutLevel(), 7);
    EXPECT_EQ(shown.SensorLevel(), 60);
    EXPECT_EQ(shown.ProgramLevel(), 55);

    // A status of the table shows its text; one outside the table keeps the text and still
    // brings its feedback constant.
    auto done = report("10.0.0.4", zoneId);
    done.CalibrationStatus = LiveFeed::Messages::CalibrationStatus::Valid;
    // From here on the handler is called directly instead of through the hub, so its effect can be
    // checked without waiting.
    page->liveDataFeed_AmbientReceived(done);
    EXPECT_EQ(shown.CalibrationStatus(), S("Calibration success: Suggested feedback constant is valid."));
    EXPECT_EQ(shown.AmbientOutLevel(), 7) << "a report changes only what it carries";

    // A status outside the table keeps the text and still brings its feedback constant.
    auto unknown = report("10.0.0.4", zoneId);
    unknown.CalibrationStatus = LiveFeed::Messages::CalibrationStatus(4);
    unknown.FeedbackConstant = 33;
    page->liveDataFeed_AmbientReceived(unknown);
    EXPECT_EQ(shown.CalibrationStatus(), S("Calibration success: Suggested feedback constant is valid."));
    // The report's feedback constant ends up in the edited ambient's settings, not just on the
    // control.
    EXPECT_EQ(ambient->CalibrationConstant(), 33);

    // Another address with this zone's ID: the channel level alone.
    auto elsewhere = report("10.0.0.99", zoneId);
    elsewhere.ChannelLevel = -3;
    elsewhere.AmbientLevel = 1;
    elsewhere.ErrorString = S("bad");
    page->liveDataFeed_AmbientReceived(elsewhere);
    EXPECT_EQ(shown.OverallLevel(), -3);
    EXPECT_EQ(shown.AmbientOutLevel(), 7);

    // Another zone: nothing; an error string: told with the address.
    auto otherZone = report("10.0.0.4", zoneId + 1);
    otherZone.ChannelLevel = -1;
    page->liveDataFeed_AmbientReceived(otherZone);
    EXPECT_EQ(shown.OverallLevel(), -3);
    errors.clear();
    auto failing = report("10.0.0.4", zoneId);
    failing.ErrorString = S("sensor lost");
    page->liveDataFeed_AmbientReceived(failing);
    EXPECT_EQ(errors, QStringList{S("Error with frame: 10.0.0.4\nsensor lost")});
}

TEST_F(AmbientFormTest, TestsAndCalibrationsPlayIntoTheSlavedZones)
{
    // Zones 1 (on the first frame) and 0 (on the second) follow zone 0 of the first frame.
    const auto master = zoneOf(amp, 0);
    for (const auto& [device, index] : {std::pair{amp, 1}, std::pair{other, 0}}) {
        ambientOf(device, index)->SetMode(Types::AmbientMode::Slaved);
        ambientOf(device, index)->SetSlaveDeviceID(amp->ID());
        ambientOf(device, index)->SetSlaveZoneID(master->ID());
        // Comes after the three setters because the stored document is a snapshot of the settings
        // at this moment.
        keepOnController(device, index);
    }
    // Slaved zones point to their master by ID, but the command lists zones by ZoneNumber.
    const QString m = QString::number(master->ZoneNumber());
    const QString a = QString::number(zoneOf(amp, 1)->ZoneNumber());
    const QString b = QString::number(zoneOf(other, 0)->ZoneNumber());
    struct Case {
        const char* Name;
        int Zone;
        bool Calibrate;
        QString Numbers;
        const char* Command;
    };
    // The opened zone leads the list and the rest of its group follows, across both frames. With
    // m=1, a=2 and b=3, the first case expects "2,1,3" and the second "1,2,3". Starting from a
    // slaved zone still includes its master.
    const QList<Case> cases{
        {"test from a slaved zone", 1, false, a + u',' + m + u',' + b, "TestAmbient"},
        {"calibration of the master", 0, true, m + u',' + a + u',' + b, "CalibrateAmbient"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        openZone(c.Zone);
        // Opening the page sends a registration of its own, which must be dropped for the count of
        // one below to hold.
        controller.clearRequests();
        statuses.clear();
        const Controls::Devices::CalibrateStartEventArgs args(17, zoneOf(amp, c.Zone)->ZoneNumber());
        TestSupport::awaitTask(c.Calibrate ? page->ambientControl_CalibrateStart(args) : page->ambientControl_TestStart(args));
        ASSERT_EQ(sent().size(), 1);
        // The space after the command makes the whole element name match, not just its beginning.
        EXPECT_TRUE(sent()[0].contains(S("<") + S(c.Command) + u' ')) << sent()[0].toStdString();
        EXPECT_TRUE(sent()[0].contains(S("ZoneNumbers_csv=\"") + c.Numbers + u'"')) << sent()[0].toStdString();
        EXPECT_TRUE(sent()[0].contains(S("CalibrationTake=\"17\""))) << sent()[0].toStdString();
        EXPECT_EQ(root->LocalSystem()->CalibrationTake(), 17);
        EXPECT_EQ(statuses, (QStringList{S("Please wait.  Starting announcement with the Morv."), S("Message started")})) << joined(statuses);
    }
    // Reads the page left by the last case, so the calibration has to stay last in the list.
    EXPECT_EQ(page->AmbientControl().CalibrationStatus(), S("Calibration starting"));

    // A disabled device starts nothing.
    amp->SetDisabled(true);
    controller.clearRequests();
    errors.clear();
    TestSupport::awaitTask(page->ambientControl_TestStart(Controls::Devices::CalibrateStartEventArgs(17, 1)));
    EXPECT_EQ(errors, QStringList{S("Device Disabled")});
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(AmbientFormTest, ApplyStoresTheDocumentAndSendsItToTheDevice)
{
    openZone();
    page->EditAmbient()->SetReleaseSeconds(12);
    // Drops the registration sent on opening, so the single message counted below is the one from
    // Apply.
    controller.clearRequests();
    statuses.clear();
    TestSupport::awaitTask(page->btnApply_Click());
    settle();
    const QString path = QStringLiteral("/data/devices/4/zones/%1/ambient").arg(zoneOf(amp, 0)->ID());
    bool posted = false;
    // Other requests may surround the save, so the whole list is searched for a POST to this
    // zone's document that carries the new value 12.
    for (const auto& request : controller.requests())
        posted = posted || (request.Method == "POST" && request.Path == path && request.Body.contains("\"ReleaseSeconds\":12"));
    EXPECT_TRUE(posted);
    ASSERT_EQ(sent().size(), 1);
    EXPECT_TRUE(sent()[0].contains(S("MakePerm=\"True\""))) << sent()[0].toStdString();
    // Only the last status matters here. value() gives an empty string for an index out of range,
    // so an empty list fails the comparison instead of crashing.
    EXPECT_EQ(statuses.value(statuses.size() - 1), S("Ambient saved and applied successfully")) << joined(statuses) << joined(errors);
}

} // namespace
