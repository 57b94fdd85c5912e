/*
 * Moves one address between view model and record through a single table, so loading and saving
 * cover the same fields.
 */
#include "config/actions/EmailAddress.h"

#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"

namespace ConfigurationObjects {

namespace {

const GUI::DataAnnotations::AnnotationRegistration<EmailAddress> annotations{GUI::DataAnnotations::AnnotationTable{
    {EmailAddress::AddressProperty, {.Display = GUI::DataAnnotations::DisplayAttribute::FromCatalogue("Address")}},
}};

} // namespace

// A new field needs an entry here to be both loaded and saved; ParseModel and ApplyToModel add
// nothing of their own.
const GUI::RecordBinding<EmailAddress, Model::EmailAddress> EmailAddress::recordBinding{
    GUI::Bind(EmailAddress::AddressProperty, &Model::EmailAddress::Address),
};

void EmailAddress::ParseModel(const Model::EmailAddress& m) { recordBinding.Parse(*this, m); }

void EmailAddress::ApplyToModel(Model::EmailAddress& m) { recordBinding.Apply(*this, m); }

} // namespace ConfigurationObjects

#include "moc_EmailAddress.cpp"
