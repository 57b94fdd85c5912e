/*
 * Writes the system's three take libraries and the page's images into one package file, and merges
 * such a file back. Both directions throw std::runtime_error when there is no configuration, then
 * leave the work to an importer. A restore unpacks first and then shows the merge popup over that
 * same importer, which is how the unpacked entries reach the merge.
 */
#include "ui/control/takes/TakesBackup.h"

#include "config/root/Morv.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "ui/control/takes/ImageLibraryImageEntry.h"
#include "ui/control/takes/TakeLibraryImporterDataContext.h"
#include "ui/editors/takes/TakeLibraryImporterPopup.h"

#include <stdexcept>

namespace ViewModels::Configuration {

namespace {

// Each run gets a new importer, so no entries carry over from an earlier backup or restore.
std::shared_ptr<TakeLibraryImporterDataContext> backupImporter(const std::shared_ptr<Repositories::IMorvContext>& context)
{
    auto importer = std::make_shared<TakeLibraryImporterDataContext>(context);
    importer->MaintainReferences = true;
    return importer;
}

ImageEntryPtr entryOf(const Views::Control::TakesBackupImage& image)
{
    auto entry = std::make_shared<ImageLibraryImageEntry>();
    entry->Description = image.Description;
    entry->FilePath = image.FilePath;
    // A missing category becomes a null string, since the entry is given plain text rather than an
    // optional.
    entry->Category = image.Category.value_or(QString());
    entry->Data = image.Data;
    entry->IsMicImage = image.IsMicImage;
    return entry;
}

} // namespace

QCoro::Task<> TakesBackup::WrapPackageAsync(std::shared_ptr<Repositories::IMorvContext> context, QString file,
                                            QList<Views::Control::TakesBackupImage> images)
{
    const auto root = context ? context->ConfigSystem() : nullptr;
    if (!root)
        throw std::runtime_error("there is no configuration");
    const auto importer = backupImporter(context);
    QList<ImageEntryPtr> entries;
    entries.reserve(images.size());
    for (const auto& image : images)
        entries.append(entryOf(image));
    // The importer reports its own progress and failures.
    QCoro::Task<bool> wrap = importer->WrapPackage(file, root->Takes().items(), root->Chimes().items(), root->TelephonePrompts().items(),
                                                   std::move(entries));
    co_await std::move(wrap);
}

QCoro::Task<> TakesBackup::RestorePackageAsync(std::shared_ptr<Repositories::IMorvContext> context, QString file)
{
    if (!context || !context->ConfigSystem())
        throw std::runtime_error("there is no configuration");
    const auto importer = backupImporter(context);
    QCoro::Task<> unwrap = importer->UnwrapPackageAsync(file, std::nullopt, true);
    co_await std::move(unwrap);
    // Unpacking has finished by now; without a host the exception ends the restore before the
    // merge dialog is shown.
    const auto host = GUI::Messages::DialogHost();
    if (!host)
        throw std::runtime_error("there is no dialog host");
    // The popup lives in this coroutine's frame and is passed by reference, so it must outlast the
    // await below.
    Controls::TakeLibraryImporterPopup popup(context);
    popup.AutoMerge = true;
    popup.SetDataContext(importer);
    QCoro::Task<Platform::ContentDialogResult> shown = Helpers::DialogExtensions::ShowSingleAsync(*host, popup);
    co_await std::move(shown);
}

} // namespace ViewModels::Configuration
