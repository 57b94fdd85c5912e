#pragma once

#include "core/IQivViewModelBase.h"

#include <functional>

class QWidget;

namespace GUI::DataForm {

/// Makes an editor for a data context: the form's item (a per-property template) or the value of
/// the property (a per-type template). The widget returned belongs to the caller. The data context
/// may be empty (a property holding no object).
using EditorTemplate = std::function<QWidget*(const ViewModelPtr& dataContext)>;

} // namespace GUI::DataForm
