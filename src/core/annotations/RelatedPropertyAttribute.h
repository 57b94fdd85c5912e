#pragma once

#include <QString>

namespace GUI::DataAnnotations {

/// Records that a property belongs with another one (a selection with its list); forms do not act
/// on it.
struct RelatedPropertyAttribute {
    QString PropertyName;
};

} // namespace GUI::DataAnnotations
