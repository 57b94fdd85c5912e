#pragma once

#include "config/devices/ambient/interfaces/IAmbient.h"
#include "printing/CalderixPrinter.h"

namespace Printing {

class AmbientPrinter : public CalderixPrinter<ConfigurationObjects::Devices::Ambient::Interfaces::IAmbient> {
public:
    using CalderixPrinter::CalderixPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
