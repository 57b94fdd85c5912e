#include "model/xml/controllers/BusEntryXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlRowTable.h"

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

pugi::xml_node BusEntryXmlSerializer::AppendXml(pugi::xml_node parent) const { return busEntryRows().Append(parent, model()); }

void BusEntryXmlSerializer::LoadXml(pugi::xml_node element)
{
    // The entry's input or output number cannot be left out.
    if (!element.attribute("instance"))
        throw XmlReadError(QStringLiteral("`BusEntry` has no attribute `instance`"));
    busEntryRows().Read(element, model());
}

} // namespace Model::Serialization
