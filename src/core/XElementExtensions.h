#pragma once
// Canonical form of an XML element tree: two trees that differ only in the order of their
// attributes and child elements give the same text once normalized.

#include <pugixml.hpp>

namespace ConfigurationObjects {

class XElementExtensions
{
public:
    XElementExtensions() = delete;

    /// A new document whose only child is the normalized copy of `element`; `element` is unchanged.
    /// Attributes (namespace declarations among them) and child elements are ordered by their name
    /// text, "{namespace}local" or "local", compared by the current locale's collation; equal names
    /// keep their document order. An element with child elements keeps only its attributes and its
    /// normalized child elements (text beside them is dropped); one without keeps its attributes and,
    /// when not empty, its text value (comments dropped).
    static pugi::xml_document Normalize(const pugi::xml_node& element);

    /// The same, appended as the last child of `parent`; returns the new element. A document stands
    /// for its root element; for any other node that is no element nothing is added and the result
    /// is the null node (an empty document from the form above).
    static pugi::xml_node Normalize(const pugi::xml_node& element, pugi::xml_node parent);
};

namespace Extensions {
/// The same operation under its second name.
using XElementExtensions = ConfigurationObjects::XElementExtensions;
} // namespace Extensions

} // namespace ConfigurationObjects
