#pragma once
// A touch-screen paging-station template as logins, actions and its pages see it.

#include "config/stations/ITouchMicTemplatePage.h"
#include "core/Forward.h"

#include <QColor>
#include <QList>
#include <QString>

#include <memory>

namespace ConfigurationObjects::MicTemplates {

class ITouchMicTemplate {
public:
    virtual ~ITouchMicTemplate() = default;
    virtual qint32 ID() = 0;
    /// The pages in order.
    virtual QList<std::shared_ptr<ITouchMicTemplatePage>> Pages() = 0;
    /// The root the template belongs to; non-owning, the root outlives its templates.
    virtual IMorv* ParentSystem() = 0;
    /// One more than the largest object ID on any of the pages; 1 without objects. Object IDs are
    /// unique within one template.
    virtual qint32 NextObjectID() = 0;

    // What the pages read of their template: the screen, the margins and the background.
    /// 800 when horizontal, else 480.
    virtual qint32 Width() = 0;
    /// 480 when horizontal, else 800; the page area is 56 less (the header bar).
    virtual qint32 Height() = 0;
    /// The margin between and around the objects of a page.
    virtual qint32 ButtonMargins() = 0;
    virtual bool IsHorizontal() = 0;
    /// Transparent while a background image is in use.
    virtual QColor BackgroundColor() = 0;
    /// The images' file names on the controller; null while there is none.
    virtual QString HorizontalBackgroundImageFilename() = 0;
    virtual QString VerticalBackgroundImageFilename() = 0;
};

} // namespace ConfigurationObjects::MicTemplates
