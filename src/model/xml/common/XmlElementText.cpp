#include "model/xml/common/XmlElementText.h"

#include <QByteArray>

namespace Model::Serialization {

namespace {

void collect(pugi::xml_node node, QByteArray& text)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
        else if (child.type() == pugi::node_element)
            collect(child, text);
    }
}

} // namespace

QString XmlElementText::AllText(pugi::xml_node element)
{
    QByteArray text;
    collect(element, text);
    return QString::fromUtf8(text);
}

} // namespace Model::Serialization
