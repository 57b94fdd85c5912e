#pragma once
// What an element's registration needs (XmlElementSerializer.h): the serializer's members, which
// walk the registered rows, and the checks a registration's `readable` is made of.
#include "model/xml/common/ArgumentError.h"
#include "model/xml/common/XmlElementSerializer.h"
#include "model/xml/common/XmlRowTable.h"

#include <cstring>

namespace Model::Serialization {

template <class R, XmlPrinting Printing> pugi::xml_node XmlElementSerializer<R, Printing>::AppendXml(pugi::xml_node parent) const
{
    return AppendXml(parent, this->model());
}

template <class R, XmlPrinting Printing> void XmlElementSerializer<R, Printing>::LoadXml(pugi::xml_node element)
{
    LoadXml(this->model(), element);
}

template <class R, XmlPrinting Printing>
pugi::xml_node XmlElementSerializer<R, Printing>::AppendXml(pugi::xml_node parent, const R& record)
{
    return XmlElementRows<R>::table().Append(parent, record);
}

template <class R, XmlPrinting Printing> pugi::xml_document XmlElementSerializer<R, Printing>::BuildXml(const R& record)
{
    pugi::xml_document document;
    AppendXml(document, record);
    return document;
}

template <class R, XmlPrinting Printing> void XmlElementSerializer<R, Printing>::LoadXml(R& record, pugi::xml_node element)
{
    if constexpr (requires { XmlElementRows<R>::read(element, record); }) {
        XmlElementRows<R>::read(element, record);
    } else if constexpr (requires { XmlElementRows<R>::readable(element); }) {
        if (const pugi::xml_node readable = XmlElementRows<R>::readable(element))
            XmlElementRows<R>::table().Read(readable, record);
    } else if constexpr (requires { XmlElementRows<R>::readableBy(element); }) {
        if (const pugi::xml_node readable = XmlElementRows<R>::readableBy(element))
            XmlElementRows<R>::table().Read(readable, record);
    } else {
        XmlElementRows<R>::table().Read(element, record);
    }
}

template <class R, XmlPrinting Printing>
void XmlElementSerializer<R, Printing>::AppendXmlText(XmlTextElement& parent) const
    requires(Printing == XmlPrinting::AsText)
{
    XmlElementRows<R>::table().AppendText(parent, this->model());
}

namespace XmlElementChecks {

// The element itself when it has the name; otherwise an argument error for "el" with `refusal`.
inline pugi::xml_node named(pugi::xml_node element, const char* name, const char* refusal)
{
    if (std::strcmp(element.name(), name) != 0)
        throw ArgumentError(QString::fromLatin1(refusal), QStringLiteral("el"));
    return element;
}

// The element inside a "response" wrapper, as the per-device documents may come; the element
// itself when it has no wrapper.
inline pugi::xml_node unwrapped(pugi::xml_node element, const char* name)
{
    if (element && std::strcmp(element.name(), "response") == 0)
        return element.child(name);
    return element;
}

// The checks as a registration names them (MORV_XML_ELEMENT_READ): the element when it has the
// name, else an argument error for "el" with `refusal`.
struct Named {
    // A constructor, not an aggregate: registrations write Named(...) inside a macro argument, and
    // Clang 14 (the fuzz build) has no parenthesised aggregate initialisation.
    constexpr Named(const char* name_, const char* refusal_) : name(name_), refusal(refusal_) {}
    const char* name;
    const char* refusal;
    pugi::xml_node operator()(pugi::xml_node element) const { return named(element, name, refusal); }
};

// The element inside a "response" wrapper, or the element itself (unwrapped above).
struct Unwrapped {
    constexpr explicit Unwrapped(const char* name_) : name(name_) {}
    const char* name;
    pugi::xml_node operator()(pugi::xml_node element) const { return unwrapped(element, name); }
};

// The element itself: a null one is read as nothing.
struct Present {
    pugi::xml_node operator()(pugi::xml_node element) const { return element; }
};

// The element when it has the name; another element is read as nothing and leaves the record.
struct OnlyNamed {
    constexpr explicit OnlyNamed(const char* name_) : name(name_) {}
    const char* name;
    pugi::xml_node operator()(pugi::xml_node element) const
    {
        return std::strcmp(element.name(), name) == 0 ? element : pugi::xml_node();
    }
};

} // namespace XmlElementChecks

} // namespace Model::Serialization

// The registration of an element, at namespace scope outside any namespace: the rows of R's
// element and the serializer's members, compiled here.
//
//   MORV_XML_ELEMENT(::Model::AlertImage, "alertimage",
//                    attribute("ID", &Record::ID, {.read = XmlRead::WhenRead}), ...);
//   MORV_XML_ELEMENT_READ(::Model::Tone, XmlElementChecks::OnlyNamed("tone"), "tone", ...);
//   MORV_XML_ELEMENT_OF(::Model::Zone, Devices::zoneRows());   // a table made elsewhere
//
// The rows see XmlRows and `Record` (R); the arguments after R (and `readable`) are those of
// XmlRowTable<R>::Of. `readable(element)` gives the element to read (a null node to read nothing)
// or refuses it (a check is given with parentheses, not braces: XmlElementChecks::Named("RTPtx",
// "Incorrect node name")). The PRINTED forms register the element printed straight to text
// (XmlPrinting::AsText); the header's `extern template` and alias name the same form.
#define MORV_XML_REGISTRATION_(R, Printing, Readable, ...)                                                   \
    template <> struct Model::Serialization::XmlElementRows<R> {                                         \
        using Record = R;                                                                                 \
        static constexpr auto readableBy = Readable;                                                      \
        __VA_ARGS__                                                                                       \
    };                                                                                                    \
    template class Model::Serialization::XmlElementSerializer<R, ::Model::Serialization::XmlPrinting::Printing>

// The table is made in a function of this source alone: a static of the registration's own member
// would be reached through the global offset table, on every element read and written.
#define MORV_XML_CONCAT_(a, b) a##b
#define MORV_XML_NAME_(line) MORV_XML_CONCAT_(morvXmlRowsAt, line)
#define MORV_XML_ROWS_FUNCTION_(R, name, ...)                                                                 \
    namespace Model::Serialization {                                                                      \
    namespace {                                                                                           \
    const auto& name()                                                                                    \
    {                                                                                                     \
        using namespace XmlRows;                                                                          \
        using Record = R;                                                                                 \
        static const auto rows = XmlRowTable<R>::Of(__VA_ARGS__);                                         \
        return rows;                                                                                      \
    }                                                                                                     \
    }                                                                                                     \
    }

#define MORV_XML_WITH_ROWS_(R, Printing, Readable, name, ...)                                                 \
    MORV_XML_ROWS_FUNCTION_(R, name, __VA_ARGS__)                                                         \
    MORV_XML_REGISTRATION_(R, Printing, Readable, static const auto& table() { return Model::Serialization::name(); })

#define MORV_XML_ELEMENT(R, ...) MORV_XML_WITH_ROWS_(R, AsNode, nullptr, MORV_XML_NAME_(__LINE__), __VA_ARGS__)
#define MORV_XML_ELEMENT_READ(R, readable, ...) \
    MORV_XML_WITH_ROWS_(R, AsNode, readable, MORV_XML_NAME_(__LINE__), __VA_ARGS__)
#define MORV_XML_PRINTED_ELEMENT(R, ...) MORV_XML_WITH_ROWS_(R, AsText, nullptr, MORV_XML_NAME_(__LINE__), __VA_ARGS__)
#define MORV_XML_PRINTED_ELEMENT_READ(R, readable, ...) \
    MORV_XML_WITH_ROWS_(R, AsText, readable, MORV_XML_NAME_(__LINE__), __VA_ARGS__)
#define MORV_XML_ELEMENT_OF(R, rows) \
    MORV_XML_REGISTRATION_(R, AsNode, nullptr, static const auto& table() { return rows; })
#define MORV_XML_ELEMENT_OF_READ(R, rows, readable) \
    MORV_XML_REGISTRATION_(R, AsNode, readable, static const auto& table() { return rows; })
#define MORV_XML_PRINTED_ELEMENT_OF_READ(R, rows, readable) \
    MORV_XML_REGISTRATION_(R, AsText, readable, static const auto& table() { return rows; })
#define MORV_XML_PRINTED_ELEMENT_OF(R, rows) \
    MORV_XML_REGISTRATION_(R, AsText, nullptr, static const auto& table() { return rows; })
