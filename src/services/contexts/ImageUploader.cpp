/*
 * Drives one upload as a chain of queued coroutine steps over the context's transfer calls: open,
 * send chunks until a read yields no bytes, then close as an alert image. BeginUpload queues the
 * opening; ImageUploadCallback reads one chunk into m_buffer and queues nextStepAsync, which sends
 * it and comes back to the callback, or closes when m_count is zero. Buffer and count can be
 * single members because the next read waits for the answer to the chunk before it. The endings
 * meet in OnUploadComplete, which raises the signal.
 */
#include "services/contexts/ImageUploader.h"

#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "logging/Logger.h"
#include "services/contexts/IMorvContext.h"

#include <QThread>

#include <stdexcept>

namespace Helpers {

namespace {

const QString BeginFailedText = QStringLiteral("Error beginning file upload");
const QString ChunkRefusedText = QStringLiteral("Error uploading file chunk");
const QString UploadFailedText = QStringLiteral("Error uploading image");
const QString CloseRefusedText = QStringLiteral("Error in final image upload");

} // namespace

ImageUploader::ImageUploader(Repositories::IMorvContext& context) : m_context(&context) {}

ImageUploader::~ImageUploader() = default;

Repositories::IMorvContext& ImageUploader::context() const
{
    // The pointer turns null when the context is destroyed. Throwing here, inside the try block of
    // a step, turns that into a failed upload with its signal.
    if (!m_context)
        throw std::runtime_error("the system's context has been closed");
    return *m_context;
}

void ImageUploader::BeginUpload(QString fileName, QIODevice& stream)
{
    Q_ASSERT(QThread::currentThread() == thread());
    // A second start is a mistake of the caller and is thrown straight back, not reported through
    // UploadComplete.
    if (m_started)
        throw std::logic_error("an image uploader sends one file");
    m_started = true;
    GUI::Messages::SendStatus(QStringLiteral("Uploading image (") + fileName + u')');
    UploadTag tag{std::move(fileName), QPointer<QIODevice>(&stream)};
    queue([this, tag] { return beginStepAsync(tag); });
}

void ImageUploader::queue(std::function<QCoro::Task<>()> step)
{
    // Dropped with the uploader: a job queued for an uploader that has gone never runs.
    QMetaObject::invokeMethod(this, [step = std::move(step)] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(step()); },
                              Qt::QueuedConnection);
}

// The tag is taken by value, so it lives in the coroutine's frame after the queued lambda that
// made it has gone.
QCoro::Task<> ImageUploader::beginStepAsync(UploadTag tag)
{
    // The uploader may be destroyed while the call is awaited; the guard is tested before a member
    // is touched again.
    const QPointer<ImageUploader> self(this);
    try {
        const GenericResponse opened = co_await context().BeginLargeFileUploadAsync();
        if (!self)
            co_return;
        ImageUploadCallback(opened, tag);
    } catch (...) {
        if (self)
            failed(tag.FileName, BeginFailedText);
    }
}

void ImageUploader::ImageUploadCallback(const GenericResponse& response, const UploadTag& tag)
{
    if (!response.Success) {
        OnUploadComplete(tag.FileName, false, ChunkRefusedText);
        return;
    }
    if (!tag.Stream)
        throw std::runtime_error("the image's stream has been closed");
    m_buffer = QByteArray(ChunkBytes, Qt::Uninitialized);
    // A file of 10,000 bytes gives reads of 4,096, 4,096, 1,808 and then 0, and the 0 makes the
    // next step close the upload. An empty file closes right after the opening.
    const qint64 read = tag.Stream->read(m_buffer.data(), ChunkBytes);
    if (read < 0)
        throw std::runtime_error("the image could not be read: " + tag.Stream->errorString().toStdString());
    m_count = read;
    queue([this, tag] { return nextStepAsync(tag); });
}

QCoro::Task<> ImageUploader::nextStepAsync(UploadTag tag)
{
    const QPointer<ImageUploader> self(this);
    try {
        if (m_count > 0) {
            GUI::Messages::SendStatus(QStringLiteral("Uploading..."));
            const GenericResponse sent = co_await context().UploadLargeFileBytesAsync(m_buffer, qint32(m_count));
            if (!self)
                co_return;
            ImageUploadCallback(sent, tag);
        } else {
            const GenericResponse closed = co_await context().EndAlertImageUploadAsync(tag.FileName);
            if (!self)
                co_return;
            EndImageUploadCallback(closed, tag.FileName);
        }
    } catch (...) {
        if (self)
            failed(tag.FileName, UploadFailedText);
    }
}

void ImageUploader::failed(const QString& fileName, const QString& text)
{
    // The current exception exists only while a handler runs, so this must be called from within a
    // catch block.
    Logging::Logger::Exception(std::current_exception());
    GUI::Messages::SendError(text);
    OnUploadComplete(fileName, false, text);
}

void ImageUploader::EndImageUploadCallback(const GenericResponse& response, const QString& fileName)
{
    OnUploadComplete(fileName, response.Success, response.Success ? std::nullopt : std::optional<QString>(CloseRefusedText));
}

void ImageUploader::OnUploadComplete(const QString& fileName, bool success, const std::optional<QString>& reason)
{
    if (m_completed)
        return;
    // Set before the signal is raised, so a further call, even one made from a handler, raises
    // nothing.
    m_completed = true;
    emit UploadComplete(this, ImageUploadEventArgs(fileName, success, reason));
}

} // namespace Helpers
