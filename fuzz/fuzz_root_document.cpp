// Any text given to the root document reader, and to the readers of its side documents, either
// reads or raises one of the readers' errors; nothing else may happen.
#include "model/xml/common/ArgumentError.h"
#include "model/xml/root/MorvXmlSerializer.h"
#include "model/xml/common/XmlReadError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pugi::xml_document document;
    if (!document.load_buffer(data, size))
        return 0;
    const pugi::xml_node root = document.document_element();
    using Model::Serialization::MorvXmlSerializer;
    try {
        MorvXmlSerializer reader;
        reader.LoadXml(root);
        MorvXmlSerializer(reader.model()).BuildXml();
        reader.BuildZoneLookupTableXML();
    } catch (const Model::Serialization::XmlReadError&) {
    } catch (const Model::Serialization::ArgumentError&) {
    }
    try {
        MorvXmlSerializer reader;
        reader.LoadGroupXML(root);
        reader.LoadMicPasswordXML(root);
        reader.BuildGroupXML();
        reader.BuildMicPasswordXML();
        reader.LoadToneScheduleXML(root);
        reader.BuildToneScheduleXML();
    } catch (const Model::Serialization::XmlReadError&) {
    } catch (const Model::Serialization::ArgumentError&) {
    }
    return 0;
}
