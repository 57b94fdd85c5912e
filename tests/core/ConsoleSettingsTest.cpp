#include "core/ConsoleSettings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Helpers::ConsoleSettings;

namespace {

class ConsoleSettingsTest : public ::testing::Test {
protected:
    std::unique_ptr<QSettings> store() const
    {
        return std::make_unique<QSettings>(folder.filePath(QStringLiteral("console.ini")), QSettings::IniFormat);
    }
    QTemporaryDir folder;
};

TEST_F(ConsoleSettingsTest, TheSnmpCommunityStartsAtTheShippedValueAndCanBeChanged)
{
    ConsoleSettings settings(store());
    EXPECT_EQ(settings.DefaultSnmpCommunity(), QStringLiteral("sulbra"));
    settings.SetDefaultSnmpCommunity(QStringLiteral("campus"));
    EXPECT_EQ(ConsoleSettings(store()).DefaultSnmpCommunity(), QStringLiteral("campus")) << "kept in the store";
}

TEST_F(ConsoleSettingsTest, AnUnsetLoginPasswordIsDrawnOnceAndKept)
{
    ConsoleSettings settings(store());
    const QString drawn = settings.DefaultLoginPassword();
    EXPECT_TRUE(ConsoleSettings::IsFourDigitPassword(drawn)) << drawn.toStdString();
    EXPECT_EQ(settings.DefaultLoginPassword(), drawn);
    EXPECT_EQ(ConsoleSettings(store()).DefaultLoginPassword(), drawn);
}

TEST_F(ConsoleSettingsTest, OnlyFourDigitLoginPasswordsAreTaken)
{
    ConsoleSettings settings(store());
    settings.SetDefaultLoginPassword(QStringLiteral("0427"));
    EXPECT_EQ(settings.DefaultLoginPassword(), QStringLiteral("0427"));
    for (const char* bad : {"123", "12345", "12a4", "12 4", ""})
        EXPECT_THROW(settings.SetDefaultLoginPassword(QString::fromLatin1(bad)), std::invalid_argument) << bad;
    EXPECT_EQ(settings.DefaultLoginPassword(), QStringLiteral("0427"));

    // A broken value in the store is replaced, never handed out.
    store()->setValue(QStringLiteral("Defaults/LoginPassword"), QStringLiteral("abcd"));
    EXPECT_TRUE(ConsoleSettings::IsFourDigitPassword(ConsoleSettings(store()).DefaultLoginPassword()));
}

} // namespace
