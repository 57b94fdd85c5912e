/*
 * Registers the annotations from which the data form makes the fields of the sample, and holds the
 * one rule that judges the object as a whole. Both tables are constants at namespace scope, so
 * they register during static initialisation, with no call from a test. Entries are keyed by
 * property name; a property without one, such as Unlabelled or Choices, gets no field.
 */
#include "FormSample.h"

#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/CustomValidationAttribute.h"
#include "core/annotations/RequiredAttribute.h"
#include "core/annotations/StringLengthAttribute.h"

namespace TestSupport {

using namespace GUI::DataAnnotations;

namespace {

// Both texts are read as Latin-1, so characters outside it would come out wrong. Without a
// description the attribute carries an empty string.
DisplayAttribute label(const char* text, const char* description = "")
{
    return DisplayAttribute{.Name = QString::fromLatin1(text), .Description = QString::fromLatin1(description)};
}

// Title is annotated for the base class that introduces it, although FormSample declares the
// property again.
const AnnotationRegistration<FormSampleBase> baseAnnotations{AnnotationTable{{
    {"Title", {.Display = label("Title")}},
}}};

// Some rows are chosen to trip a test: "Gain:" has a colon to lose, Port16 is labelled differently
// from its name, Detail allows three characters, and Ghost is controlled by a member "Nope" that
// the class does not have.
const AnnotationRegistration<FormSample> annotations{AnnotationTable{{
    {"Count", {.Display = label("Count", "How many"), .Resettable = ResettableAttribute(), .FieldSize = SmallFieldAttribute()}},
    {"Gain", {.Display = label("Gain:")}},
    {"Port16", {.Display = label("Port")}},
    {"Level", {.Display = label("Level")}},
    {"OptionalCount", {.Display = label("Optional count"), .Resettable = ResettableAttribute()}},
    {"OptionalGain", {.Display = label("Optional gain")}},
    {"Enabled", {.Display = label("Enabled")}},
    {"OptionalFlag", {.Display = label("Optional flag")}},
    {"Name", {.Display = label("Name"), .Resettable = ResettableAttribute(), .Rules = Rules(RequiredAttribute())}},
    {"Summary", {.Display = label("Summary")}},
    {"Transport", {.Display = label("Transport")}},
    {"Dtmf", {.Display = label("DTMF")}},
    {"Secret", {.Display = label("Secret"), .DataType = DataTypeAttribute{DataType::Password}}},
    {"Address", {.Display = label("Address"), .ItemLookupField = ItemLookupFieldAttribute{.ItemsSourceMemberPath = QStringLiteral("Choices")}}},
    {"Server", {.Display = label("Server")}},
    {"Extra", {.Display = label("Extra"), .AdvancedProperty = AdvancedPropertyAttribute()}},
    {"Detail", {.Display = label("Detail"), .VisibilityControlled = VisibilityControlledAttribute{QStringLiteral("Enabled")},
                .Rules = Rules(StringLengthAttribute(3))}},
    {"AdvancedDetail", {.Display = label("Advanced detail"), .AdvancedProperty = AdvancedPropertyAttribute(),
                        .VisibilityControlled = VisibilityControlledAttribute{QStringLiteral("Enabled")}}},
    {"Notes", {.Display = label("Notes"), .StandaloneField = StandaloneFieldAttribute()}},
    {"GroupedA", {.Display = label("Grouped A"), .GroupDisplay = GroupDisplayAttribute{QStringLiteral("Network")}}},
    {"GroupedB", {.Display = label("Grouped B"), .GroupDisplay = GroupDisplayAttribute{QStringLiteral("Network")}}},
    {"Big", {.Display = label("Big")}},
    {"Tags", {.Display = label("Tags")}},
    {"Concealed", {.Display = label("Concealed"), .Hidden = HiddenAttribute()}},
    {"Ghost", {.Display = label("Ghost"), .VisibilityControlled = VisibilityControlledAttribute{QStringLiteral("Nope")}}},
}, Rules(ObjectRule<FormSample, &FormSample::ValidateTitle>())}};

} // namespace

// Returns null when the title passes. It is static and takes the object as a parameter, so its
// address can be a template argument of ObjectRule above.
ValidationResultPtr FormSample::ValidateTitle(FormSample& sample)
{
    if (sample.Title() != QStringLiteral("bad"))
        return nullptr;
    // The empty member list ties the failure to no property, so the form lists it under the empty
    // name.
    return std::make_shared<const ValidationResult>(QStringLiteral("The title is bad"), QStringList{});
}

} // namespace TestSupport
