// The deep comparison that every round-trip test relies on must see each kind of difference.
#include "model/records/JsonTestRecords.h"
#include "support/RecordCompare.h"

#include <gtest/gtest.h>
#include <functional>

using JsonTest::Everything;

TEST(RecordCompare, NamesEveryDifferenceAndAgreesWithFieldsEqual)
{
    Everything base;
    base.Items = QList<JsonTest::Inner>{{}, {QStringLiteral("b"), 2}};
    base.Child = JsonTest::Inner{};
    const struct {
        std::function<void(Everything&)> change;
        const char* message;
    } cases[] = {
        {[](Everything& e) { (*e.Items)[1].Count = 3; }, "records differ in 1 place\n  `Items[1].Count`: 2 vs 3"},
        {[](Everything& e) { e.Items->removeLast(); }, "records differ in 1 place\n  `Items[1]`: {"},
        {[](Everything& e) { e.Items->append(JsonTest::Inner{}); }, "records differ in 1 place\n  `Items[2]`: (absent) vs {"},
        {[](Everything& e) { e.Text = QString(); }, "records differ in 1 place\n  `Text`: null vs \"\""},
        {[](Everything& e) { e.Child->Name = QStringLiteral("x"); }, "records differ in 1 place\n  `Child.Name`"},
        {[](Everything& e) { e.Child.reset(); }, "records differ in 1 place\n  `Child`"},
        {[](Everything& e) { e.When = Model::DateTime(0, Model::DateTime::Kind::Utc); }, "records differ in 1 place\n  `When`"},
        // Every difference is listed, in field order, not only the first.
        {[](Everything& e) {
             (*e.Items)[0].Count = 7;
             (*e.Items)[1].Name = QStringLiteral("c");
             e.Child.reset();
         },
         "records differ in 3 places\n  `Items[0].Count`: 0 vs 7\n  `Items[1].Name`: \"b\" vs \"c\"\n  `Child`: "},
    };
    for (const auto& c : cases) {
        Everything changed = base;
        c.change(changed);
        const auto result = TestSupport::RecordsEqual(base, changed);
        EXPECT_FALSE(result);
        EXPECT_EQ(std::string(result.message()).rfind(c.message, 0), 0u) << result.message();
        EXPECT_FALSE(Model::FieldsEqual(base, changed));
    }
    const Everything copy = base;
    EXPECT_TRUE(TestSupport::RecordsEqual(base, copy));
    EXPECT_TRUE(Model::FieldsEqual(base, copy));
}

// A long list of differences shows its first 30 lines and says how many more there are; the
// first one alone is still at hand for the callers that stop there.
TEST(RecordCompare, ShowsThirtyDifferencesAndCountsTheRest)
{
    Everything base;
    base.Items = QList<JsonTest::Inner>(40);
    Everything changed = base;
    for (auto& item : *changed.Items)
        item.Count = 1;
    const std::string message = TestSupport::RecordsEqual(base, changed).message();
    EXPECT_EQ(message.rfind("records differ in 40 places\n", 0), 0u) << message;
    EXPECT_NE(message.find("`Items[29].Count`"), std::string::npos) << message;
    EXPECT_EQ(message.find("`Items[30].Count`"), std::string::npos) << message;
    EXPECT_NE(message.find("… and 10 more"), std::string::npos) << message;
    EXPECT_EQ(TestSupport::allDifferences(base, changed).size(), 40);
    EXPECT_EQ(TestSupport::firstDifference(base, changed)->path, QStringLiteral("Items[0].Count"));
}
