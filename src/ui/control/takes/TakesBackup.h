#pragma once
// The take library behind the backup page's takes-and-images backup: the system's takes, chimes
// and telephone prompts with the page's images packaged by the importer as a backup (the takes
// keep their IDs), and a backup file unpacked and merged at once by the merge dialog, uploads
// included. The shell registers one for the application. UI thread only.

#include "ui/control/backup/ITakesBackup.h"

namespace ViewModels::Configuration {

class TakesBackup : public Views::Control::ITakesBackup {
public:
    QCoro::Task<> WrapPackageAsync(std::shared_ptr<Repositories::IMorvContext> context, QString file,
                                   QList<Views::Control::TakesBackupImage> images) override;
    QCoro::Task<> RestorePackageAsync(std::shared_ptr<Repositories::IMorvContext> context, QString file) override;
};

} // namespace ViewModels::Configuration
