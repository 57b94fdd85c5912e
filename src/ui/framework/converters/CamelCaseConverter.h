#pragma once

#include <QString>

namespace GUI::Converters {

/// Splits a name at its capitals for display ("PagingStation" is "Paging Station").
class CamelCaseConverter {
public:
    static QString SplitCamelCase(const QString& text);
};

} // namespace GUI::Converters
