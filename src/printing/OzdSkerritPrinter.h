#pragma once

#include "config/controllers/OzdSkerrit.h"
#include "printing/ControllerPrinter.h"

namespace Printing {

class OzdSkerritPrinter : public ControllerPrinter<ConfigurationObjects::Controllers::OzdSkerrit> {
public:
    using ControllerPrinter::ControllerPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
