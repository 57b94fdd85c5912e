#pragma once
#include "model/records/Morv.h"
#include "model/xml/common/CalderixXmlSerializer.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization {

// The root configuration document "QIVMorvConfig" and the side documents built from the same
// record: the zone lookup table, the user groups, the paging-station logins and the tone schedule.
//
//   pugi::xml_document document = MorvXmlSerializer(root).BuildXml();
//   MorvXmlSerializer reader;  reader.LoadXml(document.document_element());  // throws on bad values
//
// Reading never leaves the held record half filled: everything is read first and taken over only
// when the whole document has been read.
class MorvXmlSerializer : public CalderixXmlSerializer<::Model::Morv> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    // The root document as text, the same bytes as printing BuildXml() without indentation; the
    // devices of a large site are built and printed on several threads.
    QByteArray ToXmlText() const;
    // Removes the attributes of `element` first. Raises XmlReadError for a "uid" that is no GUID,
    // a text-to-speech default that is no integer or no gender, an announcement priority that is
    // no integer, and whatever the item readers raise.
    void LoadXml(pugi::xml_node element) override;

    // One "code" per intercom access code that resolves to a zone of its owner device.
    pugi::xml_document BuildZoneLookupTableXML() const;

    pugi::xml_document BuildGroupXML() const;
    // Every "company" element below `element` becomes a user group; the list replaces UserGroups.
    void LoadGroupXML(pugi::xml_node element);

    pugi::xml_document BuildMicPasswordXML() const;
    // Every "Password" element below `element` becomes a login; the list replaces MicPasswords.
    void LoadMicPasswordXML(pugi::xml_node element);

    // "schedule_data": the tone templates, and the days that have something to play.
    pugi::xml_document BuildToneScheduleXML() const;
    // Raises ArgumentError "Incorrect node" for parameter "el" for an element of another name.
    void LoadToneScheduleXML(pugi::xml_node element);

    static pugi::xml_document NormalizeEndTags(pugi::xml_node element)
    {
        return XmlWriterExtensions::NormalizeEndTags(element);
    }

private:
    pugi::xml_node appendRoot(pugi::xml_node parent, bool withDevices) const;
};

} // namespace Model::Serialization
