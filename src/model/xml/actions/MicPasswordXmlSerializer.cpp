#include "model/xml/actions/MicPasswordXmlSerializer.h"

#include "model/xml/common/XmlRowTable.h"
#include "model/xml/common/XmlValues.h"

namespace Model::Serialization {

namespace {

using ::Model::MicPassword;
using X = XmlValues;

void writePhoneNumbers(pugi::xml_node element, const MicPassword& login, bool)
{
    if (!login.PhoneNumbers)
        return;
    pugi::xml_node numbers = element.append_child("PhoneNumbers");
    for (const QString& number : *login.PhoneNumbers)
        X::AppendValueElement(numbers, "PhoneNumber", number.trimmed());
}

// The numbers are read as the login document always has: one beyond 32 bits is refused naming
// the "value" attribute of its element.
void readNumbers(XmlRowReader& reader, MicPassword& login)
{
    const auto number = [&reader](const char* name) { return X::ReadInt(reader.first(name), "value"); };
    if (const auto group = number("CompanyID"))
        login.UserGroupID = group;
    if (const auto id = number("TemplateID"))
        login.MicM33TemplateID = id;
    if (const auto id = number("TemplateIDM61"))
        login.MicM61TemplateID = id;
    if (const auto id = number("PhoneTemplateID"))
        login.PhoneTemplateID = id;
}

// The values are written as instance 1 and read from the first element of their name, whatever
// its instance.
const auto& loginRows()
{
    using namespace XmlRows;
    const XmlRule<QString> firstText{.write = XmlWrite::Never, .read = XmlRead::WhenRead};
    static const auto table = XmlRowTable<MicPassword>::Of(
        "Password",
        attribute("id", &MicPassword::ID, {.read = XmlRead::WhenRead}),
        value("Desc", &MicPassword::Description, {.write = XmlWrite::WhenSet, .read = XmlRead::Never, .instance = 1}),
        value("Desc", &MicPassword::Description, firstText),
        value<XmlForms::SchemaBool>("AcceptPhoneLogin", &MicPassword::AcceptPhoneLogin, {.read = XmlRead::Never, .instance = 1}),
        value<XmlForms::SchemaBool>("AcceptPhoneLogin", &MicPassword::AcceptPhoneLogin,
                                    {.write = XmlWrite::Never, .read = XmlRead::WhenRead}),
        value("password", &MicPassword::Password, {.read = XmlRead::Never, .instance = 1}),
        value("password", &MicPassword::Password, firstText),
        value("CompanyID", &MicPassword::UserGroupID, {.read = XmlRead::Never, .instance = 1}),
        writer("PhoneNumbers", writePhoneNumbers),
        value("TemplateID", &MicPassword::MicM33TemplateID, {.read = XmlRead::Never}),
        value("TemplateIDM61", &MicPassword::MicM61TemplateID, {.read = XmlRead::Never}),
        value("PhoneTemplateID", &MicPassword::PhoneTemplateID, {.read = XmlRead::Never}),
        reader("CompanyID", readNumbers, {"TemplateID", "TemplateIDM61", "PhoneTemplateID"}));
    return table;
}

} // namespace

pugi::xml_node MicPasswordXmlSerializer::AppendXml(pugi::xml_node parent) const { return loginRows().Append(parent, model()); }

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
    loginRows().Read(element, login);
    if (element.child("PhoneNumbers")) {
        QList<QString> list;
        for (const pugi::xml_node number : phoneNumbers)
            if (const auto value = X::ReadAttributeValue(number, "value"))
                list.append(*value);
        login.PhoneNumbers = std::move(list);
    }
}

} // namespace Model::Serialization
