#include "ActionFixture.h"

#include "core/types/EnumNames.h"
#include "support/ActionRecordsAsSent.h"

// The whole-site check clears, before the read, the fields a type does not carry, and strips,
// after the write, what a first read stores. A row that named a type wrongly would hide a loss
// there (a field cleared that the action does write) or leave a difference that is none, so
// each row is held here against a real action of every type.
namespace ActionTests {
namespace {

constexpr int typeCount = int(ActionTypes::DeactivateGlobalActionZones) + 1;

class ActionRecordsAsSentTest : public ActionFixture {
protected:
    static Model::MorvAction recordOf(ActionTypes type)
    {
        Model::MorvAction record;
        record.ID = 40;
        record.Type = type;
        return record;
    }

    /// The record an action read from `record` writes, as a first read does.
    Model::MorvAction writtenBack(const Model::MorvAction& record)
    {
        const auto action = rootAction();
        action->ParseModel(record);
        Model::MorvAction written;
        action->ApplyToModel(written);
        return written;
    }
};

TEST_F(ActionRecordsAsSentTest, EachTypeGateClearsExactlyWhatAnActionOfThatTypeDoesNotWrite)
{
    for (const auto& gate : TestSupport::ActionFieldGates()) {
        for (int raw = 0; raw < typeCount; ++raw) {
            const auto type = static_cast<ActionTypes>(raw);
            auto record = recordOf(type);
            gate.fill(record);
            const auto written = writtenBack(record);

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
            const auto record = recordOf(type);
            auto written = writtenBack(record);

            if (added.AppliesTo(type))
                added.strip(written, record);
            EXPECT_TRUE(added.same(written, record)) << Types::EnumNames::toName(type).toStdString() << ": " << added.reason;
        }
    }
}

} // namespace
} // namespace ActionTests
