// Text-to-speech voices: defaults of their own root, clamped values, one voice per language and
// gender, and the display text.
#include "ControllerFixture.h"

using ConfigurationObjects::TtsVoice;
using ConfigurationObjects::Controllers::LocalMorvController;
using Types::Genders;

namespace {

using ControllerFixtures::ControllerTest;
using ControllerFixtures::FakeLanguage;

class TtsVoiceTest : public ControllerTest {
protected:
    // The store holds English through the fixture's own pointer, so tests can compare the object
    // itself, and German only through its code.
    TtsVoiceTest()
    {
        root->LanguageStore.Append(english);
        root->LanguageStore.Append(std::make_shared<FakeLanguage>(QStringLiteral("de-DE"), QStringLiteral("German")));
    }

    // Makes a voice under the local controller and adds it to that controller's list, where it
    // competes with the others for language and gender. A null name leaves the voice unnamed,
    // which the display text test needs.
    std::shared_ptr<TtsVoice> voice(const char* name)
    {
        auto made = std::make_shared<TtsVoice>(local.get());
        if (name)
            made->SetName(QString::fromLatin1(name));
        local->AddTtsVoice(made);
        return made;
    }

    std::shared_ptr<FakeLanguage> english = std::make_shared<FakeLanguage>(QStringLiteral("en-US"), QStringLiteral("English"));
};

TEST_F(TtsVoiceTest, GivingAVoiceTheCombinationOfAnotherTakesItAway)
{
    auto a = voice("A");
    a->SetGender(Genders::Female);
    a->SetLanguageCode(QStringLiteral("en-US"));
    auto b = voice("B");
    auto twin = voice("B");
    twin->SetGender(Genders::Female);
    twin->SetLanguageCode(QStringLiteral("de-DE"));

    // Language and gender count together. Here b is still male by default, so English male does
    // not clash with a's English female. Only the gender change below completes a's combination,
    // and a then loses both halves.
    b->SetLanguageCode(QStringLiteral("en-US"));
    EXPECT_EQ(a->Language(), english) << "b's default gender is male";
    b->SetGender(Genders::Female);
    EXPECT_EQ(a->Language(), nullptr);
    EXPECT_EQ(a->LanguageCode(), QString());
    EXPECT_EQ(a->Gender(), Genders::Male) << "reads the default";

    // At this point a is male again by default, so the code alone takes nothing. Setting it to
    // female completes twin's German female and takes that away.
    a->SetLanguageCode(QStringLiteral("de-DE"));
    a->SetGender(Genders::Female);
    EXPECT_EQ(twin->LanguageCode(), QString()) << "taken from a voice of another name";
    // Now twin wins the combination back from a. After that b, already female, is given German as
    // well; both are named B, so they may share it.
    twin->SetLanguageCode(QStringLiteral("de-DE"));
    twin->SetGender(Genders::Female);
    b->SetLanguageCode(QStringLiteral("de-DE"));
    EXPECT_EQ(twin->LanguageCode(), QStringLiteral("de-DE")) << "a voice of the same name keeps it";
    EXPECT_EQ(a->LanguageCode(), QString());

    b->MarkClean();
    twin->MarkClean();
    // Setting an unchanged code must stop before any marking or taking away, so both voices were
    // cleaned first.
    b->SetLanguageCode(QStringLiteral("de-DE"));
    EXPECT_FALSE(b->IsDirty()) << "the same code again changes nothing";
    EXPECT_FALSE(twin->IsDirty());
}

TEST_F(TtsVoiceTest, ALanguageNoneOfTheRootsHasStaysAndTakesNothing)
{
    auto a = voice("A");
    a->SetGender(Genders::Female);
    // The root's store has no xx-XX, so the code is kept as text while Language stays null.
    // Without a known language there is no combination to compete for, and b can hold the same
    // code and gender.
    a->SetLanguageCode(QStringLiteral("xx-XX"));
    auto b = voice(nullptr);
    b->SetGender(Genders::Female);
    b->SetLanguageCode(QStringLiteral("xx-XX"));
    EXPECT_EQ(a->LanguageCode(), QStringLiteral("xx-XX"));
    EXPECT_EQ(b->Language(), nullptr);
    EXPECT_EQ(b->DisplayString(), QStringLiteral("Unknown"));
    b->SetLanguage(english);
    EXPECT_EQ(b->DisplayString(), QStringLiteral("English Female"));
    EXPECT_EQ(a->DisplayString(), QStringLiteral("A"));
}

TEST_F(TtsVoiceTest, ValuesAreReadWithinTheirRangesAndStored)
{
    auto v = voice("A");
    v->SetSpeed(15);
    v->SetVolume(-4);
    // The voice is cleaned before its first read, so a mark set while pulling 15 down to 10 and -4
    // up to 0 would still show at the end.
    v->MarkClean();
    EXPECT_EQ(v->Speed(), 10);
    EXPECT_EQ(v->Volume(), 0);
    Model::TtsVoice written;
    v->ApplyToModel(written);
    EXPECT_EQ(written.Speed, 10);
    EXPECT_EQ(written.Volume, 0);
    EXPECT_FALSE(v->IsDirty()) << "stored without a mark";

    // Defaults go through the same limits as set values: -20 reads as -10 and 300 as 100.
    root->VoiceDefaultValues.Speed = -20;
    root->VoiceDefaultValues.Volume = 300;
    auto unset = voice("B");
    EXPECT_EQ(unset->Speed(), -10);
    EXPECT_EQ(unset->Volume(), 100);
}

TEST_F(TtsVoiceTest, EachRootsVoicesReadThatRootsDefaults)
{
    auto other = TestSupport::FakeMorv::Create();
    auto otherLocal = std::make_shared<LocalMorvController>(other.get());
    root->VoiceDefaultValues = {3, 70, 16000, 8, Genders::Female};
    other->VoiceDefaultValues = {-2, 40, 22000, 16, Genders::Male};
    TtsVoice here(local.get());
    TtsVoice there(otherLocal.get());
    TtsVoice alone;
    // Every getter is dereferenced, so each must yield a value, even for the voice without a
    // controller, which reads zeros. In the last place Female counts as 1 and Male as 0.
    const auto values = [](TtsVoice& v) {
        return QList<qint32>{*v.Speed(), *v.Volume(), *v.SampleRate(), *v.BitRate(), qint32(*v.Gender())};
    };
    EXPECT_EQ(values(here), (QList<qint32>{3, 70, 16000, 8, 1}));
    EXPECT_EQ(values(there), (QList<qint32>{-2, 40, 22000, 16, 0}));
    EXPECT_EQ(values(alone), (QList<qint32>{0, 0, 0, 0, 0}));
}

TEST_F(TtsVoiceTest, ARecordLeavesTheRatesItLacksAndUnsetsTheRest)
{
    root->VoiceDefaultValues = {1, 50, 16000, 8, Genders::Male};
    auto v = voice("A");
    v->SetSampleRate(22000);
    v->SetBitRate(16);
    v->SetSpeed(4);
    v->SetGender(Genders::Female);
    // Only a name is given. The missing rates leave 22000 and 16 in place, whereas the missing
    // speed and gender are unset and read the root's 1 and Male.
    Model::TtsVoice record;
    record.Name = QStringLiteral("Anna");
    v->ParseModel(record);
    EXPECT_EQ(v->SampleRate(), 22000);
    EXPECT_EQ(v->BitRate(), 16);
    EXPECT_EQ(v->Speed(), 1) << "absent: the default";
    EXPECT_EQ(v->Gender(), Genders::Male);
    // A rate of zero means unset, so the root's 16000 shows through.
    v->SetSampleRate(0);
    EXPECT_EQ(v->SampleRate(), 16000);
}

TEST_F(TtsVoiceTest, ReadingOrCopyingVoicesTakesNothingFromTheOthers)
{
    Model::MorvController record;
    record.Type = Types::AnnouncementControllerType::Morv;
    Model::TtsVoice first;
    first.Name = QStringLiteral("Anna");
    first.Gender = Genders::Female;
    first.LanguageCode = QStringLiteral("en-US");
    // Both voices share English female under different names, a pair the setters would not let
    // stand. Reading the record and copying the list for an edit must therefore not take
    // combinations away.
    Model::TtsVoice second = first;
    second.Name = QStringLiteral("Berta");
    record.TtsVoices = QList<Model::TtsVoice>{first, second};
    local->ParseModel(record);
    ASSERT_EQ(local->TtsVoiceList().size(), 2);
    local->BeginEdit();
    local->CancelEdit();
    EXPECT_EQ(local->TtsVoiceList().at(0)->LanguageCode(), QStringLiteral("en-US")) << "nor does copying them for an edit";
    EXPECT_EQ(local->TtsVoiceList().at(1)->LanguageCode(), QStringLiteral("en-US"));
}

} // namespace
