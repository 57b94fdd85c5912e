#pragma once
// A dictionary that keeps its entries in the order they were added, as the documents list them:
//   OrderedMap<qint32, QString> names;  names.insert(7, u"Lobby"_s);  names[3] = u"Gate"_s;
// Iteration gives it.key() / it.value() in insertion order, so the JSON codec, the value equality
// and the test comparison treat it like QMap (they know it through IsMap below).
#include "model/records/Record.h"

#include <QHash>
#include <QList>
#include <iterator>
#include <utility>

namespace Model {

template <class K, class V> class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;

    class const_iterator {
    public:
        using Inner = typename QList<std::pair<K, V>>::const_iterator;
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::pair<K, V>;
        using difference_type = qsizetype;
        using pointer = const value_type*;
        using reference = const value_type&;
        const_iterator() = default;
        explicit const_iterator(Inner inner) : m_inner(inner) {}
        const K& key() const { return m_inner->first; }
        const V& value() const { return m_inner->second; }
        const std::pair<K, V>& operator*() const { return *m_inner; }
        const std::pair<K, V>* operator->() const { return &*m_inner; }
        const_iterator& operator++()
        {
            ++m_inner;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_inner;
            return before;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        Inner m_inner;
    };

    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    bool contains(const K& key) const { return m_index.contains(key); }
    void clear()
    {
        m_entries.clear();
        m_index.clear();
    }
    // Adds the entry at the end; false, and nothing changed, when the key is already there.
    bool insert(const K& key, V value)
    {
        if (m_index.contains(key))
            return false;
        m_index.insert(key, m_entries.size());
        m_entries.append({key, std::move(value)});
        return true;
    }
    // The value under `key`, added at the end with the value type's default when missing.
    V& operator[](const K& key)
    {
        const auto found = m_index.constFind(key);
        if (found != m_index.cend())
            return m_entries[*found].second;
        m_index.insert(key, m_entries.size());
        m_entries.append({key, V()});
        return m_entries.last().second;
    }
    V value(const K& key, const V& fallback = V()) const
    {
        const auto found = m_index.constFind(key);
        return found == m_index.cend() ? fallback : m_entries[*found].second;
    }

    const_iterator cbegin() const { return const_iterator(m_entries.cbegin()); }
    const_iterator cend() const { return const_iterator(m_entries.cend()); }
    const_iterator begin() const { return cbegin(); }
    const_iterator end() const { return cend(); }

private:
    QList<std::pair<K, V>> m_entries;
    QHash<K, qsizetype> m_index;
};

template <class K, class V> struct IsMap<OrderedMap<K, V>> : std::true_type {};

} // namespace Model
