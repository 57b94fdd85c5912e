#pragma once
// Small configuration classes for the base's equality and copies: one with an equality of its own,
// and a node whose properties hold objects of a class derived from it, of an unrelated class and
// plain values.

#include "core/QivViewModelBase.h"

#include <memory>

namespace BaseFixtures {

/// Two tags are equal when their keys are.
class Tag : public GUI::QivViewModelBase {
    Q_OBJECT

public:
    explicit Tag(int key) : Key(key) {}
    const int Key;

    bool Equals(const GUI::QivViewModelBase& other) const override
    {
        const auto* tag = dynamic_cast<const Tag*>(&other);
        return tag && tag->Key == Key;
    }
    bool ComparesByValue() const override { return true; }
    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override { return QStringLiteral("Tag %1").arg(Key); }
};

class Branch;

class Node : public GUI::QivViewModelBase {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(std::shared_ptr<BaseFixtures::Tag> Label READ Label WRITE SetLabel)
    Q_PROPERTY(std::shared_ptr<BaseFixtures::Branch> Child READ Child WRITE SetChild)
    Q_PROPERTY(std::weak_ptr<BaseFixtures::Branch> Owner READ Owner WRITE SetOwner)
    Q_PROPERTY(BaseFixtures::Branch* Sibling READ Sibling WRITE SetSibling)

public:
    QString Name() const { return m_name; }
    void SetName(const QString& value) { SetProperty(m_name, value, QStringLiteral("Name")); }
    std::shared_ptr<Tag> Label() const { return m_label; }
    void SetLabel(const std::shared_ptr<Tag>& value) { SetProperty(m_label, value, QStringLiteral("Label")); }
    std::shared_ptr<Branch> Child() const { return m_child; }
    void SetChild(const std::shared_ptr<Branch>& value) { SetProperty(m_child, value, QStringLiteral("Child")); }
    std::weak_ptr<Branch> Owner() const { return m_owner; }
    void SetOwner(const std::weak_ptr<Branch>& value)
    {
        m_owner = value;
        TrackPropertyChanged(true, QStringLiteral("Owner"));
    }
    Branch* Sibling() const { return m_sibling; }
    void SetSibling(Branch* value) { SetProperty(m_sibling, value, QStringLiteral("Sibling")); }

    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override { return m_name; }

private:
    QString m_name;
    std::shared_ptr<Tag> m_label;
    std::shared_ptr<Branch> m_child;
    std::weak_ptr<Branch> m_owner;
    Branch* m_sibling = nullptr;
};

/// A node of a class derived from Node: properties typed with it are skipped when a Node is copied.
class Branch : public Node {
    Q_OBJECT
};

} // namespace BaseFixtures
