#include "model/xml/actions/MicPasswordXmlSerializer.h"

#include "model/xml/common/XmlValues.h"

namespace Model::Serialization {

using X = XmlValues;

pugi::xml_node MicPasswordXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& login = model();
    pugi::xml_node element = parent.append_child("Password");
    X::SetAttribute(element, "id", QString::number(login.ID));
    if (login.Description)
        X::AppendValueElement(element, "Desc", *login.Description, 1);
    X::AppendValueElement(element, "AcceptPhoneLogin", X::SchemaBool(login.AcceptPhoneLogin), 1);
    X::WriteInstanceValueString(element, "password", 1, login.Password);
    if (login.UserGroupID)
        X::AppendValueElement(element, "CompanyID", QString::number(*login.UserGroupID), 1);
    if (login.PhoneNumbers) {
        pugi::xml_node numbers = element.append_child("PhoneNumbers");
        for (const QString& number : *login.PhoneNumbers)
            X::AppendValueElement(numbers, "PhoneNumber", number.trimmed());
    }
    if (login.MicM33TemplateID)
        X::AppendValueElement(element, "TemplateID", QString::number(*login.MicM33TemplateID));
    if (login.MicM61TemplateID)
        X::AppendValueElement(element, "TemplateIDM61", QString::number(*login.MicM61TemplateID));
    if (login.PhoneTemplateID)
        X::AppendValueElement(element, "PhoneTemplateID", QString::number(*login.PhoneTemplateID));
    return element;
}

void MicPasswordXmlSerializer::LoadXml(pugi::xml_node element)
{
    std::vector<pugi::xml_node> phoneNumbers;
    if (const pugi::xml_node numbers = element.child("PhoneNumbers"))
        for (const pugi::xml_node number : X::Descendants(numbers, "PhoneNumber"))
            phoneNumbers.push_back(number);
    LoadXml(element, phoneNumbers);
}

void MicPasswordXmlSerializer::LoadXml(pugi::xml_node element, const std::vector<pugi::xml_node>& phoneNumbers)
{
    auto& login = model();
    if (const auto id = X::ReadInt(element, "id"))
        login.ID = *id;
    if (const auto description = X::ReadValueAttributeFromChildElement(element, "Desc"))
        login.Description = description;
    if (const auto password = X::ReadValueAttributeFromChildElement(element, "password"))
        login.Password = password;
    if (const auto accept = X::ReadBool(element, "AcceptPhoneLogin", "value"))
        login.AcceptPhoneLogin = *accept;
    if (const auto group = X::ReadInt(element, "CompanyID", "value"))
        login.UserGroupID = group;
    if (element.child("PhoneNumbers")) {
        QList<QString> list;
        for (const pugi::xml_node number : phoneNumbers)
            if (const auto value = X::ReadAttributeValue(number, "value"))
                list.append(*value);
        login.PhoneNumbers = std::move(list);
    }
    if (const auto id = X::ReadInt(element, "TemplateID", "value"))
        login.MicM33TemplateID = id;
    if (const auto id = X::ReadInt(element, "TemplateIDM61", "value"))
        login.MicM61TemplateID = id;
    if (const auto id = X::ReadInt(element, "PhoneTemplateID", "value"))
        login.PhoneTemplateID = id;
}

} // namespace Model::Serialization
