#pragma once
// One image of a package: an alert image or a touch paging-station template background, with its
// file name (also its entry's name in the archive) and its bytes. The category is known only while
// a backup is made; a package does not carry it.

#include "services/takes/TakePackage.h"
#include "ui/control/takes/TakeLibraryEntry.h"

#include <memory>

namespace ViewModels::Configuration {

class ImageLibraryImageEntry : public TakeLibraryEntry {
    Q_OBJECT

public:
    ImageLibraryImageEntry() = default;
    explicit ImageLibraryImageEntry(const Repositories::TakePackage::Image& image);

    Repositories::TakePackage::Image ToPackage() const;

    QString Description;
    QString FilePath;
    QByteArray Data;
    QString Category;
    /// True for a background image of a touch paging-station template.
    bool IsMicImage = false;
};

using ImageEntryPtr = std::shared_ptr<ImageLibraryImageEntry>;

} // namespace ViewModels::Configuration
