#include "ui/control/takes/ImageLibraryImageEntry.h"

namespace ViewModels::Configuration {

ImageLibraryImageEntry::ImageLibraryImageEntry(const Repositories::TakePackage::Image& image)
    : Description(image.Description), FilePath(image.FilePath), Data(image.Data), IsMicImage(image.IsMicImage)
{
    SetIncludeInMerge(image.IncludeInMerge);
}

Repositories::TakePackage::Image ImageLibraryImageEntry::ToPackage() const
{
    return Repositories::TakePackage::Image{Description, FilePath, Data, IsMicImage, IncludeInMerge()};
}

} // namespace ViewModels::Configuration

#include "moc_ImageLibraryImageEntry.cpp"
