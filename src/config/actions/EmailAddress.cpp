#include "config/actions/EmailAddress.h"

#include "core/annotations/AnnotationRegistry.h"

namespace ConfigurationObjects {

namespace {

const GUI::DataAnnotations::AnnotationRegistration<EmailAddress> annotations{GUI::DataAnnotations::AnnotationTable{
    {"Address", {.Display = GUI::DataAnnotations::DisplayAttribute::FromCatalogue("Address")}},
}};

} // namespace

void EmailAddress::BeginEdit()
{
    QivViewModelBase::BeginEdit();
    if (!m_snapshot)
        m_snapshot = DeepCopy<EmailAddress>([] { return std::make_shared<EmailAddress>(); });
}

void EmailAddress::CancelEdit()
{
    QivViewModelBase::CancelEdit();
    if (const auto snapshot = std::move(m_snapshot))
        SetAddress(snapshot->m_Address);
}

void EmailAddress::EndEdit()
{
    QivViewModelBase::EndEdit();
    m_snapshot.reset();
}

} // namespace ConfigurationObjects
