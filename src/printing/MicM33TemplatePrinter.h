#pragma once

#include "config/stations/MicM33Template.h"
#include "printing/CalderixPrinter.h"

namespace Printing {

class MicM33TemplatePrinter : public CalderixPrinter<ConfigurationObjects::MicTemplates::StationM33::MicM33Template> {
public:
    using CalderixPrinter::CalderixPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
