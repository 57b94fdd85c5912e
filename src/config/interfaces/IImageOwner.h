#pragma once
// An object with a picture on the controller: events and alert images.

#include "core/PropertyDeclaration.h"

#include <QImage>
#include <QString>

#include <optional>

namespace ConfigurationObjects::Interfaces {

class IImageOwner {
public:
    virtual ~IImageOwner() = default;
    QIV_INTERFACE_PROPERTY(bool, IsLoading)
    QIV_INTERFACE_PROPERTY(QImage, ImageSource)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, FileName)
};

} // namespace ConfigurationObjects::Interfaces
