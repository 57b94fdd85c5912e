#pragma once

#include "config/telephone/TelephoneTemplate.h"
#include "printing/CalderixPrinter.h"

namespace Printing {

class TelephoneTemplatePrinter : public CalderixPrinter<ConfigurationObjects::Telephone::Templates::TelephoneTemplate> {
public:
    using CalderixPrinter::CalderixPrinter;
    void PrintHtmlString(QString& sb) override;

    /// One menu line and, below it, each child's line after one more arrow. Menus nested deeper
    /// than the model allows are refused rather than followed.
    void PrintTemplateNode(QString& sb, ConfigurationObjects::Telephone::Templates::ITelephoneTemplateNode& node,
                           int depth = 1);
};

} // namespace Printing
