#include "strings/StringCatalogue.h"

#include "strings/CultureName.h"
#include "strings/StringKeys.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QResource>

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <atomic>

// Resources of a static library must be registered by name from code that is linked in.
static void registerStringTables()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(ApplicationStrings);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace Types {

namespace {

Q_LOGGING_CATEGORY(lcStrings, "morv.strings")

std::atomic<quint64> nextCatalogueId{1};


// Reads one flat object key -> text into a table indexed like StringKeys::All().
class TableReader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TableReader>
{
public:
    explicit TableReader(std::vector<QString>& texts) : texts_(texts) {}

    QString problem;
    QString firstUnknownKey;
    int unknownKeys = 0;

    bool StartObject()
    {
        if (depth_++ == 0) {
            return true;
        }
        return fail(QStringLiteral("member `%1` is an object, not a text").arg(lastKey()));
    }
    bool EndObject(rapidjson::SizeType) { --depth_; return true; }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        keyText_ = text;
        keyLength_ = length;
        index_ = indexOf(text, length);
        if (index_ < 0) {
            if (unknownKeys++ == 0) {
                firstUnknownKey = lastKey();
            }
        }
        return true;
    }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        if (depth_ != 1) {
            return fail(QStringLiteral("the table is not a JSON object"));
        }
        // An empty text counts as absent, so the lookup falls back to the parent table.
        if (index_ >= 0 && length > 0) {
            texts_[static_cast<std::size_t>(index_)] = QString::fromUtf8(text, length);
        }
        return true;
    }
    bool Default()
    {
        return fail(depth_ == 0 ? QStringLiteral("the table is not a JSON object")
                                : QStringLiteral("member `%1` is not a text").arg(lastKey()));
    }

private:
    // Keys are ASCII identifiers, so a key converts to UTF-16 on the stack.
    static int indexOf(const char* text, rapidjson::SizeType length)
    {
        char16_t buffer[128];
        if (length > std::size(buffer)) {
            return -1;
        }
        for (rapidjson::SizeType i = 0; i < length; ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (byte >= 0x80) {
                return -1;
            }
            buffer[i] = byte;
        }
        return StringKeys::IndexOf(QStringView(buffer, length));
    }

    QString lastKey() const { return QString::fromUtf8(keyText_, keyLength_); }

    bool fail(QString message)
    {
        problem = std::move(message);
        return false;
    }

    std::vector<QString>& texts_;
    int depth_ = 0;
    int index_ = -1;
    const char* keyText_ = "";
    rapidjson::SizeType keyLength_ = 0;
};

// A missing or unreadable table gives an empty vector: it holds no key.
std::vector<QString> readTable(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid()) {
        return {};
    }
    std::vector<QString> texts(StringKeys::All().size());
    // Uncompressed resources are handed out without a copy.
    const QByteArray data = resource.uncompressedData();
    rapidjson::MemoryStream stream(data.constData(), static_cast<std::size_t>(data.size()));
    TableReader reader(texts);
    rapidjson::Reader parser;
    const rapidjson::ParseResult parsed = parser.Parse<rapidjson::kParseValidateEncodingFlag>(stream, reader);
    if (!parsed) {
        qCWarning(lcStrings).noquote()
            << QStringLiteral("String table %1 cannot be read (offset %2: %3); it is passed over.")
                   .arg(path)
                   .arg(parsed.Offset())
                   .arg(reader.problem.isEmpty() ? QString::fromUtf8(rapidjson::GetParseError_En(parsed.Code()))
                                                 : reader.problem);
        return {};
    }
    if (reader.unknownKeys > 0) {
        qCWarning(lcStrings).noquote()
            << QStringLiteral("String table %1 holds %2 key(s) the catalogue does not know, the first `%3`; they are ignored.")
                   .arg(path)
                   .arg(reader.unknownKeys)
                   .arg(reader.firstUnknownKey);
    }
    return texts;
}

struct UserInterfaceCache
{
    quint64 catalogueId = 0;
    QLocale locale;
    const StringCatalogue::CultureTexts* texts = nullptr;
};

} // namespace

StringCatalogue::StringCatalogue(QString resourceBase)
    : id_(nextCatalogueId.fetch_add(1)), resourceBase_(std::move(resourceBase))
{
    registerStringTables();
}

StringCatalogue::~StringCatalogue() = default;

QString StringCatalogue::GetString(QStringView key) const
{
    const int index = StringKeys::IndexOf(key);
    return index < 0 ? QString() : UserInterfaceTexts().At(index);
}

QString StringCatalogue::GetString(QStringView key, const QString& culture) const
{
    const int index = StringKeys::IndexOf(key);
    if (index < 0) {
        return QString();
    }
    return culture.isNull() ? UserInterfaceTexts().At(index) : TextsFor(culture).At(index);
}

const StringCatalogue::CultureTexts& StringCatalogue::TextsFor(const QString& culture) const
{
    std::lock_guard lock(mutex_);
    const auto known = byGivenName_.constFind(culture);
    if (known != byGivenName_.cend()) {
        return *known.value();
    }
    const CultureTexts& texts = resolveLocked(CultureName::Canonical(culture));
    byGivenName_.insert(culture, &texts);
    return texts;
}

const StringCatalogue::CultureTexts& StringCatalogue::UserInterfaceTexts() const
{
    // The user-interface language can change between calls (QLocale::setDefault), so each call
    // compares the current default locale with the one this thread resolved last.
    thread_local UserInterfaceCache cache;
    const QLocale current;
    if (cache.catalogueId != id_ || cache.texts == nullptr || !(cache.locale == current)) {
        const QString name = CultureName::FromLocale(current);
        std::lock_guard lock(mutex_);
        cache.texts = &resolveLocked(name);
        cache.locale = current;
        cache.catalogueId = id_;
    }
    return *cache.texts;
}

QStringList StringCatalogue::TableKeys(const QString& culture) const
{
    std::lock_guard lock(mutex_);
    const Table& table = tableLocked(CultureName::Canonical(culture));
    const std::span<const QStringView> keys = StringKeys::All();
    QStringList result;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!table[i].isNull()) {
            result.append(keys[i].toString());
        }
    }
    return result;
}

const StringCatalogue::Table& StringCatalogue::tableLocked(const QString& canonical) const
{
    auto found = tables_.find(canonical);
    if (found == tables_.end()) {
        const QString path = canonical.isEmpty() ? resourceBase_ + QStringLiteral(".json")
                                                 : resourceBase_ + u'.' + canonical + QStringLiteral(".json");
        found = tables_.emplace(canonical, std::make_unique<Table>(readTable(path))).first;
    }
    return *found->second;
}

const StringCatalogue::CultureTexts& StringCatalogue::resolveLocked(const QString& canonical) const
{
    auto found = resolved_.find(canonical);
    if (found != resolved_.end()) {
        return *found->second;
    }
    auto texts = std::make_unique<CultureTexts>();
    // The neutral culture is named "" and never by a null QString, which means "no culture".
    texts->culture_ = canonical.isEmpty() ? QStringLiteral("") : canonical;
    // Start from the neutral table and let each more specific table override it.
    const QStringList chain = CultureName::Chain(canonical);
    texts->texts_ = tableLocked(QString());
    texts->texts_.resize(StringKeys::All().size());
    for (auto name = chain.crbegin(); name != chain.crend(); ++name) {
        if (name->isEmpty()) {
            continue;
        }
        const Table& table = tableLocked(*name);
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (!table[i].isNull()) {
                texts->texts_[i] = table[i];
            }
        }
    }
    return *resolved_.emplace(canonical, std::move(texts)).first->second;
}

} // namespace Types
