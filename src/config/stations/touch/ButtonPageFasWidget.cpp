/*
 * Builds a page holding a single FasWidget and stretches it over the page area.
 */
#include "config/stations/touch/ButtonPageFasWidget.h"

#include "config/stations/touch/FasWidget.h"
#include "strings/ApplicationStrings.h"

namespace ConfigurationObjects::MicTemplates::Touch {

ButtonPageFasWidget::~ButtonPageFasWidget() = default;

QString ButtonPageFasWidget::FriendlyName() const { return Types::ApplicationStrings::ButtonPageFasWidget(); }

QList<TouchMicTemplatePage::ObjectPtr> ButtonPageFasWidget::BuildObjects() { return {std::make_shared<FasWidget>(this)}; }

void ButtonPageFasWidget::arrange(const QList<ObjectPtr>& objects)
{
    // The widget gets the full screen width and the screen height less HeaderHeight; margin()
    // plays no part. A list without a widget is left alone.
    if (const auto widget = firstOf<FasWidget>(objects))
        place(*widget, 0, 0, screenWidth(), screenHeight() - HeaderHeight);
}

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_ButtonPageFasWidget.cpp"
