/*
 * Prints a telephone template as a heading and its menu tree, one line per node, depth first.
 * PrintHtmlString starts each top-level node at depth 1, and PrintTemplateNode calls itself for
 * the children. A missing node or too deep a menu ends the printing with an exception that names
 * the template's ID.
 */
#include "printing/TelephoneTemplatePrinter.h"

#include "config/actions/MorvAction.h"
#include "config/telephone/ITelephoneTemplateNode.h"
#include "model/records/TransferLimits.h"

#include <stdexcept>

namespace Printing {

using ConfigurationObjects::Telephone::Templates::ITelephoneTemplateNode;

namespace {

// The label is appended unescaped, so it must be fixed text that is valid HTML.
void appendFlag(QString& sb, const char16_t* label, bool value)
{
    sb.append(QStringView(label));
    Values::appendBool(sb, value);
    sb.append(u"&nbsp;&nbsp;");
}

} // namespace

void TelephoneTemplatePrinter::PrintHtmlString(QString& sb)
{
    ObjectHeading(sb, Model());
    for (const auto& node : Model().TemplateNodes().items()) {
        if (!node)
            throw std::invalid_argument(
                QStringLiteral("telephone template %1 holds a missing node").arg(Model().ID()).toStdString());
        PrintTemplateNode(sb, *node);
    }
}

void TelephoneTemplatePrinter::PrintTemplateNode(QString& sb, ITelephoneTemplateNode& node, int depth)
{
    // Tested before the node writes anything or visits its children, which bounds the recursion:
    // level MaxNesting still prints, the next one throws.
    if (depth > Model::TransferLimits::MaxNesting)
        throw std::invalid_argument(QStringLiteral("telephone template %1: the menu nests deeper than %2 levels")
                                        .arg(Model().ID())
                                        .arg(Model::TransferLimits::MaxNesting)
                                        .toStdString());
    if (const auto action = node.SlotAction()) {
        sb.append(u"--->");
        // The one-character view points into the local key, which lives until this if statement
        // ends. Pressing 5 gives "--->5:".
        if (const auto key = node.KeyPress())
            Values::appendText(sb, Html::Text(QStringView(&*key, 1)));
        sb.append(u":&nbsp;&nbsp;");
        appendFlag(sb, u"Prompt For Zone: ", node.PromptForZone());
        appendFlag(sb, u"Prompt For Event: ", node.PromptForEvent());
        appendFlag(sb, u"Prompt For ZoneGroup: ", node.PromptForZoneGroup());
        sb.append(u"Action: ");
        Values::appendText(sb, Html::Text(action->DisplayString()));
    }
    // Written for nodes without an action too, so that the children start on a new line.
    sb.append(u"<br />");
    for (const auto& child : node.TemplateNodes().items()) {
        if (!child)
            throw std::invalid_argument(
                QStringLiteral("telephone template %1 holds a missing node").arg(Model().ID()).toStdString());
        sb.append(u"--->");
        PrintTemplateNode(sb, *child, depth + 1);
    }
}

} // namespace Printing
