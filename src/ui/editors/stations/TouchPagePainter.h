#pragma once
// Draws a page of a touch-screen station template as the station shows it, scaled into a target
// rectangle: the 800 x 480 panel either way up, the 56-pixel header bar in the template's header
// colours with its name, the orientation's background image (or the template's background colour
// when there is none, or its bytes do not decode), and each object's rectangle with its caption.
// The geometry is plain functions; painting reads live objects, so it runs on the UI thread.

#include "config/Forward.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

namespace Controls::MicTemplates {

class TouchPagePainter {
public:
    static constexpr int LongSide = 800;
    static constexpr int ShortSide = 480;
    static constexpr int HeaderHeight = 56;
    static constexpr int Margin = 16;

    struct Layout {
        QRect Panel;    // the whole screen
        QRect Header;   // the bar at its top
        QRect PageArea; // below the header; objects are placed relative to it
        QRect Title;    // the header's text, inset by the margin
    };
    /// In panel pixels.
    static Layout Geometry(bool horizontal);
    /// An object's rectangle in panel pixels, from its page-relative place.
    static QRect ObjectRect(const Layout& layout, int left, int top, int width, int height);

    static void Paint(QPainter& painter, const QRect& target,
                      ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate& owner,
                      ConfigurationObjects::MicTemplates::Touch::TouchMicTemplatePage& page);
    /// The page drawn into an image of `size`.
    static QImage Render(const QSize& size, ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate& owner,
                         ConfigurationObjects::MicTemplates::Touch::TouchMicTemplatePage& page);

private:
    static QString captionOf(ConfigurationObjects::MicTemplates::Touch::TouchMicTemplateObject& object);
};

} // namespace Controls::MicTemplates
