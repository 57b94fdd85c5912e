#pragma once
#include "model/records/Morv.h"
#include "model/xml/common/CalderixXmlSerializer.h"
#include "model/xml/common/XmlValues.h"

#include <QByteArrayView>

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
    // The root document as text, the same bytes (or the same first refusal) as printing
    // BuildXml() without indentation. The devices are printed straight to text, those of a
    // large site on several threads.
    QByteArray ToXmlText() const;
    // Removes the attributes of `element` first. Raises XmlReadError for a "uid" that is no GUID,
    // a text-to-speech default that is no integer or no gender, an announcement priority that is
    // no integer, and whatever the item readers raise.
    void LoadXml(pugi::xml_node element) override;

    // The documents as they travel take their text: it is parsed here, and a text that is not
    // well-formed XML is refused as a whole with XmlReadError (XmlDocumentText), so no reader
    // ever sees the partial tree a parser leaves behind.
    void LoadXmlText(QByteArrayView text);

    // One "code" per intercom access code that resolves to a zone of its owner device.
    pugi::xml_document BuildZoneLookupTableXML() const;

    pugi::xml_document BuildGroupXML() const;
    // Every "company" element in the document becomes a user group; the list replaces
    // UserGroups. One walk over the document, nested as deep as the root document may be.
    void LoadGroupXML(QByteArrayView text);

    pugi::xml_document BuildMicPasswordXML() const;
    // Every "Password" element in the document becomes a login; the list replaces MicPasswords.
    // One walk, nested as deep as the root document may be.
    void LoadMicPasswordXML(QByteArrayView text);

    // "schedule_data": the tone templates, and the days that have something to play.
    pugi::xml_document BuildToneScheduleXML() const;
    // Raises ArgumentError "Incorrect node" for parameter "el" for a root element of another name.
    void LoadToneScheduleXML(QByteArrayView text);

    static pugi::xml_document NormalizeEndTags(pugi::xml_node element) { return XmlValues::NormalizeEndTags(element); }

private:
    // The record LoadXml makes of `element`; the model is left as it is.
    ::Model::Morv readRoot(pugi::xml_node element) const;
};

} // namespace Model::Serialization
