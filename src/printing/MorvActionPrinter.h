#pragma once

#include "config/actions/MorvAction.h"
#include "printing/CalderixPrinter.h"

namespace Printing {

class MorvActionPrinter : public CalderixPrinter<ConfigurationObjects::MorvAction> {
public:
    using CalderixPrinter::CalderixPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
