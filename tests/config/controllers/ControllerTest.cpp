// The controller base and the factory: which record gives which kind, identity on first read, the
// stored address and the display text.
#include "ControllerFixture.h"

#include "config/controllers/Controller.h"
#include "core/annotations/AnnotationValidator.h"
#include "model/xml/common/ArgumentError.h"

using ConfigurationObjects::Controllers::Controller;
using ConfigurationObjects::Controllers::LocalMorvController;
using Kind = Types::AnnouncementControllerType;

namespace {

using ControllerFixtures::ControllerTest;
using ControllerFixtures::ErrorLog;

using ControllerFactoryTest = ControllerTest;

// The mark is looked at before the type: an OZD or Drisk record with IsMe set still becomes a
// LocalMorvController. Without the mark, a Drisk record gives null and logs one error, while a
// type outside the cases the factory handles gives null and logs nothing.
TEST_F(ControllerFactoryTest, TheRecordMarkedAsThisSystemIsTheLocalControllerWhateverItsType)
{
    struct Case {
        Kind Type;
        bool IsMe;
        bool Local;
        QStringList Errors;
    };
    const QList<Case> cases{
        {Kind::Morv, true, true, {}},
        {Kind::OZD, true, true, {}},
        {Kind::Drisk, true, true, {}},
        {Kind::Drisk, false, false, {QStringLiteral("Drisk Device not implemented")}},
        {static_cast<Kind>(7), false, false, {}},
        {static_cast<Kind>(-1), false, false, {}},
    };
    for (const auto& c : cases) {
        // A fresh log for each case, so that an error from one record can't be counted against the
        // next.
        ErrorLog log;
        Model::MorvController record;
        record.Type = c.Type;
        record.IsMe = c.IsMe;
        record.ID = 4;
        record.Description = QStringLiteral("Tower");
        const auto controller = Controller::FromModel(record, root.get());
        const auto name = QString::number(qint32(c.Type)) + (c.IsMe ? " (me)" : "");
        EXPECT_EQ(log.Errors, c.Errors) << name.toStdString();
        if (!c.Local) {
            EXPECT_EQ(controller, nullptr) << name.toStdString();
            // With a null controller there is nothing further to check, and the reads below would
            // dereference it.
            continue;
        }
        ASSERT_NE(std::dynamic_pointer_cast<LocalMorvController>(controller), nullptr) << name.toStdString();
        EXPECT_EQ(controller->ID(), 4);
        EXPECT_EQ(controller->DisplayString(), QStringLiteral("Tower"));
        EXPECT_TRUE(controller->IsMe());
        // The kind comes from the object that was made, not from the record: the OZD and Drisk
        // records marked as this system read Morv here too.
        EXPECT_EQ(controller->Type(), Kind::Morv);
    }
}

// ParseModel makes its own check of the record's type and throws instead of returning a result.
// The error names the parameter, so a caller can tell which argument was turned down.
TEST_F(ControllerFactoryTest, ARecordOfAnotherKindIsRefused)
{
    Model::MorvController record;
    record.Type = Kind::OZD;
    try {
        local->ParseModel(record);
        FAIL() << "parsed";
    } catch (const Model::Serialization::ArgumentError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Type does not match"));
        EXPECT_EQ(error.paramName(), QStringLiteral("model"));
    }
}

using ControllerBaseTest = ControllerTest;

// An address that was not set still reads as text, as a typed value and in the record, in each
// case as four zeros. Code that reads it therefore meets no missing value.
TEST_F(ControllerBaseTest, AnUnsetAddressReadsAndWritesTheEmptyAddress)
{
    EXPECT_EQ(local->IP(), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(local->TypedIP(), ConfigurationObjects::Tools::IPv4Address(0, 0, 0, 0));
    Model::MorvController record;
    local->ApplyToModel(record);
    EXPECT_EQ(record.IP, QStringLiteral("0.0.0.0"));

    // Text that is not an IPv4 address is kept as given but has no typed form. The text list still
    // holds it, while the typed list leaves it out and does not put a zero address in its place.
    local->SetIP(QStringLiteral("controller.local"));
    EXPECT_EQ(local->TypedIP(), std::nullopt);
    EXPECT_EQ(local->AllIpAddresses(), QStringList{QStringLiteral("controller.local")});
    EXPECT_TRUE(local->AllTypedIpAddresses().isEmpty());
}

TEST_F(ControllerBaseTest, UnsetIdsAreAssignedOnFirstReadCountingTheOneBeingAssignedAsMinusOne)
{
    local->SetID(1);
    auto a = std::make_shared<LocalMorvController>(root.get());
    auto b = std::make_shared<LocalMorvController>(root.get());
    root->ControllerList = {local, a, b};
    // Reading a's ID asks the root for the next free one, which reads b's ID on the way. At that
    // moment a and b both count as -1 and local as 1, so b takes 2; back in a's read the highest
    // is 2, so a takes 3.
    EXPECT_EQ(a->ID(), 3);
    EXPECT_EQ(b->ID(), 2) << "assigned while the root counted for a";
}

TEST_F(ControllerBaseTest, TheDisplayTextIsTheDescriptionOrTheId)
{
    local->SetID(12);
    EXPECT_EQ(local->DisplayString(), QStringLiteral("12"));
    // A null description counts as none and falls back to the ID, while the single space further
    // down is shown as it is: the text is not trimmed before the choice.
    local->SetDescription(QString());
    EXPECT_EQ(local->DisplayString(), QStringLiteral("12"));
    local->SetDescription(QStringLiteral(" "));
    EXPECT_EQ(local->DisplayString(), QStringLiteral(" "));
}

TEST_F(ControllerBaseTest, ANameOrAddressChangeIsTrackedAndAnEditPutsThemBack)
{
    local->SetDescription(QStringLiteral("Main"));
    local->SetIP(QStringLiteral("10.0.0.1"));
    local->MarkClean();
    // The controller was marked clean just before, so a cancel that wrote anything back would show
    // up as dirty here.
    local->CancelEdit();
    EXPECT_FALSE(local->GetIsDirty()) << "a cancel without an edit restores nothing";

    local->BeginEdit();
    local->SetDescription(QStringLiteral("Renamed"));
    local->SetIP(QStringLiteral("10.0.0.2"));
    local->CancelEdit();
    EXPECT_EQ(local->Description(), QStringLiteral("Main"));
    EXPECT_EQ(local->IP(), QStringLiteral("10.0.0.1"));
    // Cancelling restores the values but not the clean mark, so a controller that was clean before
    // the edit is dirty after it.
    EXPECT_TRUE(local->IsDirty());
}

TEST_F(ControllerBaseTest, TheAddressMustBeAnAddressNoOtherObjectOfTheSystemHolds)
{
    auto other = std::make_shared<LocalMorvController>(root.get());
    other->SetIP(QStringLiteral("10.0.0.7"));
    // The uniqueness check finds the other object through the root's device list; without this
    // line the second address below would pass.
    root->IPv4DeviceList.append(other);
    // Validates the whole controller on each call but keeps just the failures filed under IP, so
    // that messages about other members don't disturb the comparisons.
    const auto messages = [&] {
        QStringList texts;
        for (const auto& failure : GUI::DataAnnotations::AnnotationValidator::Validate(*local)) {
            if (failure->MemberNames().contains(QStringLiteral("IP")))
                texts.append(failure->ErrorMessage());
        }
        return texts;
    };
    // An unset address reads as four zeros, yet the check still reports it as not valid.
    EXPECT_EQ(messages(), QStringList{QStringLiteral("IP must be a valid IP Address")}) << "never set";
    local->SetIP(QStringLiteral("10.0.0.7"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("IP Address must be unique among parent's objects")});
    local->SetIP(QStringLiteral("10.0.0.1"));
    EXPECT_TRUE(messages().isEmpty());
}

} // namespace
