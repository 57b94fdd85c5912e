#pragma once

#include <stdexcept>
#include <string>

namespace GUI::Converters {

/// A conversion the converter refuses. Only ConvertBack of the one-way and the read-only
/// converters throws; unexpected input gives no value instead.
class ConverterFailure : public std::logic_error {
public:
    enum class Kind { InvalidOperation, OneWay, NotSupported, NotImplemented };

    ConverterFailure(Kind kind, const std::string& message) : std::logic_error(message), m_kind(kind) {}
    Kind kind() const { return m_kind; }

    static ConverterFailure invalidOperation(const std::string& message = {})
    {
        return {Kind::InvalidOperation, message};
    }
    static ConverterFailure oneWay() { return {Kind::OneWay, "One-Way Converter"}; }
    static ConverterFailure notSupported() { return {Kind::NotSupported, "Conversion back is not supported"}; }
    static ConverterFailure notImplemented() { return {Kind::NotImplemented, "Conversion back is not implemented"}; }

private:
    Kind m_kind;
};

} // namespace GUI::Converters
