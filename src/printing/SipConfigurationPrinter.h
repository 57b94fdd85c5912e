/*
 * Reuses the constructors of CalderixPrinter for SipConfiguration and overrides only the step that
 * writes the HTML.
 */
#pragma once

#include "config/telephone/SipConfiguration.h"
#include "printing/CalderixPrinter.h"

namespace Printing {

class SipConfigurationPrinter : public CalderixPrinter<ConfigurationObjects::Telephone::SipConfiguration> {
public:
    using CalderixPrinter::CalderixPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
