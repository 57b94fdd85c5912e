#pragma once

namespace GUI::DataAnnotations {

/// Shows a property's editor on its own in the form's list, without the label row.
struct StandaloneFieldAttribute {};

} // namespace GUI::DataAnnotations
