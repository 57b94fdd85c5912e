#pragma once

#include "config/devices/interfaces/IMonitorTest.h"
#include "printing/CalderixPrinter.h"

namespace Printing {

class MonitorTestPrinter : public CalderixPrinter<ConfigurationObjects::Devices::Interfaces::IMonitorTest> {
public:
    using CalderixPrinter::CalderixPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
