#pragma once

namespace GUI::DataAnnotations {

/// Shows a property's field only while the form shows advanced properties.
struct AdvancedPropertyAttribute {};

} // namespace GUI::DataAnnotations
