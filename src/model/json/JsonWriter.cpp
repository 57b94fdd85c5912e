#include "model/json/JsonWriter.h"

#include "model/records/RealText.h"

#include <QStringEncoder>
#include <cmath>

namespace Model::Json {

JsonWriter::JsonWriter() : m_writer(m_buffer) {}

namespace {

// UTF-8 of `text` into `out`, false when the text holds an unpaired surrogate, which UTF-8 has
// no form for. Each text has an encoder of its own, so nothing carries over to the next one.
bool toUtf8(QStringView text, std::string& out)
{
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    out.resize(std::size_t(encoder.requiredSpace(text.size())));
    char* end = encoder.appendToBuffer(out.data(), text);
    out.resize(std::size_t(end - out.data()));
    return !encoder.hasError();
}

[[noreturn]] void refuseText(QStringView text)
{
    const qsizetype at = TransferLimits::FirstUnpairedSurrogate(text);
    throw JsonError(QStringLiteral("the text holds %1, which UTF-8 cannot carry")
                        .arg(at >= 0 ? TransferLimits::DescribeCharacter(text, at) : QStringLiteral("an unpaired surrogate")));
}

} // namespace

void JsonWriter::writeText(QStringView text)
{
    if (!toUtf8(text, m_scratch)) [[unlikely]]
        refuseText(text);
    m_writer.String(m_scratch.data(), rapidjson::SizeType(m_scratch.size()));
}

void JsonWriter::writeKey(QStringView key)
{
    if (!toUtf8(key, m_scratch)) [[unlikely]]
        refuseText(key);
    m_writer.Key(m_scratch.data(), rapidjson::SizeType(m_scratch.size()));
}

void JsonWriter::writeDateTime(const DateTime& value)
{
    if (const auto problem = TransferLimits::DateProblem(value))
        throw JsonError(*problem);
    writeLatin1(value.toIsoString().toLatin1());
}

void JsonWriter::writeLatin1(const QByteArray& text)
{
    m_writer.String(text.constData(), rapidjson::SizeType(text.size()));
}

void JsonWriter::writeReal(double value)
{
    char buffer[40];
    const auto text = RealText::format(value, buffer, RealText::Point::Always);
    if (std::isfinite(value))
        m_writer.RawValue(text.data(), text.size(), rapidjson::kNumberType);
    else
        m_writer.String(text.data(), rapidjson::SizeType(text.size())); // JSON has no NaN or infinity
}

void JsonWriter::writeReal(float value)
{
    char buffer[40];
    const auto text = RealText::format(value, buffer, RealText::Point::Always);
    if (std::isfinite(value))
        m_writer.RawValue(text.data(), text.size(), rapidjson::kNumberType);
    else
        m_writer.String(text.data(), rapidjson::SizeType(text.size()));
}

void JsonWriter::writeEnum(const Types::EnumTable& table, int value)
{
    if (const auto name = table.name(value))
        writeLatin1(*name);
    else
        m_writer.Int(value);
}

} // namespace Model::Json
