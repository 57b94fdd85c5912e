// The shared enumerations against the real string catalogue.
#include "config/tools/enums/EnumHelper.h"
#include "core/types/EnumDisplayNames.h"
#include "core/types/Enumerations.h"
#include "strings/ApplicationStrings.h"

#include <gtest/gtest.h>

using Types::EnumDisplayNames;

namespace {

// Every member names a key the catalogue holds, except the members that carry no display
// annotation at all: the whole of three enumerations and the two zone mixers.
TEST(EnumCatalogueTexts, EveryDisplayKeyIsInTheCatalogue)
{
    // Members without a display key are collected and compared as one list at the end, so the test
    // fails both when a new member lacks its annotation and when a listed one gains it.
    QStringList unannotated;
    for (const QMetaObject* scope : Types::EnumerationScopes) {
        for (int e = 0; e < scope->enumeratorCount(); ++e) {
            const QMetaEnum meta = scope->enumerator(e);
            for (int i = 0; i < meta.keyCount(); ++i) {
                // The key is looked up by the member's number. A member without one goes on the
                // list and skips the catalogue check, as there is no key to look up.
                const auto key = EnumDisplayNames::displayKey(meta, meta.value(i));
                if (!key) {
                    unannotated.append(QString::fromLatin1(meta.enumName()) + "::" + meta.key(i));
                    continue;
                }
                // EXPECT and not ASSERT, so a single run names every missing key. The check is for
                // null and not for empty: a text that is empty but not null would pass.
                EXPECT_FALSE(Types::ApplicationStrings::GetString(*key, QString("")).isNull())
                    << meta.enumName() << "::" << meta.key(i) << " names the missing key " << key->toStdString();
            }
        }
    }
    // In any order: the enumerations are walked subject by subject.
    QStringList expected{
        "DeviceTypes::ZoneMixerA", "DeviceTypes::ZoneMixerB", "ExternalPointsConfiguration::None",
        "ExternalPointsConfiguration::MonPointsA", "ExternalPointsConfiguration::MonPointsB", "BellStatus::Error",
        "BellStatus::Scheduled", "BellStatus::Played", "BellStatus::Skipped", "BellStatus::Waiting",
        "TakeTypes::Take", "TakeTypes::Chime", "TakeTypes::TelephonePrompt",
        // Device supervision: the methods show as their member names.
        "ExternalSupervisionMethod::Ping", "ExternalSupervisionMethod::QIVNet", "ExternalSupervisionMethod::SNMP",
    };
    // Sorting both lists makes the comparison independent of the walk but still strict about
    // duplicates: a name collected twice would not match.
    unannotated.sort();
    expected.sort();
    EXPECT_EQ(unannotated, expected);
}

// One expectation: the member called `member` in `meta` has the number `value` and is shown to the
// user as `text`.
struct Sample {
    QMetaEnum meta;
    const char* member;
    int value;
    const char* text;
};

TEST(EnumCatalogueTexts, FriendlyNamesShowTheCatalogueTexts)
{
    // The texts show both sources. Annotated members take the catalogue's wording, so USB_1 shows
    // as "Dante Sound Card"; members without an annotation, such as ZoneMixerA and the bell
    // statuses, show their own names.
    const Sample samples[] = {
        {QMetaEnum::fromType<Types::DeviceTypes>(), "Unknown", 0, "None"},
        {QMetaEnum::fromType<Types::DeviceTypes>(), "USB_1", 12, "Dante Sound Card"},
        {QMetaEnum::fromType<Types::DeviceTypes>(), "StationM26", 913, "QIV M26 Paging Station"},
        {QMetaEnum::fromType<Types::DeviceTypes>(), "ZoneMixerA", 72, "ZoneMixerA"},
        {QMetaEnum::fromType<Types::ActionTypes>(), "VisualAlert", 20, "Play Visual Message"},
        {QMetaEnum::fromType<Types::AnnouncementControllerType>(), "Drisk", 0, "Calderix-edu"},
        {QMetaEnum::fromType<Types::AudioTransportType>(), "AudioBridgeCobranetDante", 5, "Cobranet / Dante"},
        {QMetaEnum::fromType<Types::QUELMChannelNumber>(), "Ch3B", 6, "Channel 3B"},
        {Types::EnumNames::metaEnumOf<Types::AudioFeedType>(), "SoundMasking", 2, "Sound Masking"},
        {QMetaEnum::fromType<Types::EQType>(), "LoPass", 3, "Low-Pass"},
        {QMetaEnum::fromType<Types::BellStatus>(), "Error", -1, "Error"},
        {QMetaEnum::fromType<Types::BellStatus>(), "Played", 1, "Played"},
        {QMetaEnum::fromType<Types::TakeTypes>(), "TelephonePrompt", 4, "TelephonePrompt"},
        {QMetaEnum::fromType<Types::ExternalPointsConfiguration>(), "MonPointsB", 2, "MonPointsB"},
        {QMetaEnum::fromType<Types::TrunkMultipleRegistrationTypes>(), "True", 0, "True"},
        {QMetaEnum::fromType<Types::CallerIdTypes>(), "Rpid", 1, "RPID"},
        {Types::EnumNames::metaEnumOf<Types::TakeTextStyle>(), "Italics", 2, "Italic"},
    };
    for (const auto& [meta, member, value, text] : samples) {
        bool ok = false;
        // The number is checked before the text because friendlyName is asked by number: if a
        // member were renumbered, this line tells that apart from a changed catalogue text.
        EXPECT_EQ(meta.keyToValue(member, &ok), value) << member;
        EXPECT_EQ(EnumDisplayNames::friendlyName(meta, value).toStdString(), text) << member;
    }
    // A combination is shown as the texts of its members joined by ", " in ascending value:
    // AnalogIn is 4 and DanteOut is 512, so 516 reads "Analog In, Dante Out".
    EXPECT_EQ(EnumDisplayNames::friendlyName(Types::AudioFeedType::AnalogIn | Types::AudioFeedType::DanteOut).toStdString(),
              "Analog In, Dante Out");
    // EnumHelper is a second way to the same texts, so it is checked against the catalogue's
    // wording too.
    EXPECT_EQ(ConfigurationObjects::Tools::EnumHelper::GetDisplayName(Types::SoundcardTypes::DanteSoundcard32Channel)
                  .toStdString(),
              "Dante Soundcard (32 Channel)");
}

} // namespace
