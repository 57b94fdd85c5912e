#pragma once
// The downloader on a QNetworkAccessManager of its own: the answer is written as it arrives into a
// QSaveFile, committed when the transfer has ended well, so a failed or cancelled download never
// leaves half a file. Every request has the settings' transfer time-out; redirects are not
// followed. Failures: Helpers::HttpError (an error status), Helpers::CommunicationError (no
// connection, time-out, dropped) and std::runtime_error naming the file that cannot be written.

#include "platform/IDownloader.h"

#include <memory>

class QNetworkAccessManager;

namespace Platform {

class Downloader : public IDownloader {
public:
    Downloader();
    ~Downloader() override;

    QCoro::Task<> DownloadAsync(QUrl url, QString path, Progress progress) override;

private:
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

} // namespace Platform
