#pragma once
// What the backup page needs of the take library to write and restore a takes-and-images backup
// (".wqd"): the page gathers the images and picks the file, the take library packages and merges.
// The shell registers one implementation for the application (Platform::ServiceContainer); it
// goes over the take library's importer data context, with its references kept, and its merge
// dialog. Called on the UI thread.

#include "services/contexts/IMorvContext.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace Views::Control {

/// One image of a takes-and-images backup: a file the controller keeps (events and alert images)
/// or bytes the configuration holds (the backgrounds of touch-screen station templates).
struct TakesBackupImage {
    QString Description;
    QString FilePath;
    std::optional<QString> Category;
    QByteArray Data;
    bool IsMicImage = false;

    friend bool operator==(const TakesBackupImage&, const TakesBackupImage&) = default;
};

class ITakesBackup {
public:
    virtual ~ITakesBackup() = default;

    /// Writes the package of the system's takes, chimes and telephone prompts and of `images`
    /// into `file`, reporting its own progress and failures to the operator.
    virtual QCoro::Task<> WrapPackageAsync(std::shared_ptr<Repositories::IMorvContext> context, QString file,
                                           QList<TakesBackupImage> images) = 0;
    /// Reads the package in `file` (of any kind, images included) and shows the merge dialog over
    /// it, merging and uploading at once and closed to input. Throws when the file is no package.
    virtual QCoro::Task<> RestorePackageAsync(std::shared_ptr<Repositories::IMorvContext> context, QString file) = 0;
};

} // namespace Views::Control
