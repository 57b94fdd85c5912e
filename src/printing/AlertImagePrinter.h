#pragma once

#include "config/actions/AlertImage.h"
#include "printing/CalderixPrinter.h"

namespace Printing {

class AlertImagePrinter : public CalderixPrinter<ConfigurationObjects::AlertImage> {
public:
    using CalderixPrinter::CalderixPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
