// The controllers of other systems: offered transports by sound card, the bridge-device and
// stand-by choices, validation, what each kind writes to the controller record, and a root whose
// record names them before (or without) the local controller.
#include "ControllerFixture.h"

#include "config/controllers/Controller.h"
#include "config/controllers/OzdController.h"
#include "config/controllers/OzdSkerrit.h"
#include "config/controllers/RemoteM710Controller.h"
#include "config/controllers/RemoteM920Controller.h"
#include "core/annotations/AnnotationValidator.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestViewModel.h"
#include "support/TaskWait.h"

using ConfigurationObjects::Controllers::Controller;
using ConfigurationObjects::Controllers::MorvSkerrit;
using ConfigurationObjects::Controllers::OzdController;
using ConfigurationObjects::Controllers::OzdSkerrit;
using ConfigurationObjects::Controllers::RemoteM710Controller;
using ConfigurationObjects::Controllers::RemoteM920Controller;
using ConfigurationObjects::Controllers::RemoteMorvController;
using GUI::DataAnnotations::AnnotationValidator;
using Platform::ContentDialogResult;
using T = Types::AudioTransportType;
using Types::DeviceTypes;
using Kind = Types::AnnouncementControllerType;

namespace {

using ControllerFixtures::ControllerTest;

// The tests below share the fixture's root and change its sound card between steps. A controller
// built on the stack gets the root as its parent without the test listing it, which is enough for
// reads that depend on the card. Rules that compare controllers with each other use add().
class RemoteTest : public ControllerTest {
protected:
    /// The sound card: none, CobraNet, Dante or both flags.
    void soundCard(bool cobranet, bool dante)
    {
        // Both fields are written on each call, so a call replaces the earlier card completely and
        // soundCard(false, false) returns the root to having none.
        root->Cobranet = cobranet;
        root->Soundcard = dante ? Types::SoundcardTypes::DanteSoundcard8Channel : Types::SoundcardTypes::None;
    }
    // Inside this template the parameter Kind hides the file's alias of the same name. The ID is
    // set before the append, so the list never holds a controller still waiting for its number.
    // The list shares ownership, which lets callers ignore the return value.
    template <class Kind>
    std::shared_ptr<Kind> add(qint32 id)
    {
        auto controller = std::make_shared<Kind>(root.get());
        controller->SetID(id);
        root->ControllerList.append(controller);
        return controller;
    }
    // Validates the whole object but keeps only the messages that name the given member. An empty
    // result therefore says nothing about the other members, and a test may leave those invalid.
    QStringList failuresOf(GUI::QivViewModelBase& object, const QString& member)
    {
        QStringList texts;
        for (const auto& failure : AnnotationValidator::Validate(object)) {
            if (failure->MemberNames().contains(member))
                texts.append(failure->ErrorMessage());
        }
        return texts;
    }
};

// The lists are compared in order, because the first offer is what a controller reports when its
// stored transport is not offered. New controllers are built for each card, since an object keeps
// offers from earlier reads.
TEST_F(RemoteTest, OfferedTransportsAndTheTransportReadByKindAndSoundCard)
{
    struct Case {
        const char* name;
        bool cobranet, dante;
        QList<T> remote, m710, ozd;
        T remoteRead, m710Read;
    };
    // A new controller holds CNet. With CobraNet the remote kind offers CNet and so reads it; with
    // Dante alone CNet is missing and the read falls to the first offer, DigitalAudioBus. The M710
    // lists never contain CNet, so that kind reads RTP in all four rows.
    const Case cases[] = {
        {"neither", false, false, {T::RTP, T::UnicastRtp}, {T::RTP, T::UnicastRtp}, {}, T::RTP, T::RTP},
        {"CobraNet", true, false, {T::DigitalAudioBus, T::AudioBridgeCobranetDante, T::CNet, T::RTP, T::UnicastRtp},
         {T::RTP, T::UnicastRtp, T::AudioBridgeCobranetDante}, {T::CNet}, T::CNet, T::RTP},
        {"Dante", false, true, {T::DigitalAudioBus, T::AudioBridgeCobranetDante, T::Dante, T::RTP, T::UnicastRtp},
         {T::RTP, T::UnicastRtp, T::Dante}, {T::AudioBridgeCobranetDante}, T::DigitalAudioBus, T::RTP},
        {"both", true, true, {T::DigitalAudioBus, T::AudioBridgeCobranetDante, T::Dante, T::CNet, T::RTP, T::UnicastRtp},
         {T::RTP, T::UnicastRtp, T::Dante, T::AudioBridgeCobranetDante}, {T::CNet}, T::CNet, T::RTP},
    };
    for (const auto& c : cases) {
        soundCard(c.cobranet, c.dante);
        RemoteMorvController remote(root.get());
        RemoteM710Controller m710(root.get());
        OzdController ozd(root.get());
        RemoteM920Controller m920(root.get());
        EXPECT_EQ(remote.AvailableAudioTransportTypes(), c.remote) << c.name;
        EXPECT_EQ(m710.AvailableAudioTransportTypes(), c.m710) << c.name;
        // With both flags set, a single read still yields just CNet, so CobraNet is looked at
        // before Dante here.
        EXPECT_EQ(ozd.AvailableAudioTransportTypes(), c.ozd) << c.name << ": one offer per read";
        EXPECT_EQ(remote.AudioTransport(), c.remoteRead) << c.name;
        EXPECT_EQ(m710.AudioTransport(), c.m710Read) << c.name;
        // This kind does not check the stored value against its offers: CNet is reported even in
        // the first row, where the offer list is empty.
        EXPECT_EQ(ozd.AudioTransport(), T::CNet) << c.name << ": kept as stored";
        EXPECT_EQ(m920.AudioTransport(), T::DigitalAudioBus) << c.name;

        // An empty record already holds CNet, so the rows expecting RTP and DigitalAudioBus are
        // the ones that show the fallback being written rather than the stored value.
        Model::MorvController record;
        remote.ApplyToModel(record);
        EXPECT_EQ(record.AudioTransport, c.remoteRead) << c.name << ": the reported transport is written";
    }
}

// Offers accumulate in the controller object, so their order depends on which cards it has seen.
// The steps build on each other and cannot be reordered without changing the expected lists.
TEST_F(RemoteTest, OffersOnlyGrowAndEachKindTreatsAStaleTransportItsOwnWay)
{
    auto remote = add<RemoteMorvController>(2);
    auto m710 = add<RemoteM710Controller>(3);
    auto ozd = add<OzdController>(4);
    remote->SetAudioTransport(T::CNet);
    EXPECT_EQ(remote->AudioTransport(), T::RTP);
    soundCard(false, true);
    // A new controller with a Dante card would start its list with DigitalAudioBus. Here RTP and
    // UnicastRtp were offered before the card came, so they stay in front and RTP remains the
    // fallback.
    EXPECT_EQ(remote->AvailableAudioTransportTypes(),
              (QList<T>{T::RTP, T::UnicastRtp, T::DigitalAudioBus, T::AudioBridgeCobranetDante, T::Dante}));
    EXPECT_EQ(remote->AudioTransport(), T::RTP) << "CNet still not offered: the first offer, not stored";
    Model::MorvController record;
    record.Type = Kind::Morv;
    record.AudioTransport = T::CNet;
    // The record is read while the Dante card does not offer CNet. ParseModel has to store the
    // value all the same, or the CobraNet card set next would have nothing to bring back.
    remote->ParseModel(record);
    soundCard(true, false);
    EXPECT_EQ(remote->AudioTransport(), T::CNet) << "the stored transport came back into the offers";

    // With the sound card known, the older series still keeps the transport it was sent; a new
    // one reports the first offer.
    Model::MorvController old;
    old.Type = Kind::SeriesM710;
    old.AudioTransport = T::CNet;
    m710->ParseModel(old);
    // CNet is never among this kind's offers, so a fallback to the first offer would overwrite the
    // record with RTP. Source and target are the same record here.
    m710->ApplyToModel(old);
    EXPECT_EQ(old.AudioTransport, T::CNet);
    // The value comes from the setter and not from a record, and that is the difference: without a
    // transport that was read, the getter falls back to RTP.
    RemoteM710Controller fresh(root.get());
    fresh.SetAudioTransport(T::CNet);
    EXPECT_EQ(fresh.AudioTransport(), T::RTP);

    soundCard(true, false);
    EXPECT_EQ(ozd->AvailableAudioTransportTypes(), QList<T>{T::CNet});
    soundCard(false, true);
    // A new controller would offer just the bridge with this card. CNet is left over from the read
    // under CobraNet and keeps its place in front.
    EXPECT_EQ(ozd->AvailableAudioTransportTypes(), (QList<T>{T::CNet, T::AudioBridgeCobranetDante}));
}

// Until the root knows its sound card, the offers cannot tell a CobraNet or Dante link from an
// impossible one: what the controller sent is written back, where the first offer would move the
// link to RTP. A known card decides again.
TEST_F(RemoteTest, ATransportReadWhileTheSoundCardIsUnknownIsWrittenAsRead)
{
    struct Case {
        T read;
        T withDanteCard;
    };
    // Only CNet changes once the Dante card is known, because that card does not offer it. The
    // fallback is RTP and not DigitalAudioBus, since this controller already listed RTP and
    // UnicastRtp while there was no card.
    const Case cases[] = {
        {T::Dante, T::Dante},
        {T::CNet, T::RTP},
        {T::AudioBridgeCobranetDante, T::AudioBridgeCobranetDante},
        {T::DigitalAudioBus, T::DigitalAudioBus},
        {T::UnicastRtp, T::UnicastRtp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.read));
        soundCard(false, false);
        RemoteMorvController remote(root.get());
        Model::MorvController record;
        record.Type = Kind::Morv;
        record.AudioTransport = c.read;
        remote.ParseModel(record);
        // A separate record takes the result, so the value has to travel through the controller.
        // Apart from CNet, which an empty record holds anyway, each row would fail if nothing were
        // written.
        Model::MorvController written;
        remote.ApplyToModel(written);
        EXPECT_EQ(written.AudioTransport, c.read);
        // The same controller goes on with the new card; a new one would have a different first
        // offer.
        soundCard(false, true);
        EXPECT_EQ(remote.AudioTransport(), c.withDanteCard);
    }
}

// For the remote kinds the fitting bridge depends on the link's transport, the local card and
// whether there is a local controller at all. For the OZD kind the expected device follows the
// card alone.
TEST_F(RemoteTest, BridgeDevicesQualifyByTransportAndLocalSystem)
{
    struct Case {
        T transport;
        bool cobranet, dante, withLocal;
        QList<DeviceTypes> remote, m710, ozd;
    };
    const QList<DeviceTypes> all{DeviceTypes::AudioBridgeCobranetDante, DeviceTypes::AudioBridgeDante, DeviceTypes::AudioBridgeCobranet};
    // With a local controller, a Dante link takes AudioBridgeDante if Dante is the sole card, but
    // AudioBridgeCobranetDante if CobraNet is set as well. UnicastRtp needs no bridge, so nothing
    // qualifies. Without a local controller there is no system to match and all three bridges
    // qualify for RTP.
    const Case cases[] = {
        {T::AudioBridgeCobranetDante, false, false, true, {DeviceTypes::AudioBridgeCobranetDante}, {DeviceTypes::AudioBridgeCobranetDante}, {}},
        {T::RTP, false, false, false, all, all, {}},
        {T::CNet, true, false, true, {DeviceTypes::AudioBridgeCobranet}, {}, {DeviceTypes::AudioBridgeCobranet}},
        {T::Dante, true, false, true, {DeviceTypes::AudioBridgeCobranetDante}, {}, {DeviceTypes::AudioBridgeCobranet}},
        {T::Dante, false, true, true, {DeviceTypes::AudioBridgeDante}, {DeviceTypes::AudioBridgeDante}, {DeviceTypes::AudioBridgeCobranetDante}},
        {T::CNet, false, true, true, {DeviceTypes::AudioBridgeCobranetDante}, {}, {DeviceTypes::AudioBridgeCobranetDante}},
        {T::Dante, true, true, true, {DeviceTypes::AudioBridgeCobranetDante}, {}, {DeviceTypes::AudioBridgeCobranet}},
        {T::UnicastRtp, true, false, true, {}, {}, {DeviceTypes::AudioBridgeCobranet}},
    };
    QList<std::shared_ptr<ControllerFixtures::OwnedDevice>> devices;
    qint32 id = 10;
    // The station is a control: it appears in no expected list, so the filter has to refuse it
    // even where every bridge qualifies. IDs run from 10 to 13.
    for (const auto type : all + QList<DeviceTypes>{DeviceTypes::StationM19})
        devices.append(addDevice(type, id++, std::nullopt));
    // The generic parameter lets one lambda serve three controller classes. Types come back in the
    // order the devices were added, which is the order of the list of all bridges above.
    auto qualifying = [&](auto& controller) {
        QList<DeviceTypes> types;
        for (const auto& device : devices) {
            if (controller.BridgeDevicesFilter(device.get()))
                types.append(*device->Type());
        }
        return types;
    };
    for (const auto& c : cases) {
        soundCard(c.cobranet, c.dante);
        // Local is assigned in every round, so a row without a local controller does not affect
        // the next one.
        root->Local = c.withLocal ? local : nullptr;
        RemoteMorvController remote(root.get());
        RemoteM710Controller m710(root.get());
        OzdController ozd(root.get());
        remote.SetAudioTransport(c.transport);
        m710.SetAudioTransport(c.transport);
        ozd.SetAudioTransport(c.transport);
        const auto name = QStringLiteral("%1 cobranet %2 dante %3 local %4").arg(qint32(c.transport)).arg(c.cobranet).arg(c.dante).arg(c.withLocal);
        // A transport the card does not offer reads back as the fallback, and the filter would
        // then answer for another link. For example, CNet with a Dante card reads DigitalAudioBus,
        // so the row's remote list is not compared.
        if (remote.AudioTransport() == c.transport) {
            EXPECT_EQ(qualifying(remote), c.remote) << name.toStdString();
        }
        if (m710.AudioTransport() == c.transport) {
            EXPECT_EQ(qualifying(m710), c.m710) << name.toStdString();
        }
        // No guard is needed, because this kind keeps the transport as it was set. With CobraNet
        // present the answer is AudioBridgeCobranet for CNet, Dante and UnicastRtp alike.
        EXPECT_EQ(qualifying(ozd), c.ozd) << name.toStdString();
    }
}

// A stand-by that is already taken disappears from the choices of every controller except the one
// that holds it.
TEST_F(RemoteTest, AStandbyBacksUpOneRemoteControllerAndNeverTheLocalOnesOwn)
{
    auto a = add<RemoteMorvController>(2);
    auto b = add<RemoteMorvController>(3);
    auto first = std::make_shared<ControllerFixtures::FakeStandby>(4, QStringLiteral("S1"), root.get());
    auto second = std::make_shared<ControllerFixtures::FakeStandby>(5, QStringLiteral("S2"), root.get());
    auto theLocals = std::make_shared<ControllerFixtures::FakeStandby>(6, QStringLiteral("S3"), root.get());
    root->ControllerList += {first, second, theLocals};
    local->SetSkerritSystem(theLocals);
    a->SetSkerritSystem(first);
    // Returns IDs rather than pointers, so a failed comparison prints readable numbers.
    auto choices = [](RemoteMorvController& remote, const QList<std::shared_ptr<MorvSkerrit>>& all) {
        QList<qint32> ids;
        for (const auto& standby : all) {
            if (remote.SkerritSystemsFilter(standby.get()))
                ids.append(standby->ID());
        }
        return ids;
    };
    const QList<std::shared_ptr<MorvSkerrit>> all{first, second, theLocals};
    EXPECT_EQ(choices(*a, all), (QList<qint32>{4, 5})) << "its own choice stays offered";
    // Stand-by 4 belongs to the other remote controller and 6 to the local one, which leaves 5.
    EXPECT_EQ(choices(*b, all), QList<qint32>{5});
    EXPECT_FALSE(b->SkerritSystemsFilter(a.get())) << "not a stand-by controller";
    EXPECT_EQ(a->SkerritSystem(), first);

    // The ID and the object are separate reads: the setter accepts a number no controller has, the
    // lookup then gives null, and the number is still there to be saved.
    a->SetSkerritID(99);
    EXPECT_EQ(a->SkerritSystem(), nullptr);
    EXPECT_EQ(a->SkerritID(), 99) << "an ID that names nothing keeps its number";
}

// The steps share two remote controllers and change one condition at a time, so each expected
// message has a single cause.
TEST_F(RemoteTest, ValidationOfBridgesTransmittersAndSystemNumbers)
{
    soundCard(false, true);
    auto bridge = addDevice(DeviceTypes::AudioBridgeDante, 20, std::nullopt);
    auto a = add<RemoteMorvController>(2);
    auto b = add<RemoteM710Controller>(3);
    // The rule of the older series is the class's: it runs once the properties pass.
    a->SetSystemNumber(2);
    b->SetSystemNumber(3);
    // Distinct addresses and system numbers keep the properties of the older series valid. A
    // failure there would stop its bridge rule from running, and the expected message would not
    // appear.
    local->SetIP(QStringLiteral("10.0.0.1"));
    b->SetIP(QStringLiteral("10.0.0.3"));
    a->SetAudioTransport(T::Dante);
    b->SetAudioTransport(T::Dante);
    a->SetBridgeDevice(bridge);
    b->SetBridgeDevice(bridge);
    const QStringList duplicate{QStringLiteral("Dante/Dante bridge devices must be unique")};
    // Both owners of the shared bridge report the duplicate, whichever of them was assigned last.
    EXPECT_EQ(failuresOf(*a, "BridgeDevice"), duplicate);
    EXPECT_EQ(failuresOf(*b, "BridgeDevice"), duplicate);
    // With both flags set, CNet and AudioBridgeCobranetDante are offered to the kinds that use
    // them next. The first controller keeps its device but no longer shares it, while the second
    // now has a transport that requires a bridge and holds none.
    soundCard(true, true);
    a->SetAudioTransport(T::CNet);
    b->SetAudioTransport(T::AudioBridgeCobranetDante);
    b->SetBridgeDevice(nullptr);
    EXPECT_EQ(failuresOf(*a, "BridgeDevice"), QStringList());
    EXPECT_EQ(failuresOf(*b, "BridgeDevice"), QStringList{QStringLiteral("Must provide a Digital Audio Bridge for Cobranet/Dante systems.")});

    a->SetAudioTransport(T::RTP);
    // A new controller starts with transmitters, so they must be cleared before the rule has
    // anything to report.
    a->Transmitters().Clear();
    EXPECT_EQ(failuresOf(*a, "RtpTransmitters"),
              QStringList{QStringLiteral("Must define QIVNet+Transmitters when using QIVNet+Audio Transport")});
    b->SetAudioTransport(T::RTP);
    b->Transmitters().Clear();
    EXPECT_EQ(failuresOf(*b, "RtpTransmitters"), QStringList()) << "the older series may have none";

    // The local controller counts among the objects compared, so giving it number 4 as well is
    // enough for a clash.
    local->SetSystemNumber(4);
    a->SetSystemNumber(4);
    const QStringList unique{QStringLiteral("System Number must be unique among parent's objects")};
    EXPECT_EQ(failuresOf(*a, "SystemNumber"), unique);
    // The numbers are still equal; the flag on the root alone switches the rule off.
    root->RequireUniqueSystemNumbers = false;
    EXPECT_EQ(failuresOf(*a, "SystemNumber"), QStringList());
}

TEST_F(RemoteTest, TheBundleAndTheOlderSeriesBridgeReadOnlyWhereTheyApply)
{
    soundCard(true, false);
    auto remote = add<RemoteMorvController>(2);
    // Clears the bundle first, so the 1 read next must come from the getter's own default.
    remote->SetRemoteTx(std::nullopt);
    EXPECT_EQ(remote->RemoteTx(), 1) << "CNet: 1 stored on the first read";
    // The bridge transport comes last on purpose: the step after the loop changes only the card
    // and expects the bundle to be back.
    for (const T transport : {T::Dante, T::RTP, T::UnicastRtp, T::DigitalAudioBus, T::AudioBridgeCobranetDante}) {
        remote->SetAudioTransport(transport);
        EXPECT_EQ(remote->RemoteTx(), std::nullopt) << qint32(transport);
    }
    soundCard(false, true);
    EXPECT_EQ(remote->RemoteTx(), 1) << "the CobraNet/Dante bridge in a Dante system";

    auto m710 = add<RemoteM710Controller>(3);
    auto bridge = addDevice(DeviceTypes::AudioBridgeDante, 20, std::nullopt);
    m710->SetBridgeDevice(bridge);
    m710->SetAudioTransport(T::UnicastRtp);
    EXPECT_EQ(m710->BridgeDeviceID(), std::nullopt);
    // The ID getter hides the value for a transport without a bridge, while the object getter
    // still looks up what is stored. Saving follows the ID getter, so the record loses the bridge
    // under UnicastRtp.
    EXPECT_EQ(m710->BridgeDevice(), bridge) << "the stored ID still resolves";
    Model::MorvController record;
    m710->ApplyToModel(record);
    EXPECT_EQ(record.BridgeDeviceID, std::nullopt);
}

TEST_F(RemoteTest, SystemNumberChangesMoveTheTransmittersDefaults)
{
    auto remote = add<RemoteMorvController>(2);
    ASSERT_EQ(remote->Transmitters().View().size(), 8);
    TestSupport::NotificationRecorder changes(*remote->Transmitters().View().at(0));
    remote->SetSystemNumber(3);
    // No setter of the transmitter was called. Its address and port are defaults derived from the
    // owner's system number, so the owner's change must announce both, once each and in this
    // order, or a bound view would keep the old values.
    EXPECT_EQ(changes.Events, (QStringList{QStringLiteral("AudioIP"), QStringLiteral("AudioPort")}));
}

TEST_F(RemoteTest, RemoveCommandsKeepOneOrNoneByKind)
{
    auto host = std::make_shared<TestSupport::ScriptedDialogHost>();
    // The host is shared by the whole process, so it is taken out again at the end of the test to
    // keep later tests from using it.
    GUI::Messages::SetDialogHost(host);
    auto remote = add<RemoteMorvController>(2);
    auto m710 = add<RemoteM710Controller>(3);
    // The casts to the common interface let one array hold two unrelated pointer types.
    for (auto* owner : {static_cast<ConfigurationObjects::Controllers::IRtpTransmitterOwner*>(remote.get()),
                        static_cast<ConfigurationObjects::Controllers::IRtpTransmitterOwner*>(m710.get())}) {
        EXPECT_TRUE(owner->RemoveRtpTransmitterCommand().CanExecute());
    }
    // Remove() asks no question, which the count of one shown dialog further down confirms. The
    // command of this kind turns off with one transmitter left, because RTP needs at least one.
    while (remote->Transmitters().View().size() > 1)
        remote->Transmitters().Remove(remote->RtpTransmitterItems().last());
    EXPECT_FALSE(remote->RemoveRtpTransmitterCommand().CanExecute());

    while (m710->Transmitters().View().size() > 1)
        m710->Transmitters().Remove(m710->RtpTransmitterItems().last());
    EXPECT_TRUE(m710->RemoveRtpTransmitterCommand().CanExecute()) << "the older series may remove its last one";
    // The answer has to be queued before the task starts, since the dialog takes it while the task
    // runs.
    host->Answers = {ContentDialogResult::Primary};
    // Keeps its own reference, so the ID, address and port can still be read for the expected text
    // after the transmitter has left the collection.
    const auto last = m710->Transmitters().View().at(0);
    TestSupport::awaitTask(m710->Transmitters().RemoveHighestAsync());
    ASSERT_EQ(host->Shown.size(), 1);
    EXPECT_EQ(host->Shown[0].Content, QStringLiteral("Are you sure you wish to delete %1 <%2:%3>?")
                                          .arg(last->ID())
                                          .arg(*last->AudioIP())
                                          .arg(*last->AudioPort()));
    EXPECT_TRUE(m710->Transmitters().View().isEmpty());
    EXPECT_FALSE(m710->RemoveRtpTransmitterCommand().CanExecute());
    GUI::Messages::SetDialogHost(nullptr);
}

TEST_F(RemoteTest, AConfigurationWithoutALocalControllerIsReadCheckedAndSavedWithoutAThrow)
{
    // Clearing the pointer alone would not do: the list is emptied too, so no local controller can
    // be found through it.
    root->Local = nullptr;
    root->ControllerList.clear();
    auto remote = add<RemoteMorvController>(2);
    auto m920 = add<RemoteM920Controller>(3);
    add<RemoteM710Controller>(4);
    add<OzdController>(5);
    add<MorvSkerrit>(6);
    add<OzdSkerrit>(7);
    // A bus number is set so that the lookup really has something to search for and must cope with
    // finding no router.
    remote->SetAudioBusNumber(3);
    m920->SetAudioBusNumber(3);
    EXPECT_TRUE(remote->BusEntries().isEmpty());
    EXPECT_EQ(remote->AudioBus(), nullptr);
    // The two kinds report missing entries differently, an empty list above and no list here, so a
    // caller has to handle both.
    EXPECT_EQ(m920->BusEntries(), std::nullopt);
    EXPECT_EQ(m920->AudioBus(), nullptr);
    EXPECT_EQ(remote->OwnedObjects().size(), 8) << "its own transmitters";
    EXPECT_TRUE(m920->OwnedObjects().isEmpty());
    // Goes through all six kinds. The validation result is ignored because failures are acceptable
    // here; only an exception counts, and the class name tells which kind threw it.
    for (const auto& object : root->ControllerList) {
        EXPECT_NO_THROW({
            object->MarkClean();
            EXPECT_FALSE(object->GetIsDirty());
            AnnotationValidator::Validate(*object);
        }) << object->metaObject()->className();
    }
}

TEST_F(RemoteTest, TheAudioBusIsAnEntryOfTheLocalRouter)
{
    addDevice(DeviceTypes::BrantisRouterA, 30);
    // The router has to be chosen first: the bus entries used from here on belong to it.
    local->SetBusRouterDeviceID(30);
    local->BusEntryList().at(2)->SetBusNumber(5);
    auto remote = add<RemoteMorvController>(2);
    auto m920 = add<RemoteM920Controller>(3);
    remote->SetAudioBusNumber(5);
    m920->SetAudioBusNumber(5);
    // The match is by bus number, 5 on both sides, and the result is the local controller's own
    // entry, not a copy.
    EXPECT_EQ(remote->AudioBus(), local->BusEntryList().at(2));
    EXPECT_EQ(m920->AudioBus(), local->BusEntryList().at(2));
    EXPECT_EQ(remote->OwnedObjects().size(), 8 + 8) << "the router's entries, then the transmitters";
    // Entry 0 was given no bus number in this test, so it is not offered; entry 2 has one and is.
    EXPECT_FALSE(remote->BusEntriesFilter(local->BusEntryList().at(0).get()));
    EXPECT_TRUE(remote->BusEntriesFilter(local->BusEntryList().at(2).get()));
}

TEST_F(RemoteTest, TheFactoryBuildsEveryKindAndEachKindWritesOnlyItsFields)
{
    soundCard(true, false);
    struct Case {
        Kind type;
        const char* className;
    };
    const Case cases[] = {
        {Kind::Morv, "ConfigurationObjects::Controllers::RemoteMorvController"},
        {Kind::OZD, "ConfigurationObjects::Controllers::OzdController"},
        {Kind::OZDSkerrit, "ConfigurationObjects::Controllers::OzdSkerrit"},
        {Kind::MorvSkerrit, "ConfigurationObjects::Controllers::MorvSkerrit"},
        {Kind::RemoteM920, "ConfigurationObjects::Controllers::RemoteM920Controller"},
        {Kind::SeriesM710, "ConfigurationObjects::Controllers::RemoteM710Controller"},
    };
    // Each record is filled with more than any one kind keeps, so the first write may drop fields
    // and is not compared with the input. The second pass must then reproduce the first exactly,
    // which shows that nothing drifts on repeated saving.
    for (const auto& c : cases) {
        Model::MorvController record;
        record.Type = c.type;
        record.ID = 9;
        record.IP = QStringLiteral("10.0.0.9");
        record.IP2 = QStringLiteral("10.0.0.10");
        record.SoundCardIP = QStringLiteral("10.0.0.11");
        record.SystemNumber = 3;
        record.RemoteTx = 4;
        record.BridgeDeviceID = 20;
        record.SkerritID = 6;
        record.AudioBusId = 2;
        record.AudioTransport = T::CNet;
        const auto controller = Controller::FromModel(record, root.get());
        ASSERT_NE(controller, nullptr) << c.className;
        // The exact class name is compared, as a cast would also accept a derived class.
        EXPECT_STREQ(controller->metaObject()->className(), c.className);
        Model::MorvController written;
        controller->ApplyToModel(written);
        Model::MorvController again;
        const auto copy = Controller::FromModel(written, root.get());
        copy->ApplyToModel(again);
        EXPECT_EQ(written, again) << c.className << ": a second round trip changes nothing";
        EXPECT_EQ(written.ID, 9);
        EXPECT_EQ(written.IP, QStringLiteral("10.0.0.9"));
    }
    // What the kinds of the older lines carry where.
    Model::MorvController ozd;
    ozd.Type = Kind::OZD;
    ozd.IP2 = QStringLiteral("10.0.0.10");
    const auto backup = Controller::FromModel(ozd, root.get());
    // The first address was never set and still takes its place in the list as 0.0.0.0.
    EXPECT_EQ(backup->AllIpAddresses(), (QStringList{QStringLiteral("0.0.0.0"), QStringLiteral("10.0.0.10")}));
    Model::MorvController out;
    backup->ApplyToModel(out);
    EXPECT_EQ(out.SystemNumber, 1) << "0 reads as 1";
    EXPECT_EQ(out.RemoteTx, 1) << "a record without a bundle keeps 1";

    Model::MorvController standby;
    standby.Type = Kind::OZDSkerrit;
    standby.SoundCardIP = QStringLiteral("10.0.0.12");
    Model::MorvController standbyOut;
    Controller::FromModel(standby, root.get())->ApplyToModel(standbyOut);
    EXPECT_EQ(standbyOut.SoundCardIP, QStringLiteral("10.0.0.12"));
    EXPECT_EQ(standbyOut.IP2, std::nullopt);

    Model::MorvController m920;
    m920.Type = Kind::RemoteM920;
    // Dante differs both from the DigitalAudioBus this kind reports and from the CNet an empty
    // record holds, so the result shows that neither the input nor the reported value was written.
    m920.AudioTransport = T::Dante;
    Model::MorvController m920Out;
    Controller::FromModel(m920, root.get())->ApplyToModel(m920Out);
    EXPECT_EQ(m920Out.AudioTransport, T::CNet) << "not written: the record's default";

    Model::MorvController remote;
    remote.Type = Kind::Morv;
    const auto none = Controller::FromModel(remote, root.get());
    // A new controller has eight transmitters by default; reading a record replaces them, even
    // with an empty set.
    EXPECT_TRUE(std::dynamic_pointer_cast<RemoteMorvController>(none)->Transmitters().View().isEmpty())
        << "a record without transmitters leaves none";
}

} // namespace
