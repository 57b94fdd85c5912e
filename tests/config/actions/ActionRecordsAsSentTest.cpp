#include "ActionFixture.h"

#include "core/types/EnumNames.h"
#include "support/ActionRecordsAsSent.h"

// The whole-site check clears, before the read, the fields a type does not carry, and strips,
// after the write, what a first read stores. A row that named a type wrongly would hide a loss
// there (a field cleared that the action does write) or leave a difference that is none, so
// each row is held here against a real action of every type.
namespace ActionTests {
namespace {

using ActionRecordsAsSentTest = ActionFixture;

constexpr int typeCount = int(ActionTypes::DeactivateGlobalActionZones) + 1;

TEST_F(ActionRecordsAsSentTest, EachTypeGateClearsExactlyWhatAnActionOfThatTypeDoesNotWrite)
{
    for (const auto& gate : TestSupport::ActionFieldGates()) {
        for (int raw = 0; raw < typeCount; ++raw) {
            const auto type = static_cast<ActionTypes>(raw);
            Model::MorvAction record;
            record.ID = 40;
            record.Type = type;
            gate.fill(record);
            const auto action = rootAction();
            action->ParseModel(record);
            Model::MorvAction written;
            action->ApplyToModel(written);

            Model::MorvAction expected = record;
            if (!gate.carriers.contains(type))
                gate.clear(expected);
            EXPECT_TRUE(gate.same(written, expected)) << Types::EnumNames::toName(type).toStdString() << ": " << gate.reason;
        }
    }
}

TEST_F(ActionRecordsAsSentTest, EachStoredDefaultIsWhatAFirstReadWritesForTheTypesItNames)
{
    for (const auto& added : TestSupport::ActionStoredDefaults()) {
        for (int raw = 0; raw < typeCount; ++raw) {
            const auto type = static_cast<ActionTypes>(raw);
            Model::MorvAction record;
            record.ID = 40;
            record.Type = type;
            const auto action = rootAction();
            action->ParseModel(record);
            Model::MorvAction written;
            action->ApplyToModel(written);

            if (added.AppliesTo(type))
                added.strip(written, record);
            EXPECT_TRUE(added.same(written, record)) << Types::EnumNames::toName(type).toStdString() << ": " << added.reason;
        }
    }
}

} // namespace
} // namespace ActionTests
