/*
 * Sends a file's bytes in order, one awaited call at a time. The byte-array overload wraps its
 * bytes in a buffer and awaits the device overload, which opens the upload and then sends chunks
 * until one comes back empty or an answer refuses.
 */
#include "services/takes/TakeFileUpload.h"

#include "services/contexts/IMorvContext.h"
#include "services/contexts/StorageError.h"

#include <QBuffer>

namespace Repositories {

namespace {

/// The next chunk of `device`: MaxChunkBytes, fewer only at its end; throws a StorageError when
/// it cannot be read.
QByteArray nextChunk(QIODevice& device)
{
    QByteArray chunk(TakeFileUpload::MaxChunkBytes, Qt::Uninitialized);
    qint64 filled = 0;
    // A device may return less than asked, so reads repeat until the chunk is full. A file of
    // 2,500,000 bytes gives two chunks of 1,048,576 and one of 402,848.
    while (filled < chunk.size()) {
        const qint64 read = device.read(chunk.data() + filled, chunk.size() - filled);
        if (read < 0)
            throw StorageError(QStringLiteral("A file to upload cannot be read: %1").arg(device.errorString()));
        if (read == 0)
            break;
        filled += read;
    }
    chunk.truncate(qsizetype(filled));
    return chunk;
}

} // namespace

QCoro::Task<TakeFileUpload::Sent> TakeFileUpload::SendAsync(IMorvContext& context, QByteArray bytes)
{
    // The buffer points at the by-value parameter, which lives in the coroutine frame until the
    // upload ends.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    auto send = SendAsync(context, buffer);
    co_return co_await std::move(send);
}

QCoro::Task<TakeFileUpload::Sent> TakeFileUpload::SendAsync(IMorvContext& context, QIODevice& device)
{
    Sent sent;
    auto begin = context.BeginLargeFileUploadAsync();
    const DomainServices::GenericResponse opened = co_await std::move(begin);
    if (!opened.Success) {
        sent.Refused = opened;
        sent.RefusedAtBegin = true;
        co_return sent;
    }
    for (QByteArray chunk = nextChunk(device); !chunk.isEmpty(); chunk = nextChunk(device)) {
        // Taken before the chunk is moved into the call.
        const auto count = qint32(chunk.size());
        sent.Offset += count;
        auto upload = context.UploadLargeFileBytesAsync(std::move(chunk), count);
        const DomainServices::GenericResponse answer = co_await std::move(upload);
        if (!answer.Success) {
            sent.Refused = answer;
            co_return sent;
        }
    }
    co_return sent;
}

} // namespace Repositories
