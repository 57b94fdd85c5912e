#include "services/takes/TakeFileUpload.h"

#include "services/contexts/IMorvContext.h"

#include <algorithm>

namespace Repositories {

QCoro::Task<TakeFileUpload::Sent> TakeFileUpload::SendAsync(IMorvContext& context, QByteArray bytes)
{
    Sent sent;
    auto begin = context.BeginLargeFileUploadAsync();
    const DomainServices::GenericResponse opened = co_await std::move(begin);
    if (!opened.Success) {
        sent.Refused = opened;
        sent.RefusedAtBegin = true;
        co_return sent;
    }
    while (sent.Offset < bytes.size()) {
        const qsizetype count = std::min<qsizetype>(MaxChunkBytes, bytes.size() - sent.Offset);
        const QByteArray chunk = bytes.mid(sent.Offset, count);
        sent.Offset += count;
        auto upload = context.UploadLargeFileBytesAsync(chunk, qint32(count));
        const DomainServices::GenericResponse answer = co_await std::move(upload);
        if (!answer.Success) {
            sent.Refused = answer;
            co_return sent;
        }
    }
    co_return sent;
}

} // namespace Repositories
