#pragma once
// An element or attribute name given as a template argument, so that a row made of named
// functions (a hook row) can carry its names: listOf<"icons", "icon", &Panel::Icons>(). The text
// lives in the template argument's object, one per name, for as long as the program runs.
#include <cstddef>

namespace Model::Serialization {

template <std::size_t N> struct XmlLiteral {
    constexpr XmlLiteral(const char (&name)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            text[i] = name[i];
    }
    char text[N];
};

} // namespace Model::Serialization
