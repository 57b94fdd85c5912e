#pragma once

#include "core/ErrorTable.h"
#include "core/QivViewModelBase.h"

#include <QList>

namespace GUI::DataForm {

/// How a data form validates its item and files the failures into the item's error table.
class ItemValidation {
public:
    struct Outcome {
        /// No errors after validation.
        bool Valid = true;
        /// One entry per property with errors (display name and messages), in the table's order.
        QList<PropertyErrors> Summary;
    };

    /// With `overrideValidation` every rule runs, and a failure of a property whose controlling
    /// member (visibility annotation) is false is dropped, as the property is not shown. Without it
    /// only the required rules and the class rules run. Either way the item's errors are replaced,
    /// and each failure is filed under every member it names, property or not, or under the empty
    /// name when it names none.
    static Outcome ValidateItem(QivViewModelBase& item, bool overrideValidation);
};

} // namespace GUI::DataForm
