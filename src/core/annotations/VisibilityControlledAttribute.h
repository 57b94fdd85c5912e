#pragma once

#include <QString>

namespace GUI::DataAnnotations {

/// Shows a property's field only while the boolean property MemberName of the same object is true.
/// While it is false, validation failures of the property are not recorded.
struct VisibilityControlledAttribute {
    QString MemberName;
};

} // namespace GUI::DataAnnotations
