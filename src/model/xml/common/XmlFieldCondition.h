#pragma once
// A condition for XmlRows::when that tests one field of the record: it holds when the field has
// one of the values.
//
//   XmlRows::when(XmlRows::fieldIs<&ButtonAction::ActionType, ActionType::DialNumber>,
//                 XmlRows::attribute("extensions", &ButtonAction::NumbersToDial)),
#include "model/xml/common/XmlConditionalRow.h"

namespace Model::Serialization {

namespace XmlRowDetail {

template <class P> struct FieldOf;
template <class R, class T> struct FieldOf<T R::*> {
    using Record = R;
};

} // namespace XmlRowDetail

namespace XmlRows {

template <auto Field, auto... Values> bool fieldIs(const typename XmlRowDetail::FieldOf<decltype(Field)>::Record& record)
{
    static_assert(sizeof...(Values) > 0, "at least one value");
    return ((record.*Field == Values) || ...);
}

} // namespace XmlRows

} // namespace Model::Serialization
