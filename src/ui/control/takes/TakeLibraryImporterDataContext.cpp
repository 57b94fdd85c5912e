#include "ui/control/takes/TakeLibraryImporterDataContext.h"

#include "config/interfaces/IMorvTake.h"
#include "core/Messages.h"
#include "core/helpers/UserOnlyFiles.h"
#include "logging/Logger.h"
#include "services/contexts/IMorvContext.h"
#include "services/contexts/PoolWork.h"
#include "services/contexts/StorageError.h"
#include "services/takes/TakePackageDownloads.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>

#include <exception>

namespace ViewModels::Configuration {

namespace {

using Repositories::TakePackage;

void addTakes(QList<TakePackage::Take>& package, const std::optional<TakeLibraryImporterDataContext::TakeList>& list, Types::TakeTypes kind)
{
    if (!list)
        return;
    for (const auto& take : *list) {
        if (!take)
            continue;
        TakePackage::Take entry;
        entry.ID = take->ID();
        entry.TakeType = kind;
        entry.Description = take->Description().value_or(QString());
        entry.VisualText = take->VisualText().value_or(QString());
        entry.FilePath = take->FileName().value_or(QString());
        package.append(std::move(entry));
    }
}

/// Writes `bytes` into `path` whole and user-only (a site's recordings), or leaves the file as it
/// was; throws a StorageError.
void saveWhole(const QString& path, const QByteArray& bytes)
{
    if (const QString reason = Helpers::UserOnlyFiles::Write(path, bytes); !reason.isEmpty())
        throw Repositories::StorageError(QStringLiteral("Cannot write %1: %2").arg(path, reason));
}

// Each answers whether the list changed: only a change marks the importer dirty.
template <class List, class Ptr>
bool addTo(List& list, const Ptr& entry)
{
    if (!entry || list.contains(entry))
        return false;
    list.Append(entry);
    return true;
}

template <class List>
bool clear(List& list)
{
    if (list.isEmpty())
        return false;
    list.Clear();
    return true;
}

template <class List, class Ptr>
bool removeFrom(List& list, const Ptr& entry)
{
    const qsizetype index = list.indexOf(entry);
    if (index < 0)
        return false;
    list.RemoveAt(index);
    return true;
}

} // namespace

TakeLibraryImporterDataContext::TakeLibraryImporterDataContext(ContextPtr context)
    : m_context(std::move(context)), m_checkAll([this] { checkAll(true); }), m_uncheckAll([this] { checkAll(false); })
{
}

TakeLibraryImporterDataContext::~TakeLibraryImporterDataContext() = default;

void TakeLibraryImporterDataContext::SetLibraryName(const QString& value)
{
    if (m_libraryName == value)
        return;
    m_libraryName = value;
    TrackPropertyChanged(true, QStringLiteral("LibraryName"));
}

void TakeLibraryImporterDataContext::checkAll(bool value)
{
    for (const auto& take : m_availableTakes)
        take->SetIncludeInMerge(value);
    for (const auto& image : m_availableImages)
        image->SetIncludeInMerge(value);
}

void TakeLibraryImporterDataContext::AddAvailableTake(const TakeEntryPtr& entry)
{
    if (addTo(m_availableTakes, entry))
        MarkDirty();
}

void TakeLibraryImporterDataContext::RemoveAvailableTake(const TakeEntryPtr& entry)
{
    if (removeFrom(m_availableTakes, entry))
        MarkDirty();
}

void TakeLibraryImporterDataContext::ClearAvailableTakes()
{
    if (clear(m_availableTakes))
        MarkDirty();
}

void TakeLibraryImporterDataContext::AddAvailableImage(const ImageEntryPtr& entry)
{
    if (addTo(m_availableImages, entry))
        MarkDirty();
}

void TakeLibraryImporterDataContext::RemoveAvailableImage(const ImageEntryPtr& entry)
{
    if (removeFrom(m_availableImages, entry))
        MarkDirty();
}

void TakeLibraryImporterDataContext::ClearAvailableImages()
{
    if (clear(m_availableImages))
        MarkDirty();
}

QCoro::Task<bool> TakeLibraryImporterDataContext::WrapPackage(QString file, std::optional<TakeList> takeList, std::optional<TakeList> chimeList,
                                                              std::optional<TakeList> telephonePromptsList,
                                                              std::optional<QList<ImageEntryPtr>> imageFiles)
{
    if (m_busy) {
        GUI::Messages::SendError(QStringLiteral("A transfer is already running"));
        co_return false;
    }
    if (!m_context)
        co_return false;
    // The caller may drop its hold while the downloads run.
    const auto keep = weak_from_this().lock();
    const QPointer<TakeLibraryImporterDataContext> self(this);
    m_busy = true;
    const auto idle = qScopeGuard([self] {
        if (self)
            self->m_busy = false;
    });
    QList<TakePackage::Take> takes;
    addTakes(takes, takeList, Types::TakeTypes::Take);
    addTakes(takes, chimeList, Types::TakeTypes::Chime);
    addTakes(takes, telephonePromptsList, Types::TakeTypes::TelephonePrompt);
    QList<TakePackage::Image> images;
    for (const auto& image : imageFiles.value_or(QList<ImageEntryPtr>{})) {
        if (image)
            images.append(image->ToPackage());
    }
    const Repositories::TakePackageDownloads::Report report{
        [](const QString& text) { GUI::Messages::SendStatus(text); },
        [](const QString& text) { GUI::Messages::SendError(text); },
    };
    auto fetch = Repositories::TakePackageDownloads::FetchAsync(*m_context, std::move(takes), std::move(images), Limits.MaxEntryBytes, report);
    Repositories::TakePackageDownloads::Fetched fetched = co_await std::move(fetch);
    if (!self || !fetched.Complete)
        co_return false;
    GUI::Messages::SendStatus(QStringLiteral("Packaging file"));
    try {
        const auto written = TakePackage::Write(QLatin1String(MaintainReferences ? BackupName : ExportName), fetched.Takes, fetched.Images);
        for (const QString& name : written.LeftOut)
            GUI::Messages::SendStatus(QStringLiteral("Left out of the package: <%1> (another file of that name is in it)").arg(name));
        saveWhole(file, written.Archive);
    } catch (const std::exception& failure) {
        Logging::Logger::Error(failure, "Packaging a take library into {File} failed", file);
        GUI::Messages::SendError(QStringLiteral("Error packaging take library"));
        co_return false;
    }
    co_return true;
}

QCoro::Task<> TakeLibraryImporterDataContext::UnwrapPackageAsync(QString packageFile, std::optional<Types::TakeTypes> type, bool images)
{
    const auto keep = weak_from_this().lock();
    const QPointer<TakeLibraryImporterDataContext> self(this);
    // Read on a pool thread, straight from the file: a package of gigabytes never holds the window,
    // and the status line counts its files as they are read.
    const QPointer<QObject> statusTarget(QCoreApplication::instance());
    const TakePackage::Progress progress = [statusTarget](qsizetype done, qsizetype files) {
        QMetaObject::invokeMethod(
            statusTarget.data(),
            [done, files] { GUI::Messages::SendStatus(QStringLiteral("Reading the package: %1 of %2 files").arg(done).arg(files)); },
            Qt::QueuedConnection);
    };
    // The contents come boxed and are moved out: the future keeps its result until its watcher is
    // deleted later, and a copy there would keep the takes' temporary files past the entries.
    const auto read = [packageFile, type, images, limits = Limits, progress] {
        QFile file(packageFile);
        if (!file.open(QIODevice::ReadOnly))
            throw Repositories::StorageError(QStringLiteral("Cannot read %1: %2").arg(packageFile, file.errorString()));
        return std::make_shared<TakePackage::Contents>(TakePackage::Read(file, type, images, limits, progress));
    };
    const std::shared_ptr<TakePackage::Contents> box = co_await Repositories::onPool(read);
    TakePackage::Contents contents = std::move(*box);
    box->Takes.clear();
    if (!self)
        co_return;
    ClearAvailableTakes();
    ClearAvailableImages();
    if (contents.LibraryName)
        SetLibraryName(*contents.LibraryName);
    for (const TakePackage::Take& take : contents.Takes)
        AddAvailableTake(std::make_shared<TakeLibraryTakeEntry>(take));
    for (const TakePackage::Image& image : contents.Images)
        AddAvailableImage(std::make_shared<ImageLibraryImageEntry>(image));
}

} // namespace ViewModels::Configuration

#include "moc_TakeLibraryImporterDataContext.cpp"
