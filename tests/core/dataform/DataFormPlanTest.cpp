// The fields a data form makes for annotated objects, worked out without widgets.
#include "core/annotations/AnnotatedFixtures.h"
#include "core/dataform/DataFormPlan.h"

#include <gtest/gtest.h>

using GUI::DataForm::DataFormPlan;
using GUI::DataForm::EditorKind;
using GUI::DataForm::FieldPlan;
using GUI::DataForm::VisibilityRule;

namespace {

// Builds a DataFormPlan from annotated objects and checks what a form would be made of, with no
// widget involved. Build reads the object's properties and yields the fields in order, the groups,
// the layout that mixes single fields with groups, and the failures met on the way. A failure
// leaves out its own property and the build goes on, so fields and failures are checked on the
// same plan. Visibility is different: it is asked of a field later, with the object and the
// advanced switch as they are then.
struct ExpectedField {
    const char* property;
    const char* label;
    EditorKind editor;
    std::optional<int> width;
    bool resettable;
    VisibilityRule visibility;
    const char* group;
};

TEST(DataFormPlan, ControllerFieldsFollowTheirAnnotations)
{
    auto controller = TestFixtures::Controller::Create();
    const DataFormPlan plan = DataFormPlan::Build(*controller);

    using E = EditorKind;
    using V = VisibilityRule;
    // The rows stand in the order of the plan's fields, since they are compared by index. No width
    // means that the plan sets none, and a null group means an ungrouped field.
    const ExpectedField expected[] = {
        {"Description", "Description:", E::TextBox, 300, false, V::Always, nullptr},
        {"SystemNumber", "System Number:", E::NumberBox, 125, false, V::Always, nullptr},
        {"IP", "IP Address:", E::TextBox, 300, false, V::Always, nullptr},
        {"EnableDhcpServer", "Enable DHCP Server:", E::CheckBox, std::nullopt, false, V::Always, nullptr},
        {"DhcpLowRange", "DHCP Low Range:", E::TextBox, 125, true, V::WhileMemberTrue, nullptr},
        {"Gateway", "Gateway:", E::TextBox, std::nullopt, false, V::WhileAdvancedShown, nullptr},
        {"AudioTransport", "Audio Transport:", E::LookupComboBox, std::nullopt, false, V::Always, nullptr},
        {"LCDPassword", "LCD Password:", E::PasswordBox, std::nullopt, true, V::Always, nullptr},
        {"BusEntries", "Bus Entries:", E::TextBox, std::nullopt, false, V::WhileMemberTrue, nullptr},
        {"LocalBusPriority", "Local Bus Priority:", E::NumberBox, std::nullopt, false, V::WhileMemberTrueAndAdvancedShown, nullptr},
        {"ProxyHost", "Proxy Host:", E::TextBox, std::nullopt, false, V::Always, "Authentication"},
        {"AuthUser", "User:", E::TextBox, std::nullopt, false, V::Always, "Authentication"},
        {"Registrar", "Registrar:", E::TextBox, std::nullopt, false, V::Always, "Registration"},
        {"Realm", "Realm:", E::TextBox, std::nullopt, false, V::Always, "Authentication"},
    };
    // Fatal, because the loop runs over the plan's fields and would read past the table if the
    // plan had more of them.
    ASSERT_EQ(plan.Fields().size(), std::size(expected));
    for (qsizetype i = 0; i < plan.Fields().size(); ++i) {
        const FieldPlan& field = plan.Fields()[i];
        const ExpectedField& e = expected[i];
        // Adds the property's name to any failure in this round, which would otherwise show just
        // the differing values.
        SCOPED_TRACE(e.property);
        EXPECT_EQ(field.PropertyName, e.property);
        EXPECT_EQ(field.Label, e.label);
        EXPECT_EQ(field.Editor, e.editor);
        EXPECT_EQ(field.Width, e.width);
        EXPECT_EQ(field.Resettable, e.resettable);
        EXPECT_EQ(field.Visibility, e.visibility);
        // A null pointer must not reach the QString here: it would give an optional holding an
        // empty string, which is not equal to an absent group.
        EXPECT_EQ(field.Group, e.group ? std::optional<QString>(e.group) : std::nullopt);
    }

    // The catalogue lacks one display key: that property alone is left out, with one report.
    EXPECT_EQ(plan.Failures(),
              QStringList{"Error generating form: The resource TestStrings has no text for the key 'NoSuchKey'"});
    EXPECT_TRUE(plan.HasAdvancedProperties());

    // Field returns a pointer, null when the plan has no such field. The comparisons above have
    // already established that this one exists.
    const FieldPlan* password = plan.Field("LCDPassword");
    EXPECT_EQ(password->Description, "The password of the front panel");
    EXPECT_TRUE(plan.Field("BusEntries")->Standalone);
    // The field names the boolean that controls it; the visibility rule says how that member is
    // used.
    EXPECT_EQ(plan.Field("DhcpLowRange")->VisibilityMember, "EnableDhcpServer");

    const auto& transport = plan.Field("AudioTransport")->Lookup;
    ASSERT_TRUE(transport.has_value());
    EXPECT_FALSE(transport->Nullable); // an enumeration always holds a value
    EXPECT_TRUE(transport->EnumerationItems);
    EXPECT_TRUE(transport->DisplayMemberPath.isEmpty());
    // Fatal, since the next line reads the second item.
    ASSERT_EQ(transport->Items.size(), 2);
    // The items carry the enumeration values themselves, not their texts, so a selected item can
    // be turned back into the property's type.
    EXPECT_EQ(transport->Items[1].value<Types::AudioTransportType>(), Types::AudioTransportType::Dante);
}

TEST(DataFormPlan, GroupsGatherTheirFieldsAfterTheUngroupedOnes)
{
    auto controller = TestFixtures::Controller::Create();
    const DataFormPlan plan = DataFormPlan::Build(*controller);

    ASSERT_EQ(plan.Groups().size(), 2);
    EXPECT_EQ(plan.Groups()[0].Caption, "Authentication");
    // Realm follows Registrar in the field list but joins the earlier group, so a group's members
    // need not be neighbours. The groups themselves stand in the order in which their first fields
    // appear.
    EXPECT_EQ(plan.Groups()[0].PropertyNames, (QStringList{"ProxyHost", "AuthUser", "Realm"}));
    // A caption whose catalogue text is blank keeps its key.
    EXPECT_EQ(plan.Groups()[1].Caption, "Registration");

    QStringList layout;
    // A layout entry is either a group, with an index into Groups(), or a single field, marked by
    // a negative index. The index must be tested before it is used.
    for (const auto& entry : plan.Layout())
        layout.append(entry.GroupIndex >= 0 ? "group:" + plan.Groups()[entry.GroupIndex].Caption : entry.PropertyName);
    // The 14 fields become 12 entries: ten single ones and two groups that hold the other four.
    // Groups come last whatever the position of their fields.
    EXPECT_EQ(layout, (QStringList{"Description", "SystemNumber", "IP", "EnableDhcpServer", "DhcpLowRange", "Gateway",
                                   "AudioTransport", "LCDPassword", "BusEntries", "LocalBusPriority",
                                   "group:Authentication", "group:Registration"}));
}

TEST(DataFormPlan, VisibilityFollowsTheControllingMemberAndTheAdvancedSwitch)
{
    auto controller = TestFixtures::Controller::Create();
    // Built once, before the values change. The loop below alters the controller and gets new
    // answers from the same plan, so a form need not be planned again when a member switches.
    const DataFormPlan plan = DataFormPlan::Build(*controller);
    const FieldPlan& dhcp = *plan.Field("DhcpLowRange");
    const FieldPlan& gateway = *plan.Field("Gateway");
    const FieldPlan& priority = *plan.Field("LocalBusPriority");

    // One row for each combination of the two switches. The DHCP field follows the member, the
    // gateway follows the advanced switch, and the priority needs both: with member true and
    // advanced false the results are true, false, false.
    struct Case {
        bool memberValue;
        bool showAdvanced;
        bool dhcpVisible;
        bool gatewayVisible;
        bool priorityVisible;
    };
    const Case cases[] = {
        {false, false, false, false, false},
        {true, false, true, false, false},
        {false, true, false, true, false},
        {true, true, true, true, true},
    };
    for (const Case& c : cases) {
        // Two different members control the DHCP and priority fields. They get the same value so
        // that one column of the table can stand for both.
        controller->EnableDhcpServer = c.memberValue;
        controller->HasBusRouter = c.memberValue;
        EXPECT_EQ(dhcp.IsVisible(*controller, c.showAdvanced), c.dhcpVisible);
        EXPECT_EQ(gateway.IsVisible(*controller, c.showAdvanced), c.gatewayVisible);
        EXPECT_EQ(priority.IsVisible(*controller, c.showAdvanced), c.priorityVisible);
    }
}

TEST(DataFormPlan, EditorsByTypeAndLookupsThatCannotBeBuilt)
{
    TestFixtures::EditorSample sample;
    const DataFormPlan plan = DataFormPlan::Build(sample);

    struct Case {
        const char* property;
        EditorKind editor;
    };
    // The two lookups differ in whether the choice may be empty: Chosen gets the nullable editor
    // and RequiredChoice the plain one.
    const Case cases[] = {
        {"Level", EditorKind::NumberBox},
        {"Limit", EditorKind::NumberBox},
        {"Big", EditorKind::TextBox}, // only 32-bit integers, doubles, 16-bit and byte numbers get a number box
        {"Kind", EditorKind::ComboBox},
        {"Summary", EditorKind::TextBlock},
        {"Chosen", EditorKind::NullableLookupComboBox},
        {"RequiredChoice", EditorKind::LookupComboBox},
    };
    for (const Case& c : cases) {
        const FieldPlan* field = plan.Field(c.property);
        // Stops the test before a missing field is dereferenced.
        ASSERT_NE(field, nullptr) << c.property;
        EXPECT_EQ(field->Editor, c.editor) << c.property;
    }
    // Limit and Level share the same kind of editor, so the nullable flag is what tells the number
    // box whether it may be left empty.
    EXPECT_TRUE(plan.Field("Limit")->NullableNumber);
    EXPECT_FALSE(plan.Field("Level")->NullableNumber);
    EXPECT_TRUE(plan.Field("RequiredChoice")->Lookup->BindsSelectedValue);
    EXPECT_EQ(plan.Field("Tail"), nullptr); // asks for no field

    // Three failures are collected in order in a single build, and the fields checked above are
    // still there beside them.
    EXPECT_EQ(plan.Failures(), (QStringList{"Error generating form: Invalid path: Missing",
                                            "Error generating form: Invalid property value: Tail",
                                            "Error generating form: Nullable value binding doesn't exist yet for nullable types"}));
}

} // namespace
