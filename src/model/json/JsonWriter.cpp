/*
 * Turns the scalar values that writeValue in the header hands over into single JSON values or keys
 * on m_writer. What JSON or the record format cannot carry ends in a JsonError without a position,
 * which the callers' catch blocks fill in while it passes up through them.
 */
#include "model/json/JsonWriter.h"

#include "model/records/RealText.h"

#include <cmath>

namespace Model::Json {

JsonWriter::JsonWriter() : m_writer(m_buffer) {}

namespace {

constexpr char lowerHex[] = "0123456789abcdef";

// Searches for the surrogate after the output has refused the text, so good texts pay nothing for
// the message; a negative index falls back to a general wording.
[[noreturn]] void refuseText(QStringView text)
{
    const qsizetype at = TransferLimits::FirstUnpairedSurrogate(text);
    throw JsonError(QStringLiteral("the text holds %1, which UTF-8 cannot carry")
                        .arg(at >= 0 ? TransferLimits::DescribeCharacter(text, at) : QStringLiteral("an unpaired surrogate")));
}

} // namespace

void JsonWriter::writeText(QStringView text)
{
    if (!m_writer.Text(text)) [[unlikely]]
        refuseText(text);
}

// Lower case, without braces: "6f9619ff-8b86-d011-b42d-00c04fc964ff".
void JsonWriter::writeGuid(const QUuid& value)
{
    // 32 digits and 4 hyphens, with no NUL at the end, hence the explicit length below.
    char text[36];
    char* out = text;
    const auto put = [&out](quint64 bits, int digits) {
        // Highest digit first: for 0xb42d in 4 digits the shifts 12, 8, 4, 0 give b, 4, 2, d.
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
            *out++ = lowerHex[(bits >> shift) & 15];
    };
    put(value.data1, 8);
    *out++ = '-';
    put(value.data2, 4);
    *out++ = '-';
    put(value.data3, 4);
    *out++ = '-';
    put(quint64(value.data4[0]) << 8 | value.data4[1], 4);
    *out++ = '-';
    for (int i = 2; i < 8; ++i)
        put(value.data4[i], 2);
    m_writer.PlainString(std::string_view(text, sizeof text));
}

void JsonWriter::writeDateTime(const DateTime& value)
{
    // Checked before anything is put out for the date.
    if (const auto problem = TransferLimits::DateProblem(value))
        throw JsonError(*problem);
    writeLatin1(value.toIsoString().toLatin1());
}

void JsonWriter::writeLatin1(const QByteArray& text)
{
    // The bytes go out unconverted, and Latin-1 equals UTF-8 only up to 0x7F, so callers must pass
    // ASCII.
    m_writer.Utf8String(std::string_view(text.constData(), std::size_t(text.size())));
}

void JsonWriter::writeReal(double value)
{
    char buffer[40];
    const auto text = RealText::format(value, buffer, RealText::Point::Always);
    if (std::isfinite(value))
        m_writer.RawValue(text.data(), text.size(), rapidjson::kNumberType);
    else
        m_writer.PlainString(text); // JSON has no NaN or infinity
}

// Kept apart from the double overload: 0.1f widened to double is 0.10000000149011612.
void JsonWriter::writeReal(float value)
{
    char buffer[40];
    const auto text = RealText::format(value, buffer, RealText::Point::Always);
    if (std::isfinite(value))
        m_writer.RawValue(text.data(), text.size(), rapidjson::kNumberType);
    else
        m_writer.PlainString(text);
}

void JsonWriter::writeEnum(const Types::EnumTable& table, int value)
{
    // Most values are one member: its name is written from the table, not from a copy.
    for (const auto& member : table.members())
        if (member.value == value)
            return writeLatin1(member.name);
    // No single member has this value, as with combined flags; if the table has no name for it
    // either, the number is written.
    if (const auto name = table.name(value))
        writeLatin1(*name);
    else
        m_writer.Int(value);
}

} // namespace Model::Json
