#include "model/xml/telephone/TelephoneTemplateNodeXmlSerializer.h"

#include "model/records/TransferLimits.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlWriteError.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization {

namespace {

QString tooDeep()
{
    return QStringLiteral("`template_node`: the menu is nested deeper than %1 levels").arg(TransferLimits::MaxNesting);
}

using ::Model::TelephoneTemplateNode;

// Every node is written enabled.
void writeEnabled(pugi::xml_node element, const TelephoneTemplateNode&, bool) { element.append_attribute("enabled").set_value("true"); }

// The entry code and the prompts go with an action, and only with one: the rows after this read them.
void writeAction(pugi::xml_node element, const TelephoneTemplateNode& node, bool)
{
    if (!node.ActionID)
        return;
    XmlValues::SetAttribute(element, "ec", node.EntryCodeRange.value_or(QString()));
    XmlAttributes::SetNumber(element, "actionid", *node.ActionID);
    XmlAttributes::SetSchemaBool(element, "prompt_for_zg", node.PromptForZoneGroup);
    XmlAttributes::SetSchemaBool(element, "prompt_for_event", node.PromptForEvent);
    XmlAttributes::SetSchemaBool(element, "prompt_for_zone", node.PromptForZone);
    XmlAttributes::SetSchemaBool(element, "prompt_for_accesscode", node.PromptForAccessCode);
}

const auto& nodeRows()
{
    using namespace XmlRows;
    constexpr XmlWrite Never = XmlWrite::Never;
    using Node = TelephoneTemplateNode;
    static const auto table = XmlRowTable<Node>::Of(
        "template_node",
        // A key is a character code; one beyond 16 bits is not read rather than cut to one that
        // would select another node.
        attribute<XmlForms::UintUpTo<quint16, 0xFFFF>>("key", &Node::KeyPress, {.read = WhenRead}),
        attribute("desc", &Node::Description, {.read = WhenRead}),
        writer<Node>(nullptr, writeEnabled),
        writer<Node>(nullptr, writeAction),
        attribute("ec", &Node::EntryCodeRange, {.write = Never}),
        attribute("actionid", &Node::ActionID, {.write = Never, .read = WhenRead}),
        attribute<XmlForms::SchemaBool>("prompt_for_zg", &Node::PromptForZoneGroup, {.write = Never, .read = WhenRead}),
        attribute<XmlForms::SchemaBool>("prompt_for_event", &Node::PromptForEvent, {.write = Never, .read = WhenRead}),
        attribute<XmlForms::SchemaBool>("prompt_for_zone", &Node::PromptForZone, {.write = Never, .read = WhenRead}),
        attribute<XmlForms::SchemaBool>("prompt_for_accesscode", &Node::PromptForAccessCode, {.write = Never, .read = WhenRead}),
        attribute("prompt_id", &Node::PromptId),
        attribute("take", &Node::Take, {.read = WhenRead}),
        wrappedList<TelephoneTemplateNodeXmlSerializer>("nodes", nullptr, &Node::TemplateNodes));
    return table;
}

} // namespace

pugi::xml_node TelephoneTemplateNodeXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const TransferLimits::Nesting<TelephoneTemplateNode> level;
    if (level.tooDeep())
        throw XmlWriteError(tooDeep());
    return nodeRows().Append(parent, model());
}

void TelephoneTemplateNodeXmlSerializer::LoadXml(pugi::xml_node element)
{
    const TransferLimits::Nesting<TelephoneTemplateNode> level;
    if (level.tooDeep())
        throw XmlReadError(tooDeep());
    nodeRows().Read(element, model());
}

} // namespace Model::Serialization
