/*
 * Puts the property, notification and copy machinery of QivViewModelBase to work in a small named
 * node, and records what such an object signals. Setters go through SetProperty, which gets the
 * field, the new value and the property names concerned. Children added with AddChild are handed
 * to the base through OwnedObjects. The recorder listens to two signals from its construction
 * until it is destroyed.
 */
#pragma once
// A small configuration object for tests of the base class machinery: two plain properties, one
// computed property, a back-link typed with its own class and a list of owned children.

#include "core/ObservableList.h"
#include "core/QivViewModelBase.h"

#include <memory>

namespace TestSupport {

class TestViewModel : public GUI::QivViewModelBase {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Count READ Count WRITE SetCount)
    Q_PROPERTY(std::shared_ptr<TestSupport::TestViewModel> Partner READ Partner WRITE SetPartner)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    // The name goes straight into the field, so a new object gets it without passing through
    // SetProperty.
    static std::shared_ptr<TestViewModel> Create(QString name = {})
    {
        auto vm = std::make_shared<TestViewModel>();
        vm->m_name = std::move(name);
        return vm;
    }

    QString Name() const { return m_name; }
    // DisplayString is computed from the name, so it goes along as a dependent property; Count has
    // no such follower.
    void SetName(const QString& value) { SetProperty(m_name, value, QStringLiteral("Name"), {QStringLiteral("DisplayString")}); }
    int Count() const { return m_count; }
    void SetCount(int value) { SetProperty(m_count, value, QStringLiteral("Count")); }
    std::shared_ptr<TestViewModel> Partner() const { return m_partner; }
    void SetPartner(const std::shared_ptr<TestViewModel>& value) { SetProperty(m_partner, value, QStringLiteral("Partner")); }

    GUI::ObservableList<std::shared_ptr<TestViewModel>>& Children() { return m_children; }
    std::shared_ptr<TestViewModel> AddChild(QString name)
    {
        auto child = Create(std::move(name));
        m_children.Append(child);
        return child;
    }

    // Children are owned and listed here in their order; Partner is only a link and is left out.
    GUI::ViewModelList OwnedObjects() override
    {
        GUI::ViewModelList owned;
        for (const auto& child : m_children)
            owned.append(child);
        return owned;
    }
    QString DisplayString() override { return QStringLiteral("Node ") + m_name; }

    std::shared_ptr<TestViewModel> Clone()
    {
        return DeepCopy<TestViewModel>([] { return std::make_shared<TestViewModel>(); });
    }

    // Exposed for tests of the protected display-name hook.
    using GUI::QivViewModelBase::PropertyDisplayName;

private:
    QString m_name;
    int m_count = 0;
    std::shared_ptr<TestViewModel> m_partner;
    GUI::ObservableList<std::shared_ptr<TestViewModel>> m_children;
};

/// Records every PropertyChanged and ErrorsChanged of one object, in order.
class NotificationRecorder {
public:
    explicit NotificationRecorder(GUI::QivViewModelBase& vm)
    {
        QObject::connect(&vm, &GUI::QivViewModelBase::PropertyChanged, &m_context,
                         [this](const QString& name) { Events.append(name); });
        QObject::connect(&vm, &GUI::QivViewModelBase::ErrorsChanged, &m_context,
                         [this](const QString& name) { Events.append(QStringLiteral("ErrorsChanged:") + name); });
    }
    QStringList Events;

private:
    // As the context of both connections, this object ends them when the recorder goes, so the
    // lambdas never run with a dangling this.
    QObject m_context;
};

} // namespace TestSupport
