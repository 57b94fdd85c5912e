/*
 * Maps an alert image category to an "alertimagecategory" element with its ID and name as
 * attributes.
 */
#include "model/xml/actions/AlertImageCategoryXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

MORV_XML_ELEMENT(::Model::AlertImageCategory,
    "alertimagecategory",
    attribute("ID", &Record::ID, {.read = XmlRead::WhenRead}),
    attribute("Name", &Record::Name));
