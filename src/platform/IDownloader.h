#pragma once
// The background downloader as the start page uses it: one file from a URL into a local file, with
// progress. The real one is Downloader; tests script their own.

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>

namespace Platform {

class IDownloader {
public:
    /// Told the bytes received so far and the bytes to receive (-1 while unknown).
    using Progress = std::function<void(qint64 received, qint64 total)>;

    virtual ~IDownloader() = default;
    /// Downloads `url` into the file at `path`, which appears only when the whole answer has come;
    /// a failure throws (and leaves no file behind).
    virtual QCoro::Task<> DownloadAsync(QUrl url, QString path, Progress progress) = 0;
};

} // namespace Platform
