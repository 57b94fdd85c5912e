// The deep comparison that every round-trip test relies on must see each kind of difference.
#include "model/records/JsonTestRecords.h"
#include "support/RecordCompare.h"

#include <gtest/gtest.h>
#include <functional>

using JsonTest::Everything;

TEST(RecordCompare, NamesTheFirstDifferenceAndAgreesWithFieldsEqual)
{
    Everything base;
    base.Items = QList<JsonTest::Inner>{{}, {QStringLiteral("b"), 2}};
    base.Child = JsonTest::Inner{};
    const struct {
        std::function<void(Everything&)> change;
        const char* message;
    } cases[] = {
        {[](Everything& e) { (*e.Items)[1].Count = 3; },
         "records differ at `Items[1].Count`\n  expected: 2\n  actual:   3"},
        {[](Everything& e) { e.Items->removeLast(); }, "records differ at `Items`"},
        {[](Everything& e) { e.Text = QString(); }, "records differ at `Text`\n  expected: null\n  actual:   \"\""},
        {[](Everything& e) { e.Child->Name = QStringLiteral("x"); }, "records differ at `Child.Name`"},
        {[](Everything& e) { e.Child.reset(); }, "records differ at `Child`"},
        {[](Everything& e) { e.When = Model::DateTime(0, Model::DateTime::Kind::Utc); }, "records differ at `When`"},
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
