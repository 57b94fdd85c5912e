#pragma once

namespace GUI::DataAnnotations {

/// Puts a reset button beside a property's editor.
struct ResettableAttribute {};

} // namespace GUI::DataAnnotations
