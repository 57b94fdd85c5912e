#pragma once

namespace GUI::DataAnnotations {

/// Keeps a property out of every form.
struct HiddenAttribute {};

} // namespace GUI::DataAnnotations
