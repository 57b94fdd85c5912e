#pragma once

#include "config/controllers/LocalMorvController.h"
#include "printing/ControllerPrinter.h"

namespace Printing {

class LocalMorvControllerPrinter : public ControllerPrinter<ConfigurationObjects::Controllers::LocalMorvController> {
public:
    using ControllerPrinter::ControllerPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
