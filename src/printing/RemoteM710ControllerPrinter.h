/*
 * Extends ControllerPrinter for RemoteM710Controller, keeping its constructors and overriding only
 * the step that writes the HTML.
 */
#pragma once

#include "config/controllers/RemoteM710Controller.h"
#include "printing/ControllerPrinter.h"

namespace Printing {

class RemoteM710ControllerPrinter : public ControllerPrinter<ConfigurationObjects::Controllers::RemoteM710Controller> {
public:
    using ControllerPrinter::ControllerPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
