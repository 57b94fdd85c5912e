/*
 * Checks the text table that a new mic template builds for itself: which IDs it holds, in what
 * order and with what texts. It also covers how a changed entry reaches its template, how entries
 * pass to and from records, and when the table is not built again. The template owns the entries
 * and each one points back to it, so the fixture keeps both the root and the template alive during
 * a test.
 */
#include "config/stations/MicM33Template.h"
#include "config/stations/MicM33TextTableEntry.h"

#include "support/FakeMorv.h"

#include <gtest/gtest.h>

using ConfigurationObjects::MicTemplates::StationM33::MicM33Template;
using ConfigurationObjects::MicTemplates::StationM33::MicM33TextTableEntry;
using Record = Model::MicTemplates::MicM33TextTableEntry;

namespace {

class MicM33TextTableTest : public ::testing::Test {
protected:
    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    std::shared_ptr<MicM33Template> micTemplate = std::make_shared<MicM33Template>(root.get());

    // Returns null for an ID the table lacks. Tests that use the result without a check rely on
    // the ID being built in.
    std::shared_ptr<MicM33TextTableEntry> entry(qint32 id) const
    {
        for (const auto& candidate : micTemplate->TextTableEntries()) {
            if (candidate->ID() == id)
                return candidate;
        }
        return nullptr;
    }
};

TEST_F(MicM33TextTableTest, ANewTemplateHoldsTheBuiltInTableInOrder)
{
    const auto& entries = micTemplate->TextTableEntries();
    ASSERT_EQ(entries.size(), 144);
    QList<qint32> expectedIds;
    // IDs 1 to 142 without 73 to 76 and without 102 make 137. The seven from 2050 upwards, which
    // skip 2056 and 2057, bring the total to 144.
    for (qint32 id = 1; id <= 142; ++id) {
        if ((id < 73 || id > 76) && id != 102)
            expectedIds.append(id);
    }
    expectedIds << 2050 << 2051 << 2052 << 2053 << 2054 << 2055 << 2058;
    QList<qint32> ids;
    for (const auto& e : entries) {
        ids.append(e->ID());
        EXPECT_EQ(e->DefaultText(), e->Text()) << e->ID();
        EXPECT_EQ(e->ParentTemplate(), micTemplate.get());
        // Exactly the soft-key captions run over two lines, with one line feed between them.
        const bool caption = (e->ID() >= 82 && e->ID() <= 93) || (e->ID() >= 136 && e->ID() <= 138);
        EXPECT_EQ(e->Text()->count(u'\n'), caption ? 1 : 0) << e->ID();
        EXPECT_FALSE(e->Text()->contains(u'\r')) << e->ID();
    }
    EXPECT_EQ(ids, expectedIds);
}

TEST_F(MicM33TextTableTest, BuiltInTexts)
{
    const std::pair<qint32, QString> rows[] = {
        {1, QStringLiteral("QIV M33 Mic Station")},
        {8, QStringLiteral("[2190]")},
        {9, QStringLiteral("[2192]")},
        {16, QStringLiteral("Release Announce(0) Button")},
        {80, QStringLiteral("Error! Invalid User PIN!")},
        {82, QStringLiteral("Page Local\nConcourse")},
        {93, QStringLiteral("Log\nOut")},
        {103, QStringLiteral("Enter User ID")},
        {127, QStringLiteral("Start \"Checkpoint Closed\"")},
        {131, QStringLiteral("Start \"While Checkpoint Closed\"")},
        {138, QStringLiteral("Select\nSeq. Step")},
        {142, QStringLiteral("Screening of Aircraft")},
        {2050, QStringLiteral("Cancelar")},
        {2055, QStringLiteral("M?s")},
        {2058, QStringLiteral("Retroceso")},
    };
    for (const auto& [id, text] : rows) {
        const auto e = entry(id);
        ASSERT_TRUE(e) << id;
        EXPECT_EQ(e->Text(), text) << id;
    }
    // Ten characters, one line feed and nine characters make 20, so the break counts as a single
    // character.
    EXPECT_EQ(entry(82)->Text()->size(), 20);
    EXPECT_EQ(micTemplate->TextTableEntries().items().last()->ID(), 2058);
    EXPECT_EQ(entry(5)->DisplayString(), QStringLiteral("5 - Select"));
}

TEST_F(MicM33TextTableTest, AChangedTextIsAChangeOfTheTemplate)
{
    // A new template is dirty, so it must be cleaned before a change to one entry can be seen to
    // reach it.
    micTemplate->MarkClean();
    const auto title = entry(1);
    QStringList raised;
    QObject::connect(title.get(), &MicM33TextTableEntry::PropertyChanged, [&](const QString& name) { raised.append(name); });
    title->SetText(QStringLiteral("Front Desk"));
    EXPECT_TRUE(title->IsDirty());
    EXPECT_TRUE(micTemplate->GetIsDirty()) << "so the template is sent to the station";
    EXPECT_TRUE(raised.contains(QStringLiteral("Text")));
    // Only the current text changes; the built-in one stays available beside it.
    EXPECT_EQ(title->DefaultText(), QStringLiteral("QIV M33 Mic Station"));
}

TEST_F(MicM33TextTableTest, EntriesFromARecordHaveNoBuiltInText)
{
    MicM33TextTableEntry parsed(micTemplate.get());
    parsed.ParseModel(Record{5, QStringLiteral("Choose")});
    EXPECT_EQ(parsed.Text(), QStringLiteral("Choose"));
    EXPECT_EQ(parsed.DefaultText(), std::nullopt);
    // The display string is built from the default text and not from the current one, so nothing
    // follows the dash even though the text is "Choose".
    EXPECT_EQ(parsed.DisplayString(), QStringLiteral("5 - "));

    Record written;
    entry(5)->ApplyToModel(written);
    EXPECT_EQ(written.ID, 5);
    EXPECT_EQ(written.Text, QStringLiteral("Select"));
}

TEST_F(MicM33TextTableTest, BuildingKeepsATableThatHoldsAnEntry)
{
    Model::MicTemplates::MicM33Template record;
    record.TextTableEntries = QList<Record>{{5, QStringLiteral("Choose")}};
    micTemplate->ParseModel(record);
    // Building fills only an empty table. With one entry present the call adds nothing, so a table
    // read from a record is not mixed with built-in texts.
    micTemplate->BuildTextTable();
    ASSERT_EQ(micTemplate->TextTableEntries().size(), 1);
    EXPECT_EQ(micTemplate->TextTableEntries()[0]->Text(), QStringLiteral("Choose"));
}

} // namespace
