#pragma once
// The merge dialog of an unpacked take package: turns the package's takes into takes of the open
// configuration and uploads their files, then the chosen images, one file and one chunk at a time.
//
// Library import (MaintainReferences false): every ticked take becomes a new take; the IDs are
// reserved at the merge, consecutive from the root's next free take ID. Backup restore
// (MaintainReferences true, AutoMerge): every take keeps its package ID, replacing the take of
// that ID in its own list and displacing same-ID takes of the other two lists.
//
// Nothing joins the configuration before its file is on the controller: a take is added (or an
// existing one given its new texts and file name, and same-ID takes elsewhere removed) once its
// upload has been closed, so a stopped upload leaves the configuration as it was for that take and
// every later one. Only one merge runs at a time, the primary button is off and the dialog stays
// up meanwhile. Image file names from the package must be bare names; another is reported and
// skipped before its upload opens. UI thread only.

#include "config/Forward.h"
#include "platform/ContentDialog.h"
#include "services/Forward.h"
#include "ui/control/takes/TakeLibraryImporterDataContext.h"

#include <QCoro/QCoroTask>

#include <deque>
#include <memory>
#include <optional>

class QLabel;
class QListWidget;

namespace Controls {

class TakeLibraryImporterPopup : public Platform::ContentDialog {
    Q_OBJECT

public:
    using ContextPtr = std::shared_ptr<Repositories::IMorvContext>;
    using Importer = ViewModels::Configuration::TakeLibraryImporterDataContext;

    static constexpr qint32 MaxTakeBytes = 1'048'576;

    struct ImageEntry {
        /// A touch paging-station template background rather than an alert image.
        bool IsMicImage = false;
        QString FilePath;
        QByteArray Data;
        /// The horizontal rather than the vertical background.
        bool IsHorizontal = true;
    };

    /// A take to upload, and what joins the configuration once its file is closed.
    struct PendingTake {
        ViewModels::Configuration::TakeEntryPtr Entry;
        qint32 ID = 0;
        Types::TakeTypes TakeType = Types::TakeTypes(0);
        QString FileName;
        /// The take of that ID in its own list (restore), which is given the new texts.
        std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake> Existing;
        std::optional<QByteArray> Data;
        /// The take's display string, as the messages name it.
        QString Name;
        /// The take's bytes in the temporary file of its package's import, read a chunk at a
        /// time as they are sent; instead of Data.
        std::shared_ptr<const Repositories::TakeTempFile> File;
    };

    explicit TakeLibraryImporterPopup(ContextPtr context, QWidget* parent = nullptr);
    ~TakeLibraryImporterPopup() override;

    const ContextPtr& Context() const { return m_context; }
    /// The dialog's data context: the importer whose entries it merges.
    void SetDataContext(std::shared_ptr<Importer> importer);
    Importer* TypedContext() const { return m_importer.get(); }

    /// Merge as soon as the dialog is shown, and hide it after the images' "Finished".
    bool AutoMerge = false;

    /// The merge and every upload (see the class comment). Failures of the uploads are reported
    /// here; a take of no known kind in an import throws before anything is sent ("Unknown take
    /// type"), as does a template image named without a leading number when no take came before.
    QCoro::Task<> PerformMergeAsync();
    bool IsMerging() const { return m_merging; }

    const std::deque<PendingTake>& TakeQueue() const { return m_takeQueue; }
    const std::deque<ImageEntry>& ImageQueue() const { return m_imageQueue; }

    /// The play button of a package take (its tag).
    void PlayButton_Click(const ViewModels::Configuration::TakeEntryPtr& tag);

    QListWidget* LstTakes() const { return m_takes; }
    QListWidget* LstImages() const { return m_images; }

protected:
    QCoro::Task<bool> OnPrimaryButtonClickAsync() override;
    void showEvent(QShowEvent* event) override;
    /// A close request while a merge runs is ignored: the dialog stays until the chain ends.
    void done(int result) override;

private:
    QCoro::Task<> autoMergeAsync();
    void planMerge(Importer& importer);
    /// False when the chain stopped.
    QCoro::Task<bool> uploadTakesAsync();
    QCoro::Task<bool> uploadImagesAsync();
    void applyTake(const PendingTake& pending, std::optional<float> duration);
    void refreshLists();

    ContextPtr m_context;
    std::shared_ptr<Importer> m_importer;
    std::deque<PendingTake> m_takeQueue;
    std::deque<ImageEntry> m_imageQueue;
    bool m_merging = false;
    bool m_autoStarted = false;
    QLabel* m_libraryName;
    QListWidget* m_takes;
    QListWidget* m_images;
};

} // namespace Controls
