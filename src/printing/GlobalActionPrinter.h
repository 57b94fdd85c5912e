#pragma once

#include "config/interfaces/IGlobalAction.h"
#include "printing/CalderixPrinter.h"

namespace Printing {

class GlobalActionPrinter : public CalderixPrinter<ConfigurationObjects::Interfaces::IGlobalAction> {
public:
    using CalderixPrinter::CalderixPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
