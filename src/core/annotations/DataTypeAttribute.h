#pragma once

namespace GUI::DataAnnotations {

/// The kind of text a property holds, beyond its C++ type.
enum class DataType { Password, Url };

struct DataTypeAttribute {
    DataType Type;
};

} // namespace GUI::DataAnnotations
