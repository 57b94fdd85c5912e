#pragma once
// The child list of a configuration object during an edit: which children it held, in which
// order, and, for children that may change outside an edit of their own (texts and items edited
// in place in a grid, transmitters and voices of a controller), a copy of their values. A
// cancelled edit puts them all back, on the same objects.

#include "core/ChildList.h"
#include "core/ObservableList.h"

#include <QList>

#include <memory>
#include <optional>
#include <utility>

namespace GUI {

template <class Child>
class ChildListEdit {
public:
    using Ptr = std::shared_ptr<Child>;

    /// Remembers the children in order, unless an edit is already held.
    void Begin(const GUI::ObservableList<Ptr>& list)
    {
        if (!m_held)
            m_held = Held{list.items(), {}};
    }

    /// Remembers the children and a copy of each one's values (`copy` makes it), unless an edit is
    /// already held.
    template <class Copy>
    void Begin(const GUI::ObservableList<Ptr>& list, Copy copy)
    {
        if (m_held)
            return;
        Held held{list.items(), {}};
        for (const auto& child : held.Objects)
            held.Values.append(copy(*child));
        m_held = std::move(held);
    }

    /// Gives the remembered children their values back and the list its order; true when the list
    /// itself had to change. Nothing when no edit is held.
    bool Cancel(GUI::ObservableList<Ptr>& list)
    {
        auto held = std::exchange(m_held, std::nullopt);
        if (!held)
            return false;
        for (qsizetype i = 0; i < held->Values.size(); ++i)
            held->Objects[i]->MergeFrom(*held->Values[i]);
        if (list.items() == held->Objects)
            return false;
        list.Reset(held->Objects);
        return true;
    }

    /// The same for a declared child list (core/ChildList.h), which marks its owner dirty when its
    /// order had to change.
    template <class Copy>
    void Begin(const ChildList<Child>& list, Copy copy) { Begin(list.List(), copy); }
    void Begin(const ChildList<Child>& list) { Begin(list.List()); }
    bool Cancel(ChildList<Child>& list)
    {
        auto held = std::exchange(m_held, std::nullopt);
        if (!held)
            return false;
        for (qsizetype i = 0; i < held->Values.size(); ++i)
            held->Objects[i]->MergeFrom(*held->Values[i]);
        return list.Reset(held->Objects);
    }

    void End() { m_held.reset(); }

private:
    struct Held {
        QList<Ptr> Objects;
        QList<Ptr> Values;
    };
    std::optional<Held> m_held;
};

} // namespace GUI
