#pragma once
// The downloads that fill a take package before it is written: every take, then every image
// without bytes of its own, one file and one chunk at a time through the open system's context.
//
// A refused start leaves the entry in the package without content and goes on; an entry without
// a file name is skipped the same way, with a status saying so; a chunk that does not come, or a
// file larger than an entry may be, ends the downloads with an error and no package.

#include "services/takes/TakePackage.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace Repositories {

class IMorvContext;

class TakePackageDownloads {
public:
    TakePackageDownloads() = delete;

    struct Report {
        std::function<void(const QString&)> Status;
        std::function<void(const QString&)> Error;
    };

    struct Fetched {
        /// False when an error ended the downloads: nothing may be written.
        bool Complete = false;
        QList<TakePackage::Take> Takes;
        QList<TakePackage::Image> Images;
    };

    /// The chunks of the download the context has begun, by offset to the empty chunk: the file's
    /// bytes, or none when a chunk did not come or the file outgrew `maxBytes`.
    static QCoro::Task<std::optional<QByteArray>> FetchFileAsync(IMorvContext& context, qint64 maxBytes);

    static QCoro::Task<Fetched> FetchAsync(IMorvContext& context, QList<TakePackage::Take> takes, QList<TakePackage::Image> images,
                                          qint64 maxEntryBytes, Report report);
};

} // namespace Repositories
