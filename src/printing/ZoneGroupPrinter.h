#pragma once

#include "config/actions/ZoneGroup.h"
#include "printing/CalderixPrinter.h"

namespace Printing {

class ZoneGroupPrinter : public CalderixPrinter<ConfigurationObjects::ZoneGroup> {
public:
    using CalderixPrinter::CalderixPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
