#pragma once
// One icon of a touch-template icon panel: a picture with a caption that starts a live
// announcement, shows a web page or a camera feed.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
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
    virtual std::optional<QString> Caption() = 0;
    virtual void SetCaption(const std::optional<QString>& value) = 0;
    /// None: an icon without kind (an empty slot of the panel).
    virtual std::optional<Types::IconVisualTypes> IconType() = 0;
    virtual void SetIconType(const std::optional<Types::IconVisualTypes>& value) = 0;
    virtual std::optional<QString> TargetUrl() = 0;
    virtual void SetTargetUrl(const std::optional<QString>& value) = 0;
    /// Refresh interval of a camera feed in milliseconds.
    virtual quint16 RefreshMs() = 0;
    virtual void SetRefreshMs(quint16 value) = 0;
    /// The icon's action; reading it makes the action's type follow the icon's kind.
    virtual std::shared_ptr<MorvAction> LiveAction() = 0;
    virtual QImage IconImage() = 0;
    /// The caption colour, which the icon shares with its panel.
    virtual QColor IconTextColor() = 0;
    virtual void SetIconTextColor(const QColor& value) = 0;
    virtual QBrush IconTextBrush() = 0;
    virtual bool IsSelected() = 0;
    virtual void SetIsSelected(bool value) = 0;
    /// The file name of the picture of the icon's kind.
    virtual QString IconUrl() = 0;
    virtual qint32 Width() = 0;
    virtual void SetWidth(qint32 value) = 0;
    virtual qint32 Height() = 0;
    virtual void SetHeight(qint32 value) = 0;
};

} // namespace ConfigurationObjects::MicTemplates
