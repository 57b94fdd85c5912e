#pragma once
// Every configuration class that binds its properties to a record, as the generic tests see it.
// Entries are added while the program starts (by each class's RecordBinding) and only read after.

#include "core/Forward.h"
#include "core/IQivViewModelBase.h"

#include <QList>
#include <QMetaObject>
#include <QStringList>

#include <any>
#include <functional>
#include <memory>

namespace GUI {

class QivViewModelBase;

class BindingRegistry {
public:
    struct Entry {
        const QMetaObject* Type = nullptr;
        /// The bound properties, in row order.
        QStringList BoundProperties;
        /// A new object of the class in `system`; empty when the class has no such constructor
        /// (the generic tests then skip what needs one).
        std::function<std::shared_ptr<QivViewModelBase>(ConfigurationObjects::IMorv* system)> Create;
        /// Fills a record with a sample value in every bound field, parses it into `object`, applies
        /// the object to a fresh record and names the bound fields that came back different.
        std::function<QStringList(QivViewModelBase& object)> RoundTrip;
        /// The object written to a fresh record, kept to set beside a later one; empty for a class
        /// with no record of its own.
        std::function<std::any(QivViewModelBase& object)> Written;
        /// The bound fields whose values differ between two records Written gave (what the steps
        /// write, such as child lists, is left to the tests of a whole site).
        std::function<QStringList(const std::any& before, const std::any& after)> DifferingFields;
    };

    static void Register(Entry entry);
    static const QList<Entry>& All();
    /// The entry of `type`; nullptr when it registered none.
    static const Entry* Find(const QMetaObject& type);
};

} // namespace GUI
