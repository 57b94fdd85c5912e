#include "config/actions/AlertImageCategory.h"

#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "strings/StringFormat.h"

namespace ConfigurationObjects {

namespace {


const GUI::DataAnnotations::AnnotationRegistration<AlertImageCategory> annotations{GUI::DataAnnotations::AnnotationTable{
    {AlertImageCategory::IDProperty, {.Display = GUI::DataAnnotations::DisplayAttribute::FromCatalogue("ID")}},
    {AlertImageCategory::NameProperty, {.Display = GUI::DataAnnotations::DisplayAttribute::FromCatalogue("Name")}},
}};

} // namespace

const GUI::RecordBinding<AlertImageCategory, Model::AlertImageCategory> AlertImageCategory::recordBinding{
    GUI::Bind(AlertImageCategory::IDProperty, &Model::AlertImageCategory::ID),
    GUI::Bind(AlertImageCategory::NameProperty, &Model::AlertImageCategory::Name),
};

AlertImageCategory::AlertImageCategory(IMorv* system) : m_parentSystem(system)
{
    m_ID = -1;
}

qint32 AlertImageCategory::ID()
{
    if (m_ID == -1) {
        // -2 while the root scans keeps this category out of its count.
        m_ID = -2;
        m_ID = m_parentSystem ? m_parentSystem->NextAlertImageCategoryID() : 0;
    }
    return m_ID;
}

QString AlertImageCategory::DisplayString()
{
    return Types::StringFormat::Format(u"{0}: {1}", ID(), m_Name.value_or(QString()));
}

void AlertImageCategory::ParseModel(const Model::AlertImageCategory& m) { recordBinding.Parse(*this, m); }

void AlertImageCategory::ApplyToModel(Model::AlertImageCategory& m) { recordBinding.Apply(*this, m); }

} // namespace ConfigurationObjects

#include "moc_AlertImageCategory.cpp"
