/*
 * Converts single JSON values to the leaf types of records and raises JsonError for those that do
 * not fit; the readValue template walks objects, lists and maps and comes here for each leaf. A
 * reader tries in turn the JSON kinds it takes and returns on success; what falls through ends in
 * expect with false or in a throw of its own. A return written after such an expect is therefore
 * not reached.
 */
#include "model/json/JsonReader.h"

#include "model/records/RealText.h"
#include "model/records/RealToInteger.h"

#include <cmath>

namespace Model::Json {

namespace {

QString stringOf(const rapidjson::Value& json)
{
    return QString::fromUtf8(json.GetString(), qsizetype(json.GetStringLength()));
}

// The view points into storage, so the caller keeps storage alive and unchanged while it uses the
// view. Nothing here limits the text to ASCII.
QStringView asciiView(const rapidjson::Value& json, QString& storage)
{
    storage = stringOf(json);
    return storage;
}

} // namespace

QString JsonReader::describe(const rapidjson::Value& json)
{
    switch (json.GetType()) {
    case rapidjson::kNullType:
        return QStringLiteral("null");
    case rapidjson::kFalseType:
        return QStringLiteral("false");
    case rapidjson::kTrueType:
        return QStringLiteral("true");
    case rapidjson::kObjectType:
        return QStringLiteral("an object");
    case rapidjson::kArrayType:
        return QStringLiteral("a list");
    case rapidjson::kStringType:
        return u'\'' + stringOf(json) + u'\'';
    case rapidjson::kNumberType:
        // IsInt64 also holds for non-negative integers up to 9223372036854775807, so the unsigned
        // branch takes only larger ones. GetDouble comes last because it would round integers
        // beyond 2^53.
        if (json.IsInt64())
            return QString::number(json.GetInt64());
        if (json.IsUint64())
            return QString::number(json.GetUint64());
        return RealText::toString(json.GetDouble());
    }
    return QString();
}

void JsonReader::refuseNesting()
{
    throw JsonError(QStringLiteral("records nest deeper than %1 levels").arg(TransferLimits::MaxNesting));
}

void JsonReader::refuseDuplicate(const rapidjson::Value& name, const rapidjson::Value& other)
{
    const QString text = stringOf(name);
    const QString otherText = stringOf(other);
    if (text == otherText)
        throw JsonError(QStringLiteral("the member `%1` appears twice").arg(text));
    // In a map with integer keys, '1' followed by '01' comes here: the texts differ but both read
    // as 1. The error lists the earlier spelling first.
    throw JsonError(QStringLiteral("the members `%1` and `%2` name the same thing").arg(otherText, text));
}

qint64 JsonReader::readKey(const QString& key, qint64 minimum, qint64 maximum)
{
    bool ok = false;
    const qint64 value = key.toLongLong(&ok);
    if (!ok)
        throw JsonError(QStringLiteral("'%1' is not an integer key").arg(key));
    if (value < minimum || value > maximum)
        throw JsonError(QStringLiteral("the key '%1' is out of range for a %2-bit integer").arg(key).arg(
            maximum > std::numeric_limits<qint32>::max() ? 64 : maximum > std::numeric_limits<qint16>::max() ? 32 : 16));
    return value;
}

void JsonReader::expect(const rapidjson::Value& json, bool ok, const char* kind)
{
    if (!ok)
        throw JsonError(QStringLiteral("%1 is not %2").arg(describe(json), QLatin1StringView(kind)));
}

// Folds only A to Z, byte by byte, so every other byte must be equal: 'Name' matches 'NAME', but
// 'É' does not match 'é'. The length test keeps the loop within both texts.
bool JsonReader::sameNameIgnoringCase(const rapidjson::Value& member, std::string_view name)
{
    if (member.GetStringLength() != name.size())
        return false;
    const char* text = member.GetString();
    for (std::size_t i = 0; i < name.size(); ++i) {
        char a = text[i];
        char b = name[i];
        if (a >= 'A' && a <= 'Z')
            a = char(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z')
            b = char(b - 'A' + 'a');
        if (a != b)
            return false;
    }
    return true;
}

void JsonReader::readBool(const rapidjson::Value& json, bool& out)
{
    if (json.IsBool()) {
        out = json.GetBool();
        return;
    }
    // Any integer but 0 counts as true. A number with a fraction or beyond the qint64 range is not
    // IsInt64 and is refused below.
    if (json.IsInt64()) {
        out = json.GetInt64() != 0;
        return;
    }
    if (json.IsString()) {
        QString storage;
        const QStringView text = asciiView(json, storage).trimmed();
        if (text.compare(u"true", Qt::CaseInsensitive) == 0) {
            out = true;
            return;
        }
        if (text.compare(u"false", Qt::CaseInsensitive) == 0) {
            out = false;
            return;
        }
    }
    expect(json, false, "a boolean");
}

qint64 JsonReader::readSigned(const rapidjson::Value& json, qint64 minimum, qint64 maximum, const char* kind)
{
    qint64 value = 0;
    if (json.IsInt64()) {
        value = json.GetInt64();
    } else if (json.IsUint64()) {
        throw JsonError(QStringLiteral("%1 is out of range for %2").arg(describe(json), QLatin1StringView(kind)));
    } else if (json.IsDouble()) {
        const double real = json.GetDouble();
        // A fraction such as 2.5 is refused here as no integer, and so is NaN, which is unequal to
        // itself. A whole value that Exact cannot give as qint64 is reported as out of range
        // instead.
        expect(json, std::trunc(real) == real, kind);
        const auto whole = RealToInteger::Exact<qint64>(real);
        if (!whole)
            throw JsonError(QStringLiteral("%1 is out of range for %2").arg(describe(json), QLatin1StringView(kind)));
        value = *whole;
    } else if (json.IsString()) {
        bool ok = false;
        // Digits too many for 64 bits make toLongLong fail, so such a text is reported as no
        // integer rather than as out of range.
        value = stringOf(json).trimmed().toLongLong(&ok);
        expect(json, ok, kind);
    } else {
        expect(json, false, kind);
    }
    if (value < minimum || value > maximum)
        throw JsonError(QStringLiteral("%1 is out of range for %2").arg(describe(json), QLatin1StringView(kind)));
    return value;
}

quint64 JsonReader::readUnsigned(const rapidjson::Value& json, quint64 maximum, const char* kind)
{
    quint64 value = 0;
    // Asked before IsInt64, the reverse of readSigned, so that an integer reaching the next branch
    // can only be negative.
    if (json.IsUint64()) {
        value = json.GetUint64();
    } else if (json.IsInt64()) {
        throw JsonError(QStringLiteral("%1 is out of range for %2").arg(describe(json), QLatin1StringView(kind)));
    } else if (json.IsDouble()) {
        const double real = json.GetDouble();
        expect(json, std::trunc(real) == real, kind);
        const auto whole = RealToInteger::Exact<quint64>(real);
        if (!whole)
            throw JsonError(QStringLiteral("%1 is out of range for %2").arg(describe(json), QLatin1StringView(kind)));
        value = *whole;
    } else if (json.IsString()) {
        bool ok = false;
        value = stringOf(json).trimmed().toULongLong(&ok);
        expect(json, ok, kind);
    } else {
        expect(json, false, kind);
    }
    if (value > maximum)
        throw JsonError(QStringLiteral("%1 is out of range for %2").arg(describe(json), QLatin1StringView(kind)));
    return value;
}

double JsonReader::readReal(const rapidjson::Value& json)
{
    if (json.IsNumber())
        return json.GetDouble();
    if (json.IsString()) {
        QString storage;
        const QStringView text = asciiView(json, storage).trimmed();
        // JSON has no numbers for these three, so they come as texts, matched in exactly this
        // letter case before parseDouble sees the text.
        if (text == u"NaN")
            return std::nan("");
        if (text == u"Infinity")
            return HUGE_VAL;
        if (text == u"-Infinity")
            return -HUGE_VAL;
        if (const auto value = RealText::parseDouble(text))
            return *value;
    }
    expect(json, false, "a real number");
    return 0;
}

// Also reads flags, through the table of their enum type. A number that fits an int is passed on
// as it stands, without a look-up in the table.
int JsonReader::readEnum(const rapidjson::Value& json, const Types::EnumTable& table)
{
    if (json.IsString()) {
        if (const auto value = table.parseUtf8(json.GetString(), qsizetype(json.GetStringLength())))
            return *value;
        throw JsonError(table.notAMember(stringOf(json)));
    }
    if (json.IsInt())
        return json.GetInt();
    throw JsonError(table.notAMember(describe(json)));
}

// Null replaces the old text with a null QString. Numbers and booleans become the text that
// describe gives, so 12 reads as '12'; an object or a list is refused.
void JsonReader::readText(const rapidjson::Value& json, QString& out)
{
    if (json.IsString())
        out = stringOf(json);
    else if (json.IsNull())
        out = QString();
    else if (json.IsNumber() || json.IsBool())
        out = describe(json);
    else
        expect(json, false, "a text");
}

QUuid JsonReader::readGuid(const rapidjson::Value& json)
{
    if (json.IsString()) {
        const QUuid value = QUuid::fromString(stringOf(json).trimmed());
        // QUuid::fromString also answers with the null GUID for text it cannot read, so a null
        // result counts only when the text is the literal compared here.
        if (!value.isNull() || stringOf(json).trimmed() == u"00000000-0000-0000-0000-000000000000")
            return value;
    }
    expect(json, false, "a GUID");
    return QUuid();
}

QByteArray JsonReader::readBytes(const rapidjson::Value& json)
{
    if (json.IsString()) {
        // Without the abort option, decoding would skip characters outside the alphabet and return
        // shortened data without a word.
        auto result = QByteArray::fromBase64Encoding(QByteArray(json.GetString(), qsizetype(json.GetStringLength())),
                                                     QByteArray::AbortOnBase64DecodingErrors);
        if (result)
            return *result;
    }
    expect(json, false, "base64 data");
    return QByteArray();
}

DateTime JsonReader::readDateTime(const rapidjson::Value& json)
{
    if (json.IsString()) {
        QString storage;
        if (const auto value = DateTime::parseIso(asciiView(json, storage).trimmed()))
            return *value;
    }
    expect(json, false, "a date and time");
    return DateTime();
}

TimeSpan JsonReader::readTimeSpan(const rapidjson::Value& json)
{
    if (json.IsString()) {
        QString storage;
        // The text is handed over untrimmed, unlike in readDateTime, so surrounding spaces are
        // left to TimeSpan::parse.
        if (const auto value = TimeSpan::parse(asciiView(json, storage)))
            return *value;
    }
    expect(json, false, "a time span");
    return TimeSpan();
}

} // namespace Model::Json
