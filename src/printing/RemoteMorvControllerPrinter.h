/*
 * Extends ControllerPrinter for RemoteMorvController, keeping its constructors and overriding only
 * the step that writes the HTML.
 */
#pragma once

#include "config/controllers/RemoteMorvController.h"
#include "printing/ControllerPrinter.h"

namespace Printing {

class RemoteMorvControllerPrinter : public ControllerPrinter<ConfigurationObjects::Controllers::RemoteMorvController> {
public:
    using ControllerPrinter::ControllerPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
