#include "model/xml/telephone/TelephoneTemplateNodeXmlSerializer.h"

#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization {

using X = XmlWriterExtensions;

pugi::xml_node TelephoneTemplateNodeXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& node = model();
    pugi::xml_node element = parent.append_child("template_node");
    if (node.KeyPress)
        X::SetAttribute(element, "key", QString::number(*node.KeyPress));
    if (node.Description)
        X::SetAttribute(element, "desc", *node.Description);
    X::SetAttribute(element, "enabled", u"true");
    if (node.ActionID) {
        X::SetAttribute(element, "ec", node.EntryCodeRange.value_or(QString()));
        X::SetAttribute(element, "actionid", QString::number(*node.ActionID));
        X::SetAttribute(element, "prompt_for_zg", X::SchemaBool(node.PromptForZoneGroup));
        X::SetAttribute(element, "prompt_for_event", X::SchemaBool(node.PromptForEvent));
        X::SetAttribute(element, "prompt_for_zone", X::SchemaBool(node.PromptForZone));
        X::SetAttribute(element, "prompt_for_accesscode", X::SchemaBool(node.PromptForAccessCode));
    }
    if (node.PromptId)
        X::SetAttribute(element, "prompt_id", QString::number(*node.PromptId));
    if (node.Take)
        X::SetAttribute(element, "take", *node.Take);
    if (node.TemplateNodes) {
        pugi::xml_node children = element.append_child("nodes");
        for (const auto& child : *node.TemplateNodes)
            TelephoneTemplateNodeXmlSerializer(child).AppendXml(children);
    }
    return element;
}

void TelephoneTemplateNodeXmlSerializer::LoadXml(pugi::xml_node element) { loadXml(element, 1); }

void TelephoneTemplateNodeXmlSerializer::loadXml(pugi::xml_node element, int depth)
{
    if (depth > MaximumDepth)
        throw XmlReadError(QStringLiteral("`template_node`: the menu is nested deeper than %1 levels").arg(MaximumDepth));
    auto& node = model();
    if (const auto key = X::ReadUint(element, "key"))
        node.KeyPress = quint16(*key & 0xFFFF);
    if (const auto description = X::ReadAttributeValue(element, "desc"))
        node.Description = description;
    if (const auto take = X::ReadAttributeValue(element, "take"))
        node.Take = take;
    if (const auto action = X::ReadInt(element, "actionid"))
        node.ActionID = action;
    const auto readFlag = [&](const char* name, bool& flag) {
        if (const auto value = X::ReadBool(element, name))
            flag = *value;
    };
    readFlag("prompt_for_zone", node.PromptForZone);
    readFlag("prompt_for_event", node.PromptForEvent);
    readFlag("prompt_for_zg", node.PromptForZoneGroup);
    readFlag("prompt_for_accesscode", node.PromptForAccessCode);
    node.PromptId = X::ReadInt(element, "prompt_id");
    node.EntryCodeRange = X::ReadAttributeValue(element, "ec");
    if (const pugi::xml_node children = element.child("nodes")) {
        QList<::Model::TelephoneTemplateNode> list;
        for (const pugi::xml_node child : children.children()) {
            if (child.type() != pugi::node_element)
                continue;
            TelephoneTemplateNodeXmlSerializer(list.emplace_back()).loadXml(child, depth + 1);
        }
        node.TemplateNodes = std::move(list);
    }
}

} // namespace Model::Serialization
