#pragma once
// The opening and the chunks of one file's upload through the open system's context: begin, then
// at most MaxChunkBytes per call, each sent once the previous one was accepted. The closing call
// differs by kind of file and is the caller's. An empty file is opened and sent no chunk. The bytes
// come whole or from a device read a chunk at a time (a take's temporary file): the calls are the
// same either way.

#include "services/soap/contracts/GenericResponse.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

class QIODevice;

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
    /// The rest of `device`, open for reading and kept by the caller until the upload ends; throws
    /// a StorageError when it cannot be read (the upload then stops after its last chunk).
    static QCoro::Task<Sent> SendAsync(IMorvContext& context, QIODevice& device);
};

} // namespace Repositories
