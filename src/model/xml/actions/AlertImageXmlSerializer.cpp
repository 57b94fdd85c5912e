/*
 * Maps an alert image to an "alertimage" element. The attributes desc, categoryid and path stand
 * for Description, CategoryID and ImageUri, and a blank description is not written.
 */
#include "model/xml/actions/AlertImageXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

MORV_XML_ELEMENT(::Model::AlertImage,
    "alertimage",
    attribute("ID", &Record::ID, {.read = XmlRead::WhenRead}),
    attribute("desc", &Record::Description, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
    attribute("categoryid", &Record::CategoryID, {.read = XmlRead::WhenRead}),
    attribute("path", &Record::ImageUri, {.read = XmlRead::WhenRead}));
