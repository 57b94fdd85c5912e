#pragma once
// The opening and the chunks of one file's upload through the open system's context: begin, then
// at most MaxChunkBytes per call, each sent once the previous one was accepted. The closing call
// differs by kind of file and is the caller's. An empty file is opened and sent no chunk.

#include "services/soap/contracts/GenericResponse.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

namespace Repositories {

class IMorvContext;

class TakeFileUpload {
public:
    TakeFileUpload() = delete;

    static constexpr qint32 MaxChunkBytes = 1'048'576;

    struct Sent {
        /// The refusal that ended the upload; none when every chunk was accepted.
        std::optional<DomainServices::GenericResponse> Refused;
        /// True when the refusal was the opening's.
        bool RefusedAtBegin = false;
        /// The bytes handed to the context, counting a refused chunk.
        qint64 Offset = 0;
    };

    static QCoro::Task<Sent> SendAsync(IMorvContext& context, QByteArray bytes);
};

} // namespace Repositories
