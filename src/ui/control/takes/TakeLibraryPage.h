#pragma once
// One library of takes on a page: the recorded messages, the chimes, or (hosted by the telephone
// page) the telephone prompts. A Kind row says what differs between the three; the machinery is
// the same: the root's list with its selection, add and remove, a form over the selected take,
// and the transfers: a WAV file uploaded into a take in chunks, a take played from its downloaded
// file, its volume adjustment applied on the controller, all takes pushed to the devices, the
// library exported to a ".wqn" file and imported from one through the merge dialog.
//
// The page never saves: a take gets its new file name once the controller has closed its upload,
// and the configuration travels with the window's next save. One transfer runs at a time (the
// controller keeps one open transfer): a second is refused with "A transfer is already running".
// The buttons act on the take selected in the list (their tag). UI thread only.

#include "config/Forward.h"
#include "core/types/ScheduleEnumerations.h"
#include "ui/pages/configuration/RootListPage.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <memory>
#include <optional>

class QPushButton;

namespace Views::Configuration {

class TakeLibraryPage : public RootListPage {
    Q_OBJECT

public:
    using TakePtr = std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>;

    /// What differs between the three libraries.
    struct Kind {
        QString ObjectName;
        QString Title;
        /// The kind of every take of the library; also the kind an import forces and the slot an
        /// export hands the library to.
        Types::TakeTypes TakeType = Types::TakeTypes::Take;
        QString FormName;
        bool PushOnlineOnly = false;
        /// The push button's tag ("Tel" on the telephone page).
        std::optional<QString> PushTag;
        /// The root's list, its selection and its add and remove commands.
        RootListPage::Row List;
    };
    static Kind RecordedMessagesKind();
    static Kind ChimesKind();
    static Kind TelephonePromptsKind();

    static constexpr qint32 MaxTakeBytes = 1'048'576;

    explicit TakeLibraryPage(Kind kind, QWidget* parent = nullptr);
    ~TakeLibraryPage() override;

    const Kind& LibraryKind() const { return m_kind; }
    /// The take selected in the list; none without a selection.
    TakePtr SelectedTake() const;
    bool IsTransferRunning() const { return m_transferRunning; }
    /// How far the last upload got: the bytes handed to the context, a refused chunk included.
    qint64 CurrentBytesOffset() const { return m_currentBytesOffset; }

    // Handlers: each queues its work, which catches its own failures.
    void btnBrowseForTake_Click(const TakePtr& tag);
    void play_Click(const TakePtr& tag);
    void adjustVolume_Click(const TakePtr& tag);
    void pushAllTakes_Click(const std::optional<QString>& tag);
    void btnExportTakeLibrary_Click();
    void btnImportTakeLibrary_Click();

    // The work of the handlers.
    QCoro::Task<> BrowseForTakeAsync(TakePtr tag);
    QCoro::Task<> PlayAsync(TakePtr tag);
    QCoro::Task<> AdjustVolumeAsync(TakePtr tag);
    QCoro::Task<> PushAllTakesAsync(std::optional<QString> tag);
    QCoro::Task<> ExportTakeLibraryAsync();
    QCoro::Task<> ImportTakeLibraryAsync();

    QPushButton* BtnPushAllTakes() const { return m_push; }

private:
    QCoro::Task<> uploadTakeFileAsync(TakePtr take, QByteArray bytes);
    struct TransferEnd {
        void operator()(QPointer<TakeLibraryPage>* page) const;
    };
    /// Held while the page's one transfer runs.
    using TransferHold = std::unique_ptr<QPointer<TakeLibraryPage>, TransferEnd>;
    /// Claims the page's one transfer; none (the operator told) while another runs.
    TransferHold beginTransfer();

    Kind m_kind;
    bool m_transferRunning = false;
    qint64 m_currentBytesOffset = 0;
    QPushButton* m_push;
};

} // namespace Views::Configuration
