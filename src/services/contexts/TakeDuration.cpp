#include "services/contexts/TakeDuration.h"

#include "services/contexts/StorageError.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace Repositories {

namespace {

/// libsndfile's virtual I/O over a byte array.
struct MemoryFile {
    const QByteArray& bytes;
    sf_count_t position = 0;

    static MemoryFile& of(void* data) { return *static_cast<MemoryFile*>(data); }
    static sf_count_t length(void* data) { return of(data).bytes.size(); }
    static sf_count_t seek(sf_count_t offset, int whence, void* data)
    {
        auto& file = of(data);
        sf_count_t base = 0;
        if (whence == SEEK_CUR)
            base = file.position;
        else if (whence == SEEK_END)
            base = file.bytes.size();
        const sf_count_t target = base + offset;
        if (target < 0 || target > file.bytes.size())
            return -1;
        file.position = target;
        return file.position;
    }
    static sf_count_t read(void* out, sf_count_t count, void* data)
    {
        auto& file = of(data);
        const sf_count_t available = std::max<sf_count_t>(0, file.bytes.size() - file.position);
        const sf_count_t taken = std::clamp<sf_count_t>(count, 0, available);
        if (taken > 0)
            std::memcpy(out, file.bytes.constData() + file.position, size_t(taken));
        file.position += taken;
        return taken;
    }
    static sf_count_t write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t tell(void* data) { return of(data).position; }
};

} // namespace

float TakeDuration::Seconds(const QByteArray& bytes, const QString& shown)
{
    MemoryFile file{bytes};
    SF_VIRTUAL_IO io{&MemoryFile::length, &MemoryFile::seek, &MemoryFile::read, &MemoryFile::write, &MemoryFile::tell};
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sound)
        throw StorageError(QStringLiteral("%1 is not a WAV file: %2").arg(shown, QString::fromUtf8(sf_strerror(nullptr))));
    sf_close(sound);
    const int container = info.format & SF_FORMAT_TYPEMASK;
    if (container != SF_FORMAT_WAV && container != SF_FORMAT_WAVEX && container != SF_FORMAT_RF64)
        throw StorageError(QStringLiteral("%1 is not a WAV file").arg(shown));
    if (info.samplerate <= 0 || info.frames < 0)
        throw StorageError(QStringLiteral("%1: the WAV header gives no sample rate").arg(shown));
    return float(info.frames) / float(info.samplerate);
}

} // namespace Repositories
