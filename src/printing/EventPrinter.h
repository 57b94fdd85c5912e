#pragma once

#include "config/actions/Event.h"
#include "printing/CalderixPrinter.h"

namespace Printing {

class EventPrinter : public CalderixPrinter<ConfigurationObjects::Event> {
public:
    using CalderixPrinter::CalderixPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
