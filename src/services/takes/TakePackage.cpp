/*
 * Writes and reads take packages: ZIP archives holding XML manifests and the files these name.
 * Writing gathers the manifests and files in memory, settles name clashes, then deflates them.
 * Reading checks the header of each entry first, then inflates the manifests, and last the files
 * they list, so entries that no manifest names stay packed. EntryReader does the inflating and
 * keeps one running total of unpacked bytes across manifests, takes and images. Most refusals
 * surface as a StorageError, while a faulty image manifest only shortens the result.
 */
#include "services/takes/TakePackage.h"

#include "core/ConsoleSettings.h"
#include "core/helpers/PlainFileName.h"
#include "services/contexts/StorageError.h"
#include "services/repository/ZipEntryRules.h"

#include <QBuffer>
#include <QHash>
#include <QMetaEnum>
#include <QSet>

#include <pugixml.hpp>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>

#include <cstring>
#include <string>

namespace Repositories {

namespace {

// Bytes asked for per read, 262,144, and the size of the reader's one buffer.
constexpr qint64 ChunkSize = 256 * 1024;
using Kind = ZipEntryRules::Kind;

QString shown(const QString& name) { return ZipEntryRules::Shown(name); }

// Builds the message of a refused entry from its displayable name and a reason, and always throws,
// so callers need no code after it.
[[noreturn]] void refuse(const QString& name, const QString& why)
{
    throw StorageError(QStringLiteral("The package entry \"%1\" %2").arg(shown(name), why));
}

// The pointer is valid only until `keep` changes. One `keep` can serve a whole manifest because
// pugixml copies the value when an attribute is assigned.
const char* utf8(const QString& text, std::string& keep)
{
    keep = text.toStdString();
    return keep.c_str();
}

// pugixml delivers the text in pieces, which the local writer appends to one array.
QByteArray saved(const pugi::xml_document& document)
{
    struct Writer : pugi::xml_writer {
        QByteArray Bytes;
        void write(const void* data, size_t size) override { Bytes.append(static_cast<const char*>(data), qsizetype(size)); }
    } writer;
    document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return writer.Bytes;
}

QString takeTypeName(Types::TakeTypes type)
{
    // The key is null for a value without an enumerator; the number is then written as text.
    const char* key = QMetaEnum::fromType<Types::TakeTypes>().valueToKey(qint32(type));
    return key ? QString::fromLatin1(key) : QString::number(qint32(type));
}

// Compares against each enumerator name without regard to case but with no trimming: "chime" gives
// Chime, while " chime" gives nothing.
std::optional<Types::TakeTypes> takeTypeOf(const QString& text)
{
    const QMetaEnum meta = QMetaEnum::fromType<Types::TakeTypes>();
    for (int i = 0; i < meta.keyCount(); ++i) {
        if (text.compare(QLatin1String(meta.key(i)), Qt::CaseInsensitive) == 0)
            return Types::TakeTypes(meta.value(i));
    }
    return std::nullopt;
}

// Knows only two words, trimmed and in any case: " TRUE " gives true, while "1" or an empty text
// gives nothing and leaves the decision to the caller.
std::optional<bool> booleanOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// A missing attribute gives an empty string, since pugixml returns "" for it, so optional
// attributes can be read without a test.
QString text(const pugi::xml_attribute& attribute)
{
    return QString::fromUtf8(attribute.value());
}

// The index counts from 0 and is shown from 1: index 2 is reported as take 3.
[[noreturn]] void malformed(const char* attribute, const QString& value, qsizetype index)
{
    throw StorageError(QStringLiteral("takes.xml: take %1: '%2' is not a valid %3").arg(index + 1).arg(shown(value), QLatin1String(attribute)));
}

// Tells a library without a name attribute (no value) from one whose name is empty.
std::optional<QString> libraryNameOf(const pugi::xml_node& root)
{
    const pugi::xml_attribute name = root.attribute("name");
    return name ? std::optional(text(name)) : std::nullopt;
}

// Reads the takes in document order. A malformed id, or a malformed type that is consulted, throws
// and gives up the whole list, unlike interpretImages, which keeps what it has.
QList<TakePackage::Take> interpretTakes(const pugi::xml_node& root, std::optional<Types::TakeTypes> forcedType)
{
    QList<TakePackage::Take> takes;
    qsizetype index = 0;
    for (const pugi::xml_node& element : root.children("take")) {
        TakePackage::Take take;
        if (const pugi::xml_attribute id = element.attribute("id")) {
            bool ok = false;
            // " 12 " gives 12; "12a", an empty id or a number beyond 32 bits is malformed. Without
            // an id attribute the default of Take stays.
            take.ID = text(id).trimmed().toInt(&ok);
            if (!ok)
                malformed("id", text(id), index);
        }
        // The first source present wins: the forced type, then is_chime, then type. With
        // is_chime="false" and type="Chime" the take becomes a Take, and the type text is not
        // looked at.
        if (forcedType) {
            take.TakeType = *forcedType;
        } else if (const pugi::xml_attribute isChime = element.attribute("is_chime")) {
            const std::optional<bool> chime = booleanOf(text(isChime));
            if (!chime)
                malformed("is_chime", text(isChime), index);
            take.TakeType = *chime ? Types::TakeTypes::Chime : Types::TakeTypes::Take;
        } else if (const pugi::xml_attribute type = element.attribute("type")) {
            const std::optional<Types::TakeTypes> kind = takeTypeOf(text(type));
            if (!kind)
                malformed("type", text(type), index);
            take.TakeType = *kind;
        }
        take.FilePath = text(element.attribute("filename"));
        take.Description = text(element.attribute("description"));
        take.VisualText = text(element.attribute("visual_text"));
        // Counted before the name check, so a skipped element keeps its place and error messages
        // give the position among the take elements.
        ++index;
        // A name that could point outside the package names no entry of it.
        if (!Helpers::IsPlainFileName(take.FilePath))
            continue;
        takes.append(std::move(take));
    }
    return takes;
}

/// The images of the manifest up to the first malformed one; `complete` tells whether all were read.
QList<TakePackage::Image> interpretImages(const pugi::xml_node& root, bool& complete)
{
    QList<TakePackage::Image> images;
    complete = false;
    for (const pugi::xml_node& element : root.children("image")) {
        TakePackage::Image image;
        image.FilePath = text(element.attribute("filename"));
        image.Description = text(element.attribute("description"));
        if (const pugi::xml_attribute mic = element.attribute("is_mic_template_image")) {
            const std::optional<bool> value = booleanOf(text(mic));
            // Returns the images gathered so far with `complete` still false; the caller then
            // lists them without loading their data.
            if (!value)
                return images;
            image.IsMicImage = *value;
        }
        // An image left out for its name does not make the manifest incomplete.
        if (Helpers::IsPlainFileName(image.FilePath))
            images.append(std::move(image));
    }
    complete = true;
    return images;
}

/// The names of the package's entries, after checking every entry's header: nothing is inflated.
QSet<QString> checkEntries(QuaZip& zip, const TakePackage::Limits& limits)
{
    // The stated count allows a refusal before the walk; the check inside the loop counts the
    // names actually met.
    const int count = zip.getEntriesCount();
    if (count < 0)
        throw StorageError(QStringLiteral("The package's list of entries cannot be read"));
    if (count > limits.MaxEntries)
        throw StorageError(QStringLiteral("The package holds %1 entries, more than the %2 allowed").arg(count).arg(limits.MaxEntries));
    QSet<QString> seen;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        // With four names already seen, the message speaks of entry 5.
        if (!zip.getCurrentFileInfo(&info))
            throw StorageError(QStringLiteral("Entry %1 of the package cannot be read").arg(seen.size() + 1));
        if (const auto why = ZipEntryRules::UnreadableWhy(info))
            refuse(info.name, *why);
        // An entry that does not state its kind passes like a plain file; any other kind is
        // refused.
        if (const Kind kind = ZipEntryRules::KindOf(info); kind != Kind::Unstated && kind != Kind::File)
            refuse(info.name, QStringLiteral("is a link or no plain file"));
        if (!Helpers::IsPlainFileName(info.name))
            refuse(info.name, QStringLiteral("is not a plain file name"));
        // Names compare with case, as the lookup in inflate does, so "A.wav" and "a.wav" are two
        // entries.
        if (seen.contains(info.name))
            refuse(info.name, QStringLiteral("occurs twice"));
        seen.insert(info.name);
        if (seen.size() > limits.MaxEntries)
            throw StorageError(QStringLiteral("The package holds more than the %1 entries allowed").arg(limits.MaxEntries));
    }
    // The walk stops both at the end of the list and on an error; only the error code tells them
    // apart.
    if (zip.getZipError() != UNZ_OK)
        throw StorageError(QStringLiteral("The package's list of entries is damaged"));
    return seen;
}

/// Inflates the entries a manifest names, one at a time and only those, a chunk at a time. A take
/// goes into a temporary file as it inflates, its bytes counted against the caps as they arrive;
/// a manifest or image is inflated twice: once to count its bytes and check its checksum, holding
/// one chunk, then, within the caps, into an array of the counted size. A package that claims
/// gigabytes costs a chunk of memory before it is refused, an accepted take a chunk, and another
/// accepted entry its own size, never a growing copy.
class EntryReader {
public:
    // Archive, names and limits are held by reference and must outlive the reader.
    EntryReader(QuaZip& zip, const QSet<QString>& names, const TakePackage::Limits& limits)
        : m_zip(zip), m_names(names), m_limits(limits), m_buffer(ChunkSize, Qt::Uninitialized)
    {
    }

    bool Has(const QString& name) const { return m_names.contains(name); }

    /// The entry's bytes, at most `cap` of them; throws a StorageError naming it when it is larger,
    /// damaged, or takes the package over its total.
    QByteArray Read(const QString& name, qint64 cap)
    {
        // A repeated name is answered from the kept bytes, with no new inflation and no second
        // addition to the total.
        if (const auto found = m_read.constFind(name); found != m_read.constEnd())
            return *found;
        // First pass: the data is dropped and only the running size, `at + read`, is checked
        // against the caps.
        const qint64 size = inflate(name, [&](const char*, qint64 at, qint64 read) { counted(name, at + read, cap); });
        // Added once the pass has ended, because counted() already adds the running size to
        // m_total; adding per chunk would count bytes twice. The second pass adds nothing.
        m_total += size;
        QByteArray bytes(qsizetype(size), Qt::Uninitialized);
        // An entry that grew between the passes is damaged.
        if (inflate(name, [&](const char* data, qint64 at, qint64 read) {
                // Keeps the copy inside the array if the second pass yields more than the first;
                // the comparison after the pass catches one that yields less.
                if (at + read > size)
                    refuse(name, QStringLiteral("is damaged"));
                std::memcpy(bytes.data() + at, data, size_t(read));
            }) != size)
            refuse(name, QStringLiteral("is damaged"));
        m_read.insert(name, bytes);
        return bytes;
    }

    /// The entry inflated into a temporary file, under the same caps and checks as Read; a failure
    /// removes the file.
    std::shared_ptr<const TakeTempFile> ReadToFile(const QString& name, qint64 cap)
    {
        // Takes that name the same entry share one temporary file.
        if (const auto found = m_files.constFind(name); found != m_files.constEnd())
            return *found;
        auto file = std::make_shared<TakeTempFile>();
        // The data is written in a single pass, before the checksum is known. The file is
        // therefore stored and handed out only after inflate has returned without throwing.
        const qint64 size = inflate(name, [&](const char* data, qint64 at, qint64 read) {
            counted(name, at + read, cap);
            file->Append(data, read);
        });
        file->Finish();
        m_total += size;
        m_files.insert(name, file);
        return file;
    }

private:
    /// Refuses the entry once `size` of its bytes are over `cap` or take the package over its total.
    void counted(const QString& name, qint64 size, qint64 cap) const
    {
        // Both caps may be reached but not passed. With a total cap of 1000 and 900 bytes already
        // counted, an entry of 100 bytes passes and one of 101 throws, even when its own cap is
        // higher.
        if (size > cap)
            refuse(name, QStringLiteral("unpacks to more than the %1 bytes allowed").arg(cap));
        if (m_total + size > m_limits.MaxTotalBytes)
            throw StorageError(QStringLiteral("The package unpacks to more than the %1 bytes allowed").arg(m_limits.MaxTotalBytes));
    }

    /// Inflates the entry a chunk at a time into `chunk(data, offset, count)` and checks its
    /// checksum; its size.
    template <class Chunk>
    qint64 inflate(const QString& name, const Chunk& chunk)
    {
        if (!m_zip.setCurrentFile(name, QuaZip::csSensitive))
            refuse(name, QStringLiteral("cannot be found"));
        QuaZipFile in(&m_zip);
        if (!in.open(QIODevice::ReadOnly))
            refuse(name, QStringLiteral("cannot be read"));
        qint64 size = 0;
        for (;;) {
            // Full reads of a 600,000-byte entry give chunks of 262,144, 262,144 and 75,712 bytes
            // at offsets 0, 262,144 and 524,288. The callback gets the offset before `size` moves
            // on.
            const qint64 read = in.read(m_buffer.data(), ChunkSize);
            if (read < 0)
                refuse(name, QStringLiteral("is damaged"));
            if (read == 0)
                break;
            chunk(m_buffer.constData(), size, read);
            size += read;
        }
        // The unzip library compares the checksum when the entry is closed, so the error code has
        // to be read after this call.
        in.close();
        if (in.getZipError() != UNZ_OK)
            refuse(name, QStringLiteral("is damaged (its checksum does not match)"));
        return size;
    }

    QuaZip& m_zip;
    const QSet<QString>& m_names;
    const TakePackage::Limits& m_limits;
    // Reused by each inflation; the data pointer given to a callback is good only until the next
    // read.
    QByteArray m_buffer;
    // Unpacked size of the entries finished so far, manifests included.
    qint64 m_total = 0;
    QHash<QString, QByteArray> m_read;
    QHash<QString, std::shared_ptr<const TakeTempFile>> m_files;
};

// load_buffer copies its input, so the document may outlive a temporary byte array.
bool parse(pugi::xml_document& document, const QByteArray& bytes)
{
    return bool(document.load_buffer(bytes.constData(), size_t(bytes.size())));
}

} // namespace

// The values are matched by position: entry count, then bytes per entry, then bytes in total.
TakePackage::Limits TakePackage::Limits::FromSettings()
{
    const auto& settings = Helpers::ConsoleSettings::Current();
    return Limits{settings.MaxArchiveEntries(), settings.MaxTakeBytes(), settings.MaxArchiveUnpackedBytes()};
}

// Lists every take, including those without Data, for which Write adds no file.
QByteArray TakePackage::BuildTakeManifest(const QString& packageName, const QList<Take>& takes)
{
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document.append_child("take_library");
    std::string keep;
    root.append_attribute("name") = utf8(packageName, keep);
    for (const Take& take : takes) {
        pugi::xml_node element = root.append_child("take");
        element.append_attribute("id") = utf8(QString::number(take.ID), keep);
        element.append_attribute("type") = utf8(takeTypeName(take.TakeType), keep);
        element.append_attribute("filename") = utf8(take.FilePath, keep);
        element.append_attribute("description") = utf8(take.Description, keep);
        element.append_attribute("visual_text") = utf8(take.VisualText, keep);
    }
    return saved(document);
}

QByteArray TakePackage::BuildImageManifest(const QList<Image>& images)
{
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document.append_child("image_library");
    std::string keep;
    for (const Image& image : images) {
        pugi::xml_node element = root.append_child("image");
        element.append_attribute("filename") = utf8(image.FilePath, keep);
        element.append_attribute("description") = utf8(image.Description, keep);
        // Written as the words that booleanOf accepts on reading.
        element.append_attribute("is_mic_template_image") = image.IsMicImage ? "true" : "false";
    }
    return saved(document);
}

TakePackage::Written TakePackage::Write(const QString& packageName, const QList<Take>& takes, const QList<Image>& images)
{
    struct File {
        QString Name;
        QByteArray Bytes;
    };
    // Collected before the archive is started, so clashing names are settled and the total size is
    // known first.
    QList<File> files;
    QHash<QString, qsizetype> byName;
    Written written;
    // The first file under a name wins. A second with equal bytes is dropped silently, so two
    // takes sharing one sound give one entry; a second with other bytes, or a name that is not
    // plain, is reported in LeftOut.
    const auto add = [&](const QString& name, const QByteArray& bytes) {
        if (!Helpers::IsPlainFileName(name)) {
            written.LeftOut.append(name);
            return;
        }
        const auto found = byName.constFind(name);
        if (found != byName.constEnd()) {
            if (files[*found].Bytes != bytes)
                written.LeftOut.append(name);
            return;
        }
        byName.insert(name, files.size());
        files.append(File{name, bytes});
    };
    // Manifests go in first, so a take or image bearing a manifest's name cannot take its place.
    if (!takes.isEmpty())
        add(QLatin1String(TakeManifestName), BuildTakeManifest(packageName, takes));
    if (!images.isEmpty())
        add(QLatin1String(ImageManifestName), BuildImageManifest(images));
    for (const Take& take : takes) {
        if (!take.Data.isEmpty())
            add(take.FilePath, take.Data);
    }
    for (const Image& image : images) {
        if (!image.Data.isEmpty())
            add(image.FilePath, image.Data);
    }

    QBuffer buffer(&written.Archive);
    buffer.open(QIODevice::WriteOnly);
    qint64 total = 0;
    for (const File& file : files)
        total += file.Bytes.size();
    QuaZip zip(&buffer);
    // Keeps QuaZip from closing the buffer, which is closed explicitly at the end.
    zip.setAutoClose(false);
    zip.setUtf8Enabled(true);
    // Judged by the summed sizes before compression: from 4,294,967,295 bytes, the largest 32-bit
    // value, the 64-bit format is enabled.
    zip.setZip64Enabled(total >= qint64(0xFFFFFFFF));
    if (!zip.open(QuaZip::mdCreate))
        throw StorageError(QStringLiteral("The package cannot be started (%1)").arg(zip.getZipError()));
    for (const File& file : files) {
        QuaZipFile entry(&zip);
        QuaZipNewInfo info(file.Name);
        info.externalAttr = ZipEntryRules::PlainFileAttributes;
        if (!entry.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION))
            throw StorageError(QStringLiteral("%1: the package entry cannot be started (%2)").arg(shown(file.Name)).arg(entry.getZipError()));
        if (entry.write(file.Bytes) != file.Bytes.size())
            throw StorageError(QStringLiteral("%1 could not be written into the package").arg(shown(file.Name)));
        // Closing flushes the compressed remainder, so a failure there shows only in the error
        // code read next.
        entry.close();
        if (entry.getZipError() != ZIP_OK)
            throw StorageError(QStringLiteral("%1 could not be written into the package (%2)").arg(shown(file.Name)).arg(entry.getZipError()));
    }
    // Closing writes the archive's central directory; without it the entries could not be listed.
    zip.close();
    if (zip.getZipError() != ZIP_OK)
        throw StorageError(QStringLiteral("The package could not be finished (%1)").arg(zip.getZipError()));
    buffer.close();
    return written;
}

TakePackage::Contents TakePackage::Read(const QByteArray& archive, std::optional<Types::TakeTypes> forcedType, bool images, const Limits& limits)
{
    // QBuffer needs a non-const array. The copy shares its bytes with `archive`, and it stays
    // alive until the nested Read returns.
    QByteArray bytes = archive;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return Read(buffer, forcedType, images, limits);
}

// The order matters: all headers are checked before anything is inflated, and the manifests decide
// which files follow. Takes whose file is not in the package are dropped without an error.
TakePackage::Contents TakePackage::Read(QIODevice& archive, std::optional<Types::TakeTypes> forcedType, bool images, const Limits& limits,
                                        const Progress& progress)
{
    QuaZip zip(&archive);
    // Leaves the caller's device open when the archive is closed.
    zip.setAutoClose(false);
    if (!zip.open(QuaZip::mdUnzip)) {
        // The unzip library does not open an archive without entries (only the end record), as
        // an empty library is written: it holds no manifest.
        if (archive.size() == 22 && archive.seek(0) && archive.peek(4) == QByteArrayLiteral("PK\x05\x06"))
            throw StorageError(QStringLiteral("No manifest in package"));
        throw StorageError(QStringLiteral("The package is not a ZIP archive"));
    }
    const QSet<QString> names = checkEntries(zip, limits);
    EntryReader entries(zip, names, limits);
    const QString takeManifest = QLatin1String(TakeManifestName);
    const QString imageManifest = QLatin1String(ImageManifestName);
    // Used to skip a take or image that names a manifest as its file.
    const auto isManifest = [&](const QString& name) { return name == takeManifest || name == imageManifest; };
    if (!entries.Has(takeManifest))
        throw StorageError(QStringLiteral("No manifest in package"));
    // A manifest lists names, a few hundred bytes each: one over the cap of a take is no manifest.
    const qint64 manifestCap = qMin<qint64>(limits.MaxEntryBytes, MaxManifestBytes);

    Contents contents;
    QList<Take> listed;
    {
        pugi::xml_document document;
        if (!parse(document, entries.Read(takeManifest, manifestCap)))
            throw StorageError(QStringLiteral("takes.xml is not a valid XML document"));
        const pugi::xml_node root = document.document_element();
        // Another root element is no error: the library name stays unset and no takes are listed.
        if (std::string_view(root.name()) == "take_library") {
            contents.LibraryName = libraryNameOf(root);
            listed = interpretTakes(root, forcedType);
        }
    }
    QList<Image> listedImages;
    bool imagesComplete = false;
    if (images && entries.Has(imageManifest)) {
        pugi::xml_document document;
        // An image manifest that does not parse is passed over, whereas takes.xml throws. An entry
        // that is damaged or over its cap still throws from Read.
        if (parse(document, entries.Read(imageManifest, manifestCap))) {
            const pugi::xml_node root = document.document_element();
            if (std::string_view(root.name()) == "image_library")
                listedImages = interpretImages(root, imagesComplete);
        }
    }

    // Three takes and two images give 5 steps; if the image manifest broke off, only the 3 takes
    // count.
    const qsizetype files = listed.size() + (imagesComplete ? listedImages.size() : 0);
    qsizetype done = 0;
    const auto step = [&] {
        if (progress)
            progress(++done, files);
    };
    for (Take& take : listed) {
        // Runs before the skip test, so progress still reaches the announced number when files are
        // absent.
        step();
        if (!entries.Has(take.FilePath) || isManifest(take.FilePath))
            continue;
        take.File = entries.ReadToFile(take.FilePath, limits.MaxEntryBytes);
        // Set only for takes whose file was unpacked.
        take.IncludeInMerge = true;
        contents.Takes.append(std::move(take));
    }
    for (Image& image : listedImages) {
        // After a broken-off manifest the images are still returned, but with no data loaded and
        // IncludeInMerge left at its default.
        if (imagesComplete) {
            step();
            if (!entries.Has(image.FilePath) || isManifest(image.FilePath))
                continue;
            image.Data = entries.Read(image.FilePath, limits.MaxEntryBytes);
            image.IncludeInMerge = true;
        }
        contents.Images.append(std::move(image));
    }
    zip.close();
    return contents;
}

} // namespace Repositories
