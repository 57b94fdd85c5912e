#pragma once
// One take of a package: its ID and kind in the system it came from, its texts, its file name on
// the controller (also its entry's name in the archive) and its bytes: in memory once downloaded,
// in a temporary file once unpacked.

#include "services/takes/TakePackage.h"
#include "ui/control/takes/TakeLibraryEntry.h"

#include <memory>

namespace ViewModels::Configuration {

class TakeLibraryTakeEntry : public TakeLibraryEntry {
    Q_OBJECT

public:
    TakeLibraryTakeEntry() = default;
    explicit TakeLibraryTakeEntry(const Repositories::TakePackage::Take& take);

    /// The entry as the package codec carries it.
    Repositories::TakePackage::Take ToPackage() const;
    /// Its bytes whole: its file's when it has one (empty when that cannot be read), else Data.
    QByteArray Bytes() const;

    qint32 ID = 0;
    /// 0 when the manifest names no kind.
    Types::TakeTypes TakeType = Types::TakeTypes(0);
    QString Description;
    QString VisualText;
    QString FilePath;
    QByteArray Data;
    /// The bytes of a take read from a package; the file lasts while an entry holds it.
    std::shared_ptr<const Repositories::TakeTempFile> File;
};

using TakeEntryPtr = std::shared_ptr<TakeLibraryTakeEntry>;

} // namespace ViewModels::Configuration
