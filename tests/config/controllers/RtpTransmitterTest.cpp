// RTP transmitters and audio-bus entries: defaults from the owner, the multicast and port checks,
// the display texts.
#include "ControllerFixture.h"

#include "config/controllers/AudioBusEntry.h"
#include "core/annotations/AnnotationValidator.h"

using ConfigurationObjects::AudioBusEntry;
using ConfigurationObjects::RtpTransmitter;
using GUI::DataAnnotations::AnnotationValidator;

namespace {

using ControllerFixtures::ControllerTest;

class RtpTransmitterTest : public ControllerTest {
protected:
    // The index is not the ID: position 0 has default port 5016 and position 1 has 5014, while ID
    // 1, with 5002, is the last item.
    std::shared_ptr<RtpTransmitter> at(qsizetype index) { return local->Transmitters().View().at(index); }

    // Collects the messages for one member from the full validation and from the class rule, so a
    // port or address error is found even when another property fails first.
    static QStringList failures(RtpTransmitter& transmitter, const QString& member)
    {
        QStringList texts;
        for (const auto& failure : AnnotationValidator::Validate(transmitter)) {
            if (failure->MemberNames().contains(member))
                texts.append(failure->ErrorMessage());
        }
        // The class rule runs only after the properties pass; ask it directly as well.
        if (const auto result = RtpTransmitter::ValidateIpAddress(transmitter); result && result->MemberNames().contains(member))
            texts.append(result->ErrorMessage());
        // When the properties pass, the class rule has run twice and its message is in the list
        // twice.
        texts.removeDuplicates();
        return texts;
    }
};

TEST_F(RtpTransmitterTest, DefaultsFollowTheSystemNumberAndTheIdAndAreStoredAsNone)
{
    local->Transmitters().View().at(0)->ID();
    const auto first = local->RtpTransmitterItems().last();
    EXPECT_EQ(first->ID(), 1);
    // The last part of the group is the system number. The port grows by 1000 per system number
    // and by 2 per ID: 5002 for ID 1 in system 1, 6002 in system 2.
    EXPECT_EQ(first->AudioIP(), QStringLiteral("239.192.0.1"));
    EXPECT_EQ(first->AudioPort(), 5002);
    EXPECT_EQ(at(0)->AudioPort(), 5016);
    EXPECT_EQ(first->DisplayString(), QStringLiteral("1 - RTP Tx 1")) << "the controller's ID for a name";

    // Setting exactly the default values stores nothing, so the transmitter goes on following the
    // system number. The record is filled before that number changes and therefore keeps the old
    // values.
    first->SetAudioIP(QStringLiteral("239.192.0.1"));
    first->SetAudioPort(5002);
    Model::RtpTransmitter written;
    first->ApplyToModel(written);
    local->SetSystemNumber(2);
    EXPECT_EQ(first->AudioIP(), QStringLiteral("239.192.0.2")) << "the default was stored as none";
    EXPECT_EQ(first->AudioPort(), 6002);
    EXPECT_EQ(written.AudioIP, QStringLiteral("239.192.0.1")) << "the record holds the effective values";
    EXPECT_EQ(written.AudioPort, 5002);

    // This group differs from the default, so it is stored and survives the next change of system
    // number.
    first->SetAudioIP(QStringLiteral("239.1.1.1"));
    local->SetSystemNumber(3);
    EXPECT_EQ(first->AudioIP(), QStringLiteral("239.1.1.1"));

    // Without an owner there is no system number to derive from: the address has no default and
    // the port default is 0.
    RtpTransmitter alone;
    EXPECT_EQ(alone.DefaultAudioIp(), std::nullopt);
    EXPECT_EQ(alone.DefaultAudioPort(), 0);
}

TEST_F(RtpTransmitterTest, TheGroupMustBeAMulticastAddress)
{
    const QString multicast = QStringLiteral("Must be a valid Multicast address");
    const QString address = QStringLiteral("Must be a valid IP address");
    const QList<std::pair<QString, QString>> cases{
        {"224.0.0.1", {}},      {"239.255.255.255", {}}, {"239.192.0.9", {}},     {"240.0.0.1", multicast},
        {"223.255.255.255", multicast}, {"10.0.0.1", multicast}, {"abc", address}, {"239.1.1", address},
    };
    for (const auto& [group, expected] : cases) {
        at(0)->SetAudioIP(group);
        const auto result = RtpTransmitter::ValidateIpAddress(*at(0));
        // A null result means the address passed; it becomes an empty string, which equals the
        // empty expectation in the table.
        EXPECT_EQ(result ? result->ErrorMessage() : QString(), expected) << group.toStdString();
        if (result) {
            EXPECT_EQ(result->MemberNames(), QStringList{QStringLiteral("AudioIP")});
        }
    }
    at(0)->SetAudioIP(QStringLiteral(" "));
    EXPECT_EQ(at(0)->AudioIP(), QStringLiteral("239.192.0.1")) << "a blank group reads the default";
}

TEST_F(RtpTransmitterTest, AnOddOrSharedPortIsKeptAndReported)
{
    const QString even = QStringLiteral("Must be an even port");
    const QString unique = QStringLiteral("Port must be unique");
    // Reads is the port the getter gives back, which is the default when First is empty.
    // Uniqueness is judged on these effective ports: 5014 clashes although the second transmitter
    // stores none. A 0 is kept as a real value and fails the range check.
    struct Case {
        std::optional<qint32> First;
        std::optional<qint32> Second;
        std::optional<qint32> Reads;
        QStringList Expected;
    };
    // The second transmitter's default port is 5014; the first's 5016.
    const QList<Case> cases{
        {5100, std::nullopt, 5100, {}},
        {5101, std::nullopt, 5101, {even}},
        {5100, 5100, 5100, {unique}},
        {5014, std::nullopt, 5014, {unique}},
        {std::nullopt, std::nullopt, 5016, {}},
        {0, std::nullopt, 0, {QStringLiteral("The field Audio Port must be between 1 and 65535.")}},
    };
    for (const auto& c : cases) {
        // Both ports are set in each round, so a value from the previous row cannot cause a clash.
        at(0)->SetAudioPort(c.First);
        at(1)->SetAudioPort(c.Second);
        const auto name = QString::number(c.First.value_or(-1)).toStdString();
        EXPECT_EQ(at(0)->AudioPort(), c.Reads) << name;
        EXPECT_EQ(failures(*at(0), QStringLiteral("AudioPort")), c.Expected) << name;
    }
}

TEST_F(RtpTransmitterTest, ARecordIsReadThroughTheSettersAndTheIdAsItIs)
{
    Model::RtpTransmitter record{3, 5200, QStringLiteral("239.9.9.9")};
    auto transmitter = std::make_shared<RtpTransmitter>(local.get());
    transmitter->ParseModel(record);
    EXPECT_EQ(transmitter->ID(), 3);
    EXPECT_EQ(transmitter->AudioPort(), 5200);
    // The copy keeps the ID and the owner as well as the values, so it can derive the same
    // defaults.
    const auto copy = transmitter->Clone();
    EXPECT_EQ(copy->Owner(), transmitter->Owner());
    EXPECT_EQ(copy->ID(), 3);
    EXPECT_EQ(copy->AudioIP(), QStringLiteral("239.9.9.9"));
}

using AudioBusEntryTest = ControllerTest;

// The alias gives these tests their own suite name on the unchanged fixture.
TEST_F(AudioBusEntryTest, AnEntryShowsItsNumberAndNameAndItsBusIsUniqueAmongTheRouters)
{
    addDevice(Types::DeviceTypes::BrantisRouterA, 40);
    local->SetBusRouterDeviceID(40);
    const auto entries = local->BusEntryItems();
    // Index 2 is input/output number 3, as the display text shows; the bus number is a separate
    // value.
    entries[2]->SetBusNumber(4);
    EXPECT_EQ(entries[2]->DisplayString(), QStringLiteral("3: DSP 3"));
    EXPECT_TRUE(AnnotationValidator::Validate(*entries[2]).isEmpty());
    // Changing the other entry makes this one invalid too, because the check compares all entries
    // of the same router.
    entries[5]->SetBusNumber(4);
    const auto failures = AnnotationValidator::Validate(*entries[2]);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0]->ErrorMessage(), QStringLiteral("Bus Number must be unique among parent's objects"));
    EXPECT_FALSE(AnnotationValidator::Validate(*local).isEmpty()) << "every entry must be valid";

    const auto copy = entries[2]->Clone();
    EXPECT_EQ(copy->InputOutputNumber(), 3u);
    EXPECT_EQ(copy->BusNumber(), 4u);
    EXPECT_EQ(copy->Owner(), entries[2]->Owner());
}

} // namespace
