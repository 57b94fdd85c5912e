#include "config/controllers/OzdSkerrit.h"

#include "config/controllers/ControllerRules.h"
#include "core/annotations/AnnotationRegistry.h"

namespace ConfigurationObjects::Controllers {

using namespace GUI::DataAnnotations;

namespace {

const AnnotationRegistration<OzdSkerrit> annotations{AnnotationTable{{
    {OzdSkerrit::CobranetDeviceIPProperty, {.Display = DisplayAttribute::FromCatalogue("CobranetDeviceIP"), .FieldSize = MediumFieldAttribute(),
                          .Rules = Rules(ControllerRules::AddressAllowingNone())}},
}}};

using Record = OzdSkerrit::Record;

} // namespace

// The older line keeps the CobraNet device address in the sound-card field, not in `IP2`.
const GUI::RecordBinding<OzdSkerrit, Record> OzdSkerrit::recordBinding{Controller::BindingRows(
    Types::AnnouncementControllerType::OZDSkerrit, {GUI::Bind(OzdSkerrit::CobranetDeviceIPProperty, &Record::SoundCardIP)})};

OzdSkerrit::OzdSkerrit(IMorv* system) : Controller(system) {}

void OzdSkerrit::ParseModel(const Record& m) { recordBinding.Parse(*this, m); }

void OzdSkerrit::ApplyToModel(Record& m) { recordBinding.Apply(*this, m); }

} // namespace ConfigurationObjects::Controllers

#include "moc_OzdSkerrit.cpp"
