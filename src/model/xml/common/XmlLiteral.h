#pragma once
// An element or attribute name given as a template argument, so that a row made of named
// functions (a hook row) can carry its names: listIn<"icons", "icon", &Panel::Icons>(). The text
// lives in the template argument's object, one per name, for as long as the program runs. A
// literal of a given size (XmlLiteral<16>) holds any shorter name.
#include <cstddef>

namespace Model::Serialization {

template <std::size_t N> struct XmlLiteral {
    template <std::size_t M>
        requires(M <= N)
    constexpr XmlLiteral(const char (&name)[M])
    {
        for (std::size_t i = 0; i < M; ++i)
            text[i] = name[i];
    }
    char text[N] = {};
};

template <std::size_t M> XmlLiteral(const char (&)[M]) -> XmlLiteral<M>;

} // namespace Model::Serialization
