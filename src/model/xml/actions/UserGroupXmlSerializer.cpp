#include "model/xml/actions/UserGroupXmlSerializer.h"

#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlWriterExtensions.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization {

namespace {

using ::Model::UserGroup;

// The controller has nested the name and the abbreviation a level deeper at times.
void readNested(XmlRowReader& reader, UserGroup& group)
{
    using X = XmlWriterExtensions;
    if (const pugi::xml_node name = X::FirstDescendant(reader.element(), "name"))
        if (const auto value = X::ReadAttributeValue(name, "value"))
            group.Name = value;
    if (const pugi::xml_node abbreviation = X::FirstDescendant(reader.element(), "abbreviation"))
        if (const auto value = X::ReadAttributeValue(abbreviation, "value"))
            group.Abbreviation = value;
}

const auto& userGroupRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<UserGroup>::Of(
        "company",
        attribute("id", &UserGroup::ID, {.read = XmlRead::WhenRead, .strict = true}),
        value("name", &UserGroup::Name, {.write = XmlWrite::WhenSet, .read = XmlRead::Never, .instance = 1}),
        value("abbreviation", &UserGroup::Abbreviation, {.write = XmlWrite::WhenSet, .read = XmlRead::Never, .instance = 1}),
        reader(nullptr, readNested));
    return table;
}

} // namespace

pugi::xml_node UserGroupXmlSerializer::AppendXml(pugi::xml_node parent) const { return userGroupRows().Append(parent, model()); }

void UserGroupXmlSerializer::LoadXml(pugi::xml_node element)
{
    userGroupRows().Read(element, model());
}

} // namespace Model::Serialization
