// The shared enumerations: their members and values, and the stored forms of their values.
#include "core/types/EnumNames.h"
#include "core/types/Enumerations.h"
#include "core/types/MicLanguageCodes.h"
#include "core/types/ServiceNames.h"

#include <gtest/gtest.h>

#include <QMetaEnum>

using Types::EnumNames;

namespace {

struct MemberCount {
    QMetaEnum meta;
    int members;
};

TEST(Enumerations, EveryEnumerationIsRegisteredWithItsMemberCount)
{
    const MemberCount expected[] = {
        {QMetaEnum::fromType<Types::DeviceTypes>(), 77},
        {QMetaEnum::fromType<Types::ActionTypes>(), 25},
        {QMetaEnum::fromType<Types::ActionDestinationTypes>(), 5},
        {QMetaEnum::fromType<Types::AudioVisual>(), 3},
        {QMetaEnum::fromType<Types::LogicStates>(), 2},
        {QMetaEnum::fromType<Types::AnnouncementControllerType>(), 7},
        {QMetaEnum::fromType<Types::AudioTransportType>(), 6},
        {QMetaEnum::fromType<Types::SoundcardTypes>(), 6},
        {QMetaEnum::fromType<Types::WEMBOType>(), 7},
        {QMetaEnum::fromType<Types::PalloType>(), 3},
        {QMetaEnum::fromType<Types::MicModels>(), 3},
        {QMetaEnum::fromType<Types::MicLanguages>(), 6},
        {QMetaEnum::fromType<Types::QUELMChannelNumber>(), 17},
        {QMetaEnum::fromType<Types::RtpCodec>(), 5},
        {QMetaEnum::fromType<Types::ExternalPointsConfiguration>(), 3},
        {QMetaEnum::fromType<Types::AmpTypes>(), 8},
        {QMetaEnum::fromType<Types::RelayTypes>(), 3},
        {QMetaEnum::fromType<Types::IntercomButtonActionType>(), 6},
        {QMetaEnum::fromType<Types::IconVisualTypes>(), 2},
        {EnumNames::metaEnumOf<Types::AudioFeedType>(), 11},
        {QMetaEnum::fromType<Types::EQType>(), 6},
        {QMetaEnum::fromType<Types::EQClass>(), 4},
        {QMetaEnum::fromType<Types::NoiseTypes>(), 2},
        {QMetaEnum::fromType<Types::AmbientMode>(), 3},
        {QMetaEnum::fromType<Types::CobranetReceiverTypes>(), 5},
        {QMetaEnum::fromType<Types::CobranetTransmitterTypes>(), 5},
        {QMetaEnum::fromType<Types::ScheduleMode>(), 5},
        {QMetaEnum::fromType<Types::BellStatus>(), 5},
        {QMetaEnum::fromType<Types::ToneChangeActions>(), 2},
        {QMetaEnum::fromType<Types::TakeTypes>(), 3},
        {QMetaEnum::fromType<Types::FaultDescriptionType>(), 5},
        {QMetaEnum::fromType<Types::Genders>(), 2},
        {QMetaEnum::fromType<Types::CalderixNumberingScheme>(), 2},
        {QMetaEnum::fromType<Types::SipConfigurationModes>(), 3},
        {QMetaEnum::fromType<Types::SipTransportTypes>(), 2},
        {QMetaEnum::fromType<Types::DtmfTypes>(), 2},
        {QMetaEnum::fromType<Types::TrunkCodecNegotiationStrategies>(), 3},
        {QMetaEnum::fromType<Types::TrunkAuthenticationSchema>(), 2},
        {QMetaEnum::fromType<Types::TrunkAuthenticationRegisterTransports>(), 2},
        {QMetaEnum::fromType<Types::TrunkAuthenticationChallengeRealmTypes>(), 3},
        {QMetaEnum::fromType<Types::TrunkMultipleRegistrationTypes>(), 3},
        {QMetaEnum::fromType<Types::CallerIdTypes>(), 3},
        {QMetaEnum::fromType<Types::Trunk3pccModes>(), 3},
        {QMetaEnum::fromType<Types::TakeTextColor>(), 9},
        {EnumNames::metaEnumOf<Types::TakeTextStyle>(), 9},
    };
    EXPECT_EQ(Types::staticMetaObject.enumeratorCount(), 45);
    for (const auto& [meta, members] : expected) {
        ASSERT_TRUE(meta.isValid());
        EXPECT_EQ(meta.keyCount(), members) << meta.enumName();
        EXPECT_EQ(meta.isFlag(), QByteArray(meta.enumName()) == "AudioFeedType"
                                     || QByteArray(meta.enumName()) == "TakeTextStyle")
            << meta.enumName();
    }
}

struct MemberValue {
    QMetaEnum meta;
    const char* member;
    int value;
};

TEST(Enumerations, MembersCarryTheirListedValues)
{
    const MemberValue expected[] = {
        {QMetaEnum::fromType<Types::DeviceTypes>(), "Unknown", 0},
        {QMetaEnum::fromType<Types::DeviceTypes>(), "BrantisLogicIo", 3},
        {QMetaEnum::fromType<Types::DeviceTypes>(), "MSG", 14},
        {QMetaEnum::fromType<Types::DeviceTypes>(), "NomraTouchStation", 54},
        {QMetaEnum::fromType<Types::DeviceTypes>(), "WEMBO", 78},
        {QMetaEnum::fromType<Types::DeviceTypes>(), "StationM26", 913},
        {QMetaEnum::fromType<Types::ActionTypes>(), "DeactivateGlobalActionZones", 24},
        {QMetaEnum::fromType<Types::AudioVisual>(), "Audio", 1},
        {QMetaEnum::fromType<Types::AudioVisual>(), "Both", 3},
        {QMetaEnum::fromType<Types::AnnouncementControllerType>(), "SeriesM710", 6},
        {QMetaEnum::fromType<Types::AudioTransportType>(), "AudioBridgeCobranetDante", 5},
        {QMetaEnum::fromType<Types::QUELMChannelNumber>(), "Ch8B", 16},
        {EnumNames::metaEnumOf<Types::AudioFeedType>(), "DanteOut", 512},
        {QMetaEnum::fromType<Types::EQClass>(), "None", 3},
        {QMetaEnum::fromType<Types::BellStatus>(), "Error", -1},
        {QMetaEnum::fromType<Types::BellStatus>(), "Waiting", 3},
        {QMetaEnum::fromType<Types::TakeTypes>(), "TelephonePrompt", 4},
        {QMetaEnum::fromType<Types::SipTransportTypes>(), "Udp", 0},
        {QMetaEnum::fromType<Types::TrunkAuthenticationRegisterTransports>(), "Tcp", 0},
        {QMetaEnum::fromType<Types::TrunkMultipleRegistrationTypes>(), "True", 0},
        {QMetaEnum::fromType<Types::TrunkMultipleRegistrationTypes>(), "False", 1},
        {QMetaEnum::fromType<Types::Trunk3pccModes>(), "False", 1},
        {QMetaEnum::fromType<Types::TakeTextColor>(), "Black", 1},
        {EnumNames::metaEnumOf<Types::TakeTextStyle>(), "LeftJustified", 128},
    };
    for (const auto& [meta, member, value] : expected) {
        bool ok = false;
        EXPECT_EQ(meta.keyToValue(member, &ok), value) << meta.enumName() << "::" << member;
        EXPECT_TRUE(ok) << meta.enumName() << "::" << member;
    }
}

TEST(Enumerations, DeviceTypesSkipTheUnlistedValuesAndEndWithStationM26)
{
    for (const int gap : {2, 13, 53}) {
        EXPECT_FALSE(EnumNames::isMember(static_cast<Types::DeviceTypes>(gap))) << gap;
        EXPECT_EQ(EnumNames::toName(static_cast<Types::DeviceTypes>(gap)), QString::number(gap));
    }
    const auto declared = EnumNames::declaredValues<Types::DeviceTypes>();
    EXPECT_EQ(declared.indexOf(Types::DeviceTypes::StationM26), declared.indexOf(Types::DeviceTypes::DuskoCobranet) + 1);
    const auto byValue = EnumNames::valuesByUnsignedValue<Types::DeviceTypes>();
    ASSERT_EQ(byValue.size(), 77);
    EXPECT_EQ(byValue.last(), Types::DeviceTypes::StationM26);
    EXPECT_EQ(byValue[byValue.size() - 2], Types::DeviceTypes::WEMBO);
}

TEST(EnumNames, SingleMembersRoundTripByName)
{
    EXPECT_EQ(EnumNames::toName(Types::DeviceTypes::StationM26), "StationM26");
    EXPECT_EQ(EnumNames::parse<Types::DeviceTypes>(u"StationM26"), Types::DeviceTypes::StationM26);
    EXPECT_EQ(EnumNames::parse<Types::BellStatus>(u"-1"), Types::BellStatus::Error);
    EXPECT_EQ(EnumNames::toName(Types::BellStatus::Error), "Error");
    EXPECT_EQ(EnumNames::parse<Types::DeviceTypes>(u"913"), Types::DeviceTypes::StationM26);
    // A stored take type 3 is no member but is kept as the number it is.
    EXPECT_EQ(EnumNames::parse<Types::TakeTypes>(u"3"), static_cast<Types::TakeTypes>(3));
    EXPECT_EQ(EnumNames::toName(static_cast<Types::TakeTypes>(3)), "3");
}

TEST(EnumNames, ParsingIsExactUnlessToldToIgnoreCase)
{
    struct Case {
        const char16_t* text;
        bool ignoreCase;
        std::optional<Types::TrunkMultipleRegistrationTypes> expected;
    };
    using T = Types::TrunkMultipleRegistrationTypes;
    const Case cases[] = {
        {u"Contact", false, T::Contact},
        {u"  Contact ", false, T::Contact},
        {u"contact", false, std::nullopt},
        {u"contact", true, T::Contact},
        {u"FALSE", true, T::False},
        {u"", false, std::nullopt},
        {u"   ", true, std::nullopt},
        {u"Contact, True", false, std::nullopt}, // not a flag set
        {u"Bogus", true, std::nullopt},
        {u"99999999999", false, std::nullopt}, // outside 32 bits
        {u"2", false, T::Contact},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnumNames::parse<T>(QStringView(c.text), c.ignoreCase), c.expected) << QString::fromUtf16(c.text).toStdString();
}

TEST(EnumNames, FlagSetsJoinNamesInAscendingValue)
{
    using F = Types::AudioFeedType;
    struct Case {
        Types::AudioFeedTypes value;
        const char* text;
    };
    const Case cases[] = {
        {F::AnalogIn | F::DanteOut, "AnalogIn, DanteOut"},
        {F::DanteOut | F::BGM | F::VoipIn, "BGM, VoipIn, DanteOut"},
        {F::None, "None"},
        {F::SoundMasking, "SoundMasking"},
        {Types::AudioFeedTypes::fromInt(4 | 1024), "1028"}, // a bit no member spells
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(EnumNames::toName(value), QString::fromLatin1(text));
        EXPECT_EQ(EnumNames::parseFlags<F>(QString::fromLatin1(text)), value) << text;
    }
    EXPECT_EQ(static_cast<int>(EnumNames::parse<F>(u"AnalogIn, DanteOut").value()), 516);
    EXPECT_EQ(EnumNames::parseFlags<F>(u"danteout,analogin", true), F::AnalogIn | F::DanteOut);
    EXPECT_EQ(EnumNames::parseFlags<F>(u"AnalogIn, Bogus"), std::nullopt);
    EXPECT_EQ(EnumNames::parseFlags<F>(u"AnalogIn,"), std::nullopt);

    const Types::TakeTextStyles styles = Types::TakeTextStyle::Italics | Types::TakeTextStyle::Bold;
    EXPECT_EQ(EnumNames::toName(styles), "Bold, Italics");
}

TEST(EnumNames, NegativeValuesComeLastWhenOrderedByUnsignedValue)
{
    using B = Types::BellStatus;
    EXPECT_EQ(EnumNames::valuesByUnsignedValue<B>(),
              (QList<B>{B::Scheduled, B::Played, B::Skipped, B::Waiting, B::Error}));
}

TEST(TextTables, CodesAndServiceNamesKeepTheirTexts)
{
    using Types::MicLanguageCodes;
    using Types::MicLanguages;
    const std::pair<MicLanguages, const char*> codes[] = {
        {MicLanguages::English, "en-US"}, {MicLanguages::French, "fr-FR"}, {MicLanguages::Spanish, "es-ES"},
        {MicLanguages::German, "de-DE"},  {MicLanguages::Chinese, "zh-CN"}, {MicLanguages::Korean, "ko-KR"},
    };
    for (const auto& [language, code] : codes) {
        EXPECT_EQ(MicLanguageCodes::codeOf(language), QString::fromLatin1(code));
        EXPECT_EQ(MicLanguageCodes::languageOf(QString::fromLatin1(code).toLower()), language);
    }
    EXPECT_EQ(MicLanguageCodes::codeOf(static_cast<MicLanguages>(6)), std::nullopt);
    EXPECT_EQ(MicLanguageCodes::languageOf(u"it-IT"), std::nullopt);

    EXPECT_EQ(Types::ServiceNames::Regurgitator, u"QIVMorvRegurgitator");
    EXPECT_EQ(Types::ServiceNames::DataService, u"QIV Calderix Data Service");
    EXPECT_EQ(Types::ServiceNames::IntercomService, u"Intercom Service");
    EXPECT_EQ(Types::ServiceNames::Config, Types::ServiceNames::DeviceConfig);
}

} // namespace
