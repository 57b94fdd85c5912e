/*
 * Adds the flight source and the display switches to the common page-object fields and sets the
 * kind name "fasScreen".
 */
#pragma once
#include "model/records/TouchMicTemplateObject.h"

#include <QString>
#include <optional>

namespace Model::MicTemplates {

// A flight-information screen on a touch-template page.
struct TouchMicTemplateFasWidget : TouchMicTemplateObject {
    static constexpr const char* TypeName = "fasScreen";
    TouchMicTemplateFasWidget() : TouchMicTemplateObject(TypeName) {}

    std::optional<QString> FlightServiceIpAddress;
    // Has three states: true, false and absent. Testing the optional itself only asks whether a
    // value is present, so one that holds false still tests as true.
    std::optional<bool> ShowAllFlightsAtGate;
    std::optional<bool> ShowDepartures;
    std::optional<bool> ShowArrivals;

    template <class V> void Fields(V& v)
    {
        TouchMicTemplateObject::Fields(v);
        v("FlightServiceIpAddress", FlightServiceIpAddress);
        v("ShowAllFlightsAtGate", ShowAllFlightsAtGate);
        v("ShowDepartures", ShowDepartures);
        v("ShowArrivals", ShowArrivals);
    }
};

} // namespace Model::MicTemplates
