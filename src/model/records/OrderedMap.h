#pragma once
// A dictionary that keeps its entries in the order they were added, for the records whose
// documents write a map in that order (a zone's levels, a screen's alert images).
//
//   OrderedMap<QString, Level> levels;
//   levels.insert("PagingLevel", {3.0, 2});     // adds, or replaces the value of an existing key (false)
//   if (!levels.add("PagingLevel", {}))         // adds only a new key
//       ...                                     // the key was already there
//   for (auto it = levels.cbegin(); it != levels.cend(); ++it) use(it.key(), it.value());
//
// It offers the part of QMap's interface that the JSON codec and the value comparison use, and
// declares itself a map to them, so a record field of this type has the JSON form of a dictionary.
//
// With `Inline` above 0 the first that many entries are held in the map itself, not on the heap:
// for maps that every one of thousands of records holds with a few entries (a zone's levels).
// Maps of other capacities convert to it, so a map can be given as `OrderedMap<K, V>{...}`.
#include "model/records/Record.h"

#include <QHash>
#include <QList>
#include <QVarLengthArray>
#include <type_traits>
#include <utility>

namespace Model {

template <class K, class V, qsizetype Inline = 0> class OrderedMap {
    using Entries = std::conditional_t<Inline == 0, QList<std::pair<K, V>>, QVarLengthArray<std::pair<K, V>, Inline>>;

public:
    using key_type = K;
    using mapped_type = V;

    class const_iterator {
    public:
        const_iterator() = default;
        const K& key() const { return m_it->first; }
        const V& value() const { return m_it->second; }
        const V& operator*() const { return m_it->second; }
        const_iterator& operator++()
        {
            ++m_it;
            return *this;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        friend class OrderedMap;
        explicit const_iterator(typename Entries::const_iterator it) : m_it(it) {}
        typename Entries::const_iterator m_it{};
    };

    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<K, V>> entries)
    {
        for (const auto& entry : entries)
            insert(entry.first, entry.second);
    }
    template <qsizetype Other>
        requires(Other != Inline)
    OrderedMap(const OrderedMap<K, V, Other>& other)
    {
        reserve(other.size());
        for (const auto& [key, value] : other.entries())
            append(key, value); // the keys are distinct already
    }

    qsizetype size() const { return m_entries.size(); }
    void reserve(qsizetype size) { m_entries.reserve(size); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    void clear()
    {
        m_entries.clear();
        m_index.clear();
    }

    bool contains(const K& key) const { return find(key) >= 0; }
    // The value under `key`, or `fallback` when there is none.
    V value(const K& key, const V& fallback = V()) const
    {
        const qsizetype at = find(key);
        return at >= 0 ? m_entries[at].second : fallback;
    }
    const V* get(const K& key) const
    {
        const qsizetype at = find(key);
        return at >= 0 ? &m_entries[at].second : nullptr;
    }
    V* get(const K& key)
    {
        const qsizetype at = find(key);
        return at >= 0 ? &m_entries[at].second : nullptr;
    }
    // The value under `key`; a new key is added last with a default value.
    V& operator[](const K& key)
    {
        const qsizetype at = find(key);
        if (at >= 0)
            return m_entries[at].second;
        return append(key, V());
    }
    // Adds `key` last, or replaces its value where it stands; true when the key was new.
    bool insert(const K& key, V value)
    {
        const qsizetype at = find(key);
        if (at >= 0) {
            m_entries[at].second = std::move(value);
            return false;
        }
        append(key, std::move(value));
        return true;
    }
    // Adds `key` last; false, and nothing changes, when the key is already there.
    bool add(const K& key, V value)
    {
        if (find(key) >= 0)
            return false;
        append(key, std::move(value));
        return true;
    }

    QList<K> keys() const
    {
        QList<K> result;
        result.reserve(m_entries.size());
        for (const auto& entry : m_entries)
            result.append(entry.first);
        return result;
    }

    // The entries as (key, value) pairs, in insertion order.
    const Entries& entries() const { return m_entries; }

    const_iterator cbegin() const { return const_iterator(m_entries.cbegin()); }
    const_iterator cend() const { return const_iterator(m_entries.cend()); }
    const_iterator begin() const { return cbegin(); }
    const_iterator end() const { return cend(); }

private:
    // Small maps are searched in place; larger ones keep an index from key to position.
    static constexpr qsizetype IndexFrom = 8;

    qsizetype find(const K& key) const
    {
        if (m_entries.size() > IndexFrom)
            return m_index.value(key, -1);
        for (qsizetype i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].first == key)
                return i;
        return -1;
    }
    V& append(const K& key, V value)
    {
        m_entries.append({key, std::move(value)});
        if (m_entries.size() > IndexFrom) {
            if (m_index.isEmpty())
                for (qsizetype i = 0; i < m_entries.size(); ++i)
                    m_index.insert(m_entries[i].first, i);
            else
                m_index.insert(key, m_entries.size() - 1);
        }
        return m_entries.last().second;
    }

    Entries m_entries;
    QHash<K, qsizetype> m_index; // filled only beyond IndexFrom entries
};

// The JSON codec and the value comparison treat it as a dictionary.
template <class K, class V, qsizetype Inline> struct IsMap<OrderedMap<K, V, Inline>> : std::true_type {};

} // namespace Model
