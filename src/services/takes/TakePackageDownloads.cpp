#include "services/takes/TakePackageDownloads.h"

#include "logging/Logger.h"
#include "services/contexts/IMorvContext.h"

#include <exception>
#include <limits>

namespace Repositories {

QCoro::Task<std::optional<QByteArray>> TakePackageDownloads::FetchFileAsync(IMorvContext& context, qint64 maxBytes)
{
    QByteArray bytes;
    for (;;) {
        // The controller takes a 32-bit offset: a file that grows past it is no take of ours, and
        // is refused rather than asked for again from a wrapped offset.
        const qint64 offset = bytes.size();
        if (offset > std::numeric_limits<qint32>::max())
            co_return std::nullopt;
        auto next = context.DownloadLargeFileAsync(qint32(offset));
        const std::optional<QByteArray> chunk = co_await std::move(next);
        if (!chunk || bytes.size() + chunk->size() > maxBytes)
            co_return std::nullopt;
        if (chunk->isEmpty())
            co_return bytes;
        bytes += *chunk;
    }
}

QCoro::Task<TakePackageDownloads::Fetched> TakePackageDownloads::FetchAsync(IMorvContext& context, QList<TakePackage::Take> takes,
                                                                            QList<TakePackage::Image> images, qint64 maxEntryBytes, Report report)
{
    Fetched fetched;
    try {
        for (TakePackage::Take& take : takes) {
            if (take.FilePath.isEmpty()) {
                report.Status(QStringLiteral("Error downloading <%1>: no file name").arg(take.Description));
                continue;
            }
            report.Status(QStringLiteral("Downloading: ") + take.Description);
            auto begin = context.BeginTakeFileDownloadAsync(take.FilePath, take.TakeType);
            const auto response = co_await std::move(begin);
            if (!response.Success) {
                report.Status(QStringLiteral("Error downloading <%1>: %2").arg(take.Description, response.Message.value_or(QString())));
                continue;
            }
            auto chunks = FetchFileAsync(context, maxEntryBytes);
            std::optional<QByteArray> bytes = co_await std::move(chunks);
            if (!bytes) {
                report.Error(QStringLiteral("Error downloading ") + take.Description);
                co_return fetched;
            }
            take.Data = std::move(*bytes);
        }
    } catch (const std::exception& failure) {
        Logging::Logger::Warning("Downloading the takes of a package failed: {Failure}", QString::fromUtf8(failure.what()));
        report.Error(QStringLiteral("Error downloading takes"));
        co_return fetched;
    }
    bool started = false;
    try {
        for (TakePackage::Image& image : images) {
            if (!image.Data.isEmpty())
                continue;
            if (image.FilePath.isEmpty()) {
                report.Status(QStringLiteral("Error downloading <%1>: no file name").arg(image.Description));
                continue;
            }
            report.Status(QStringLiteral("Downloading: ") + image.Description);
            auto begin = context.BeginImageFileDownloadAsync(image.FilePath);
            const auto response = co_await std::move(begin);
            if (!response.Success) {
                report.Status(QStringLiteral("Error downloading <%1>").arg(image.Description));
                continue;
            }
            started = true;
            auto chunks = FetchFileAsync(context, maxEntryBytes);
            std::optional<QByteArray> bytes = co_await std::move(chunks);
            started = false;
            if (!bytes) {
                report.Error(QStringLiteral("Error downloading ") + image.Description);
                co_return fetched;
            }
            image.Data = std::move(*bytes);
        }
    } catch (const std::exception& failure) {
        Logging::Logger::Warning("Downloading the images of a package failed: {Failure}", QString::fromUtf8(failure.what()));
        report.Error(started ? QStringLiteral("Error downloading image") : QStringLiteral("Error downloading images"));
        co_return fetched;
    }
    fetched.Complete = true;
    fetched.Takes = std::move(takes);
    fetched.Images = std::move(images);
    co_return fetched;
}

} // namespace Repositories
