#include "model/xml/controllers/BusEntryXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization {

namespace {

struct UnsignedInteger : XmlForms::Uint {
    static QString refusal(const QString& text) { return QStringLiteral("'%1' is not an unsigned integer").arg(text); }
};

// The entry's input or output number cannot be left out.
pugi::xml_node readableAudioBusEntry(pugi::xml_node element)
{
        if (!element.attribute("instance"))
            throw XmlReadError(QStringLiteral("`BusEntry` has no attribute `instance`"));
        return element;
    }

} // namespace

} // namespace Model::Serialization

MORV_XML_ELEMENT_READ(::Model::AudioBusEntry, readableAudioBusEntry,
    "BusEntry",
    attribute("description", &Record::Description),
    attribute<UnsignedInteger>("instance", &Record::InputOutputNumber, {.read = XmlRead::WhenRead, .strict = true}),
    attribute<UnsignedInteger>("value", &Record::BusNumber, {.strict = true}));
