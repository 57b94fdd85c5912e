/*
 * Checks how the settings turn their sound card type into JSON and back. Writing gives the number
 * or null; reading also takes the type's name, and bad input has to surface as a JsonError.
 */
#include "model/json/JsonError.h"
#include "services/contexts/MorvSettings.h"

#include <gtest/gtest.h>

using Repositories::MorvSettings;
using Types::SoundcardTypes;

TEST(MorvSettingsTest, TheTypeTravelsAsItsNumber)
{
    EXPECT_EQ(MorvSettings{SoundcardTypes::DanteSoundcard8Channel}.ToJson(), "{\"SoundcardType\":3}");
    EXPECT_EQ(MorvSettings{}.ToJson(), "{\"SoundcardType\":null}");
    // The member is found in any letter case, a missing member reads like null, and a number
    // without a named type, such as 9, is kept as it is.
    const struct {
        const char* text;
        std::optional<SoundcardTypes> expected;
    } reads[] = {
        {"{\"SoundcardType\":3}", SoundcardTypes::DanteSoundcard8Channel},
        {"{\"soundcardtype\":1}", SoundcardTypes::CobranetSoundcard8Channel},
        {"{\"SoundcardType\":\"DanteSoundcard32Channel\"}", SoundcardTypes::DanteSoundcard32Channel},
        {"{\"SoundcardType\":null}", std::nullopt},
        {"{\"Other\":true}", std::nullopt},
        {"{\"SoundcardType\":9}", SoundcardTypes(9)},
    };
    for (const auto& row : reads)
        EXPECT_EQ(MorvSettings::FromJson(row.text).SoundcardType, row.expected) << row.text;
}

TEST(MorvSettingsTest, ATypeThatIsNoneNamesTheMember)
{
    try {
        MorvSettings::FromJson("{\"SoundcardType\":\"Vinyl\"}");
        FAIL() << "read";
    } catch (const Model::Json::JsonError& error) {
        EXPECT_EQ(error.message().toStdString(), "member `SoundcardType`: 'Vinyl' is not a soundcard type");
    }
    // An array and a text that breaks off raise the same error type as an unknown name.
    EXPECT_THROW(MorvSettings::FromJson("[3]"), Model::Json::JsonError);
    EXPECT_THROW(MorvSettings::FromJson("{\"SoundcardType\":"), Model::Json::JsonError);
}
