// A fresh store with no game around it, and a record of what it posts.
#pragma once

#include "Classes/data/DataCenter.h"
#include "Classes/data/GetHandle.h"
#include "engine/base/Notifications.h"

#include <gtest/gtest.h>

class StoreFixture : public testing::Test {
protected:
    using Ints = std::vector<int>;
    using Texts = std::vector<std::string>;

    StoreFixture() { DataCenter::destroyInstance(); }
    ~StoreFixture() override
    {
        engine::removeObservers(this);
        GetHandle::destroyInstance();
        DataCenter::destroyInstance();
    }

    static DataCenter& store() { return *DataCenter::getInstance(); }

    /// Parses JSON that is written with single quotes.
    static engine::Json json(std::string text)
    {
        std::ranges::replace(text, '\'', '"');
        engine::Json value = engine::Json::parse(text);
        EXPECT_FALSE(value.isNull()) << text;
        return value;
    }

    template <class T, class Field>
    static Ints valuesOf(const engine::Vector<T>& records, Field field)
    {
        Ints values;
        for (const T* record : records)
            values.push_back(record->*field);
        return values;
    }

    template <class T>
    static Ints ids(const engine::Vector<T>& records)
    {
        return valuesOf(records, &T::id);
    }

    /// A notification that carries a card is noted as "name id".
    void listenTo(const Texts& names)
    {
        for (const std::string& name : names) {
            engine::addObserver(this, name, [this, name](engine::Object* object) {
                const Card* card = engine::as<Card>(object);
                posted.push_back(card ? name + ' ' + std::to_string(card->id) : name);
            });
        }
    }

    Texts takePosted() { return std::exchange(posted, {}); }

private:
    Texts posted;
};
