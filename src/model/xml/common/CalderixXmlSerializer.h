#pragma once
// Base of the per-record XML serializers.
//
//   class ZoneGroupXmlSerializer : public CalderixXmlSerializer<::Model::ZoneGroup> {
//   public:
//       using CalderixXmlSerializer::CalderixXmlSerializer;
//       pugi::xml_node AppendXml(pugi::xml_node parent) const override; // writes model() under parent
//       void LoadXml(pugi::xml_node element) override;                   // fills model()
//   };
//
//   ZoneGroupXmlSerializer(group).AppendXml(section);          // inside a document being built
//   pugi::xml_document doc = ZoneGroupXmlSerializer(group).BuildXml(); // the element alone
//   ZoneGroupXmlSerializer reader;  reader.LoadXml(el);  ::Model::ZoneGroup g = std::move(reader.model());
//
// A serializer made over a record works on that record (which must outlive it); the
// parameterless one owns a new, empty record. Serializers live for one call.
#include "model/xml/common/ICalderixXmlSerializer.h"

#include <memory>

namespace Model::Serialization {

template <class T> class CalderixXmlSerializer : public ICalderixXmlSerializer<T> {
public:
    CalderixXmlSerializer() : m_owned(std::make_unique<T>()), m_model(m_owned.get()) {}
    explicit CalderixXmlSerializer(T& model) : m_model(&model) {}
    // Writing only: the record is not changed.
    explicit CalderixXmlSerializer(const T& model) : m_model(const_cast<T*>(&model)) {}
    CalderixXmlSerializer(const CalderixXmlSerializer&) = delete;
    CalderixXmlSerializer& operator=(const CalderixXmlSerializer&) = delete;

    T& model() const override { return *m_model; }

    pugi::xml_document BuildXml() const override
    {
        pugi::xml_document document;
        AppendXml(document);
        return document;
    }
    // Appends the record's element to `parent` and returns it.
    virtual pugi::xml_node AppendXml(pugi::xml_node parent) const = 0;

private:
    std::unique_ptr<T> m_owned;
    T* m_model;
};

} // namespace Model::Serialization
