/*
 * Converts an EQ element to UTF-16 file bytes and file bytes back to an EQ record. Reading is a
 * chain: bytes up to a limit, UTF-8 text, text without its declaration, a parsed document, then a
 * record filled by the matching serializer. Standard exceptions from the parser and the
 * serializers are rethrown as EqSettingsFileError, so callers have one type to catch. No state is
 * kept between calls.
 */
#include "ui/pages/forms/EqSettingsFile.h"

#include "core/helpers/UserOnlyFiles.h"
#include "model/xml/common/XmlDocumentText.h"
#include "model/xml/devices/EQXmlSerializer.h"
#include "model/xml/devices/SoundMaskEQXmlSerializer.h"

#include <QFile>
#include <QStringDecoder>

#include <sstream>

namespace Views::Common {

namespace {

// Writes the low byte first whatever the byte order of the machine: U+20AC becomes AC 20.
// Characters beyond 16 bits are already surrogate pairs in a QString and go out unit by unit.
QByteArray utf16LittleEndian(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        bytes.append(char(unit & 0xFF));
        bytes.append(char(unit >> 8));
    }
    return bytes;
}

// `skip` is the length of the byte-order mark, which must not reach the parser as text.
QByteArray decode(const QByteArray& bytes, QStringConverter::Encoding encoding, qsizetype skip)
{
    const bool wide = encoding == QStringConverter::Utf16LE || encoding == QStringConverter::Utf16BE;
    // UTF-16 units take two bytes: a 7-byte file with a 2-byte mark leaves 5, so it was cut short.
    if (wide && (bytes.size() - skip) % 2 != 0)
        throw EqSettingsFileError("the file ends inside a UTF-16 character");
    // Stateless makes an incomplete sequence at the end an error; otherwise the decoder would hold
    // it back for a next call.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    // decode() returns a lazy proxy, and the conversion runs when it becomes a QString. With
    // `auto` here, hasError() would be asked before anything was decoded.
    const QString text = decoder.decode(QByteArrayView(bytes).sliced(skip));
    if (decoder.hasError())
        throw EqSettingsFileError("the file is not valid text in its encoding");
    return text.toUtf8();
}

/// Leaves out an XML declaration: it may name the file's own encoding, which the text no longer has.
QByteArray withoutDeclaration(QByteArray text)
{
    const qsizetype start = text.indexOf('<');
    if (start >= 0 && text.mid(start, 5) == "<?xml") {
        const qsizetype end = text.indexOf("?>", start);
        if (end < 0)
            throw EqSettingsFileError("the XML declaration is not closed");
        // Also drops whatever stood before the declaration. In `<?xml version="1.0"?><EQ/>` the
        // "?>" is at 19, so 21 bytes go and `<EQ/>` is left.
        text.remove(0, end + 2);
    }
    return text;
}

} // namespace

void EqSettingsFile::Write(const QString& path, const pugi::xml_document& element)
{
    std::ostringstream out;
    // UTF-8 is an intermediate step: QString::fromStdString expects it, and the UTF-16 bytes are
    // made from that string.
    element.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    const QByteArray bytes = utf16LittleEndian(QString::fromStdString(out.str()));
    // An empty reason means the write succeeded.
    if (const QString reason = Helpers::UserOnlyFiles::Write(path, bytes); !reason.isEmpty())
        throw EqSettingsFileError("cannot write " + path.toStdString() + ": " + reason.toStdString());
}

QByteArray EqSettingsFile::DecodeToUtf8(const QByteArray& bytes)
{
    using E = QStringConverter::Encoding;
    const auto startsWith = [&bytes](std::initializer_list<unsigned char> prefix) {
        if (bytes.size() < qsizetype(prefix.size()))
            return false;
        qsizetype i = 0;
        for (unsigned char b : prefix) {
            if (static_cast<unsigned char>(bytes[i++]) != b)
                return false;
        }
        return true;
    };
    // Byte-order marks are tested first because they settle the encoding; the tests below only
    // infer it from zero bytes.
    if (startsWith({0xFF, 0xFE}))
        return decode(bytes, E::Utf16LE, 2);
    if (startsWith({0xFE, 0xFF}))
        return decode(bytes, E::Utf16BE, 2);
    if (startsWith({0xEF, 0xBB, 0xBF}))
        return decode(bytes, E::Utf8, 3);
    // XML text starts with an ASCII character, so without a mark '<' is 3C 00 in little-endian and
    // 00 3C in big-endian.
    if (bytes.size() >= 2 && bytes[0] != 0 && bytes[1] == 0)
        return decode(bytes, E::Utf16LE, 0);
    if (bytes.size() >= 2 && bytes[0] == 0 && bytes[1] != 0)
        return decode(bytes, E::Utf16BE, 0);
    // XML allows no NUL character, so bytes holding one are not taken for UTF-8. Empty input falls
    // through to the throw.
    if (!bytes.isEmpty() && !bytes.contains('\0'))
        return decode(bytes, E::Utf8, 0);
    throw EqSettingsFileError("the file's encoding is not known");
}

pugi::xml_document EqSettingsFile::Read(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EqSettingsFileError("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    if (file.size() > maxBytes)
        throw EqSettingsFileError("the file is larger than a settings file can be");
    // The size is checked again on what was really read, since the file can grow after size().
    // Asking for one byte over the limit shows an excess without loading the rest: with 1048576
    // allowed, a result of 1048577 bytes is refused.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        throw EqSettingsFileError("the file is larger than a settings file can be");
    if (bytes.isEmpty())
        throw EqSettingsFileError("the file is empty");
    try {
        pugi::xml_document document = Model::Serialization::XmlDocumentText::Parse(withoutDeclaration(DecodeToUtf8(bytes)), "the EQ file");
        if (!document.document_element())
            throw EqSettingsFileError("the file holds no element");
        return document;
    } catch (const EqSettingsFileError&) {
        throw;
    } catch (const std::exception& error) {
        throw EqSettingsFileError(error.what());
    }
}

Model::EQ EqSettingsFile::ReadEq(const QString& path, qint64 maxBytes)
{
    // Must stay alive while the serializer reads: a pugi node is only a handle into its document.
    const pugi::xml_document document = Read(path, maxBytes);
    // Filled locally, so when LoadXml throws halfway the partial record is dropped and the caller
    // gets none of it.
    Model::EQ eq;
    try {
        Model::Serialization::EQXmlSerializer reader(eq);
        reader.LoadXml(document.document_element());
    } catch (const std::exception& error) {
        throw EqSettingsFileError(error.what());
    }
    return eq;
}

Model::SoundMaskEQ EqSettingsFile::ReadSoundMask(const QString& path, qint64 maxBytes)
{
    const pugi::xml_document document = Read(path, maxBytes);
    Model::SoundMaskEQ eq;
    try {
        Model::Serialization::SoundMaskEQXmlSerializer reader(eq);
        reader.LoadXml(document.document_element());
    } catch (const std::exception& error) {
        throw EqSettingsFileError(error.what());
    }
    return eq;
}

} // namespace Views::Common
