// Objects of other parts of the configuration running against a real root instead of the test
// double: what they look up through the root is what the root holds.
#include "config/actions/MorvAction.h"
#include "config/controllers/TtsVoice.h"
#include "config/interfaces/ILanguageEntry.h"
#include "config/root/MorvDefaulter.h"
#include "config/telephone/DialoutViewModel.h"
#include "support/RealRoot.h"

#include <gtest/gtest.h>

using Types::Genders;

namespace {

// Every test gets a fresh site of its own with the default languages applied, so what one test
// adds to the root does not reach the next.
class RealRootObjectsTest : public testing::Test {
protected:
    // The body runs after the members are initialised, so site.Root already exists here although
    // site is declared further down.
    RealRootObjectsTest() { ConfigurationObjects::Helpers::MorvDefaulter::ApplyDefaultLanguages(*site.Root); }

    std::shared_ptr<ConfigurationObjects::TtsVoice> voice(const char* name) { return site.AddVoice(QString::fromLatin1(name)); }

    TestSupport::RealSite site = TestSupport::BuildRealRoot();
};

TEST_F(RealRootObjectsTest, TheDialoutFormOffersTheRootsPrompts)
{
    const auto& dialout = site.Root->DialoutDefinition();
    EXPECT_EQ(dialout->ParentSystem(), site.Root.get());
    EXPECT_EQ(dialout->Prompts(), site.Root->TelephonePrompts().items());
    EXPECT_EQ(dialout->Prompts().size(), 29);
    EXPECT_EQ(dialout->DialoutRingingTimeoutSeconds(), 60) << "no telephone interface yet";
}

TEST_F(RealRootObjectsTest, VoicesAndActionsMeetInTheRootsLanguages)
{
    auto david = voice("David");
    // David is added before the default English voices are applied, and the assertions below then
    // expect him to have a language. The null check ends the test before the pointer is followed.
    ConfigurationObjects::Helpers::MorvDefaulter::ApplyDefaultEnglishVoices(*site.Root);
    ASSERT_NE(david->Language(), nullptr);
    EXPECT_EQ(david->Language()->LangDescription(), QStringLiteral("American English"));

    // The single voice David makes a single pair, whose description joins his language and gender:
    // "American English" and "Male".
    const auto& pairs = site.Root->GenderLanguagePairs();
    ASSERT_EQ(pairs.size(), 1);
    EXPECT_EQ(pairs.at(0).Description, QStringLiteral("American English Male"));

    auto action = std::make_shared<ConfigurationObjects::MorvAction>(site.Root.get());
    action->SetType(Types::ActionTypes::TTS);
    action->SetTtsLanguageAndGender(pairs.at(0));
    EXPECT_EQ(action->TtsLanguageAndGender(), pairs.at(0));
}

} // namespace
