#include "model/xml/actions/UserGroupXmlSerializer.h"

#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization {

namespace {

using ::Model::UserGroup;

// The first "name" and "abbreviation" below the element (null when there is none).
void readNames(UserGroup& group, pugi::xml_node name, pugi::xml_node abbreviation)
{
    using X = XmlValues;
    if (name)
        if (const auto value = X::ReadAttributeValue(name, "value"))
            group.Name = value;
    if (abbreviation)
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
        value("abbreviation", &UserGroup::Abbreviation, {.write = XmlWrite::WhenSet, .read = XmlRead::Never, .instance = 1}));
    return table;
}

} // namespace

pugi::xml_node UserGroupXmlSerializer::AppendXml(pugi::xml_node parent) const { return userGroupRows().Append(parent, model()); }

// The controller has nested the name and the abbreviation a level deeper at times.
void UserGroupXmlSerializer::LoadXml(pugi::xml_node element)
{
    using X = XmlValues;
    LoadXml(element, X::FirstDescendant(element, "name"), X::FirstDescendant(element, "abbreviation"));
}

void UserGroupXmlSerializer::LoadXml(pugi::xml_node element, pugi::xml_node name, pugi::xml_node abbreviation)
{
    userGroupRows().Read(element, model());
    readNames(model(), name, abbreviation);
}

} // namespace Model::Serialization
