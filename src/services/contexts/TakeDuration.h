#pragma once
// The length of a recorded message from its bytes, read with libsndfile from memory. Pure; any
// thread.

#include <QByteArray>
#include <QString>

namespace Repositories {

class TakeDuration {
public:
    TakeDuration() = delete;

    /// The seconds of sound the WAV file holds (frames over the sample rate: for PCM the data
    /// length over the average bytes per second). Throws StorageError naming `shown` when the
    /// bytes are no WAV file; a header that claims more data than the file holds counts what is
    /// there.
    static float Seconds(const QByteArray& bytes, const QString& shown);
};

} // namespace Repositories
