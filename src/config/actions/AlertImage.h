#pragma once
// A picture that visual-alert devices show while an alert is active: an image file on the
// controller with a description and a category (a visual-alert slot).

#include "config/interfaces/IAlertImage.h"
#include "config/interfaces/IAlertImageCategory.h"
#include "config/interfaces/IImageOwner.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/IMorv.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/AlertImage.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QUrl>

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class AlertImage : public GUI::QivViewModelBase,
                   public Interfaces::IAlertImage,
                   public Interfaces::IImageOwner,
                   public Interfaces::IModelParser<Model::AlertImage> {
    Q_OBJECT
    QIV_COMPUTED_AS(OWN, ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
    /// Allocates the next free image ID on the first read while unset.
    QIV_SHOWN(OVERRIDE, TRACKED, qint32, ID)
    QIV_WRITABLE(std::shared_ptr<ConfigurationObjects::Interfaces::IAlertImageCategory>, Category)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, CategoryID, CategoryProperty)
    QIV_WRITABLE(std::optional<QString>, Description)
    /// The local controller's address; 127.0.0.1 without one.
    QIV_COMPUTED(OVERRIDE, QString, HostAbsoluteAddress)
    /// The picture under the controller's web application.
    QIV_COMPUTED(OVERRIDE, QUrl, ClientUri)
    /// The picture in the controller's image folder; an empty address without a file name.
    QIV_COMPUTED(OVERRIDE, QUrl, ImageUri)
    QIV_STORED(OVERRIDE, UNTRACKED, bool, IsLoading, ImageSourceProperty)
    QIV_WRITABLE(QImage, ImageSource)
    QIV_WRITABLE(std::optional<QString>, FileName)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    using CategoryPtr = std::shared_ptr<Interfaces::IAlertImageCategory>;

    static const QString ImageRootRelative;
    /// The controller's web-application root, shared by every image; the online context sets it
    /// from the controller's settings.
    static QString WebAppRelativeRoot();
    static void SetWebAppRelativeRoot(const QString& root);

    /// `system` is a non-owning back-link: the root owns its images.
    explicit AlertImage(IMorv* system);

    CategoryPtr Category() override;
    void SetCategory(const CategoryPtr& category) override;
    /// Never absent: an absent description reads as the empty text.
    std::optional<QString> Description() override { return m_description; }
    void SetDescription(const std::optional<QString>& value) override;
    /// The bare file name on the controller; never absent.
    std::optional<QString> FileName() override { return m_fileName; }
    /// Keeps the bare file name (the last path segment); a new file forgets the loaded picture.
    void SetFileName(const std::optional<QString>& value) override;
    QImage ImageSource() override { return m_imageSource; }
    void SetImageSource(const QImage& value) override;

    /// Takes the file name from an address; no notification, the picture stays.
    void SetClientUri(const std::optional<QUrl>& address);

    /// Decodes the picture and shows it; a picture that does not decode fails the task and
    /// leaves the one shown.
    QCoro::Task<> LoadImageBytesAsync(QByteArray bytes) override;

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::AlertImage& m) override;
    void ApplyToModel(Model::AlertImage& m) override;
    std::shared_ptr<AlertImage> Clone();

    /// The picture after the file name: a new file name forgets the picture.
    QList<QMetaProperty> EditedProperties() const override;

    static GUI::DataAnnotations::ValidationResultPtr ValidateImage(AlertImage& image);

private:
    static const GUI::RecordBinding<AlertImage, Model::AlertImage> recordBinding;

    QString addressPath(const QString& root, const QString& folder) const;
    QString host() const;

    IMorv* m_parentSystem;
    QString m_description;
    QString m_fileName;
    QImage m_imageSource;
};

} // namespace ConfigurationObjects
