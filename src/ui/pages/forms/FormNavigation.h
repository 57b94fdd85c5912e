#pragma once
// What the forms share of navigation: the ID they are opened with and the way back.

#include <QtGlobal>

#include <optional>

namespace Controls::Page {
class QivPageBase;
}

namespace Views::Common {

class FormNavigation {
public:
    FormNavigation() = delete;

    /// The first element of the page's parameter list when it is a 32-bit integer (a text such as
    /// "12" is none); none for a missing or empty list.
    static std::optional<qint32> IdParameter(const Controls::Page::QivPageBase& page);
    /// Queues the frame's back navigation for the page; nothing when the page is in no frame.
    static void GoBack(Controls::Page::QivPageBase& page);
};

} // namespace Views::Common
