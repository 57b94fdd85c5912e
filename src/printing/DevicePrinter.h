#pragma once

#include "config/devices/Device.h"
#include "printing/CalderixPrinter.h"

namespace Printing {

/// One configured device: its heading, the properties it holds, and the tables of what it owns.
class DevicePrinter : public CalderixPrinter<ConfigurationObjects::Devices::Device> {
public:
    using CalderixPrinter::CalderixPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
