/*
 * Shows the entries of an importer with their ticks and merges them into the open configuration.
 * PerformMergeAsync drives the work: planMerge turns the entries into two queues, uploadTakesAsync
 * drains the first and calls applyTake after each closed upload, and uploadImagesAsync drains the
 * second only if the takes went through. The merge starts either from the primary button or, with
 * AutoMerge, from the first showEvent. The dialog can be destroyed at any suspension, so the
 * coroutines hold a QPointer to it and test that after waiting before they touch a member.
 */
#include "ui/editors/takes/TakeLibraryImporterPopup.h"

#include "config/actions/MorvTake.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "logging/Logger.h"
#include "services/contexts/IMorvContext.h"
#include "services/contexts/StorageError.h"
#include "services/contexts/SystemFolder.h"
#include "services/takes/TakeFileUpload.h"
#include "ui/control/takes/WavPlayback.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <stdexcept>

namespace Controls {

namespace {

using ConfigurationObjects::MorvTake;
using ConfigurationObjects::Interfaces::IMorvTake;
using ViewModels::Configuration::TakeEntryPtr;
using Types::TakeTypes;
using Root = ConfigurationObjects::Morv;

// The three kinds that have a list of their own in the root. The helpers below treat other kinds
// unequally: listOf and removeFromList fall back to the plain takes, while addToList does nothing,
// so callers test the kind first where that matters.
bool isKnownKind(TakeTypes type)
{
    return type == TakeTypes::Take || type == TakeTypes::Chime || type == TakeTypes::TelephonePrompt;
}

const GUI::ReadOnlyObservableList<std::shared_ptr<IMorvTake>>& listOf(Root& root, TakeTypes type)
{
    switch (type) {
    case TakeTypes::Chime: return root.Chimes();
    case TakeTypes::TelephonePrompt: return root.TelephonePrompts();
    default: return root.Takes();
    }
}

void removeFromList(Root& root, TakeTypes type, const std::shared_ptr<IMorvTake>& take)
{
    switch (type) {
    case TakeTypes::Chime: root.RemoveChime(take); break;
    case TakeTypes::TelephonePrompt: root.RemoveTelephonePrompt(take); break;
    default: root.RemoveTake(take); break;
    }
}

void addToList(Root& root, TakeTypes type, const std::shared_ptr<IMorvTake>& take)
{
    switch (type) {
    case TakeTypes::Take: root.AddTake(take); break;
    case TakeTypes::Chime: root.AddChime(take); break;
    case TakeTypes::TelephonePrompt: root.AddTelephonePrompt(take); break;
    default: break;
    }
}

// Returns the first match and skips null entries. The result shares ownership, so the take
// outlives its removal from the list.
std::shared_ptr<IMorvTake> findByID(Root& root, TakeTypes type, qint32 id)
{
    for (const auto& take : listOf(root, type)) {
        if (take && take->ID() == id)
            return take;
    }
    return nullptr;
}

/// The template number a background's file name starts with ("7.png", "7_vertical.png");
/// throws when it starts with none.
qint32 templateNumber(const QString& filePath)
{
    // At least one digit must be followed by a dot or underscore: "7.png" and "7_vertical.png"
    // both give 7, while "logo.png" and "7a.png" do not match.
    static const QRegularExpression leading(QStringLiteral("^([0-9]+)[._]"));
    const auto match = leading.match(filePath);
    bool ok = false;
    const qint32 number = match.hasMatch() ? match.captured(1).toInt(&ok) : 0;
    // Also catches a number too large for 32 bits, such as "99999999999.png", where the pattern
    // matches but toInt fails.
    if (!ok)
        throw std::runtime_error("The template image \"" + filePath.toStdString() + "\" is not named after a template number");
    return number;
}

} // namespace

TakeLibraryImporterPopup::TakeLibraryImporterPopup(ContextPtr context, QWidget* parent)
    : ContentDialog(parent), m_context(std::move(context)), m_libraryName(new QLabel(ContentArea())),
      m_takes(new QListWidget(ContentArea())), m_images(new QListWidget(ContentArea()))
{
    setObjectName(QStringLiteral("TakeLibraryImporterPopup"));
    SetTitle(tr("Import Recorded Messages"));
    SetPrimaryButtonText(tr("Merge"));
    SetCloseButtonText(tr("Cancel"));
    SetDefaultButton(Platform::ContentDialogButton::Primary);
    m_libraryName->setObjectName(QStringLiteral("LibraryName"));
    // The name comes from the importer; plain text keeps QLabel from reading any markup in it as
    // formatting.
    m_libraryName->setTextFormat(Qt::PlainText);
    m_takes->setObjectName(QStringLiteral("LstTakes"));
    m_images->setObjectName(QStringLiteral("LstImages"));

    auto* layout = new QVBoxLayout(ContentArea());
    layout->addWidget(m_libraryName);
    layout->addWidget(new QLabel(tr("Recordings"), ContentArea()));
    layout->addWidget(m_takes, 2);
    auto* buttons = new QHBoxLayout;
    auto* checkAll = new QPushButton(tr("Select All"), ContentArea());
    checkAll->setObjectName(QStringLiteral("BtnCheckAll"));
    auto* uncheckAll = new QPushButton(tr("Select None"), ContentArea());
    uncheckAll->setObjectName(QStringLiteral("BtnUncheckAll"));
    auto* play = new QPushButton(tr("Play"), ContentArea());
    play->setObjectName(QStringLiteral("BtnPlay"));
    buttons->addWidget(checkAll);
    buttons->addWidget(uncheckAll);
    buttons->addStretch();
    buttons->addWidget(play);
    layout->addLayout(buttons);
    layout->addWidget(new QLabel(tr("Images"), ContentArea()));
    layout->addWidget(m_images, 1);

    connect(checkAll, &QPushButton::clicked, this, [this] {
        if (m_importer) {
            // The command changes the entries, not the list widgets, so the ticks on screen have
            // to be rebuilt from the entries afterwards.
            m_importer->CheckAllCommand().Execute();
            refreshLists();
        }
    });
    connect(uncheckAll, &QPushButton::clicked, this, [this] {
        if (m_importer) {
            m_importer->UncheckAllCommand().Execute();
            refreshLists();
        }
    });
    connect(play, &QPushButton::clicked, this, [this] {
        const int row = m_takes->currentRow();
        // currentRow() is -1 while no row is current, and the list may be empty, so the row is
        // checked before it is used as an index.
        if (m_importer && row >= 0 && row < m_importer->AvailableTakes().size())
            PlayButton_Click(m_importer->AvailableTakes().at(row));
    });
    // The ticks are the entries' own.
    connect(m_takes, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // Relies on refreshLists adding one row for each entry in the importer's order, so that
        // row n is entry n. Sorting or filtering the widget would tick the wrong take.
        const int row = m_takes->row(item);
        if (m_importer && row >= 0 && row < m_importer->AvailableTakes().size())
            m_importer->AvailableTakes().at(row)->SetIncludeInMerge(item->checkState() == Qt::Checked);
    });
    connect(m_images, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int row = m_images->row(item);
        if (m_importer && row >= 0 && row < m_importer->AvailableImages().size())
            m_importer->AvailableImages().at(row)->SetIncludeInMerge(item->checkState() == Qt::Checked);
    });
}

TakeLibraryImporterPopup::~TakeLibraryImporterPopup() = default;

// A null importer is allowed: the lists and the name are emptied, and the handlers and
// PerformMergeAsync then do nothing.
void TakeLibraryImporterPopup::SetDataContext(std::shared_ptr<Importer> importer)
{
    m_importer = std::move(importer);
    refreshLists();
}

void TakeLibraryImporterPopup::refreshLists()
{
    // Items are created inside their list, so setting their flags and check state would emit
    // itemChanged and run the tick handlers during the rebuild. The blockers last until the method
    // returns.
    const QSignalBlocker takesBlocker(m_takes);
    const QSignalBlocker imagesBlocker(m_images);
    m_takes->clear();
    m_images->clear();
    m_libraryName->setText(m_importer ? m_importer->LibraryName() : QString());
    if (!m_importer)
        return;
    for (const auto& take : m_importer->AvailableTakes()) {
        auto* item = new QListWidgetItem(take->Description.isEmpty() ? take->FilePath : take->Description, m_takes);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(take->IncludeInMerge() ? Qt::Checked : Qt::Unchecked);
    }
    for (const auto& image : m_importer->AvailableImages()) {
        auto* item = new QListWidgetItem(image->Description.isEmpty() ? image->FilePath : image->Description, m_images);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(image->IncludeInMerge() ? Qt::Checked : Qt::Unchecked);
    }
}

void TakeLibraryImporterPopup::PlayButton_Click(const TakeEntryPtr& tag)
{
    if (!tag)
        return;
    const QByteArray bytes = tag->Bytes();
    if (bytes.isEmpty())
        return;
    ViewModels::Configuration::PlayWav(bytes, tag->Description.isEmpty() ? tag->FilePath : tag->Description);
}

// Fills both queues without sending anything or changing the configuration's lists. It may throw
// halfway and leave a partly filled queue, which PerformMergeAsync clears at its next start.
void TakeLibraryImporterPopup::planMerge(Importer& importer)
{
    Root& root = *m_context->ConfigSystem();
    if (importer.MaintainReferences) {
        // A restore queues every take, ticked or not. An unknown kind is accepted here, but gets
        // no Existing take and, in applyTake, no place in a list.
        for (const auto& entry : importer.AvailableTakes()) {
            PendingTake pending{entry, entry->ID, entry->TakeType, MorvTake::CreateFilename(entry->ID), nullptr, std::nullopt, {}, nullptr};
            if (isKnownKind(entry->TakeType))
                pending.Existing = findByID(root, entry->TakeType, entry->ID);
            m_takeQueue.push_back(std::move(pending));
        }
    } else {
        // The IDs are reserved here, consecutive from the next free one, so that a retried import
        // after a stopped upload makes no second set of takes under other IDs.
        std::optional<qint32> next;
        for (const auto& entry : importer.AvailableTakes()) {
            if (!entry->IncludeInMerge())
                continue;
            if (!isKnownKind(entry->TakeType))
                throw std::runtime_error("Unknown take type");
            // NextTakeID is asked once, at the first ticked take, and counted on locally, because
            // no take joins the root while planning. If it returns 12, three ticked takes get 12,
            // 13 and 14, and unticked ones use up no number.
            if (!next)
                next = root.NextTakeID();
            const qint32 id = (*next)++;
            m_takeQueue.push_back(PendingTake{entry, id, entry->TakeType, MorvTake::CreateFilename(id), nullptr, std::nullopt, {}, nullptr});
        }
    }
    for (PendingTake& pending : m_takeQueue) {
        // A non-empty temporary file wins over bytes in memory. With neither, File and Data both
        // stay unset, and uploadTakesAsync reports that take as an error and stops.
        if (pending.Entry->File && pending.Entry->File->Size() > 0)
            pending.File = pending.Entry->File;
        else if (!pending.Entry->Data.isEmpty())
            pending.Data = pending.Entry->Data;
        // A throwaway take, never added to the root, that serves only to get the display string
        // for this ID, kind and description.
        MorvTake named(&root, pending.TakeType);
        named.SetID(pending.ID);
        named.SetDescription(pending.Entry->Description);
        pending.Name = named.DisplayString();
    }
    // "7_vertical.png" is the vertical background; any other name, "7.png" included, is queued as
    // horizontal. The match is case-sensitive.
    static const QRegularExpression vertical(QStringLiteral("^[0-9]+_vertical\\.png$"));
    for (const auto& image : importer.AvailableImages()) {
        if (!image->IncludeInMerge() || image->FilePath.isEmpty() || image->Data.isEmpty())
            continue;
        // The path becomes the controller's file name: only a bare name may reach it.
        if (!Repositories::SystemFolder::IsBareFileName(image->FilePath)) {
            GUI::Messages::SendError(QStringLiteral("Error uploading <%1>").arg(image->FilePath));
            continue;
        }
        m_imageQueue.push_back(ImageEntry{image->IsMicImage, image->FilePath, image->Data, !vertical.match(image->FilePath).hasMatch()});
    }
}

QCoro::Task<> TakeLibraryImporterPopup::PerformMergeAsync()
{
    if (m_merging) {
        GUI::Messages::SendError(QStringLiteral("A transfer is already running"));
        co_return;
    }
    // The running merge drains these same queues, so they may be cleared only after the check
    // above.
    m_takeQueue.clear();
    m_imageQueue.clear();
    const auto importer = m_importer;
    const auto root = m_context ? m_context->ConfigSystem() : nullptr;
    if (!importer || !root || !root->LocalSystem())
        co_return;
    // Planning comes before m_merging is set and the button is turned off, so an exception from it
    // leaves the dialog ready for another try.
    planMerge(*importer);

    const QPointer<TakeLibraryImporterPopup> self(this);
    m_merging = true;
    const bool primaryWasEnabled = IsPrimaryButtonEnabled();
    SetIsPrimaryButtonEnabled(false);
    // Runs on every way out, including early returns and exceptions. Without it a failed merge
    // would leave m_merging set, and done() would then refuse to close the dialog. The button gets
    // back its earlier state rather than simply being enabled.
    const auto idle = qScopeGuard([self, primaryWasEnabled] {
        if (!self)
            return;
        self->m_merging = false;
        self->SetIsPrimaryButtonEnabled(primaryWasEnabled);
    });
    // Has to be noted now, since the upload empties the queue.
    const bool tookTakes = !m_takeQueue.empty();
    try {
        auto takes = uploadTakesAsync();
        if (!co_await std::move(takes))
            co_return;
    } catch (const std::exception& failure) {
        Logging::Logger::Error(failure, "Uploading the takes of a merge failed");
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error uploading take"));
        co_return;
    }
    if (!self)
        co_return;
    try {
        auto images = uploadImagesAsync();
        if (!co_await std::move(images))
            co_return;
    } catch (const std::exception& failure) {
        // With no takes queued, the exception goes on to the caller, OnPrimaryButtonClickAsync or
        // autoMergeAsync, which logs and reports it. After takes it is handled here.
        if (!tookTakes)
            throw;
        Logging::Logger::Error(failure, "Uploading the images of a merge failed");
        GUI::Messages::SendError(QStringLiteral("Error uploading take"));
        co_return;
    }
}

// Sends the queued takes strictly one after another: send the bytes, close the upload, ask for the
// duration, then apply the take. The first refusal or failed close ends the chain with false, and
// the takes already applied stay. An empty queue goes straight to "Finished" and true.
QCoro::Task<bool> TakeLibraryImporterPopup::uploadTakesAsync()
{
    const QPointer<TakeLibraryImporterPopup> self(this);
    const ContextPtr context = m_context;
    while (!m_takeQueue.empty()) {
        // A copy, because the entry is popped at once and the values are still needed after
        // several suspensions.
        const PendingTake pending = m_takeQueue.front();
        m_takeQueue.pop_front();
        GUI::Messages::SendStatus(QStringLiteral("Uploading ") + pending.Name);
        // Lives in the coroutine's frame, so the file stays open while SendAsync reads from it
        // across suspensions.
        QFile file(pending.File ? pending.File->Path() : QString());
        if (pending.File && !file.open(QIODevice::ReadOnly))
            throw Repositories::StorageError(QStringLiteral("Cannot read %1: %2").arg(file.fileName(), file.errorString()));
        auto send = pending.File ? Repositories::TakeFileUpload::SendAsync(*context, file)
                                 : Repositories::TakeFileUpload::SendAsync(*context, pending.Data.value_or(QByteArray()));
        const Repositories::TakeFileUpload::Sent sent = co_await std::move(send);
        if (!self)
            co_return false;
        // A file that shrank under the upload sent less than the take.
        const bool whole = pending.File ? sent.Offset == pending.File->Size() : bool(pending.Data);
        // For a file, the offset reached must equal its recorded size: 900 bytes sent of a
        // 1000-byte take counts as a failure. For bytes in memory it is enough that there were
        // some to send.
        if (sent.Refused || !whole) {
            GUI::Messages::SendError(QStringLiteral("Error uploading <%1>").arg(pending.Name));
            co_return false;
        }
        const auto local = context->ConfigSystem()->LocalSystem();
        // This call closes the upload and gives the file its name and kind. The system number
        // falls back to 1 when there is no local system.
        auto end = context->EndTakeFileUploadAsync(local ? local->SystemNumber() : 1, pending.FileName, pending.TakeType);
        const DomainServices::GenericResponse closed = co_await std::move(end);
        if (!self)
            co_return false;
        if (!closed.Success) {
            GUI::Messages::SendError(QStringLiteral("Error uploading <%1>: %2").arg(pending.Name, closed.Message.value_or(QString())));
            co_return false;
        }
        std::optional<float> duration;
        // The file is already on the controller at this point, so a failed duration query is only
        // reported. The take is still applied, with the duration left unset.
        try {
            auto read = context->GetTakeFileDurationAsync(pending.FileName);
            duration = co_await std::move(read);
        } catch (const std::exception&) {
            if (self)
                GUI::Messages::SendError(QStringLiteral("Error getting duration"));
        }
        if (!self)
            co_return false;
        applyTake(pending, duration);
    }
    GUI::Messages::SendStatus(QStringLiteral("Finished"));
    co_return true;
}

// Brings the configuration in line with a file that has just been closed. It first clears the ID
// from the other lists, then updates the existing take or builds a new one, which is added last,
// once its fields are filled in.
void TakeLibraryImporterPopup::applyTake(const PendingTake& pending, std::optional<float> duration)
{
    Root& root = *m_context->ConfigSystem();
    const auto& entry = *pending.Entry;
    if (isKnownKind(pending.TakeType)) {
        // The same ID in another list would be a second file of that number on the controller.
        for (TakeTypes other : {TakeTypes::Take, TakeTypes::Chime, TakeTypes::TelephonePrompt}) {
            if (other == pending.TakeType)
                continue;
            if (const auto displaced = findByID(root, other, pending.ID))
                removeFromList(root, other, displaced);
        }
    }
    std::shared_ptr<MorvTake> take = std::dynamic_pointer_cast<MorvTake>(pending.Existing);
    // The take found while planning may have left its list during the uploads. If chime 5 is
    // applied before take 5, it removes the old take 5 as a same-ID entry; updating that detached
    // object would have no effect on the list, so a new take is built instead.
    if (pending.Existing && !listOf(root, pending.TakeType).contains(pending.Existing))
        take.reset();
    const bool isNew = !take;
    if (isNew) {
        take = std::make_shared<MorvTake>(&root, pending.TakeType);
        take->SetID(pending.ID);
    }
    take->SetDescription(entry.Description);
    take->SetVisualText(entry.VisualText);
    take->SetFileName(pending.FileName);
    // Without a known duration, an existing take keeps the one it had.
    if (duration)
        take->SetDurationSeconds(*duration);
    // Looks again, so that a list never gets a second take with the same ID from here.
    if (isNew && !findByID(root, pending.TakeType, pending.ID))
        addToList(root, pending.TakeType, take);
}

// Follows the same pattern as the takes, but changes nothing in the configuration: the images only
// go to the controller. True means the whole queue was sent, or was empty.
QCoro::Task<bool> TakeLibraryImporterPopup::uploadImagesAsync()
{
    const QPointer<TakeLibraryImporterPopup> self(this);
    const ContextPtr context = m_context;
    while (!m_imageQueue.empty()) {
        const ImageEntry image = m_imageQueue.front();
        m_imageQueue.pop_front();
        GUI::Messages::SendStatus(QStringLiteral("Uploading ") + image.FilePath);
        // Named before anything is sent: a background must name its template.
        const std::optional<qint32> templateId = image.IsMicImage ? std::optional<qint32>(templateNumber(image.FilePath)) : std::nullopt;
        auto send = Repositories::TakeFileUpload::SendAsync(*context, image.Data);
        const Repositories::TakeFileUpload::Sent sent = co_await std::move(send);
        if (!self)
            co_return false;
        if (sent.Refused) {
            GUI::Messages::SendError(QStringLiteral("Error uploading <%1>: %2").arg(image.FilePath, sent.Refused->Message.value_or(QString())));
            co_return false;
        }
        DomainServices::GenericResponse closed;
        if (templateId) {
            auto end = image.IsHorizontal ? context->EndMicTemplateImageUploadAsync(*templateId)
                                          : context->EndMicTemplateVerticalImageUploadAsync(*templateId);
            closed = co_await std::move(end);
        } else {
            auto end = context->EndAlertImageUploadAsync(image.FilePath);
            closed = co_await std::move(end);
        }
        if (!self)
            co_return false;
        if (!closed.Success) {
            GUI::Messages::SendError(QStringLiteral("Error uploading <%1>: %2").arg(image.FilePath, closed.Message.value_or(QString())));
            co_return false;
        }
    }
    GUI::Messages::SendStatus(QStringLiteral("Finished"));
    // Queued, because m_merging is still set here and done() would ignore the request. By the time
    // the event loop delivers the call, PerformMergeAsync has finished and its guard has cleared
    // the flag.
    if (AutoMerge)
        QMetaObject::invokeMethod(this, [self] { if (self) self->reject(); }, Qt::QueuedConnection);
    co_return true;
}

// Receives what PerformMergeAsync lets through, such as the unknown take type from planMerge, and
// turns it into a message and false. False is also the result when the dialog was destroyed
// meanwhile.
QCoro::Task<bool> TakeLibraryImporterPopup::OnPrimaryButtonClickAsync()
{
    const QPointer<TakeLibraryImporterPopup> self(this);
    try {
        auto merge = PerformMergeAsync();
        co_await std::move(merge);
    } catch (const std::exception& failure) {
        Logging::Logger::Error(failure, "A take-library merge failed");
        GUI::Messages::SendError(QStringLiteral("Error"));
        co_return false;
    }
    co_return bool(self);
}

void TakeLibraryImporterPopup::showEvent(QShowEvent* event)
{
    ContentDialog::showEvent(event);
    if (!AutoMerge || m_autoStarted)
        return;
    // A dialog can be shown more than once; the flag limits the automatic merge to the first time.
    m_autoStarted = true;
    const QPointer<TakeLibraryImporterPopup> self(this);
    // Deferred to the event loop so that the show event is completed before the merge begins.
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                ConfigurationObjects::Extensions::AsyncExtensions::Forget(self->autoMergeAsync());
        },
        Qt::QueuedConnection);
}

// Nobody awaits this task, since showEvent passes it to Forget, so failures have to be logged and
// reported here.
QCoro::Task<> TakeLibraryImporterPopup::autoMergeAsync()
{
    try {
        auto merge = PerformMergeAsync();
        co_await std::move(merge);
    } catch (const std::exception& failure) {
        Logging::Logger::Error(failure, "A take-library restore failed");
        GUI::Messages::SendError(QStringLiteral("Error performing merge"));
    }
}

void TakeLibraryImporterPopup::done(int result)
{
    // Accepting and rejecting a QDialog both end in done(), so this one test covers the buttons
    // and the Escape key alike.
    if (m_merging)
        return;
    ContentDialog::done(result);
}

} // namespace Controls

#include "moc_TakeLibraryImporterPopup.cpp"
