#pragma once
#include "model/records/TouchMicTemplateObject.h"

#include <pugixml.hpp>

namespace Model::Serialization::MicTemplates {

// The part of an "object" element every page-object kind shares: "type", "id", "width",
// "height", "left", "top". The kind's serializer adds its own attributes and children.
class TouchMicTemplateObjectXmlSerializer {
public:
    explicit TouchMicTemplateObjectXmlSerializer(::Model::MicTemplates::TouchMicTemplateObject& model) : m_model(&model) {}

    ::Model::MicTemplates::TouchMicTemplateObject& model() const { return *m_model; }
    pugi::xml_node AppendXml(pugi::xml_node parent) const;
    // Reads the place, size and ID; the type is the factory's business.
    void LoadXml(pugi::xml_node element);

private:
    ::Model::MicTemplates::TouchMicTemplateObject* m_model;
};

} // namespace Model::Serialization::MicTemplates
