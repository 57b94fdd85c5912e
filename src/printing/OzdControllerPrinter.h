#pragma once

#include "config/controllers/OzdController.h"
#include "printing/ControllerPrinter.h"

namespace Printing {

class OzdControllerPrinter : public ControllerPrinter<ConfigurationObjects::Controllers::OzdController> {
public:
    using ControllerPrinter::ControllerPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
