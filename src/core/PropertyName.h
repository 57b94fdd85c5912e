#pragma once
// The name of a declared property as a constant of its class. Every declaration form of
// core/PropertyDeclaration.h yields one beside the getter (`DescriptionProperty` beside
// `Description()`), so notifications, error rows, annotation rows and binding rows name a property
// the compiler knows instead of spelling it once more:
//
//     TrackPropertyChanged(false, DisplayStringProperty);
//     GUI::Bind(DescriptionProperty, &Model::EmailList::Description),
//     {EmailList::NotifyOnFaultProperty, {.Display = ...}},
//
// A misspelt or removed name then fails to build. The constant converts to a QString without
// allocating (its text is static, like QStringLiteral's) and gives its Latin-1 text to the rows and
// to Qt's meta-object calls.

#include <QString>

#include <cstddef>

namespace GUI {

class PropertyName {
public:
    /// Both spellings of one literal name; QIV_PROPERTY_NAME passes them.
    template <std::size_t N>
    consteval PropertyName(const char (&latin1)[N], const char16_t (&utf16)[N])
        : m_latin1(latin1), m_utf16(utf16), m_size(qsizetype(N - 1))
    {
    }

    /// The name for rows and QMetaObject look-ups.
    constexpr const char* Latin1() const { return m_latin1; }
    /// The name as notifications and the error table take it.
    QString ToString() const { return QString::fromRawData(reinterpret_cast<const QChar*>(m_utf16), m_size); }
    operator QString() const { return ToString(); }

    friend bool operator==(const PropertyName& name, const QString& text) { return text == QStringView(name.m_utf16, name.m_size); }
    /// Compares with a meta-object's name (`QMetaProperty::name()`).
    friend bool operator==(const PropertyName& name, const char* latin1) { return qstrcmp(name.m_latin1, latin1) == 0; }

private:
    const char* m_latin1;
    const char16_t* m_utf16;
    qsizetype m_size;
};

} // namespace GUI

/// The name constant of property `Name` of the class: `Name##Property`.
#define QIV_PROPERTY_NAME(Name) static constexpr GUI::PropertyName Name##Property{#Name, u"" #Name};
