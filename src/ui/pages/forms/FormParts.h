#pragma once
// What the live device forms build alike: their named buttons, the online test, and the opening
// step that turns a failure into the operator's error text.

#include "services/Forward.h"
#include "ui/Forward.h"

#include <functional>

class QPushButton;
class QWidget;

namespace Views::Common {

class FormParts {
public:
    FormParts() = delete;

    /// A push button with its object name and text.
    static QPushButton* Button(const char* name, const char* text, QWidget* parent);
    /// The page's online context while its controller answers; null offline.
    static Repositories::IConnectedMorvContext* Online(const Controls::Page::QivPageBase& page);
    /// Runs the opening step; a failure is shown with its text and leaves no handler.
    static void Open(const std::function<void()>& open);
};

} // namespace Views::Common
