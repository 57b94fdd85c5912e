#pragma once
// One entry of a TypedDataTemplateSelector: the class of item it is for and the factory of the
// widget that shows such an item.
//
//   TypedDataTemplate entry;
//   entry.SetDataTypeString(QStringLiteral("ConfigurationObjects::Event"));   // or SetDataType(&Event::staticMetaObject)
//   entry.SetTemplate([](QObject* item) { return std::make_unique<EventRow>(item); });
//
// A class named by text must be known to Qt's meta-type system as a pointer type
// (qRegisterMetaType<ConfigurationObjects::Event*>() or its use in a property or signal).

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace Helpers {

class TypedDataTemplate {
public:
    using Template = std::function<std::unique_ptr<QWidget>(QObject* item)>;

    const QMetaObject* DataType() const { return m_dataType; }
    void SetDataType(const QMetaObject* type) { m_dataType = type; }
    /// The class's full name as written; blanks around it do not count. A null text throws
    /// Logging::ArgumentNullException ("value"); a name no class has throws std::invalid_argument
    /// "Cannot derive type from <text>".
    const QString& DataTypeString() const { return m_dataTypeString; }
    void SetDataTypeString(const QString& value);

    const Template& GetTemplate() const { return m_template; }
    void SetTemplate(Template value) { m_template = std::move(value); }

private:
    const QMetaObject* m_dataType = nullptr;
    QString m_dataTypeString;
    Template m_template;
};

} // namespace Helpers
