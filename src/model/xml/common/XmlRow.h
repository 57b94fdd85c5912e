#pragma once
// The rows an element is declared with. Each row says in one line where a field goes, in which
// text form, when it is written and how it is read back:
//
//   XmlRows::attribute("ID", &Zone::ID),                                   // always; 0 when unreadable
//   XmlRows::attribute("Number", &Zone::Number),                           // when set; absent when unreadable
//   XmlRows::attribute("ActivationType", &Zone::ActivationType, {.read = XmlRead::WhenRead, .strict = true}),
//   XmlRows::value("GroupNumber", &Device::SystemNumber, {.otherwise = 1}),  // <GroupNumber value="3"/>
//   XmlRows::value<XmlForms::Name<PalloType>>("PalloType", &Device::PalloType1, {.read = XmlRead::WhenRead, .instance = 1}),
//   XmlRows::text("caption", &Item::Caption),                              // <caption>Lobby</caption>
//   XmlRows::childAttribute("bg_color", "id", &Button::BackgroundColorID),  // <bg_color id="3"/>
//   XmlRows::list<ZoneXmlSerializer>("Zone", &Device::Zones),              // one element per item
//   XmlRows::wrappedList<ButtonXmlSerializer>("buttons", "button", &Template::Buttons), // <buttons><button/>...
//   XmlRows::wrappedList<DayXmlSerializer>("days", "day", &Root::Days, {.always = true, .writes = hasTones}),
//   XmlRows::items<ToneXmlSerializer>("tone", &Day::Tones, toneId),        // static item serializers, by key
//   XmlRows::textList("zg_names", "zg_name", &Picker::Names),              // <zg_names><zg_name>A</zg_name>...
//   XmlRows::hook("Levels", writeLevels, readLevels),                      // whatever a row cannot say
//
// The form defaults to the field's type (XmlForms::DefaultForm): decimal integers, "True"/"False",
// invariant reals, member names, texts as they are. XmlRowWriter and XmlRowReader walk a table of
// such rows (XmlRowTable) in row order.
#include "model/records/Record.h"
#include "model/xml/common/XmlValueForms.h"

#include <QList>
#include <array>
#include <optional>
#include <type_traits>
#include <pugixml.hpp>

namespace Model::Serialization {

class XmlRowReader;
class XmlTextElement;

// Where a row's value stands.
enum class XmlPlace : quint8 {
    Attribute,    // an attribute of the element
    ValueElement, // an empty child named after the value, its text in "value" (after "instance")
    Text,         // the text content of a child element
    ChildAttribute, // an attribute of an empty child named after the value: <bg_color id="3"/>
};

// When a row is written.
enum class XmlWrite : quint8 {
    Default,        // Always for a plain field, WhenSet for an optional one, WhenNotBlank for a value element's text
    Always,         // also when absent: the row's `otherwise` is written then
    WhenSet,        // when the value is present (an empty text too)
    WhenNotBlank,   // when the text is present and not empty or only white space
    WhenNotDefault, // when present and not the row's `otherwise`; a value element's text also not blank
    Never,          // read only
};

// What reading a row does with its text.
enum class XmlRead : quint8 {
    Default,     // OrDefault for a plain field, Assign for an optional one
    Assign,      // the value read, absent when missing or unreadable
    WhenRead,    // the value read, only when there is one; otherwise the field is left
    OrDefault,   // the value read, or the row's `otherwise`
    WhenDefault, // the value read, only when there is one and the field still holds `otherwise`
    Never,       // written only
};

template <class T> struct XmlRule {
    XmlWrite write = XmlWrite::Default;
    XmlRead read = XmlRead::Default;
    T otherwise = T(); // the value a plain field reads when there is none, and the one WhenNotDefault leaves out
    bool strict = false; // a text that is there but does not read fails the document
    qint32 instance = 0; // a value element's "instance", 0 for none
};

namespace XmlRowDetail {

template <class F> struct Unwrapped {
    using type = F;
};
template <class T> struct Unwrapped<std::optional<T>> {
    using type = T;
};
template <class F> using UnwrappedT = typename Unwrapped<F>::type;

template <class Form, class F> struct FormOf {
    using type = Form;
};
// No `type` for a field without a default form, so that the overload is not taken.
template <class F> struct FormOf<void, F> : XmlForms::DefaultForm<UnwrappedT<F>> {};
template <class Form, class F> using FormFor = typename FormOf<Form, F>::type;

// A field of the record itself.
template <class R, class F> struct Member {
    using Field = F;
    F R::*member;
    const F* find(const R& record) const { return &(record.*member); }
    F* existing(R& record) const { return &(record.*member); }
    F& make(R& record) const { return record.*member; }
};

// A field of a record the record holds (a device's network): written only when that is there,
// made when a value is read into it.
template <class R, class O, class F> struct NestedMember {
    using Field = F;
    O R::*outer;
    F std::remove_cvref_t<decltype(*std::declval<O&>())>::*inner;
    const F* find(const R& record) const { return record.*outer ? &((*(record.*outer)).*inner) : nullptr; }
    F* existing(R& record) const { return record.*outer ? &((*(record.*outer)).*inner) : nullptr; }
    F& make(R& record) const
    {
        auto& held = record.*outer;
        if (!held)
            held.emplace();
        return (*held).*inner;
    }
};

template <class Rule, bool Optional, bool IsText, XmlPlace Place> constexpr Rule resolved(Rule rule)
{
    if (rule.write == XmlWrite::Default)
        rule.write = !Optional ? XmlWrite::Always
                     : (IsText && Place == XmlPlace::ValueElement) ? XmlWrite::WhenNotBlank
                                                                    : XmlWrite::WhenSet;
    if (rule.read == XmlRead::Default)
        rule.read = Optional ? XmlRead::Assign : XmlRead::OrDefault;
    return rule;
}

} // namespace XmlRowDetail

// One value of the record in one place and form.
template <class R, class Access, class Form, XmlPlace Place> struct XmlValueRow {
    using Record = R;
    using Value = typename Form::Value;
    using Field = typename Access::Field;
    static constexpr XmlPlace place = Place;
    static_assert(std::is_same_v<Field, Value> || std::is_same_v<Field, std::optional<Value>>,
                  "the field must hold the form's value, or an optional one");

    const char* name;
    Access access;
    XmlRule<Value> rule;
    const char* inner = nullptr; // a ChildAttribute row's attribute
};

// Whatever a row cannot say, in named functions. `child` (and `alsoChildren`) are the children it
// reads, so that the reader gathers them with the others; either function may be absent.
template <class R> struct XmlHookRow {
    using Record = R;
    using Writer = void (*)(pugi::xml_node element, const R& record, bool fullForm);
    using Reader = void (*)(XmlRowReader& reader, R& record);
    // The same as `write`, on an element printed as it is written; without it `write` serves there too.
    using TextWriter = void (*)(XmlTextElement& element, const R& record, bool fullForm);

    const char* child;
    Writer write;
    Reader read;
    std::array<const char*, 4> alsoChildren{};
    TextWriter writeText = nullptr;
};

// One element per item of a list, each written and read by the item's own serializer, directly in
// the element; written when the list is present, read into a new list when there is at least one.
template <class R, class Serializer, class T> struct XmlListRow {
    using Record = R;
    using Item = T;
    const char* name;
    std::optional<QList<T>> R::*field;
    bool sortedById = false; // read in the order of their "ID" attribute (0 when not a number)
    bool anyDepth = false;   // read wherever they stand below the element, not only as its children
};

// The items of a list in a child of their own, one element each, written and read by the item's
// serializer: <buttons><button .../>...</buttons>. Written when the list is present (an empty one
// too), or always with `rule.always`; the items written are those `rule.writes` takes. Read when
// the child is there, into a new list (an empty one too). Without `item` every element in the
// child is an item.
template <class T> struct XmlWrappedListRule {
    bool always = false;                // the child is written without a list too, empty
    bool (*writes)(const T&) = nullptr; // the items written, all when none
    bool leftOutEmpty = false;          // no child when no item is written
};
template <class R, class Serializer, class T> struct XmlWrappedListRow {
    using Record = R;
    using Item = T;
    const char* name;
    const char* item;
    std::optional<QList<T>> R::*field;
    XmlWrappedListRule<T> rule{};
};

// One element per item of a list, written and read by the static AppendXml(parent, item) and
// LoadXml(item, element) of the item's serializer; written in ascending `key` when there is one
// (equal keys in list order), read into a new list always (no elements give an empty one).
template <class R, class Serializer, class T> struct XmlItemsRow {
    using Record = R;
    using Item = T;
    using Key = qint64 (*)(const T&);
    const char* name;
    std::optional<QList<T>> R::*field;
    Key key = nullptr;
};

// The texts of a list, one child each, in a child of their own: <zg_names><zg_name>A</zg_name>
// </zg_names>. Written when the list is present; read when the child is there, an item that does
// not read as `otherwise`.
template <class R, class Form> struct XmlTextListRow {
    using Record = R;
    using Value = typename Form::Value;
    const char* name;
    const char* item;
    std::optional<QList<Value>> R::*field;
    Value otherwise = Value();
};

namespace XmlRows {

namespace Detail {

template <XmlPlace Place, class Form, class R, class Access>
auto row(const char* name, Access access, XmlRule<typename Form::Value> rule)
{
    using F = typename Access::Field;
    constexpr bool isText = std::is_same_v<typename Form::Value, QString>;
    return XmlValueRow<R, Access, Form, Place>{
        name, access, XmlRowDetail::resolved<XmlRule<typename Form::Value>, IsOptional<F>::value, isText, Place>(rule)};
}

// The rule of a row whose form is Form, or the field's own when Form is void.
template <class Form, class F> using RuleFor = std::type_identity_t<XmlRule<typename XmlRowDetail::FormFor<Form, F>::Value>>;

} // namespace Detail

template <class Form = void, class R, class F> auto attribute(const char* name, F R::*field, Detail::RuleFor<Form, F> rule = {})
{
    return Detail::row<XmlPlace::Attribute, XmlRowDetail::FormFor<Form, F>, R>(name, XmlRowDetail::Member<R, F>{field}, rule);
}

template <class Form = void, class R, class F> auto value(const char* name, F R::*field, Detail::RuleFor<Form, F> rule = {})
{
    return Detail::row<XmlPlace::ValueElement, XmlRowDetail::FormFor<Form, F>, R>(name, XmlRowDetail::Member<R, F>{field}, rule);
}

template <class Form = void, class R, class F> auto text(const char* name, F R::*field, Detail::RuleFor<Form, F> rule = {})
{
    return Detail::row<XmlPlace::Text, XmlRowDetail::FormFor<Form, F>, R>(name, XmlRowDetail::Member<R, F>{field}, rule);
}

// An attribute or a value element of a record the record holds.
template <class Form = void, class R, class O, class Inner, class F>
auto attribute(const char* name, O R::*outer, F Inner::*inner, Detail::RuleFor<Form, F> rule = {})
{
    return Detail::row<XmlPlace::Attribute, XmlRowDetail::FormFor<Form, F>, R>(
        name, XmlRowDetail::NestedMember<R, O, F>{outer, inner}, rule);
}

template <class Form = void, class R, class O, class Inner, class F>
auto value(const char* name, O R::*outer, F Inner::*inner, Detail::RuleFor<Form, F> rule = {})
{
    return Detail::row<XmlPlace::ValueElement, XmlRowDetail::FormFor<Form, F>, R>(
        name, XmlRowDetail::NestedMember<R, O, F>{outer, inner}, rule);
}

// An attribute of a child that holds nothing else: childAttribute("bg_color", "id", &Button::BackgroundColorID).
template <class Form = void, class R, class F>
auto childAttribute(const char* child, const char* attribute, F R::*field, Detail::RuleFor<Form, F> rule = {})
{
    auto row = Detail::row<XmlPlace::ChildAttribute, XmlRowDetail::FormFor<Form, F>, R>(child, XmlRowDetail::Member<R, F>{field}, rule);
    row.inner = attribute;
    return row;
}

template <class R>
XmlHookRow<R> hook(const char* child, void (*write)(pugi::xml_node, const R&, bool), void (*read)(XmlRowReader&, R&),
                   std::array<const char*, 4> alsoChildren = {})
{
    return {child, write, read, alsoChildren};
}

// The same with the writer's form for an element printed as it is written (XmlTextElement).
template <class R>
XmlHookRow<R> hook(const char* child, void (*write)(pugi::xml_node, const R&, bool),
                   void (*writeText)(XmlTextElement&, const R&, bool), void (*read)(XmlRowReader&, R&),
                   std::array<const char*, 4> alsoChildren = {})
{
    return {child, write, read, alsoChildren, writeText};
}

// A hook that only writes: what it writes is read at another row (or not at all).
template <class R> XmlHookRow<R> writer(const char* child, void (*write)(pugi::xml_node, const R&, bool))
{
    return {child, write, nullptr, {}};
}

template <class R>
XmlHookRow<R> writer(const char* child, void (*write)(pugi::xml_node, const R&, bool), void (*writeText)(XmlTextElement&, const R&, bool))
{
    return {child, write, nullptr, {}, writeText};
}

// A hook that only reads, where reading must wait for rows written after its elements.
template <class R>
XmlHookRow<R> reader(const char* child, void (*read)(XmlRowReader&, R&), std::array<const char*, 4> alsoChildren = {})
{
    return {child, nullptr, read, alsoChildren};
}

template <class Serializer, class R, class T>
XmlListRow<R, Serializer, T> list(const char* name, std::optional<QList<T>> R::*field, bool sortedById = false)
{
    return {name, field, sortedById};
}

// The same, read at any depth below the element; written as its children.
template <class Serializer, class R, class T>
XmlListRow<R, Serializer, T> descendants(const char* name, std::optional<QList<T>> R::*field)
{
    return {name, field, false, true};
}

template <class Serializer, class R, class T>
XmlWrappedListRow<R, Serializer, T> wrappedList(const char* name, const char* item, std::optional<QList<T>> R::*field,
                                                XmlWrappedListRule<std::type_identity_t<T>> rule = {})
{
    return {name, item, field, rule};
}

template <class Serializer, class R, class T>
XmlItemsRow<R, Serializer, T> items(const char* name, std::optional<QList<T>> R::*field,
                                    std::type_identity_t<qint64 (*)(const T&)> key = nullptr)
{
    return {name, field, key};
}

template <class Form = XmlForms::Text, class R, class V>
XmlTextListRow<R, Form> textList(const char* name, const char* item, std::optional<QList<V>> R::*field,
                                 std::type_identity_t<V> otherwise = V())
{
    return {name, item, field, otherwise};
}

// Short names of the rules rows give most: {.read = WhenRead}.
inline constexpr XmlRead WhenRead = XmlRead::WhenRead;
inline constexpr XmlWrite WhenNotBlank = XmlWrite::WhenNotBlank;

} // namespace XmlRows

} // namespace Model::Serialization
