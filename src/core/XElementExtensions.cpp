/*
 * Builds a canonical copy of an element tree by recursion. Each level first copies the attributes,
 * then either the child elements or the text, with names sorted by their namespace-expanded form.
 * The expanded form serves as a sort key only: the copy keeps the names as written, prefixes
 * included. Namespaces are looked up on the source nodes, so the source's ancestors must still be
 * in place during the walk.
 */
#include "core/XElementExtensions.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace ConfigurationObjects {

namespace {

const QString xmlNamespace = QStringLiteral("http://www.w3.org/XML/1998/namespace");
const QString xmlnsNamespace = QStringLiteral("http://www.w3.org/2000/xmlns/");

QString text(const char* value)
{
    return QString::fromUtf8(value);
}

// The namespace a prefix stands for at `element`; an empty prefix asks for the default namespace.
QString namespaceOf(const QString& prefix, pugi::xml_node element)
{
    // The XML namespace standard binds these two prefixes in advance, so they are answered without
    // looking for a declaration.
    if (prefix == QLatin1String("xml"))
        return xmlNamespace;
    if (prefix == QLatin1String("xmlns"))
        return xmlnsNamespace;
    const QByteArray declaration = prefix.isEmpty() ? QByteArray("xmlns") : ("xmlns:" + prefix.toUtf8());
    // Goes from the element outwards, so the nearest declaration wins. The loop ends at the
    // document node or at a null parent, as neither is of the element type.
    for (pugi::xml_node node = element; node.type() == pugi::node_element; node = node.parent()) {
        // An empty declaration also ends the search: it cancels an outer default namespace, and
        // the empty result means no namespace.
        if (const pugi::xml_attribute declared = node.attribute(declaration.constData()))
            return text(declared.value());
    }
    return QString();
}

// With prefix p bound to urn:x, "p:item" becomes "{urn:x}item". With urn:x as the default
// namespace, an element "item" gives the same key, while an attribute "item" stays "item".
QString expandedName(const QString& qualifiedName, pugi::xml_node element, bool isAttribute)
{
    const qsizetype colon = qualifiedName.indexOf(QLatin1Char(':'));
    const QString prefix = colon < 0 ? QString() : qualifiedName.left(colon);
    const QString local = colon < 0 ? qualifiedName : qualifiedName.mid(colon + 1);
    // An attribute without prefix, "xmlns" itself among them, is in no namespace.
    if (isAttribute && prefix.isEmpty())
        return local;
    const QString ns = namespaceOf(prefix, element);
    if (ns.isEmpty())
        return colon < 0 ? local : qualifiedName; // an undeclared prefix stays as written
    return QLatin1Char('{') + ns + QLatin1Char('}') + local;
}

// The keys are worked out before sorting, so comparisons need not search the ancestors for
// namespaces again.
template <class Item>
std::vector<Item> sortedByName(std::vector<std::pair<QString, Item>> named)
{
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& a, const auto& b) { return QString::localeAwareCompare(a.first, b.first) < 0; });
    std::vector<Item> items;
    items.reserve(named.size());
    for (auto& entry : named)
        items.push_back(entry.second);
    return items;
}

void copyOrderedAttributes(const pugi::xml_node& from, pugi::xml_node to)
{
    std::vector<std::pair<QString, pugi::xml_attribute>> named;
    for (pugi::xml_attribute attribute : from.attributes())
        named.emplace_back(expandedName(text(attribute.name()), from, true), attribute);
    // Writes the name as it stood in the source; the expanded key is dropped after sorting.
    for (pugi::xml_attribute attribute : sortedByName(std::move(named)))
        to.append_attribute(attribute.name()).set_value(attribute.value());
}

// The concatenated text of an element without child elements.
QString textValue(const pugi::xml_node& element)
{
    // Text and CDATA pieces are joined in document order: "a", a comment, then CDATA "b" give
    // "ab". The caller writes the result as one plain text node, so the split between them leaves
    // no trace.
    QString value;
    for (pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            value += text(child.value());
    }
    return value;
}

void normalizeInto(const pugi::xml_node& element, pugi::xml_node target)
{
    copyOrderedAttributes(element, target);

    std::vector<std::pair<QString, pugi::xml_node>> children;
    for (pugi::xml_node child : element.children()) {
        // The child itself is the starting point of the lookup, since it may declare the namespace
        // of its own name.
        if (child.type() == pugi::node_element)
            children.emplace_back(expandedName(text(child.name()), child, false), child);
    }
    if (!children.empty()) {
        for (const pugi::xml_node& child : sortedByName(std::move(children)))
            normalizeInto(child, target.append_child(child.name()));
        return;
    }
    const QString value = textValue(element);
    if (!value.isEmpty())
        target.append_child(pugi::node_pcdata).set_value(value.toUtf8().constData());
}

} // namespace

pugi::xml_document XElementExtensions::Normalize(const pugi::xml_node& element)
{
    pugi::xml_document document;
    Normalize(element, document);
    return document;
}

pugi::xml_node XElementExtensions::Normalize(const pugi::xml_node& element, pugi::xml_node parent)
{
    // A whole document stands for its root element; any other node has no canonical form.
    if (element.type() == pugi::node_document)
        return Normalize(element.find_child([](const pugi::xml_node& child) { return child.type() == pugi::node_element; }),
                         parent);
    // Also reached for a document without a root element: the search above then yields a null
    // node, and nothing is appended.
    if (element.type() != pugi::node_element)
        return pugi::xml_node();
    pugi::xml_node copy = parent.append_child(element.name());
    normalizeInto(element, copy);
    return copy;
}

} // namespace ConfigurationObjects
