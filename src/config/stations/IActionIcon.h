#pragma once
// One icon of a touch-template icon panel: a picture with a caption that starts a live
// announcement, shows a web page or a camera feed.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"
#include "core/types/DeviceEnumerations.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::MicTemplates {

class IActionIcon : public virtual GUI::IQivViewModelBase {
public:
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Caption)
    /// None: an icon without kind (an empty slot of the panel).
    QIV_INTERFACE_PROPERTY(std::optional<Types::IconVisualTypes>, IconType)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, TargetUrl)
    /// Refresh interval of a camera feed in milliseconds.
    QIV_INTERFACE_PROPERTY(quint16, RefreshMs)
    /// The icon's action; reading it makes the action's type follow the icon's kind.
    virtual std::shared_ptr<MorvAction> LiveAction() = 0;
    virtual QImage IconImage() = 0;
    /// The caption colour, which the icon shares with its panel.
    QIV_INTERFACE_PROPERTY(QColor, IconTextColor)
    virtual QBrush IconTextBrush() = 0;
    QIV_INTERFACE_PROPERTY(bool, IsSelected)
    /// The file name of the picture of the icon's kind.
    virtual QString IconUrl() = 0;
    QIV_INTERFACE_PROPERTY(qint32, Width)
    QIV_INTERFACE_PROPERTY(qint32, Height)
};

} // namespace ConfigurationObjects::MicTemplates
