#pragma once
// The packager and unpacker of take packages for the pages: an export downloads every file of the
// given takes (and the images without bytes) from the open system, one file and one chunk at a
// time, writes the package in memory and saves it into the operator's file through QSaveFile, so a
// failed export leaves that file as it was. An import reads a package file into the available
// entries the merge dialog offers, each take's bytes in a user-only temporary file that is removed
// once its entry is gone (the importer cleared or destroyed, or the read failed). The package
// rules (bare entry names, caps, one flat name space) are TakePackage's.
//
// One importer serves one export or one import at a time: a second export while one runs is
// refused with "A transfer is already running". UI thread only.

#include "config/Forward.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "services/Forward.h"
#include "services/takes/TakePackage.h"
#include "ui/control/takes/ITakeLibraryImporterDataContext.h"
#include "ui/control/takes/ImageLibraryImageEntry.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace ViewModels::Configuration {

class TakeLibraryImporterDataContext : public GUI::QivViewModelBase, public ITakeLibraryImporterDataContext {
    Q_OBJECT

public:
    using TakeList = QList<std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>>;
    using ContextPtr = std::shared_ptr<Repositories::IMorvContext>;

    static constexpr const char* ExportName = "Recorded Message Export";
    static constexpr const char* BackupName = "Recorded Message Backup";

    explicit TakeLibraryImporterDataContext(ContextPtr context);
    ~TakeLibraryImporterDataContext() override;

    const ContextPtr& Context() const { return m_context; }
    /// Set by the backup page: the package is named a backup, and the merge keeps the entries' IDs.
    bool MaintainReferences = false;
    /// The caps an import reads under; the console's settings unless a test lowers them.
    Repositories::TakePackage::Limits Limits = Repositories::TakePackage::Limits::FromSettings();

    // ---- ITakeLibraryImporterDataContext ----
    GUI::RelayCommand& CheckAllCommand() override { return m_checkAll; }
    GUI::RelayCommand& UncheckAllCommand() override { return m_uncheckAll; }
    const GUI::ReadOnlyObservableList<TakeEntryPtr>& AvailableTakes() const override { return m_availableTakesView; }
    QString LibraryName() const override { return m_libraryName; }
    void SetLibraryName(const QString& value) override;

    const GUI::ReadOnlyObservableList<ImageEntryPtr>& AvailableImages() const { return m_availableImagesView; }

    /// Exports the given lists (takes as `Take`, chimes as `Chime`, prompts as `TelephonePrompt`,
    /// in that order) and images into `file`, reporting its progress as status and error texts.
    /// True once the file holds the package; false after a failure (the file untouched).
    QCoro::Task<bool> WrapPackage(QString file, std::optional<TakeList> takeList, std::optional<TakeList> chimeList,
                                  std::optional<TakeList> telephonePromptsList, std::optional<QList<ImageEntryPtr>> imageFiles);
    /// Reads `packageFile` into AvailableTakes (every take of kind `type` when given) and, with
    /// `images`, AvailableImages; every entry read is ticked. Throws a Repositories::StorageError
    /// naming the failure ("No manifest in package", an unsafe entry, a malformed value).
    QCoro::Task<> UnwrapPackageAsync(QString packageFile, std::optional<Types::TakeTypes> type, bool images);
    /// Whether an export is running.
    bool IsBusy() const { return m_busy; }

    void AddAvailableTake(const TakeEntryPtr& entry);
    void RemoveAvailableTake(const TakeEntryPtr& entry);
    void ClearAvailableTakes();
    void AddAvailableImage(const ImageEntryPtr& entry);
    void RemoveAvailableImage(const ImageEntryPtr& entry);
    void ClearAvailableImages();

    QString DisplayString() override { return QStringLiteral("Take Library Importer"); }
    GUI::ViewModelList OwnedObjects() override { return {}; }

private:
    void checkAll(bool value);

    ContextPtr m_context;
    QString m_libraryName;
    bool m_busy = false;
    GUI::ObservableList<TakeEntryPtr> m_availableTakes;
    GUI::ObservableList<ImageEntryPtr> m_availableImages;
    GUI::ReadOnlyObservableList<TakeEntryPtr> m_availableTakesView{m_availableTakes};
    GUI::ReadOnlyObservableList<ImageEntryPtr> m_availableImagesView{m_availableImages};
    GUI::RelayCommand m_checkAll;
    GUI::RelayCommand m_uncheckAll;
};

} // namespace ViewModels::Configuration
