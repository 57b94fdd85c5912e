#pragma once
// A form whose refusals say where the value stands in words of the document's own, instead of the
// row's place, name and owner ("value element `uid` of `QIVMorvConfig`"):
//
//   XmlRows::text<XmlForms::Placed<XmlForms::Int, "`tts/defaults/speed` of `QIVMorvConfig`">>("speed", ...)
//   // refused as "`tts/defaults/speed` of `QIVMorvConfig`: 'fast' is not an integer"
//
// The words are part of the form's type, so rows of other forms carry nothing for them.
#include <algorithm>
#include <cstddef>

namespace Model::Serialization::XmlForms {

template <size_t N> struct PlaceText {
    constexpr PlaceText(const char (&given)[N]) { std::copy_n(given, N, text); }
    char text[N];
};

template <class Inner, PlaceText Place> struct Placed : Inner {
    static constexpr const char* refusedAs = Place.text;
};

} // namespace Model::Serialization::XmlForms
