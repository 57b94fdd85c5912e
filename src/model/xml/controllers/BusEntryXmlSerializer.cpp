#include "model/xml/controllers/BusEntryXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization {

namespace {

using ::Model::AudioBusEntry;

struct UnsignedInteger : XmlForms::Uint {
    static QString refusal(const QString& text) { return QStringLiteral("'%1' is not an unsigned integer").arg(text); }
};

const auto& busEntryRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<AudioBusEntry>::Of(
        "BusEntry",
        attribute("description", &AudioBusEntry::Description),
        attribute<UnsignedInteger>("instance", &AudioBusEntry::InputOutputNumber, {.read = XmlRead::WhenRead, .strict = true}),
        attribute<UnsignedInteger>("value", &AudioBusEntry::BusNumber, {.strict = true}));
    return table;
}

} // namespace

template <> struct XmlElementRows<::Model::AudioBusEntry> {
    static const auto& table() { return busEntryRows(); }
    // The entry's input or output number cannot be left out.
    static pugi::xml_node readable(pugi::xml_node element)
    {
        if (!element.attribute("instance"))
            throw XmlReadError(QStringLiteral("`BusEntry` has no attribute `instance`"));
        return element;
    }
};
template class XmlElementSerializer<::Model::AudioBusEntry>;

} // namespace Model::Serialization
