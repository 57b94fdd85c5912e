#pragma once
// A value row written only when a condition on the record holds; read as it stands, whatever the
// condition says:
//
//   XmlRows::when(dialsNumber, XmlRows::attribute("extensions", &ButtonAction::NumbersToDial)),
//
// The attributes of an element that depend on a kind (a button's action type) are such rows, in
// the element's one table.
#include "model/xml/common/XmlRow.h"

namespace Model::Serialization {

namespace XmlRowDetail {

// The field of `Access`, found for writing only when `condition(record)` holds.
template <class R, class Access> struct WhenAccess {
    using Field = typename Access::Field;
    Access access;
    bool (*condition)(const R&);
    const Field* find(const R& record) const { return condition(record) ? access.find(record) : nullptr; }
    Field* existing(R& record) const { return access.existing(record); }
    Field& make(R& record) const { return access.make(record); }
};

} // namespace XmlRowDetail

namespace XmlRows {

template <class R, class Access, class Form, XmlPlace Place>
XmlValueRow<R, XmlRowDetail::WhenAccess<R, Access>, Form, Place> when(std::type_identity_t<bool (*)(const R&)> condition,
                                                                      const XmlValueRow<R, Access, Form, Place>& row)
{
    return {row.name, {row.access, condition}, row.rule, row.inner};
}

} // namespace XmlRows

} // namespace Model::Serialization
