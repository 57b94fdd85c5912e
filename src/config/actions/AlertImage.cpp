#include "config/actions/AlertImage.h"

#include "config/actions/BareFileName.h"
#include "config/actions/ImageDecoding.h"
#include "config/actions/ObjectValidation.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"

#include "config/controllers/ILocalMorvController.h"


namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;

namespace {


QString& webAppRoot()
{
    static QString root = QStringLiteral("/Orn/");
    return root;
}

// Joins like a platform path: a separator is added unless the first part ends with one.
QString joinPath(const QString& first, const QString& second)
{
    if (first.isEmpty())
        return second;
    if (first.endsWith(u'/') || first.endsWith(u'\\'))
        return first + second;
    return first + u'/' + second;
}

const AnnotationRegistration<AlertImage> annotations{AnnotationTable{
    {
        {AlertImage::DescriptionProperty, {.Display = DisplayAttribute::FromCatalogue("Description")}},
        {AlertImage::CategoryIDProperty, {.Hidden = HiddenAttribute()}},
        {AlertImage::HostAbsoluteAddressProperty, {.Hidden = HiddenAttribute()}},
        {AlertImage::ClientUriProperty, {.Hidden = HiddenAttribute()}},
        {AlertImage::ImageUriProperty, {.Hidden = HiddenAttribute()}},
        {AlertImage::IsLoadingProperty, {.Hidden = HiddenAttribute()}},
        {AlertImage::ImageSourceProperty, {.Hidden = HiddenAttribute()}},
    },
    Rules(ObjectValidator<AlertImage, &AlertImage::ValidateImage>())}};

} // namespace

const QString AlertImage::ImageRootRelative = QStringLiteral("Images");

QString AlertImage::WebAppRelativeRoot() { return webAppRoot(); }
void AlertImage::SetWebAppRelativeRoot(const QString& root) { webAppRoot() = root; }

const GUI::RecordBinding<AlertImage, Model::AlertImage> AlertImage::recordBinding{
    GUI::Bind<qint32>(
        IDProperty, &Model::AlertImage::ID, [](const std::optional<qint32>& id) { return *id; },
        [](qint32 id) { return std::optional<qint32>(id); })
        .WhenSet(),
    GUI::Bind(CategoryIDProperty, &Model::AlertImage::CategoryID),
    GUI::Bind(DescriptionProperty, &Model::AlertImage::Description),
    GUI::Bind(FileNameProperty, &Model::AlertImage::ImageUri).WhenSet(),
};

AlertImage::AlertImage(IMorv* system) : m_parentSystem(system)
{
    m_ID = -1;
}

qint32 AlertImage::ID()
{
    if (m_ID == -1) {
        // -2 while the root scans keeps this image out of its count.
        m_ID = -2;
        m_ID = m_parentSystem ? m_parentSystem->NextImageID() : 0;
    }
    return m_ID;
}

AlertImage::CategoryPtr AlertImage::Category()
{
    if (!m_CategoryID || !m_parentSystem)
        return nullptr;
    for (const auto& item : m_parentSystem->AlertImageCategories()) {
        if (item && item->ID() == *m_CategoryID)
            return item;
    }
    return nullptr;
}

void AlertImage::SetCategory(const CategoryPtr& category)
{
    // Choosing the category already in effect keeps the ID, even one that matches no category
    // (a copy of the image writes this property before the ID).
    if (category == Category())
        return;
    SetCategoryID(category ? std::optional<qint32>(category->ID()) : std::nullopt);
}

void AlertImage::SetDescription(const std::optional<QString>& value)
{
    SetProperty(m_description, value.value_or(QString()), DescriptionProperty, {DisplayStringProperty});
}

void AlertImage::SetFileName(const std::optional<QString>& value)
{
    if (SetProperty(m_fileName, BareFileName(value.value_or(QString())), FileNameProperty))
        SetImageSource(QImage());
}

void AlertImage::SetImageSource(const QImage& value)
{
    if (SameImage(m_imageSource, value))
        return;
    m_imageSource = value;
    TrackPropertyChanged(false, ImageSourceProperty);
}

QString AlertImage::HostAbsoluteAddress() { return host(); }

QString AlertImage::host() const
{
    if (const auto local = m_parentSystem ? m_parentSystem->LocalSystem() : nullptr) {
        if (const auto ip = local->IP(); ip && !ip->isEmpty())
            return *ip;
    }
    return QStringLiteral("127.0.0.1");
}

QString AlertImage::addressPath(const QString& root, const QString& folder) const
{
    const QString encodedName = QString::fromLatin1(QUrl::toPercentEncoding(m_fileName));
    QString path = joinPath(joinPath(root, folder), encodedName);
    path.replace(u'\\', u'/');
    if (path.startsWith(u'/'))
        path.remove(0, 1);
    return path;
}

QUrl AlertImage::ImageUri()
{
    if (m_fileName.isEmpty())
        return QUrl();
    return QUrl(QStringLiteral("http://") + host() + u'/' + addressPath(QStringLiteral("ClientImages"), QString()));
}

QUrl AlertImage::ClientUri()
{
    return QUrl(QStringLiteral("https://") + host() + u'/' + addressPath(WebAppRelativeRoot(), ImageRootRelative));
}

void AlertImage::SetClientUri(const std::optional<QUrl>& address)
{
    if (!address)
        return;
    m_fileName = BareFileName(address->path(QUrl::FullyDecoded));
}

QCoro::Task<> AlertImage::LoadImageBytesAsync(QByteArray bytes)
{
    SetImageSource(DecodeImage(bytes));
    co_return;
}

QString AlertImage::DisplayString()
{
    if (!m_description.isEmpty())
        return m_description;
    return QStringLiteral("#  ") + QString::number(ID());
}

void AlertImage::ParseModel(const Model::AlertImage& m) { recordBinding.Parse(*this, m); }

void AlertImage::ApplyToModel(Model::AlertImage& m) { recordBinding.Apply(*this, m); }

std::shared_ptr<AlertImage> AlertImage::Clone()
{
    return DeepCopy<AlertImage>([this] { return std::make_shared<AlertImage>(m_parentSystem); });
}

QList<QMetaProperty> AlertImage::EditedProperties() const
{
    return MovedBefore(QivViewModelBase::EditedProperties(), FileNameProperty.Latin1(), ImageSourceProperty.Latin1());
}

ValidationResultPtr AlertImage::ValidateImage(AlertImage& image)
{
    if (image.m_fileName.isEmpty())
        return Failure(QStringLiteral("Must provide a path"));
    if (!image.Category())
        return Failure(QStringLiteral("Must provide a category"));
    return nullptr;
}

} // namespace ConfigurationObjects

#include "moc_AlertImage.cpp"
