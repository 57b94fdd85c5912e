#pragma once
// The flight-information screen that fills a flight-information page: the station shows arrivals
// and departures from the flight information service at the given address, by default the local
// controller's.

#include "config/stations/touch/TouchMicTemplateObject.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/TouchMicTemplateFasWidget.h"

#include <optional>

namespace ConfigurationObjects::MicTemplates::Touch {

class FasWidget : public TouchMicTemplateObject,
                  public Interfaces::IModelParser<Model::MicTemplates::TouchMicTemplateFasWidget> {
    Q_OBJECT
    QIV_COMPUTED_AS(OVERRIDE, QString, DisplayString, QStringLiteral("Fas Widget"))
    /// The stored address; while none is stored, the local controller's address is stored and
    /// returned (none without local controller, tried again on the next read).
    QIV_SHOWN(NONCONST, TRACKED, std::optional<QString>, FlightServiceIpAddress)
    QIV_PROPERTY(bool, ShowAllFlightsAtGate)
    QIV_PROPERTY(bool, ShowArrivals)
    QIV_PROPERTY(bool, ShowDepartures)

public:
    using Record = Model::MicTemplates::TouchMicTemplateFasWidget;

    /// A widget that shows departures.
    explicit FasWidget(ITouchMicTemplatePage* page = nullptr);
    ~FasWidget() override;

    QString ActionDescription() override { return QStringLiteral("Fas Widget"); }
    GUI::ViewModelList OwnedObjects() override { return {}; }

    using TouchMicTemplateObject::ParseModel;
    /// Flags the record leaves without a value keep the widget's.
    void ParseModel(const Record& record) override;
    void ParseModel(const PageObjectRecord& record) override { ParseOwn<Record>(*this, record); }
    void ApplyToModel(Record& record) override;
    PageObjectRecord GenerateModel() override { return Generate(*this); }
    /// A copy with the same settings and layout; it draws an ID of its own.
    std::shared_ptr<TouchMicTemplateObject> Clone(ITouchMicTemplatePage* page) override;

    /// A widget must show arrivals, departures or both.
    static GUI::DataAnnotations::ValidationResultPtr ValidateWidget(FasWidget& widget);

private:
    static const GUI::RecordBinding<FasWidget, Record> recordBinding;
    void parseFlags(const Record& record);
    void applyFlags(Record& record);
};

} // namespace ConfigurationObjects::MicTemplates::Touch
