/*
 * Extends ControllerPrinter for RemoteM920Controller, keeping its constructors and overriding only
 * the step that writes the HTML.
 */
#pragma once

#include "config/controllers/RemoteM920Controller.h"
#include "printing/ControllerPrinter.h"

namespace Printing {

class RemoteM920ControllerPrinter : public ControllerPrinter<ConfigurationObjects::Controllers::RemoteM920Controller> {
public:
    using ControllerPrinter::ControllerPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
