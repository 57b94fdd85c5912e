/*
 * Binds, copies and validates the flight-information screen of a page. ParseModel and ApplyToModel
 * both run recordBinding, which carries the address by a direct row and the three flags by a pair
 * of steps. A new widget starts with departures shown and so passes ValidateWidget. The address is
 * filled in from the local controller when it is first read, which Clone does as well.
 */
#include "config/stations/touch/FasWidget.h"

#include "config/actions/ObjectValidation.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/stations/touch/TouchObjectBinding.h"
#include "core/IMorv.h"
#include "core/annotations/AnnotationRegistry.h"
#include "strings/ApplicationStrings.h"

namespace ConfigurationObjects::MicTemplates::Touch {

using namespace GUI::DataAnnotations;

namespace {

const AnnotationRegistration<FasWidget> annotations{AnnotationTable{
    {
        {FasWidget::FlightServiceIpAddressProperty, {.Display = DisplayAttribute::FromCatalogue("IPAddressC")}},
        {FasWidget::ShowArrivalsProperty, {.Display = DisplayAttribute::FromCatalogue("Arrivals")}},
        {FasWidget::ShowDeparturesProperty, {.Display = DisplayAttribute::FromCatalogue("Departures")}},
        {FasWidget::ShowAllFlightsAtGateProperty, {.Display = DisplayAttribute::FromCatalogue("ShowAllFlightsAtGate")}},
    },
    Rules(ObjectValidator<FasWidget, &FasWidget::ValidateWidget>())}};

} // namespace

const GUI::RecordBinding<FasWidget, FasWidget::Record> FasWidget::recordBinding =
    ObjectBinding<FasWidget, Record>(GUI::Bind(FlightServiceIpAddressProperty, &Record::FlightServiceIpAddress),
                                     GUI::Step("flags", &FasWidget::parseFlags, &FasWidget::applyFlags));

FasWidget::FasWidget(ITouchMicTemplatePage* page) : TouchMicTemplateObject(page)
{
    m_ShowDepartures = true;
}

FasWidget::~FasWidget() = default;

std::optional<QString> FasWidget::FlightServiceIpAddress()
{
    if (!m_FlightServiceIpAddress) {
        auto* system = ParentSystem();
        // The pointer is null both without a parent system and without a local controller, so this
        // one test guards the call to IP().
        if (const auto local = system ? system->LocalSystem() : nullptr)
            m_FlightServiceIpAddress = local->IP();
    }
    return m_FlightServiceIpAddress;
}

void FasWidget::ParseModel(const Record& record) { recordBinding.Parse(*this, record); }

void FasWidget::ApplyToModel(Record& record) { recordBinding.Apply(*this, record); }

void FasWidget::parseFlags(const Record& record)
{
    // A new widget that reads a record with only ShowArrivals set to true ends up showing arrivals
    // and departures, since its own departures flag stays.
    if (record.ShowAllFlightsAtGate)
        SetShowAllFlightsAtGate(*record.ShowAllFlightsAtGate);
    if (record.ShowDepartures)
        SetShowDepartures(*record.ShowDepartures);
    if (record.ShowArrivals)
        SetShowArrivals(*record.ShowArrivals);
}

void FasWidget::applyFlags(Record& record)
{
    record.ShowAllFlightsAtGate = m_ShowAllFlightsAtGate;
    record.ShowDepartures = m_ShowDepartures;
    record.ShowArrivals = m_ShowArrivals;
}

std::shared_ptr<TouchMicTemplateObject> FasWidget::Clone(ITouchMicTemplatePage* page)
{
    auto copy = std::make_shared<FasWidget>(page);
    CopyLayoutTo(*copy);
    // The getter is used, not the member: a source without a stored address first adopts the local
    // controller's, and the copy then stores that as its own.
    copy->SetFlightServiceIpAddress(FlightServiceIpAddress());
    copy->SetShowAllFlightsAtGate(m_ShowAllFlightsAtGate);
    copy->SetShowArrivals(m_ShowArrivals);
    copy->SetShowDepartures(m_ShowDepartures);
    return copy;
}

ValidationResultPtr FasWidget::ValidateWidget(FasWidget& widget)
{
    if (widget.m_ShowDepartures || widget.m_ShowArrivals)
        return nullptr;
    // The result names both flags, because setting either one of them settles it.
    return std::make_shared<ValidationResult>(Types::ApplicationStrings::ttNoArrivalsOrDepartures(),
                                              QStringList{ShowDeparturesProperty, ShowArrivalsProperty});
}

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_FasWidget.cpp"
