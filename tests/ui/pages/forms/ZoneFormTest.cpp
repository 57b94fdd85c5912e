// The zone levels form against the test controller: opening by parameters, the live levels read,
// level sends one at a time (and never stuck after a failure), zone-setting sends and the delayed
// device push, meters and monitor routes with the values the feed reports, leaving, sign-in
// rights, and its picture.

#include "ui/pages/forms/ZoneForm.h"

#include "config/devices/Device.h"
#include "config/devices/interfaces/IAudioZone.h"
#include "config/root/Morv.h"
#include "support/FakeMorvLookup.h"
#include "support/OnlineFixture.h"
#include "support/Screenshots.h"
#include "support/TaskWait.h"
#include "ui/editors/zones/MonitorMicChangedEventArgs.h"
#include "ui/editors/zones/MonitorPointChangedEventArgs.h"
#include "ui/editors/zones/ZoneControl.h"
#include "ui/framework/page/PageNavigator.h"
#include "ui/pages/forms/ZoneMeterState.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Controls::Page::NavigationEventArgs;
using Controls::Page::NavigationMode;
using Controls::Page::QivPageBaseParams;
using ConfigurationObjects::Devices::Device;
using ConfigurationObjects::Devices::Interfaces::IAudioZone;
using TestSupport::FakeController;
using TestSupport::waitUntil;
using Views::Common::ZoneForm;
using Views::Common::ZoneMeterState;

QString S(const char* text) { return QString::fromLatin1(text); }

// Sets up a signed-in, online system with an amplifier, a station and the amplifier's first zone,
// and opens the form on that zone. The tests act on the form by changing the zone's levels,
// emitting the control's signals or publishing meter values, then read from the test controller
// what was sent.
class ZoneFormTest : public TestSupport::OnlineFixture {
protected:
    ZoneFormTest()
    {
        // This state is shared by the whole process, so it is cleared before and after each test;
        // a point left chosen by one test would otherwise carry over into the next.
        ZoneMeterState::Instance().Reset();
        controller.hubs();
        auto made = online();
        // The plain pointer has to be taken before the move, which leaves made empty. From then on
        // context keeps the object alive.
        connected = made.get();
        context = std::shared_ptr<Repositories::IMorvContext>(std::move(made));
        root = connected->ConfigSystem();
        root->SetUId(QUuid::createUuid());
        amp = addDevice(4, Types::DeviceTypes::PelkoAmpA, "10.0.0.4");
        station = addDevice(9, Types::DeviceTypes::StationM33, "10.0.0.9");
        // The cast gives null if the amplifier's first zone is not an audio zone.
        zone = std::dynamic_pointer_cast<IAudioZone>(amp->Zones().at(0));
        repository->Systems = {context};
        frame.SetRepository(repository);
        // This call answers for several commands at once, so its result is a list; here it holds
        // one successful reply.
        controller.setSoapResult(S("SendToDeviceConfigServiceMultiple"), "<a:GenericResponse>" + FakeController::genericResponse(true) + "</a:GenericResponse>");
        // Both roles are needed for full use: SignInRightsFollowTheRoles shows the page disabled
        // for a plain user.
        signIn({S("WQR Users"), S("WQR Installers")});
    }
    ~ZoneFormTest() override
    {
        // The form goes first, so that the reset afterwards also wipes whatever its end leaves in
        // the shared state.
        delete page;
        ZoneMeterState::Instance().Reset();
    }

    std::shared_ptr<Device> addDevice(qint32 id, Types::DeviceTypes type, const char* ip)
    {
        auto device = std::make_shared<Device>(root.get(), type);
        device->SetID(id);
        device->SetIP(S(ip));
        root->AddDevice(device);
        return device;
    }
    void signIn(QStringList roles)
    {
        DomainServices::ApplicationUser user;
        user.Name = S("ops");
        user.Roles = roles;
        connected->SetCurrentUser(user);
        // Sent after the user is set, so that whoever listens reads the new roles.
        emit connected->Events().LoggedIn();
    }
    /// Opens the form with `parameters` and waits for its start-up.
    void open(QVariant parameters)
    {
        // The earlier page is not deleted here. A test that opens more than once has to delete it
        // first, as the loops below do.
        page = new ZoneForm;
        // The first time is the wait before the change handlers are attached, the second the pause
        // before the device push. Both are short to keep the tests quick.
        page->SetTimings(attachDelay, 100ms);
        page->resize(700, 520);
        // The page is not registered with the navigator; it is told of the navigation directly,
        // with the frame as its navigator.
        page->OnNavigatedTo(NavigationEventArgs{QVariant::fromValue(QivPageBaseParams(root->UId(), parameters)), NavigationMode::New, &frame});
        ASSERT_TRUE(waitUntil([&] { return page->IsStartedUp(); }));
    }
    // Opens the form on the fixture's zone and returns once changes to the zone are being
    // followed. With a longer attachDelay, as the first level test sets, it returns before that.
    void openZone()
    {
        open(QVariantList{amp->ID(), zone->ID()});
        ASSERT_EQ(page->EditZone(), zone);
        // The change handlers are attached when the delay's timer is served. A wait may end in
        // its sleep, past the timer's time but before the loop served it (on a loaded machine,
        // the whole wait): one more turn of the loop serves it.
        pump(60);
        QCoreApplication::processEvents();
    }
    QList<FakeController::Request> calls(const char* operation) const { return controller.soapCalls(QLatin1String(operation)); }
    static QString parameter(const FakeController::Request& call, const char16_t* name)
    {
        const auto* p = call.Parameter(name);
        return p ? p->Text().value_or(S("<nil>")) : S("<none>");
    }
    // The parameter wraps the element that was sent, so the wrapper's first child is turned into
    // text. A missing parameter gives an empty string.
    static QString element(const FakeController::Request& call, const char16_t* name)
    {
        const auto* p = call.Parameter(name);
        return p ? QString::fromUtf8(DomainServices::XElement(p->Element.Root().first_child()).ToText()) : QString();
    }
    /// The element names of a multiple call, each with its point.
    static QStringList multiple(const FakeController::Request& call)
    {
        QStringList names;
        // Each child of the list wraps one command, so the command is a level further down.
        // Registering a meter for the input reads "RegisterMeter:AmpIn".
        for (pugi::xml_node item : call.Parameter(u"nodes")->Element.Root().children()) {
            pugi::xml_node command = item.first_child();
            names << QString::fromUtf8(command.name()) + u':' + QString::fromUtf8(command.attribute("PointType").value());
        }
        return names;
    }
    // Emits the control's own signal, as a choice by the user would, so the form's handler runs
    // without any mouse events.
    void choosePoint(const char* point)
    {
        emit page->ZoneControl().MonitorPointChanged(&page->ZoneControl(), Controls::Devices::MonitorPointChangedEventArgs(zone, S(point)));
    }
    void publishMeter(const char* ip, qint32 zoneId, qint32 value, const char* point)
    {
        controller.hubs().publish(S("meter"), QStringLiteral(R"({"IP":"%1","ZoneID":%2,"Value":%3,"Point":"%4"})")
                                                   .arg(QLatin1String(ip)).arg(zoneId).arg(value).arg(QLatin1String(point)).toUtf8());
    }
    // Changes the level on the zone itself. The form sends it on only when its change handlers are
    // attached, which is why tests open with openZone first.
    void setLevel(qsizetype index, qint32 value) { zone->Levels().at(index)->SetCurrentValue(value); }

    std::shared_ptr<Repositories::IMorvContext> context;
    // Does not own the object; it stays valid as long as context does.
    Repositories::ConnectedMorvContext* connected = nullptr;
    std::shared_ptr<ConfigurationObjects::Morv> root;
    std::shared_ptr<Device> amp;
    std::shared_ptr<Device> station;
    std::shared_ptr<IAudioZone> zone;
    std::shared_ptr<TestSupport::FakeMorvLookup> repository = std::make_shared<TestSupport::FakeMorvLookup>();
    Controls::Page::PageNavigator frame;
    ZoneForm* page = nullptr;
    // A test may change this before it opens the form; open passes it on.
    std::chrono::milliseconds attachDelay = 20ms;
};

TEST_F(ZoneFormTest, BadParametersShowTheOpeningTextAndAnEmptyForm)
{
    struct Case {
        const char* Name;
        QVariant Parameters;
        const char* Error;
    };
    // The real number 4.0 equals an existing device ID and is still refused, as is the text "4":
    // the IDs have to be whole numbers by type. 77 and 999 have the right type and fail in the
    // lookup, which has its own text.
    const QList<Case> cases{
        {"none", QVariant(), "Must provide device id and zone id"},
        {"one", QVariantList{4}, "Must provide device id and zone id"},
        {"a text", QVariantList{S("4"), 1}, "Must provide device id and zone id"},
        {"a real", QVariantList{4.0, 1}, "Must provide device id and zone id"},
        {"unknown device", QVariantList{77, 1}, "Could not find zone"},
        {"unknown zone", QVariantList{4, 999}, "Could not find zone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        errors.clear();
        // Null on the first turn, where deleting does nothing.
        delete page;
        open(c.Parameters);
        EXPECT_EQ(errors, QStringList{S(c.Error)});
        EXPECT_FALSE(page->EditZone());
    }
    // None of the six openings may get as far as reading levels from a device.
    EXPECT_TRUE(calls("GetLevels").isEmpty());
}

// The reply has two levels of the same name. The one for this zone is -6.7 and must become -6,
// where rounding or flooring would give -7. The other belongs to the next zone number, and its -3
// must not be taken.
TEST_F(ZoneFormTest, LiveLevelsAreReadOnceAndCutTowardZero)
{
    const QString zoneLevel = zone->LevelsDictionary().keys().at(0);
    controller.setSoapResult(S("GetLevels"), "<d:RootResults><a:DeviceLevel><a:Level>-6.7</a:Level><a:Name>" + zoneLevel.toUtf8()
                                                 + "</a:Name><a:Zone>" + QByteArray::number(zone->ZoneNumber())
                                                 + "</a:Zone></a:DeviceLevel><a:DeviceLevel><a:Level>-3</a:Level><a:Name>" + zoneLevel.toUtf8()
                                                 + "</a:Name><a:Zone>" + QByteArray::number(zone->ZoneNumber() + 1)
                                                 + "</a:Zone></a:DeviceLevel></d:RootResults>");
    attachDelay = 5s; // as in use: the values read are in place before changes are sent
    openZone();
    ASSERT_TRUE(waitUntil([&] { return calls("GetLevels").size() == 1; }));
    const auto read = calls("GetLevels")[0];
    EXPECT_EQ(parameter(read, u"ip"), S("10.0.0.4"));
    EXPECT_EQ(parameter(read, u"zoneNumber"), QString::number(zone->ZoneNumber()));
    // The result of the wait is not used; the check below fails instead, and prints the value and
    // the errors.
    waitUntil([&] { return zone->LevelsDictionary().value(zoneLevel)->CurrentValue() == -6; });
    EXPECT_EQ(zone->LevelsDictionary().value(zoneLevel)->CurrentValue(), -6) << joined(errors) << zoneLevel.toStdString();
    pump(50);
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);
    EXPECT_TRUE(calls("SetLevel").isEmpty()) << "levels read are not sent back";
}

// The first level of the reply is known, the second is not. The read must stop at the unknown one
// and show its text, yet keep the -9 it had already set.
TEST_F(ZoneFormTest, AnUnknownLevelEndsTheReadWithTheText)
{
    const QString first = zone->LevelsDictionary().keys().at(0);
    controller.setSoapResult(S("GetLevels"), "<d:RootResults><a:DeviceLevel><a:Level>-9</a:Level><a:Name>" + first.toUtf8() + "</a:Name><a:Zone>"
                                                 + QByteArray::number(zone->ZoneNumber())
                                                 + "</a:Zone></a:DeviceLevel><a:DeviceLevel><a:Level>-1</a:Level><a:Name>Nowhere</a:Name>"
                                                   "<a:Zone i:nil=\"true\"/></a:DeviceLevel></d:RootResults>");
    openZone();
    ASSERT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors, QStringList{S("Unable to get levels from device at 10.0.0.4\nMake sure the device is online and has the correct IP address")});
    EXPECT_EQ(zone->LevelsDictionary().value(first)->CurrentValue(), -9) << "values set before it stay";
}

// Three quick changes must lead to two sends. -10 goes out at once, -11 waits and is replaced by
// -12 before its turn comes, so the device ends on the newest value without getting the one in
// between.
TEST_F(ZoneFormTest, LevelChangesRunOneAtATimeAndOnlyTheNewestWaits)
{
    openZone();
    // Holding each reply back for 200 ms keeps the first send running while the other two changes
    // are made.
    controller.failCall(S("SetLevel"), FakeController::Failure::Delayed(200));
    setLevel(0, -10);
    setLevel(0, -11);
    setLevel(0, -12);
    ASSERT_TRUE(waitUntil([&] { return calls("SetLevel").size() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return statuses.contains(S("Success.")); }));
    // Time for a third send to show up, if -11 had been queued as well.
    pump(100);
    const auto sent = calls("SetLevel");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(parameter(sent[0], u"level"), S("-10"));
    EXPECT_EQ(parameter(sent[1], u"level"), S("-12"));
    EXPECT_EQ(parameter(sent[1], u"name"), zone->LevelsDictionary().keys().at(0));
    EXPECT_EQ(parameter(sent[1], u"deviceID"), S("4"));
    // Two sends but one success text: the first reply shows none, as a newer level is still
    // waiting then. The sending text appears for both.
    EXPECT_EQ(statuses.count(S("Success.")), 1) << joined(statuses);
    EXPECT_EQ(statuses.count(S("Sending levels")), 2);
}

// Fails one send with a fault and refuses the next. If a failure left the form believing that a
// send was still running, the second level would wait for ever.
TEST_F(ZoneFormTest, AFailedLevelSendNeverStopsLaterOnes)
{
    openZone();
    controller.failCall(S("SetLevel"), FakeController::Failure::WithFault({}, S("Busy")));
    setLevel(0, -10);
    ASSERT_TRUE(waitUntil([&] { return errors.contains(S("Error sending level")); }));
    // Takes the fault away, so that the refusal set next is what the second send gets.
    controller.clearFailures();
    controller.setSoapResult(S("SetLevel"), FakeController::genericResponse(false, S("Out of range")));
    setLevel(0, -11);
    // The count includes the first call, which reached the controller before it failed.
    ASSERT_TRUE(waitUntil([&] { return calls("SetLevel").size() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return errors.contains(S("Problem applying settings: Out of range")); }));
    EXPECT_EQ(parameter(calls("SetLevel")[1], u"level"), S("-11"));
}

// Zone settings and levels use different calls, and only a level reply may let the next level go.
// The zone reply arrives while the level send is held back for 300 ms, so a mix-up would release
// -11 too early.
TEST_F(ZoneFormTest, AZoneReplyNeverCompletesARunningLevelSend)
{
    openZone();
    controller.failCall(S("SetLevel"), FakeController::Failure::Delayed(300));
    setLevel(0, -10);
    // The level send has to be running before the zone setting is sent.
    ASSERT_TRUE(waitUntil([&] { return calls("SetLevel").size() == 1; }));
    page->zone_PropertyChanged(S("DelayMS"));
    setLevel(0, -11);
    ASSERT_TRUE(waitUntil([&] { return calls("SendToDeviceConfigService").size() == 1; }));
    // Long enough for the zone reply, but well short of the 300 ms that the level reply takes.
    pump(60);
    EXPECT_EQ(calls("SetLevel").size(), 1) << "the waiting send waits for the level reply";
    EXPECT_FALSE(statuses.contains(S("Success.")));
    ASSERT_TRUE(waitUntil([&] { return calls("SetLevel").size() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return statuses.contains(S("Success.")); }));
    EXPECT_EQ(parameter(calls("SetLevel")[1], u"level"), S("-11"));
}

TEST_F(ZoneFormTest, ZoneSettingsSendTheirElementAndOnePushFollows)
{
    openZone();
    struct Case {
        const char* Property;
        const char* Sent; // the element's name; null: nothing
    };
    // What is sent depends on the property. BGMChannelString sends nothing, BGMChannel sends a
    // device element, and DelayMS sends the zone's SetLevels.
    for (const Case& c : {Case{"BGMChannelString", nullptr}, Case{"BGMChannel", "device"}, Case{"DelayMS", "SetLevels"}}) {
        SCOPED_TRACE(c.Property);
        controller.clearRequests();
        statuses.clear();
        page->zone_PropertyChanged(S(c.Property));
        // Stays below the save delay of 100 ms, so the push does not come in and raise the count
        // of one. The next row's change then starts the delay anew.
        pump(80);
        const auto sent = calls("SendToDeviceConfigService");
        if (!c.Sent) {
            EXPECT_TRUE(sent.isEmpty());
            EXPECT_TRUE(statuses.isEmpty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1);
        EXPECT_TRUE(element(sent[0], u"node").startsWith(u'<' + S(c.Sent))) << element(sent[0], u"node").toStdString();
        EXPECT_EQ(parameter(sent[0], u"waitForResponse"), S("true"));
        EXPECT_EQ(statuses, QStringList{S("Sending changes to Device Config service")}) << "a zone reply shows nothing";
    }
    // The requests were cleared at the start of each row, so the first call is the one for
    // DelayMS.
    const auto levels = element(calls("SendToDeviceConfigService")[0], u"node");
    EXPECT_TRUE(levels.startsWith(QStringLiteral("<SetLevels ipaddress=\"10.0.0.4\" zoneid=\"%1\">").arg(zone->ID()))) << levels.toStdString();

    // Five quick changes: one push, the save delay after the last.
    ASSERT_TRUE(waitUntil([&] { return calls("SendToDeviceConfigService").size() >= 2; }, 2s));
    // The push left over from the table has arrived by now and must not count below.
    controller.clearRequests();
    // The changes are 30 ms apart and each restarts the 100 ms delay, so the push comes once,
    // after the fifth. That makes five zone sends and one push, six calls in all.
    for (int i = 0; i < 5; ++i) {
        page->zone_PropertyChanged(S("DelayMS"));
        pump(30);
    }
    ASSERT_TRUE(waitUntil([&] { return calls("SendToDeviceConfigService").size() == 6; }, 2s));
    // Twice the save delay, so a second push would have shown.
    pump(200);
    const auto commands = calls("RunSpecialCommand");
    ASSERT_EQ(commands.size(), 1) << "one push saves the device once";
    EXPECT_TRUE(parameter(commands[0], u"command").startsWith(S("<UpdateData>\n  <device"))) << parameter(commands[0], u"command").toStdString();
    EXPECT_TRUE(statuses.contains(S("Saving System XML")));
    // The push is the sixth call, after the five zone sends, and is marked as not forced.
    const auto forced = calls("SendToDeviceConfigService");
    ASSERT_EQ(forced.size(), 6);
    EXPECT_TRUE(element(forced[5], u"node").contains(S("ForcedUpdate=\"false\"")));
}

TEST_F(ZoneFormTest, NothingIsShownOrSentOnceTheFormIsLeftOrGone)
{
    // A level read and a level send whose late replies would each end in an error, and a pending
    // push, all cut off by leaving or by the form's end: nothing of them may show or be sent.
    controller.setSoapResult(S("GetLevels"), "<d:RootResults><a:DeviceLevel><a:Level>-1</a:Level><a:Name>Nowhere</a:Name>"
                                             "<a:Zone i:nil=\"true\"/></a:DeviceLevel></d:RootResults>");
    controller.setSoapResult(S("SetLevel"), FakeController::genericResponse(false, S("Out of range")));
    // Leaving keeps the page object alive while destroying it does not. Late replies have to be
    // dropped in both cases, though in the second there is no page left to receive them.
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "left");
        // Both replies come after 250 ms, so they are still under way when the form is left.
        controller.failCall(S("GetLevels"), FakeController::Failure::Delayed(250));
        controller.failCall(S("SetLevel"), FakeController::Failure::Delayed(250));
        openZone();
        // The zone outlives the page and still holds -10 from the first pass, so the second pass
        // uses another value to make a change.
        setLevel(0, destroyed ? -11 : -10);
        page->zone_PropertyChanged(S("DelayMS"));
        // Waits until both sends have reached the controller. The push that follows the zone
        // setting is then still waiting for its delay.
        ASSERT_TRUE(waitUntil([&] { return calls("SetLevel").size() == 1 && calls("SendToDeviceConfigService").size() == 1; }));
        if (destroyed) {
            delete page;
            page = nullptr;
        } else {
            page->OnNavigatedFrom({});
        }
        // Cleared after the form is left, so whatever is recorded from here on came too late.
        controller.clearRequests();
        errors.clear();
        statuses.clear();
        pump(500); // past the replies and the save delay
        EXPECT_TRUE(errors.isEmpty()) << joined(errors);
        EXPECT_TRUE(statuses.isEmpty()) << joined(statuses);
        EXPECT_TRUE(controller.requests().isEmpty());
        // The delays would otherwise stay in force for the next pass.
        controller.clearFailures();
        delete page;
        page = nullptr;
    }
}

// For a disabled device the zone setting and the chosen meter point are not sent. The delayed save
// of the system still runs, and the push then reports that the device was skipped.
TEST_F(ZoneFormTest, ADisabledDeviceStillGetsItsPush)
{
    amp->SetDisabled(true);
    openZone();
    page->zone_PropertyChanged(S("DelayMS"));
    choosePoint("AmpIn");
    ASSERT_TRUE(waitUntil([&] { return calls("RunSpecialCommand").size() == 1; }, 2s));
    ASSERT_TRUE(waitUntil([&] { return statuses.contains(S("Device Disabled.  Update Skipped.")); }));
    EXPECT_TRUE(calls("SendToDeviceConfigService").isEmpty());
    EXPECT_TRUE(calls("SendToDeviceConfigServiceMultiple").isEmpty());
    EXPECT_FALSE(statuses.contains(S("Sending changes to Device Config service")));
}

TEST_F(ZoneFormTest, CobraNetMetersAreRegisteredReleasedAndShown)
{
    // The sound card type decides how a point is monitored: with this one the form registers
    // meters, with the Dante one it starts and stops routes.
    root->SetSoundcardType(Types::SoundcardTypes::CobranetSoundcard8Channel);
    connected->RefreshLiveDataFeed();
    openZone();
    // The meter values published below need an open connection to reach the form.
    ASSERT_TRUE(waitUntil([&] { return controller.hubs().openConnections(S("meter")) == 1; }));
    // Each choice is waited for before the next, so the calls can be told apart by their position.
    choosePoint("AmpIn");
    ASSERT_TRUE(waitUntil([&] { return calls("SendToDeviceConfigServiceMultiple").size() == 1; }));
    // Choosing a station sends the registration again; the check on the third call shows that the
    // station's address and ID are then used for monitoring.
    emit page->ZoneControl().MonitorMicChanged(&page->ZoneControl(), Controls::Devices::MonitorMicChangedEventArgs(station));
    ASSERT_TRUE(waitUntil([&] { return calls("SendToDeviceConfigServiceMultiple").size() == 2; }));
    choosePoint("AmpOut");
    ASSERT_TRUE(waitUntil([&] { return calls("SendToDeviceConfigServiceMultiple").size() == 3; }));
    const auto sent = calls("SendToDeviceConfigServiceMultiple");
    EXPECT_EQ(multiple(sent[0]), QStringList{S("RegisterMeter:AmpIn")});
    // The old point is released and the new one registered in a single call, in that order.
    EXPECT_EQ(multiple(sent[2]), (QStringList{S("UnRegisterMeter:AmpIn"), S("RegisterMeter:AmpOut")}));
    const QString registered = QString::fromUtf8(sent[2].Parameter(u"nodes")->Element.ToText());
    EXPECT_TRUE(registered.contains(S("MonitorIP=\"10.0.0.9\" MonitorDeviceID=\"9\""))) << registered.toStdString();

    // Spelled out, for this zone: shown; another zone or address: ignored.
    publishMeter("10.0.0.4", zone->ID() + 1, -7, "AmpOut");
    publishMeter("10.0.0.5", zone->ID(), -7, "AmpOut");
    // "AmplifierOutput" is the long spelling of the chosen AmpOut, and has to be accepted for it.
    publishMeter("10.0.0.4", zone->ID(), -12, "AmplifierOutput");
    ASSERT_TRUE(waitUntil([&] { return page->ZoneControl().MonitorLevel() == -12; }));
    const auto picture = TestSupport::saveScreenshot(*page, S("zone-form"));
    EXPECT_FALSE(picture.isEmpty());

    // After this, the first device call is the one that leaving causes.
    controller.clearRequests();
    page->OnNavigatedFrom({});
    ASSERT_TRUE(waitUntil([&] { return calls("SendToDeviceConfigService").size() == 1; }));
    const QString released = element(calls("SendToDeviceConfigService")[0], u"node");
    // Compared as whole text, so the order of the attributes counts too.
    EXPECT_EQ(released.toStdString(), QStringLiteral(R"(<UnRegisterMeter DeviceID="4" MonitorIP="10.0.0.4" ZoneID="%1" PointType="AmpOut" IP="10.0.0.4"/>)")
                                          .arg(zone->ID())
                                          .toStdString());
    // The shared state is cleared some time after the release was sent, so it is waited for.
    ASSERT_TRUE(waitUntil([&] { return !ZoneMeterState::Instance().CurrentZone; }));
    EXPECT_FALSE(ZoneMeterState::Instance().SelectedPoint);
}

// The first choice starts a route. The second has to stop that route before it starts its own, and
// leaving stops the last one: 1, then 3, then 4 commands.
TEST_F(ZoneFormTest, DanteRoutesStopBeforeTheyStart)
{
    root->SetSoundcardType(Types::SoundcardTypes::DanteSoundcard8Channel);
    openZone();
    choosePoint("AmpIn");
    ASSERT_TRUE(waitUntil([&] { return calls("RunSpecialCommand").size() == 1; }));
    choosePoint("AmpOut");
    ASSERT_TRUE(waitUntil([&] { return calls("RunSpecialCommand").size() == 3; }));
    page->OnNavigatedFrom({});
    ASSERT_TRUE(waitUntil([&] { return calls("RunSpecialCommand").size() == 4; }));
    QStringList sent;
    for (const auto& call : calls("RunSpecialCommand"))
        sent << parameter(call, u"command").trimmed();
    const QString z = QString::number(zone->ID());
    // The list is compared in order, so a start sent before the stop would fail. Just the stop
    // sent on leaving names a MonitorIP.
    EXPECT_EQ(sent, (QStringList{QStringLiteral(R"(<StartDanteMonitorRoute DeviceId="4" ZoneId="%1" PointType="AmpIn" />)").arg(z),
                                 QStringLiteral(R"(<StopDanteMonitorRoute DeviceId="4" ZoneId="%1" PointType="AmpIn" />)").arg(z),
                                 QStringLiteral(R"(<StartDanteMonitorRoute DeviceId="4" ZoneId="%1" PointType="AmpOut" />)").arg(z),
                                 QStringLiteral(R"(<StopDanteMonitorRoute DeviceId="4" ZoneId="%1" PointType="AmpOut" MonitorIP="10.0.0.4" />)").arg(z)}));
    EXPECT_TRUE(statuses.contains(S("Level changes apply to active announcement only\nSending level\nLevel changes will become permanent on save"))
                || calls("SetLevel").isEmpty());
}

TEST_F(ZoneFormTest, OfflineTheZoneIsEditedAndNothingIsSent)
{
    // Set before opening, so that not even the level read is sent.
    connected->SetState(Repositories::ControllerState::Offline);
    openZone();
    setLevel(0, -20);
    page->zone_PropertyChanged(S("DelayMS"));
    choosePoint("AmpIn");
    // Longer than the attach delay of 20 ms and the save delay of 100 ms together, so a delayed
    // send would have been recorded.
    pump(250);
    EXPECT_EQ(zone->Levels().at(0)->CurrentValue(), -20);
    EXPECT_TRUE(controller.requests().isEmpty());
}

TEST_F(ZoneFormTest, SignInRightsFollowTheRoles)
{
    signIn({S("WQR Users")});
    openZone();
    // isEnabledTo leaves the page's own state out of account. For a plain user the control is not
    // disabled itself, but it is unusable because the page around it is, as the check two lines
    // down shows.
    EXPECT_TRUE(page->ZoneControl().isEnabledTo(page));
    EXPECT_FALSE(page->ZoneControl().EnableOverall());
    EXPECT_FALSE(page->isEnabled());
    // Signing in again while the form is open must change the rights without opening it anew.
    signIn({S("WQR Users"), S("WQR Installers")});
    settle();
    EXPECT_TRUE(page->ZoneControl().EnableOverall());
    EXPECT_TRUE(page->isEnabled());
    signIn({S("Guests")});
    settle();
    // Without either role the control itself is disabled, not just the page around it.
    EXPECT_FALSE(page->ZoneControl().isEnabledTo(page));
}

TEST(ZoneFormPoints, ComparePoint)
{
    struct Case {
        std::optional<QString> A;
        std::optional<QString> B;
        bool Same;
    };
    // Long and short spellings of a point count as the same, and case does not matter:
    // "AmplifierInput" equals "ampin". A name with no second spelling, such as SpeakerCurrent, is
    // compared by its letters alone. A missing point equals nothing, not even another missing one,
    // so a form with no chosen point matches no report.
    const QList<Case> cases{
        {S("AmpOut"), S("AmpOut"), true},
        {S("AmplifierOutput"), S("AmpOut"), true},
        {S("AmplifierInput"), S("ampin"), true},
        {S("ChannelOutput"), S("ChannelOut"), true},
        {S("AmpIn"), S("AmpOut"), false},
        {std::nullopt, S("AmpOut"), false},
        {std::nullopt, std::nullopt, false},
        {S("SpeakerCurrent"), S("speakercurrent"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.A.value_or(S("<null>")) + u'/' + c.B.value_or(S("<null>"))).toStdString());
        EXPECT_EQ(ZoneForm::ComparePoint(c.A, c.B), c.Same);
    }
}

} // namespace
