#pragma once
// Sends one image file the operator picked to the controller as an alert image, 4,096 bytes at a
// time, through the system's context (offline: into the system folder), and says once how it
// ended. The pages make one uploader per file:
//
//   auto uploader = std::make_unique<Helpers::ImageUploader>(*context);
//   connect(uploader.get(), &ImageUploader::UploadComplete, this, [](ImageUploader*, const ImageUploadEventArgs& e) { ... });
//   uploader->BeginUpload(fileName, file);   // returns at once
//
// Every step (opening, each chunk, the closing) is a job of its own queued on the UI thread, so
// the page stays responsive; at most one chunk is in flight. UploadComplete is raised exactly
// once, for every outcome, failures included (with the error text the operator was shown as the
// reason). The stream is read to its end and left open; it and the context must outlive the
// upload, or it ends as failed. An uploader that is destroyed first raises nothing.

#include "services/Forward.h"
#include "services/contexts/ImageUploadEventArgs.h"
#include "services/soap/contracts/GenericResponse.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace Helpers {

class ImageUploader : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 ChunkBytes = 4'096;

    explicit ImageUploader(Repositories::IMorvContext& context);
    ~ImageUploader() override;

    /// The system's context; null once it has gone.
    Repositories::IMorvContext* Context() const { return m_context.data(); }
    /// Shows "Uploading image (<name>)" and queues the first step. One upload per uploader.
    void BeginUpload(QString fileName, QIODevice& stream);

signals:
    void UploadComplete(Helpers::ImageUploader* sender, const Helpers::ImageUploadEventArgs& e);

private:
    using GenericResponse = DomainServices::GenericResponse;
    /// What travels from step to step.
    struct UploadTag {
        QString FileName;
        QPointer<QIODevice> Stream;
    };

    /// Runs `step` as a job of its own on the UI thread.
    void queue(std::function<QCoro::Task<>()> step);
    QCoro::Task<> beginStepAsync(UploadTag tag);
    QCoro::Task<> nextStepAsync(UploadTag tag);
    /// After the opening or a chunk: reads the next chunk and queues its step.
    void ImageUploadCallback(const GenericResponse& response, const UploadTag& tag);
    void EndImageUploadCallback(const GenericResponse& response, const QString& fileName);
    void OnUploadComplete(const QString& fileName, bool success, const std::optional<QString>& reason);
    /// Inside a handler of a failed step: logs it, shows `text` and completes with it as the reason.
    void failed(const QString& fileName, const QString& text);
    /// The context, or a failure when it has gone.
    Repositories::IMorvContext& context() const;

    QPointer<Repositories::IMorvContext> m_context;
    QByteArray m_buffer;
    qint64 m_count = 0;
    bool m_started = false;
    bool m_completed = false;
};

} // namespace Helpers
