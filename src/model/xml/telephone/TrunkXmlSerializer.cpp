#include "model/xml/telephone/TrunkXmlSerializer.h"

#include "model/xml/common/DataContractXml.h"

namespace Model::Serialization {

pugi::xml_node TrunkXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    return DataContractXml::Append(parent, model());
}

void TrunkXmlSerializer::LoadXml(pugi::xml_node element)
{
    model() = DataContractXml::Read<::Model::Trunk>(element);
}

} // namespace Model::Serialization
