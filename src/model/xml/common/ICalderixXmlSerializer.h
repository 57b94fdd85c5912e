#pragma once
#include <pugixml.hpp>

namespace Model::Serialization {

// A serializer between one record and its XML element.
template <class T> class ICalderixXmlSerializer {
public:
    virtual ~ICalderixXmlSerializer() = default;
    // The record that is written and filled.
    virtual T& model() const = 0;
    // A new document whose element holds the record.
    virtual pugi::xml_document BuildXml() const = 0;
    // Fills the record from `element`; what is missing keeps the record's values.
    virtual void LoadXml(pugi::xml_node element) = 0;
};

} // namespace Model::Serialization
