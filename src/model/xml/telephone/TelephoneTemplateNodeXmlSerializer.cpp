#include "model/xml/telephone/TelephoneTemplateNodeXmlSerializer.h"

#include "model/records/TransferLimits.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlWriteError.h"
#include "model/xml/common/XmlConditionalRow.h"
#include "model/xml/common/XmlFixedAttributeRow.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization {

namespace {

QString tooDeep()
{
    return QStringLiteral("`template_node`: the menu is nested deeper than %1 levels").arg(TransferLimits::MaxNesting);
}

using ::Model::TelephoneTemplateNode;

// The entry code and the prompts go with an action, and only with one.
bool hasAction(const TelephoneTemplateNode& node) { return node.ActionID.has_value(); }

const auto& nodeRows()
{
    using namespace XmlRows;
    using Node = TelephoneTemplateNode;
    static const auto table = XmlRowTable<Node>::Of(
        "template_node",
        // A key is a character code; one beyond 16 bits is not read rather than cut to one that
        // would select another node.
        attribute<XmlForms::UintUpTo<quint16, 0xFFFF>>("key", &Node::KeyPress, {.read = WhenRead}),
        attribute("desc", &Node::Description, {.read = WhenRead}),
        fixedAttribute<Node, "enabled", "true">(), // every node is written enabled
        when(hasAction, attribute("ec", &Node::EntryCodeRange, {.write = XmlWrite::Always})),
        when(hasAction, attribute("actionid", &Node::ActionID, {.read = WhenRead})),
        when(hasAction, attribute<XmlForms::SchemaBool>("prompt_for_zg", &Node::PromptForZoneGroup, {.read = WhenRead})),
        when(hasAction, attribute<XmlForms::SchemaBool>("prompt_for_event", &Node::PromptForEvent, {.read = WhenRead})),
        when(hasAction, attribute<XmlForms::SchemaBool>("prompt_for_zone", &Node::PromptForZone, {.read = WhenRead})),
        when(hasAction, attribute<XmlForms::SchemaBool>("prompt_for_accesscode", &Node::PromptForAccessCode, {.read = WhenRead})),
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
