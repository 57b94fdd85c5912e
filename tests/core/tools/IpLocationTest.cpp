#include "core/tools/IpLocation.h"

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
    EXPECT_TRUE(bare.HasPort());
    EXPECT_EQ(bare.ToString(), "pbx");
    EXPECT_EQ(bare.DisplayString(), "pbx:");

    IpLocation withDefault(false, 5060);
    withDefault.SetHostName(QStringLiteral("pbx"));
    EXPECT_EQ(withDefault.Port(), 5060);
    EXPECT_EQ(withDefault.ToString(), "pbx:5060");
    EXPECT_FALSE(withDefault.ResetPortCommand().CanExecute());
    withDefault.SetPortString(QStringLiteral("5070"));
    EXPECT_TRUE(withDefault.ResetPortCommand().CanExecute());
    withDefault.ResetPortCommand().Execute();
    EXPECT_EQ(withDefault.Port(), 5060);
    withDefault.SetPortString(QStringLiteral("50a"));
    EXPECT_EQ(withDefault.PortString(), "5060") << "letters clear the port; the default applies again";

    withDefault.SetHostName(QString());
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
        EXPECT_EQ(IpLocation::Parse(location->ToString(), false, std::nullopt)->ToString(), location->ToString());
    }
    EXPECT_THROW(IpLocation::Parse(QStringLiteral("pbx:abc"), false, std::nullopt), std::invalid_argument);
}

TEST(IpLocation, Validation)
{
    IpLocation required(true, std::nullopt);
    ASSERT_TRUE(IpLocation::ValidateHostName(required));
    EXPECT_EQ(IpLocation::ValidateHostName(required)->ErrorMessage(), "Must provide Host Name");
    EXPECT_EQ(IpLocation::ValidatePort(required), nullptr) << "no host, no port needed";
    required.SetHostName(QStringLiteral("pbx"));
    EXPECT_EQ(IpLocation::ValidateHostName(required), nullptr);
    ASSERT_TRUE(IpLocation::ValidatePort(required));
    EXPECT_EQ(IpLocation::ValidatePort(required)->ErrorMessage(), "Must provide Port if Host Name is defined");

    IpLocation same(false, 5060);
    same.SetHostName(QStringLiteral("pbx"));
    same.MarkClean();
    same.SetHostName(QStringLiteral("pbx"));
    EXPECT_FALSE(same.IsDirty());
    auto copy = same.Clone();
    EXPECT_EQ(copy->ToString(), "pbx:5060");
}

} // namespace
