#pragma once

#include "config/controllers/MorvSkerrit.h"
#include "printing/ControllerPrinter.h"

namespace Printing {

class MorvSkerritPrinter : public ControllerPrinter<ConfigurationObjects::Controllers::MorvSkerrit> {
public:
    using ControllerPrinter::ControllerPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
