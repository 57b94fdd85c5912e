#pragma once
// An object with a picture on the controller: events and alert images.

#include <QImage>
#include <QString>

#include <optional>

namespace ConfigurationObjects::Interfaces {

class IImageOwner {
public:
    virtual ~IImageOwner() = default;
    virtual bool IsLoading() = 0;
    virtual void SetIsLoading(bool value) = 0;
    virtual QImage ImageSource() = 0;
    virtual void SetImageSource(const QImage& value) = 0;
    virtual std::optional<QString> FileName() = 0;
    virtual void SetFileName(const std::optional<QString>& value) = 0;
};

} // namespace ConfigurationObjects::Interfaces
