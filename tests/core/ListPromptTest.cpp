// The text a list question shows for each of its values.
#include "core/ListPrompt.h"

#include "core/annotations/AnnotatedFixtures.h"

#include <gtest/gtest.h>

using GUI::ListPrompt;

namespace {

// Configuration objects travel as std::shared_ptr of their own class or of the base; either way the
// named member is read through the object's class, optional members included.
TEST(ListPrompt, ShowsTheNamedMemberOfHeldConfigurationObjects)
{
    const auto lobby = TestFixtures::Controller::Create(QStringLiteral("Lobby"));
    const auto hall = TestFixtures::Controller::Create(QStringLiteral("Hall"));
    const auto limited = std::make_shared<TestFixtures::EditorSample>();
    limited->Limit = 7;
    const auto unlimited = std::make_shared<TestFixtures::EditorSample>();
    struct Case {
        const char* name;
        QString member;
        QVariant value;
        QString text;
    };
    const Case cases[] = {
        {"own class", "Description", QVariant::fromValue(lobby), "Lobby"},
        {"base class", "Description", QVariant::fromValue(GUI::ViewModelPtr(hall)), "Hall"},
        {"plain pointer", "Description", QVariant::fromValue(static_cast<QObject*>(hall.get())), "Hall"},
        {"computed member", "DisplayString", QVariant::fromValue(lobby), "Lobby"},
        {"optional member", "Limit", QVariant::fromValue(limited), "7"},
        {"absent optional member", "Limit", QVariant::fromValue(unlimited), ""},
        {"map entry", "Name", QVariantMap{{"Name", "Annex"}}, "Annex"},
        {"no such member", "Colour", QVariant::fromValue(lobby), ""},
    };
    for (const auto& [name, member, value, text] : cases) {
        const ListPrompt prompt(QStringLiteral("Pick"), member, {value});
        EXPECT_EQ(prompt.DisplayText(prompt.Values().first()).toStdString(), text.toStdString()) << name;
    }
}

} // namespace
