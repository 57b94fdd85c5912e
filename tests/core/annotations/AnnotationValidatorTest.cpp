// Whole objects through the validator: uniqueness among the owner's objects, lists and nested
// objects, and which rules run in which mode.
#include "AnnotatedFixtures.h"

#include "core/annotations/AnnotationValidator.h"
#include "core/annotations/CompositeValidationResult.h"
#include "support/FakeMorv.h"

#include <gtest/gtest.h>

using namespace GUI::DataAnnotations;
using TestFixtures::Controller;

namespace {

// Runs whole objects through AnnotationValidator and compares the failures with exact texts. The
// helper flattens a result list into its messages in order, so a comparison checks the wording,
// the number and the order of failures at once. TwoControllers supplies two siblings that pass
// together; a test then changes a property or two and validates again, so a failure can be traced
// to that change. Validate returns the results, while TryValidateObject fills a list given by the
// caller and takes a flag that chooses between required rules alone and the full set.
QStringList messages(const QList<ValidationResultPtr>& results)
{
    QStringList texts;
    for (const auto& result : results)
        texts.append(result->ErrorMessage());
    return texts;
}

// Two controllers under one root that pass validation side by side. Tests rely on this passing
// start, so a new property value here must not clash between the two.
struct TwoControllers {
    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    std::shared_ptr<Controller> first = Controller::Create(QStringLiteral("First"));
    std::shared_ptr<Controller> second = Controller::Create(QStringLiteral("Second"));

    // ParentSystem is filled from root.get(), which owns nothing; the root member keeps the parent
    // alive as long as the fixture exists.
    TwoControllers()
    {
        // The braces copy the shared pointers, not the controllers, so the loop changes the same
        // objects that first and second refer to.
        for (const auto& controller : {first, second}) {
            controller->ParentSystem = root.get();
            root->ControllerList.append(controller);
            // The controllers are entered in both lists because the number and the address are
            // looked up in different collections of the owner.
            root->IPv4DeviceList.append(controller);
        }
        first->IP = QStringLiteral("10.0.0.1");
        first->AllIpAddresses = {first->IP};
        second->IP = QStringLiteral("10.0.0.2");
        second->AllIpAddresses = {second->IP, QStringLiteral("10.0.0.3")};
        // The first controller keeps its starting number 1, so the second needs another one to be
        // unique.
        second->SystemNumber = 2;
    }
};

TEST(UniqueInOwner, ComparesWithTheOwnersOtherObjectsOnly)
{
    TwoControllers system;
    EXPECT_TRUE(AnnotationValidator::Validate(*system.first).isEmpty());
    EXPECT_TRUE(AnnotationValidator::Validate(*system.second).isEmpty());

    // Alone in its owner's list, an object is always unique.
    system.root->ControllerList = {system.first};
    // The number 2 is still held by the second controller, which also still points to the root. It
    // no longer counts because it has left ControllerList: the list decides who is compared, not
    // the parent pointer.
    system.first->SystemNumber = 2;
    EXPECT_TRUE(AnnotationValidator::Validate(*system.first).isEmpty());
}

TEST(UniqueInOwner, ReportsBothDuplicatesUnlessOneIsExempt)
{
    TwoControllers system;
    // Both controllers now have number 1, and the failure is expected from whichever of them is
    // validated.
    system.second->SystemNumber = 1;
    const QStringList expected{QStringLiteral("System Number must be unique among parent's objects")};
    const auto first = AnnotationValidator::Validate(*system.first);
    EXPECT_EQ(messages(first), expected);
    // A fatal assertion, because the next check indexes the first element and an empty list would
    // be read out of bounds.
    ASSERT_EQ(first.size(), 1);
    // The member name is the property's own name, SystemNumber, while the message carries the
    // display text, System Number.
    EXPECT_EQ(first[0]->MemberNames(), QStringList{QStringLiteral("SystemNumber")});
    EXPECT_EQ(messages(AnnotationValidator::Validate(*system.second)), expected);

    // The exemption works in one direction. The second controller skips its own check, but the
    // first is still compared with it and still fails.
    system.second->IgnoreUniquenessCheck = true;
    EXPECT_EQ(messages(AnnotationValidator::Validate(*system.first)), expected);
    EXPECT_TRUE(AnnotationValidator::Validate(*system.second).isEmpty());
}

TEST(UniqueInOwner, FindsAnAddressInAnotherDevicesAddressList)
{
    TwoControllers system;
    // No other controller has this as its IP: the second one has 10.0.0.2. The clash comes from
    // the second entry of its AllIpAddresses.
    system.first->IP = QStringLiteral("10.0.0.3");
    EXPECT_EQ(messages(AnnotationValidator::Validate(*system.first)),
              QStringList{QStringLiteral("IP Address must be unique among parent's objects")});
    // Its own address list is not looked into.
    system.first->IP = QStringLiteral("10.0.0.1");
    // The address stands twice in the controller's own list, so a search that included the
    // validated object would report a clash here.
    system.first->AllIpAddresses = {QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.1")};
    EXPECT_TRUE(AnnotationValidator::Validate(*system.first).isEmpty());
}

TEST(UniqueInOwner, NamesOwnerAndCollectionWhenTheCatalogueHasBoth)
{
    auto controller = Controller::Create();
    controller->AddBusEntry(3);
    // The second entry with bus number 3 is the one validated. The catalogue has texts for its
    // owner and collection, so the message names both instead of the general "parent's objects".
    auto duplicate = controller->AddBusEntry(3);
    EXPECT_EQ(messages(AnnotationValidator::Validate(*duplicate)),
              QStringList{QStringLiteral("Bus Number must be unique among Local Controller's Bus Entries")});
}

TEST(UniqueInOwner, PassesWithoutOwner)
{
    auto controller = Controller::Create();
    // With no parent there is no list to compare with. The value 5 lies inside the range 1 to 32,
    // so the range rule stays quiet too.
    controller->SystemNumber = 5;
    EXPECT_TRUE(AnnotationValidator::Validate(*controller).isEmpty());
}

TEST(AllValid, ReportsTheFirstFailingElementOnly)
{
    auto controller = Controller::Create();
    controller->AddBusEntry(1);
    // 40 and 41 both lie outside 1 to 32, yet the list yields one result, for 40. Its message goes
    // on a new line after a tab, led by the element's name.
    controller->AddBusEntry(40);
    controller->AddBusEntry(41);
    const auto results = AnnotationValidator::Validate(*controller);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0]->ErrorMessage(),
              "All Bus Entries must be valid\n\tBus 40:The field Bus Number must be between 1 and 32.");
    EXPECT_EQ(results[0]->MemberNames(), QStringList{QStringLiteral("BusEntries")});
}

TEST(ValidateObject, SumsUpTheInnerResults)
{
    TestFixtures::Trunk trunk;
    trunk.OutboundProxy->HostName = QStringLiteral("bad_host");
    // With the underscore in the host name this makes two inner failures, joined by a comma. Each
    // is written as member, colon, message; the host rule names no member, hence the bare colon
    // after "failed:".
    trunk.OutboundProxy->Port = 0;
    const auto results = AnnotationValidator::Validate(trunk);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0]->ErrorMessage(),
              "Validation for Outbound Proxy failed: : Host must be either a DNS Host Name or Ip Address, "
              "Port: The field Port must be between 1 and 65535.");
    EXPECT_TRUE(results[0]->MemberNames().isEmpty());
    // The results are held by their base type, so the inner list is reached by a cast. The raw
    // pointer stays valid while the results list lives.
    const auto* composite = dynamic_cast<const CompositeValidationResult*>(results[0].get());
    ASSERT_NE(composite, nullptr);
    EXPECT_EQ(composite->Results().size(), 2);

    // Repairing the nested object removes its summary, leaving the two failures of the trunk's own
    // properties in the comparison below.
    trunk.OutboundProxy->HostName = QStringLiteral("pbx.example");
    trunk.OutboundProxy->Port = 5060;
    trunk.Messages.clear();
    trunk.UserDomain = QStringLiteral("a@b");
    EXPECT_EQ(messages(AnnotationValidator::Validate(trunk)),
              (QStringList{QStringLiteral("Messages cannot be empty"), QStringLiteral("The '@' symbol is prohibited")}));
}

TEST(CompositeValidationResult, CopiesAnotherResult)
{
    const ValidationResult inner(QStringLiteral("A"), {QStringLiteral("X"), QStringLiteral("Y")});
    CompositeValidationResult copy(inner);
    EXPECT_EQ(copy.ErrorMessage(), "A");
    EXPECT_EQ(copy.MemberNames(), inner.MemberNames());
    // Adding one result gives a count of one, which shows that the copy took over the message and
    // member names but did not file the source as an inner result.
    copy.AddResult(std::make_shared<ValidationResult>(inner));
    EXPECT_EQ(copy.Results().size(), 1);
}

TEST(AnnotationValidator, RequiredOnlyModeAndClassRules)
{
    auto controller = Controller::Create(QString());
    // 99 breaks the range and 300 is too large for an address part, so together with the empty
    // description three rules of different kinds have something to report.
    controller->SystemNumber = 99;
    controller->IP = QStringLiteral("300.0.0.1");

    // Checking only required rules: the out-of-range number and the bad address go unnoticed.
    QList<ValidationResultPtr> results;
    EXPECT_FALSE(AnnotationValidator::TryValidateObject(*controller, results, false));
    EXPECT_EQ(messages(results), QStringList{QStringLiteral("The Description field is required.")});

    // Emptied so that the comparison sees the second run's results alone.
    results.clear();
    EXPECT_FALSE(AnnotationValidator::TryValidateObject(*controller, results, true));
    EXPECT_EQ(messages(results), (QStringList{QStringLiteral("The Description field is required."),
                                              QStringLiteral("The field System Number must be between 1 and 32."),
                                              QStringLiteral("IP Address must be a valid IP Address")}));

    // The class's own rule runs once the properties pass, in both modes.
    controller->Description = QStringLiteral("Broken");
    // The property failures are removed first, because the class's rule is reached after the
    // properties pass.
    controller->SystemNumber = 1;
    controller->IP = QStringLiteral("10.0.0.9");
    results.clear();
    EXPECT_FALSE(AnnotationValidator::TryValidateObject(*controller, results, false));
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0]->ErrorMessage(), "The controller is broken");
    EXPECT_TRUE(results[0]->MemberNames().isEmpty());
}

TEST(AnnotationValidator, ErrorTableFilesTheDisplayName)
{
    auto controller = Controller::Create();
    // Errors are added under property names but listed under display names. Where no display text
    // can be found, the property name stands in for it, as the two later entries show.
    controller->AddError(QStringLiteral("SystemNumber"), QStringLiteral("Taken"));
    controller->AddError(QStringLiteral("Untranslated"), QStringLiteral("Broken key"));
    controller->AddError(QStringLiteral("Unannotated"), QStringLiteral("No annotation"));
    QStringList displayNames;
    for (const auto& entry : controller->Errors())
        displayNames.append(entry.DisplayName);
    EXPECT_EQ(displayNames, (QStringList{QStringLiteral("System Number"), QStringLiteral("Untranslated"),
                                         QStringLiteral("Unannotated")}));
}

} // namespace

// A value the configuration's documents cannot carry is refused by validation before a save,
// naming the property, whatever rules the property has or lacks.
TEST(AnnotationValidator, RefusesValuesTheDocumentsCannotCarry)
{
    TwoControllers system;
    // A control character, the code unit FFFF, a high surrogate without its partner, and a zero in
    // the middle of a text. The explicit length 3 matters for the last one: without it the view
    // would end at the zero and hold just "a".
    const QString refused[] = {QStringView(u"a\x01", 2).toString(), QStringView(u"\xFFFF").toString(),
                               QStringView(u"x\xD800", 2).toString(), QStringView(u"a\0b", 3).toString()};
    for (const QString& text : refused) {
        system.first->Untranslated = text;
        const auto results = AnnotationValidator::Validate(*system.first);
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results[0]->MemberNames(), QStringList{QStringLiteral("Untranslated")});
        EXPECT_TRUE(results[0]->ErrorMessage().contains(u"which the configuration documents cannot carry"))
            << results[0]->ErrorMessage().toStdString();
        // The same object passes when the required rules run alone, so this refusal belongs to
        // full validation.
        QList<ValidationResultPtr> requiredOnly;
        EXPECT_TRUE(AnnotationValidator::TryValidateObject(*system.first, requiredOnly, false)) << "the required rules only";
    }
    // Tab, line feed, carriage return and markup characters are accepted. The last character is
    // stored as two surrogates, which are fine as a pair although a lone one is refused above.
    system.first->Untranslated = QStringLiteral("tab\tline\ncr\r <&> \U0001F600");
    EXPECT_TRUE(AnnotationValidator::Validate(*system.first).isEmpty());
}
