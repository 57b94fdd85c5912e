/*
 * Builds named buttons, tells whether a page's controller can be used now, and runs a form's
 * opening code so that a standard exception becomes an error message.
 */
#include "ui/pages/forms/FormParts.h"

#include "core/Messages.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"
#include "ui/framework/page/QivPageBase.h"

#include <QPushButton>

#include <exception>

namespace Views::Common {

QPushButton* FormParts::Button(const char* name, const char* text, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

Repositories::IConnectedMorvContext* FormParts::Online(const Controls::Page::QivPageBase& page)
{
    Repositories::IConnectedMorvContext* connected = page.ConnectedContext();
    // A connected context alone is not enough; its state must also be Online. Context() is
    // dereferenced only once that pointer is known to be set.
    return connected && page.Context()->State() == Repositories::ControllerState::Online ? connected : nullptr;
}

void FormParts::Open(const std::function<void()>& open)
{
    // Covers only what is thrown before open() returns.
    try {
        open();
    } catch (const std::exception& error) {
        GUI::Messages::SendError(QString::fromUtf8(error.what()));
    }
}

} // namespace Views::Common
