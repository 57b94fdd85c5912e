/*
 * Checks a host-and-port object whose port depends on the host and on an optional default given at
 * construction. The tests set properties or parse a text, then read back the port, the text forms,
 * the validation results and the change notifications. Reading the port is not neutral: it stores
 * the default as the set port, so the order of reads and writes in a test matters. Parsing rejects
 * ports that are not 32-bit numbers, while the permitted port range is left to validation.
 */
#include "core/tools/IpLocation.h"

#include "core/annotations/AnnotationValidator.h"
#include "support/TestViewModel.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using GUI::Tools::IpLocation;

TEST(IpLocation, PortFollowsTheHostAndTheDefault)
{
    IpLocation bare(false, std::nullopt);
    bare.SetHostName(QStringLiteral("pbx"));
    EXPECT_EQ(bare.Port(), std::nullopt);
    EXPECT_EQ(bare.PortString(), std::nullopt);
    // HasPort follows the host and not the port: it is true here although no port is set and no
    // default exists.
    EXPECT_TRUE(bare.HasPort());
    EXPECT_EQ(bare.ToString(), "pbx");
    // The display form keeps the colon when the port is missing; ToString drops it, which lets
    // Parse read the result back.
    EXPECT_EQ(bare.DisplayString(), "pbx:");

    IpLocation withDefault(false, 5060);
    withDefault.SetHostName(QStringLiteral("pbx"));
    EXPECT_EQ(withDefault.Port(), 5060);
    EXPECT_EQ(withDefault.ToString(), "pbx:5060");
    // Reset is available only while the port differs from the default: not at 5060, but at 5070,
    // and executing it brings 5060 back.
    EXPECT_FALSE(withDefault.ResetPortCommand().CanExecute());
    withDefault.SetPortString(QStringLiteral("5070"));
    EXPECT_TRUE(withDefault.ResetPortCommand().CanExecute());
    withDefault.ResetPortCommand().Execute();
    EXPECT_EQ(withDefault.Port(), 5060);
    withDefault.SetPortString(QStringLiteral("50a"));
    EXPECT_EQ(withDefault.PortString(), "5060") << "letters clear the port; the default applies again";

    withDefault.SetHostName(QString());
    // Without a host even the default is withheld.
    EXPECT_EQ(withDefault.Port(), std::nullopt);
    EXPECT_FALSE(withDefault.HasPort());
}

TEST(IpLocation, ParseAndTextFormRoundTrip)
{
    struct Case {
        const char* text;
        const char* host;
        std::optional<qint32> port;
    };
    // Text after a second colon is ignored, so "a:1:2" gives host "a" and port 1.
    const Case cases[] = {
        {"", "", std::nullopt},
        {"pbx", "pbx", std::nullopt},
        {"10.0.0.1:5080", "10.0.0.1", 5080},
        {"a:1:2", "a", 1},
    };
    for (const auto& c : cases) {
        auto location = IpLocation::Parse(QString::fromLatin1(c.text), false, std::nullopt);
        EXPECT_EQ(location->HostName(), QString::fromLatin1(c.host)) << c.text;
        EXPECT_EQ(location->Port(), c.port) << c.text;
        // The round trip compares against the object's own text and not the input, because "a:1:2"
        // comes back as "a:1".
        EXPECT_EQ(IpLocation::Parse(location->ToString(), false, std::nullopt)->ToString(), location->ToString());
    }
    EXPECT_THROW(IpLocation::Parse(QStringLiteral("pbx:abc"), false, std::nullopt), std::invalid_argument);
}

TEST(IpLocation, Validation)
{
    IpLocation required(true, std::nullopt);
    ASSERT_TRUE(IpLocation::ValidateHostName(required));
    EXPECT_EQ(IpLocation::ValidateHostName(required)->ErrorMessage(), "Must provide Host Name");
    // The port rule depends on the host: it passes while the host is empty and fails once "pbx" is
    // set, as there is neither a port nor a default.
    EXPECT_EQ(IpLocation::ValidatePort(required), nullptr) << "no host, no port needed";
    required.SetHostName(QStringLiteral("pbx"));
    EXPECT_EQ(IpLocation::ValidateHostName(required), nullptr);
    ASSERT_TRUE(IpLocation::ValidatePort(required));
    EXPECT_EQ(IpLocation::ValidatePort(required)->ErrorMessage(), "Must provide Port if Host Name is defined");

    IpLocation same(false, 5060);
    same.SetHostName(QStringLiteral("pbx"));
    same.MarkClean();
    // Setting the value already held is no change, so the object stays clean.
    same.SetHostName(QStringLiteral("pbx"));
    EXPECT_FALSE(same.IsDirty());
    auto copy = same.Clone();
    EXPECT_EQ(copy->ToString(), "pbx:5060");
}

} // namespace

namespace {

using GUI::Tools::IpLocation;

TEST(IpLocation, NotificationsInOrderAndOnlyTheOwnNameMarksDirty)
{
    IpLocation location(false, 5060);
    location.MarkClean();
    TestSupport::NotificationRecorder recorder(location);
    // One host change also announces the properties derived from it, since Port, PortString and
    // HasPort depend on whether a host is present.
    location.SetHostName(QStringLiteral("pbx"));
    // (The dirty flag's own notification comes first, as the object becomes dirty.)
    EXPECT_EQ(recorder.Events, (QStringList{"IsDirty", "HostName", "DisplayString", "Port", "PortString", "HasPort"}));
    EXPECT_TRUE(location.IsDirty());

    location.MarkClean();
    recorder.Events.clear();
    // This read stores 5060 as the set port, which is why the SetPort(5060) that follows finds
    // nothing to change.
    EXPECT_EQ(location.Port(), 5060);
    EXPECT_TRUE(recorder.Events.isEmpty()) << "the default is stored silently";
    EXPECT_FALSE(location.IsDirty());
    location.SetPort(5060);
    EXPECT_TRUE(recorder.Events.isEmpty()) << "the read stored it as the set port";
    location.SetPortString(QStringLiteral("5070"));
    // HasPort is missing from this list because it depends on the host alone.
    EXPECT_EQ(recorder.Events, (QStringList{"IsDirty", "Port", "DisplayString", "PortString"}));

    location.MarkClean();
    recorder.Events.clear();
    location.SetHostName(QStringLiteral("pbx"));
    EXPECT_TRUE(recorder.Events.isEmpty());
    EXPECT_FALSE(location.IsDirty());

    // Cleared and entered again, the host finds the port it had.
    location.SetHostName(QString());
    // 5070 and not the default 5060 shows that clearing the host only hides the stored port.
    location.SetHostName(QStringLiteral("pbx"));
    EXPECT_EQ(location.Port(), 5070);
}

TEST(IpLocation, ParseNamesTheTextAndLeavesTheRangeToTheRule)
{
    try {
        IpLocation::Parse(QStringLiteral("pbx:50x"), false, std::nullopt);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'pbx:50x'"), std::string::npos) << error.what();
    }
    EXPECT_THROW(IpLocation::Parse(QStringLiteral("pbx:"), false, std::nullopt), std::invalid_argument);
    // 99999999999 does not fit the 32-bit port (at most 2147483647), so it is a parse error.
    EXPECT_THROW(IpLocation::Parse(QStringLiteral("pbx:99999999999"), false, std::nullopt), std::invalid_argument);

    // 70000 fits 32 bits but lies above 65535, the highest port number: Parse accepts it and
    // validation reports it against Port.
    auto outside = IpLocation::Parse(QStringLiteral("pbx:70000"), false, std::nullopt);
    EXPECT_EQ(outside->Port(), 70000);
    QList<GUI::DataAnnotations::ValidationResultPtr> failures;
    EXPECT_FALSE(GUI::DataAnnotations::AnnotationValidator::TryValidateObject(*outside, failures, true));
    // Stops here on a wrong count, since first() must not be called on an empty list.
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.first()->MemberNames(), QStringList{"Port"});
}

TEST(IpLocation, CloneCopiesThePortAsRead)
{
    IpLocation location(true, 3478);
    location.SetHostName(QStringLiteral("stun"));
    auto copy = location.Clone();
    EXPECT_EQ(copy->Required(), true);
    EXPECT_EQ(copy->DefaultPort(), 3478);
    EXPECT_EQ(copy->Port(), 3478);
    // Clearing and re-entering the host on the copy shows that the port was copied as a stored
    // value.
    copy->SetHostName(QString());
    copy->SetHostName(QStringLiteral("other"));
    EXPECT_EQ(copy->Port(), 3478);
    EXPECT_FALSE(copy->ResetPortCommand().CanExecute()) << "the copied port is the default";
    EXPECT_TRUE(copy->OwnedObjects().isEmpty());
}

} // namespace
