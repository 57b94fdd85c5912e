// The shared enumerations: their members and values, and the stored forms of their values.
#include "core/types/EnumNames.h"
#include "core/types/Enumerations.h"
#include "core/types/MicLanguageCodes.h"
#include "core/types/ServiceNames.h"

#include <gtest/gtest.h>

#include <QMetaEnum>

#include <algorithm>
#include <vector>

using Types::EnumNames;

namespace {

// A member's declared name and the number it must have.
struct Member {
    const char* name;
    int value;
};

// One row of the table below: an enumeration's meta-object, whether it must be a flag set, and a
// selection of its members.
struct Enumeration {
    QMetaEnum meta;
    // Compared with QMetaEnum::isFlag, so an enumeration that is turned into a flag set, or back,
    // fails even if its numbers stay the same.
    bool isFlag;
    // The first and last members and those whose values are easy to get wrong.
    std::vector<Member> members;
};

// E appears only in the body, so each row has to name it; the compiler cannot deduce it from the
// member list.
template <class E>
Enumeration enumeration(std::vector<Member> members)
{
    return {EnumNames::metaEnumOf<E>(), false, std::move(members)};
}

// Same as enumeration() except that the row expects a flag set, whose values may be combined.
template <class E>
Enumeration flagSet(std::vector<Member> members)
{
    return {EnumNames::metaEnumOf<E>(), true, std::move(members)};
}

// Needs a row for each enumeration reachable through EnumerationScopes, or the first loop of the
// next test fails. The numbers are part of the stored form, since parsing accepts "913" for
// StationM26: renumbering a member would change what such stored numbers mean. Members left out of
// a row are not checked against a number here.
const std::vector<Enumeration> enumerations = {
    enumeration<Types::DeviceTypes>({{"Unknown", 0}, {"StationM33", 1}, {"BrantisLogicIo", 3}, {"MSG", 14},
                                     {"NomraTouchStation", 54}, {"ZoneMixerA", 72}, {"WEMBO", 78},
                                     {"StationM26", 913}}),
    enumeration<Types::ActionTypes>({{"Unused", 0}, {"Live", 6}, {"Prerecorded", 14}, {"SMS", 17},
                                     {"VisualAlert", 20}, {"DeactivateGlobalActionZones", 24}}),
    enumeration<Types::ActionDestinationTypes>({{"Zone", 0}, {"ZoneGroup", 2}, {"PromptForAccessCode", 4}}),
    enumeration<Types::AudioVisual>({{"Audio", 1}, {"Visual", 2}, {"Both", 3}}),
    enumeration<Types::LogicStates>({{"Off", 0}, {"On", 1}}),
    enumeration<Types::AnnouncementControllerType>({{"Drisk", 0}, {"Morv", 1}, {"MorvSkerrit", 4}, {"SeriesM710", 6}}),
    enumeration<Types::AudioTransportType>({{"CNet", 0}, {"UnicastRtp", 3}, {"AudioBridgeCobranetDante", 5}}),
    enumeration<Types::SoundcardTypes>({{"None", 0}, {"DanteSoundcard8Channel", 3}, {"DanteSoundcard32Channel", 5}}),
    enumeration<Types::WEMBOType>({{"WemboA", 0}, {"WemboG", 6}}),
    enumeration<Types::PalloType>({{"None", 0}, {"JENO", 1}, {"Pallo", 2}}),
    enumeration<Types::MicModels>({{"HFM", 0}, {"VFM", 1}, {"HDTG", 2}}),
    enumeration<Types::MicLanguages>({{"English", 0}, {"German", 3}, {"Korean", 5}}),
    enumeration<Types::QUELMChannelNumber>({{"GeneralPurposeOut", 0}, {"Ch1A", 1}, {"Ch4B", 8}, {"Ch8B", 16}}),
    enumeration<Types::RtpCodec>({{"PCMU", 0}, {"G722", 2}, {"QIVPCMSW", 4}}),
    enumeration<Types::ExternalPointsConfiguration>({{"None", 0}, {"MonPointsA", 1}, {"MonPointsB", 2}}),
    enumeration<Types::AmpTypes>({{"None", 0}, {"DualChannelLineDriver", 3}, {"AmpCardLow", 4}, {"AmpCardLine", 7}}),
    enumeration<Types::RelayTypes>({{"Solid", 0}, {"Momentary", 1}, {"Pulsating", 2}}),
    enumeration<Types::IntercomButtonActionType>({{"None", 0}, {"DialNumber", 3}, {"ActivateDeactivateGlobalAction", 5}}),
    enumeration<Types::IconVisualTypes>({{"GenericWebPage", 0}, {"SecurityCamera", 1}}),
    flagSet<Types::AudioFeedType>({{"None", 0}, {"BGM", 1}, {"SoundMasking", 2}, {"AnalogIn", 4},
                                       {"VoipOut", 16}, {"AnalogOut", 128}, {"DanteOut", 512}}),
    enumeration<Types::EQType>({{"Peaking", 0}, {"LoPass", 3}, {"Disabled", 5}}),
    enumeration<Types::EQClass>({{"ButterWorth", 0}, {"LinkwitzRiley", 2}, {"None", 3}}),
    enumeration<Types::NoiseTypes>({{"Pink", 0}, {"White", 1}}),
    enumeration<Types::AmbientMode>({{"Fixed", 0}, {"Automatic", 1}, {"Slaved", 2}}),
    enumeration<Types::CobranetReceiverTypes>({{"LocalOnly", 0}, {"BGM", 1}, {"RemoteOnly", 3}, {"Unused", 4}}),
    enumeration<Types::CobranetTransmitterTypes>({{"LocalOnly", 0}, {"RemoteOrLocal", 2}, {"Unused", 4}}),
    enumeration<Types::ScheduleMode>({{"Daily", 0}, {"Relative", 3}, {"Yearly", 4}}),
    enumeration<Types::BellStatus>({{"Error", -1}, {"Scheduled", 0}, {"Waiting", 3}}),
    enumeration<Types::ToneChangeActions>({{"Edit", 0}, {"Delete", 1}}),
    enumeration<Types::TakeTypes>({{"Take", 1}, {"Chime", 2}, {"TelephonePrompt", 4}}),
    enumeration<Types::FaultDescriptionType>({{"Generic", 0}, {"DevTypeSpecific", 2}, {"Exception", 4}}),
    enumeration<Types::Genders>({{"Male", 0}, {"Female", 1}}),
    enumeration<Types::CalderixNumberingScheme>({{"sm32Group", 0}, {"sm16Group", 1}}),
    enumeration<Types::SipConfigurationModes>({{"InternalOnly", 0}, {"ExternalViaTrunking", 2}}),
    enumeration<Types::SipTransportTypes>({{"Udp", 0}, {"Tcp", 1}}),
    enumeration<Types::DtmfTypes>({{"Rfc2833", 0}, {"Info", 1}}),
    enumeration<Types::TrunkCodecNegotiationStrategies>({{"Generous", 0}, {"Greedy", 1}, {"Scrooge", 2}}),
    enumeration<Types::TrunkAuthenticationSchema>({{"Digest", 0}, {"Basic", 1}}),
    enumeration<Types::TrunkAuthenticationRegisterTransports>({{"Tcp", 0}, {"Udp", 1}}),
    enumeration<Types::TrunkAuthenticationChallengeRealmTypes>({{"AutoTo", 0}, {"AutoFrom", 1}, {"Custom", 2}}),
    enumeration<Types::TrunkMultipleRegistrationTypes>({{"True", 0}, {"False", 1}, {"Contact", 2}}),
    enumeration<Types::CallerIdTypes>({{"Pid", 0}, {"Rpid", 1}, {"None", 2}}),
    enumeration<Types::Trunk3pccModes>({{"True", 0}, {"False", 1}, {"Proxy", 2}}),
    enumeration<Types::TakeTextColor>({{"Black", 1}, {"Orange", 4}, {"Violet", 9}}),
    flagSet<Types::TakeTextStyle>({{"None", 0}, {"Italics", 2}, {"Subscript", 16}, {"LeftJustified", 128}}),
    // Device supervision.
    enumeration<Types::ExternalSupervisionMethod>({{"Ping", 0}, {"QIVNet", 1}, {"SNMP", 2}}),
};

TEST(Enumerations, MembersCarryTheirListedValues)
{
    // First direction: each registered enumeration must have a row. Rows are matched by enumName
    // on both sides, so a flag set is found under its enumeration's name and not under that of its
    // flags type.
    for (const QMetaObject* scope : Types::EnumerationScopes) {
        for (int e = 0; e < scope->enumeratorCount(); ++e) {
            const QByteArray name = scope->enumerator(e).enumName();
            EXPECT_TRUE(std::any_of(enumerations.begin(), enumerations.end(),
                                    [&](const Enumeration& listed) { return name == listed.meta.enumName(); }))
                << name.toStdString() << " has no row";
        }
    }
    // Second direction: each listed member must have its number, and the number must lead back to
    // the member.
    for (const auto& [meta, isFlag, members] : enumerations) {
        // ASSERT, because an invalid meta-object would make the checks that follow meaningless.
        ASSERT_TRUE(meta.isValid());
        EXPECT_EQ(meta.isFlag(), isFlag) << meta.enumName();
        for (const auto& [name, value] : members) {
            // keyToValue returns -1 for an unknown name, and -1 is also the real value of
            // BellStatus::Error. Only `ok` tells the two apart.
            bool ok = false;
            EXPECT_EQ(meta.keyToValue(name, &ok), value) << meta.enumName() << "::" << name;
            EXPECT_TRUE(ok) << meta.enumName() << "::" << name;
            // valueToKey returns the first key with that value, so another member declared earlier
            // with the same number would fail here.
            EXPECT_STREQ(meta.valueToKey(value), name) << meta.enumName() << " " << value;
        }
    }
}

// Every member of every enumeration reads back from its stored form as itself: no two members
// share a value or a name, in any letter case.
TEST(Enumerations, EveryMemberRoundTripsThroughItsStoredForm)
{
    for (const QMetaObject* scope : Types::EnumerationScopes) {
        for (int e = 0; e < scope->enumeratorCount(); ++e) {
            const QMetaEnum meta = scope->enumerator(e);
            for (int i = 0; i < meta.keyCount(); ++i) {
                const QString name = QString::fromLatin1(meta.key(i));
                // If two members shared a number, the later one would come back under the earlier
                // one's name and fail.
                EXPECT_EQ(EnumNames::nameOf(meta, meta.value(i)), name) << meta.enumName();
                EXPECT_EQ(EnumNames::valueOf(meta, name, false), meta.value(i)) << meta.enumName() << "::" << meta.key(i);
                // Lower case with case ignored: "stationm26" has to give 913. Two names that
                // differ only in case would both find the same member, and one of them would fail.
                EXPECT_EQ(EnumNames::valueOf(meta, name.toLower(), true), meta.value(i)) << meta.enumName() << "::" << meta.key(i);
            }
        }
    }
}

TEST(Enumerations, DeviceTypesSkipTheUnlistedValuesAndEndWithStationM26)
{
    // These numbers lie between declared members: 2 falls between StationM33 (1) and
    // BrantisLogicIo (3). Such a value is no member and its name is its decimal text.
    for (const int gap : {2, 13, 53}) {
        EXPECT_FALSE(EnumNames::isMember(static_cast<Types::DeviceTypes>(gap))) << gap;
        EXPECT_EQ(EnumNames::toName(static_cast<Types::DeviceTypes>(gap)), QString::number(gap));
    }
    const auto declared = EnumNames::declaredValues<Types::DeviceTypes>();
    // The declared order differs from the order by value: StationM26 comes directly after
    // DuskoCobranet although its number, 913, is the highest. If both were missing, indexOf would
    // give -1 on each side and the test would still fail, as -1 is not -1 + 1.
    EXPECT_EQ(declared.indexOf(Types::DeviceTypes::StationM26), declared.indexOf(Types::DeviceTypes::DuskoCobranet) + 1);
    const auto byValue = EnumNames::valuesByUnsignedValue<Types::DeviceTypes>();
    // Guards last() and the index size() - 2 below, which need at least two entries.
    ASSERT_GE(byValue.size(), 2);
    EXPECT_EQ(byValue.last(), Types::DeviceTypes::StationM26);
    // WEMBO is 78, the highest number below 913, so no device type lies between the two.
    EXPECT_EQ(byValue[byValue.size() - 2], Types::DeviceTypes::WEMBO);
}

TEST(EnumNames, SingleMembersRoundTripByName)
{
    EXPECT_EQ(EnumNames::toName(Types::DeviceTypes::StationM26), "StationM26");
    EXPECT_EQ(EnumNames::parse<Types::DeviceTypes>(u"StationM26"), Types::DeviceTypes::StationM26);
    // A signed number is read as a value, and -1 is a real member here, not a sign of failure.
    EXPECT_EQ(EnumNames::parse<Types::BellStatus>(u"-1"), Types::BellStatus::Error);
    EXPECT_EQ(EnumNames::toName(Types::BellStatus::Error), "Error");
    EXPECT_EQ(EnumNames::parse<Types::DeviceTypes>(u"913"), Types::DeviceTypes::StationM26);
    // A stored take type 3 is no member but is kept as the number it is.
    EXPECT_EQ(EnumNames::parse<Types::TakeTypes>(u"3"), static_cast<Types::TakeTypes>(3));
    // Written back as the same number, so reading and saving an unknown take type does not alter
    // it.
    EXPECT_EQ(EnumNames::toName(static_cast<Types::TakeTypes>(3)), "3");
}

TEST(EnumNames, ParsingIsExactUnlessToldToIgnoreCase)
{
    struct Case {
        const char16_t* text;
        bool ignoreCase;
        // Optional, because True has the value 0: a failed parse must not look like the first
        // member.
        std::optional<Types::TrunkMultipleRegistrationTypes> expected;
    };
    using T = Types::TrunkMultipleRegistrationTypes;
    // Spaces around the text are dropped, but a text of nothing else is refused even when case is
    // ignored. Numbers are accepted beside names, so "2" gives Contact, while 99999999999 is
    // refused for exceeding 2147483647.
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
    // The order in the text comes from the values and not from how the combination was written:
    // DanteOut (512) is given first in the second case but printed last. One unknown bit turns the
    // whole value into a number: 4 | 1024 gives "1028" and not "AnalogIn, 1024".
    const Case cases[] = {
        {F::AnalogIn | F::DanteOut, "AnalogIn, DanteOut"},
        {F::DanteOut | F::BGM | F::VoipIn, "BGM, VoipIn, DanteOut"},
        {F::None, "None"},
        {F::SoundMasking, "SoundMasking"},
        {Types::AudioFeedTypes::fromInt(4 | 1024), "1028"}, // a bit no member spells
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(EnumNames::toName(value), QString::fromLatin1(text));
        // The text has to read back as the same combination, including the plain number "1028".
        EXPECT_EQ(EnumNames::parseFlags<F>(QString::fromLatin1(text)), value) << text;
    }
    // parse also takes a list when the enumeration is a flag set. The result has the enumeration's
    // own type but holds 4 + 512 = 516, which is no single member.
    EXPECT_EQ(static_cast<int>(EnumNames::parse<F>(u"AnalogIn, DanteOut").value()), 516);
    // Neither the space after the comma nor the order of the names matters when reading.
    EXPECT_EQ(EnumNames::parseFlags<F>(u"danteout,analogin", true), F::AnalogIn | F::DanteOut);
    // One unknown name refuses the whole text instead of returning the part that was understood;
    // the trailing comma below does the same, as it leaves an empty name.
    EXPECT_EQ(EnumNames::parseFlags<F>(u"AnalogIn, Bogus"), std::nullopt);
    EXPECT_EQ(EnumNames::parseFlags<F>(u"AnalogIn,"), std::nullopt);

    // Combined with Italics first but named with Bold first, again by ascending value.
    const Types::TakeTextStyles styles = Types::TakeTextStyle::Italics | Types::TakeTextStyle::Bold;
    EXPECT_EQ(EnumNames::toName(styles), "Bold, Italics");
}

TEST(EnumNames, NegativeValuesComeLastWhenOrderedByUnsignedValue)
{
    using B = Types::BellStatus;
    // Taken as an unsigned 32-bit number, -1 is 4294967295, so Error sorts after Waiting (3) even
    // though it is the lowest signed value.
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
    // Codes are written in their usual mixed case but found in any: "en-us" still gives English,
    // while codeOf returns "en-US".
    for (const auto& [language, code] : codes) {
        EXPECT_EQ(MicLanguageCodes::codeOf(language), QString::fromLatin1(code));
        EXPECT_EQ(MicLanguageCodes::languageOf(QString::fromLatin1(code).toLower()), language);
    }
    // The languages run from English (0) to Korean (5), so 6 has no code and gives an empty
    // result, not a default language.
    EXPECT_EQ(MicLanguageCodes::codeOf(static_cast<MicLanguages>(6)), std::nullopt);
    // A well-formed code outside the table is refused too and does not fall back to English.
    EXPECT_EQ(MicLanguageCodes::languageOf(u"it-IT"), std::nullopt);

    // These texts are compared exactly, spaces included: one is a single word and the next two are
    // written with spaces.
    EXPECT_EQ(Types::ServiceNames::Regurgitator, u"QIVMorvRegurgitator");
    EXPECT_EQ(Types::ServiceNames::DataService, u"QIV Calderix Data Service");
    EXPECT_EQ(Types::ServiceNames::IntercomService, u"Intercom Service");
    // Two constants with one text: a change to either must be made to both.
    EXPECT_EQ(Types::ServiceNames::Config, Types::ServiceNames::DeviceConfig);
}

} // namespace
