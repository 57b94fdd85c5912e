#pragma once

#include "config/devices/eq/interfaces/IEQObject.h"
#include "printing/CalderixPrinter.h"

namespace Printing {

class EqObjectPrinter : public CalderixPrinter<ConfigurationObjects::Devices::EQ::Interfaces::IEQObject> {
public:
    using CalderixPrinter::CalderixPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
