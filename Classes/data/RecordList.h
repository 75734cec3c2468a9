// Loading, searching and merging lists of records. A key is a pointer to the member that identifies a record.
#pragma once

#include "engine/base/Object.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace records {

template <class T>
engine::Ref<T> load(const engine::Json& json)
{
    auto record = engine::makeRef<T>();
    record->loadFromValue(json);
    return record;
}

/// One new record for each element of the array.
template <class T>
engine::Vector<T> loadAll(const engine::Json& array)
{
    engine::Vector<T> list;
    list.reserve(array.items().size());
    for (const engine::Json& element : array.items())
        list.push_back(load<T>(element));
    return list;
}

template <class T, class U>
void append(engine::Vector<T>& list, const engine::Vector<U>& more)
{
    list.insert(list.end(), more.begin(), more.end());
}

/// Null keeps the list; anything else replaces it, with nothing if it is not an array.
template <class T>
void replace(engine::Vector<T>& list, const engine::Json& array)
{
    if (!array.isNull())
        list = loadAll<T>(array);
}

/// The first record that passes the test, or null.
template <class T, class Test>
T* findIf(const engine::Vector<T>& list, Test test)
{
    const auto found = std::ranges::find_if(list, [&](const T* record) { return test(*record); });
    return found == list.end() ? nullptr : found->get();
}

/// Where the first record with this key stands, or the list's end.
template <class List, class Key, class Value>
auto locate(List& list, Key key, const Value& value)
{
    return std::ranges::find_if(list, [&](const auto& record) { return record.get()->*key == value; });
}

/// The first record with this key, or null.
template <class T, class Key, class Value>
T* find(const engine::Vector<T>& list, Key key, const Value& value)
{
    const auto found = locate(list, key, value);
    return found == list.end() ? nullptr : found->get();
}

/// Finds the first record with a key in constant time, in a list that any code may change. It trusts what it has seen
/// only as far as it can check: a record found must still stand where it stood and bear the key, records appended since
/// are taken in when asked, and a list that has shrunk, moved or lost its last record is looked through anew.
/// A record's key is the one it was stored with: a record changed to another key must be stored again.
template <class T, class Value>
class Index {
public:
    using Key = Value T::*;

    Index(const engine::Vector<T>& list, Key key) : key(key), list(list) {}
    Index(const Index&) = delete;
    Index& operator=(const Index&) = delete;

    T* find(const Value& value) const
    {
        catchUp();
        if (T* found = lookUp(value); found && found->*key == value)
            return found;
        else if (!found)
            return nullptr;
        // A record has been put in the place of another, or has changed its key: only looking through all tells.
        forget();
        catchUp();
        return lookUp(value);
    }

    /// After a change that it could not notice.
    void forget() const
    {
        firstAt.clear();
        seen = 0;
    }

    const Key key;

private:
    /// The record that stands where the first with the key stood.
    T* lookUp(const Value& value) const
    {
        const auto found = firstAt.find(value);
        return found == firstAt.end() ? nullptr : list[found->second].get();
    }

    void catchUp() const
    {
        if (list.size() < seen || (seen > 0 && (list.data() != buffer || list[seen - 1].get() != last)))
            forget();
        for (; seen < list.size(); ++seen)
            firstAt.try_emplace(list[seen].get()->*key, seen);
        buffer = list.data();
        last = list.empty() ? nullptr : list.back().get();
    }

    const engine::Vector<T>& list;
    mutable std::unordered_map<Value, std::size_t> firstAt;
    mutable std::size_t seen = 0; ///< the records at the front of the list that it has taken in
    mutable const engine::Ref<T>* buffer = nullptr;
    mutable const T* last = nullptr;
};

/// The records that pass the test, in order.
template <class T, class Test>
engine::Vector<T> filter(const engine::Vector<T>& list, Test test)
{
    engine::Vector<T> passed;
    for (T* record : list) {
        if (test(*record))
            passed.emplace_back(record);
    }
    return passed;
}

/// The same records as a list of a base type, or those among them that are of a derived type.
template <class To, class From>
engine::Vector<To> castAll(const engine::Vector<From>& list)
{
    engine::Vector<To> cast;
    for (From* record : list) {
        if (auto* match = engine::as<To>(record))
            cast.emplace_back(match);
    }
    return cast;
}

/// Removes the first record with this key, if there is one.
template <class T, class Key, class Value>
void remove(engine::Vector<T>& list, Key key, const Value& value)
{
    if (const auto found = locate(list, key, value); found != list.end())
        list.erase(found);
}

/// The record takes the place of the stored one with the same key, or goes to the end.
template <class T, class Key>
void put(engine::Vector<T>& list, Key key, engine::Ref<T> record)
{
    if (const auto found = locate(list, key, record.get()->*key); found != list.end())
        *found = std::move(record);
    else
        list.push_back(std::move(record));
}

/// Where the first record of each key stands.
template <class T, class Key>
auto firstPlaces(const engine::Vector<T>& list, Key key)
{
    std::unordered_map<std::remove_cvref_t<decltype(std::declval<T&>().*key)>, std::size_t> places;
    places.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        places.try_emplace(list[i].get()->*key, i);
    return places;
}

/// What `put` does for each record in turn, in one pass over the list rather than one for each record.
template <class T, class Key>
void putAll(engine::Vector<T>& list, Key key, const engine::Vector<T>& records)
{
    auto places = firstPlaces(list, key);
    for (T* record : records) {
        if (const auto [place, isNew] = places.try_emplace(record->*key, list.size()); isNew)
            list.emplace_back(record);
        else
            list[place->second] = record;
    }
}

/// Reloads the stored record with this key in place, so that whoever holds it sees the change, or appends a new one.
/// A new record keeps the id it was looked up by unless the value names its own, so that the next merge finds it.
template <class T, class Key>
T* merge(engine::Vector<T>& list, Key key, int id, const engine::Json& json)
{
    T* record = find(list, key, id);
    if (!record) {
        record = list.emplace_back(engine::makeRef<T>());
        record->*key = id;
    }
    record->loadFromValue(json);
    return record;
}

/// The same, for one of many merges into the list that the index follows.
template <class T>
T* merge(engine::Vector<T>& list, const Index<T, int>& index, int id, const engine::Json& json)
{
    T* record = index.find(id);
    if (!record) {
        record = list.emplace_back(engine::makeRef<T>());
        record->*index.key = id;
    }
    record->loadFromValue(json);
    return record;
}

} // namespace records
