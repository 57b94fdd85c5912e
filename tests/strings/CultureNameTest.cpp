/*
 * Checks how culture names are spelled, searched and taken from a locale. Each test runs a table
 * of inputs and expected results through one static function and names the failing input. The
 * empty name stands for the neutral culture throughout.
 */
#include "strings/CultureName.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using Types::CultureName;

TEST(CultureName, CanonicalSpelling)
{
    // Underscores become hyphens and each part gets its own case, so "zh_hant_tw" reads
    // "zh-Hant-TW". A malformed name gives the empty one.
    const std::pair<QString, QString> cases[] = {
        {u"en-US"_s, u"en-US"_s},    {u"en_us"_s, u"en-US"_s},     {u"ZH-HANS"_s, u"zh-Hans"_s},
        {u"zh_hant_tw"_s, u"zh-Hant-TW"_s}, {u"es-419"_s, u"es-419"_s}, {u""_s, u""_s},
        {u"C"_s, u""_s},             {u"en--US"_s, u""_s},         {u"en-"_s, u""_s},
        {u"../en"_s, u""_s},         {u"e n"_s, u""_s},            {u"1a-US"_s, u""_s},
    };
    for (const auto& [name, canonical] : cases) {
        EXPECT_EQ(CultureName::Canonical(name), canonical) << name.toStdString();
    }
}

TEST(CultureName, ChainEndsInNeutral)
{
    // Chinese regions gain a script step that the name lacks: zh-CN passes zh-Hans. A script in
    // the name wins over the region, so zh-Hant-CN passes zh-Hant.
    const std::pair<QString, QStringList> cases[] = {
        {u"zh-CN"_s, {u"zh-CN"_s, u"zh-Hans"_s, u"zh"_s, u""_s}},
        {u"zh-SG"_s, {u"zh-SG"_s, u"zh-Hans"_s, u"zh"_s, u""_s}},
        {u"zh-TW"_s, {u"zh-TW"_s, u"zh-Hant"_s, u"zh"_s, u""_s}},
        {u"zh-HK"_s, {u"zh-HK"_s, u"zh-Hant"_s, u"zh"_s, u""_s}},
        {u"zh-Hant-CN"_s, {u"zh-Hant-CN"_s, u"zh-Hant"_s, u"zh"_s, u""_s}},
        {u"en-US"_s, {u"en-US"_s, u"en"_s, u""_s}},
        {u"sr-Latn-RS"_s, {u"sr-Latn-RS"_s, u"sr-Latn"_s, u"sr"_s, u""_s}},
        {u""_s, {u""_s}},
    };
    for (const auto& [name, chain] : cases) {
        EXPECT_EQ(CultureName::Chain(name), chain) << name.toStdString();
    }
}

TEST(CultureName, FromLocale)
{
    // The script is named only where it isn't the territory's usual one, as in zh-Hans-HK.
    const std::pair<QLocale, QString> cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), u"en-US"_s},
        {QLocale(QLocale::Chinese, QLocale::China), u"zh-CN"_s},
        {QLocale(QLocale::Chinese, QLocale::Taiwan), u"zh-TW"_s},
        {QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::AnyTerritory), u"zh-TW"_s},
        {QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::HongKong), u"zh-Hans-HK"_s},
        {QLocale::c(), u""_s},
    };
    for (const auto& [locale, name] : cases) {
        EXPECT_EQ(CultureName::FromLocale(locale), name) << locale.name().toStdString();
    }
}

} // namespace
