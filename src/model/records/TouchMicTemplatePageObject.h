#pragma once
#include "model/records/TouchMicTemplateActionButton.h"
#include "model/records/TouchMicTemplateDataEntry.h"
#include "model/records/TouchMicTemplateFasWidget.h"
#include "model/records/TouchMicTemplateIconPanel.h"
#include "model/records/TouchMicTemplateZonePicker.h"

#include <variant>

namespace Model::MicTemplates {

// Any one object of a touch-template page, as a document element names it. The kinds stand in
// the order in which an element's type is matched against their type names.
using TouchMicTemplatePageObject = std::variant<TouchMicTemplateActionButton, TouchMicTemplateIconPanel,
                                                TouchMicTemplateZonePicker, TouchMicTemplateDataEntry,
                                                TouchMicTemplateFasWidget>;

} // namespace Model::MicTemplates
