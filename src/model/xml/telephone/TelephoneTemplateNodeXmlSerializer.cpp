#include "model/xml/telephone/TelephoneTemplateNodeXmlSerializer.h"

#include "model/records/TransferLimits.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlWriteError.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization {

using X = XmlWriterExtensions;

namespace {

QString tooDeep()
{
    return QStringLiteral("`template_node`: the menu is nested deeper than %1 levels").arg(TransferLimits::MaxNesting);
}

} // namespace

pugi::xml_node TelephoneTemplateNodeXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& node = model();
    const TransferLimits::Nesting<::Model::TelephoneTemplateNode> level;
    if (level.tooDeep())
        throw XmlWriteError(tooDeep());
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

void TelephoneTemplateNodeXmlSerializer::LoadXml(pugi::xml_node element)
{
    const TransferLimits::Nesting<::Model::TelephoneTemplateNode> level;
    if (level.tooDeep())
        throw XmlReadError(tooDeep());
    auto& node = model();
    // A key is a character code; one beyond 16 bits is not read rather than cut to one that
    // would select another node.
    if (const auto key = X::ReadUint(element, "key"); key && *key <= 0xFFFF)
        node.KeyPress = quint16(*key);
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
            TelephoneTemplateNodeXmlSerializer(list.emplace_back()).LoadXml(child);
        }
        node.TemplateNodes = std::move(list);
    }
}

} // namespace Model::Serialization
