#pragma once
// A grid of action icons on a touch-template page. The panel owns its icons and the colour of
// their captions.

#include "config/stations/ITouchMicTemplateObject.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"

#include <QBrush>
#include <QColor>

#include <memory>

namespace ConfigurationObjects::MicTemplates {

class ITouchMicTemplatePage;
namespace Touch {
class ActionIcon;
}

class IIconPanel : public virtual ITouchMicTemplateObject, public virtual GUI::IQivViewModelBase {
public:
    using IconPtr = std::shared_ptr<Touch::ActionIcon>;

    virtual const GUI::ReadOnlyObservableList<IconPtr>& Icons() = 0;
    virtual QColor IconTextColor() = 0;
    /// Also tells every icon to repaint its caption.
    virtual void SetIconTextColor(const QColor& value) = 0;
    virtual QBrush IconTextBrush() = 0;
    /// The page that holds the panel; non-owning.
    virtual ITouchMicTemplatePage* Page() = 0;
};

} // namespace ConfigurationObjects::MicTemplates
