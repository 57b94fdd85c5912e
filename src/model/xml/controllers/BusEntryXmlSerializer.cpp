/*
 * Maps a bus entry to the three attributes of its `BusEntry` element. The element check asks for
 * `instance` before anything else counts, and both numbers go through the strict unsigned form
 * declared below.
 */
#include "model/xml/controllers/BusEntryXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlRequiredAttribute.h"

namespace {

// Changes only the wording of the refusal; how a number is read and written stays that of `Uint`.
struct UnsignedInteger : Model::Serialization::XmlForms::Uint {
    // For the text `abc` this gives: 'abc' is not an unsigned integer.
    static QString refusal(const QString& text) { return QStringLiteral("'%1' is not an unsigned integer").arg(text); }
};

} // namespace

// The entry's input or output number cannot be left out.
MORV_XML_ELEMENT_READ(::Model::AudioBusEntry,
    Model::Serialization::XmlElementChecks::WithAttribute("instance", "`BusEntry` has no attribute `instance`"),
    "BusEntry",
    attribute("description", &Record::Description),
    attribute<UnsignedInteger>("instance", &Record::InputOutputNumber, {.read = XmlRead::WhenRead, .strict = true}),
    attribute<UnsignedInteger>("value", &Record::BusNumber, {.strict = true}));
