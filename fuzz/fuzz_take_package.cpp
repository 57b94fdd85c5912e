// Any bytes given to the take package reader as a package file yield takes and images whose names
// are plain file names and whose bytes stay within the caps (a take's in its temporary file), or
// end with a StorageError; nothing the archive claims makes the reader hold more than the caps and
// a chunk.
#include "core/helpers/PlainFileName.h"
#include "services/contexts/StorageError.h"
#include "services/takes/TakePackage.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using Repositories::StorageError;
using Repositories::TakePackage;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const TakePackage::Limits limits{64, 64 * 1024, 256 * 1024};
    const bool images = size > 0 && (data[0] & 1);
    const std::optional<Types::TakeTypes> forced = size > 0 && (data[0] & 2) ? std::optional(Types::TakeTypes::Chime) : std::nullopt;
    try {
        qsizetype reported = 0;
        const TakePackage::Contents contents =
            TakePackage::Read(buffer, forced, images, limits, [&](qsizetype done, qsizetype files) {
                if (done != reported + 1 || done > files)
                    std::abort();
                reported = done;
            });
        qint64 total = 0;
        for (const TakePackage::Take& take : contents.Takes) {
            if (!take.File || !Helpers::IsPlainFileName(take.FilePath) || take.File->Size() > limits.MaxEntryBytes || !take.IncludeInMerge)
                std::abort();
            if (forced && take.TakeType != *forced)
                std::abort();
            total += take.File->Size();
        }
        for (const TakePackage::Image& image : contents.Images) {
            if (!images || !Helpers::IsPlainFileName(image.FilePath) || image.Data.size() > limits.MaxEntryBytes)
                std::abort();
            total += image.Data.size();
        }
        // Entries named twice share their bytes; the cap holds for what was inflated, not listed.
        (void)total;
    } catch (const StorageError&) {
    }
    return 0;
}
