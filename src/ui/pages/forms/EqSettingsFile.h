#pragma once
// The EQ settings file the EQ form writes and reads: one element, the EQ's document with
// MakePerm "False", indented, without a declaration, stored as UTF-16 little-endian without a
// byte-order mark. Writing goes through QSaveFile, so a failed write leaves the old file whole.
// Reading is defensive: the encoding is told from the first bytes (UTF-16 either way, with or
// without a byte-order mark, or UTF-8), the text must be well-formed XML of at most MaxBytes, and
// MakePerm and the root name are not looked at. Anything else throws EqSettingsFileError and
// gives nothing, so the edited EQ stays as it was.

#include "model/records/EQ.h"
#include "model/records/SoundMaskEQ.h"

#include <QString>

#include <stdexcept>

#include <pugixml.hpp>

namespace Views::Common {

class EqSettingsFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EqSettingsFile {
public:
    /// A settings file is a few kilobytes; anything far larger is no settings file.
    static constexpr qint64 DefaultMaxBytes = 1024 * 1024;

    /// Replaces `path` with `element` (its document element).
    static void Write(const QString& path, const pugi::xml_document& element);
    /// The element of the file at `path`.
    static pugi::xml_document Read(const QString& path, qint64 maxBytes = DefaultMaxBytes);
    /// The file as an EQ or a sound-masking EQ record; what it lacks keeps a new record's values.
    static Model::EQ ReadEq(const QString& path, qint64 maxBytes = DefaultMaxBytes);
    static Model::SoundMaskEQ ReadSoundMask(const QString& path, qint64 maxBytes = DefaultMaxBytes);

    /// The UTF-8 text of file bytes in any of the encodings above; throws on others.
    static QByteArray DecodeToUtf8(const QByteArray& bytes);
};

} // namespace Views::Common
