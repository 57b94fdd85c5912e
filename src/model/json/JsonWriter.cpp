#include "model/json/JsonWriter.h"

#include "model/records/RealText.h"

#include <cmath>

namespace Model::Json {

JsonWriter::JsonWriter() : m_writer(m_buffer) {}

void JsonWriter::writeText(QStringView text)
{
    m_scratch.resize(std::size_t(m_encoder.requiredSpace(text.size())));
    char* end = m_encoder.appendToBuffer(m_scratch.data(), text);
    m_writer.String(m_scratch.data(), rapidjson::SizeType(end - m_scratch.data()));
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
