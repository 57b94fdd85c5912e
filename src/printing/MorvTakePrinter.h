#pragma once

#include "config/actions/MorvTake.h"
#include "printing/CalderixPrinter.h"

namespace Printing {

class MorvTakePrinter : public CalderixPrinter<ConfigurationObjects::MorvTake> {
public:
    using CalderixPrinter::CalderixPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
