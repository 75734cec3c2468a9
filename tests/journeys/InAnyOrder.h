// What the journeys that hand two answers back in either order share: the two turns, a fixture that plays from the
// home screen with the cards at hand, and the tests' names, made of a row's and its turn's.
#pragma once

#include "tests/Classes/cards/CardsTest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace anyOrder {

enum class Turn { InOrder, FirstAnsweredLast };

inline std::ostream& operator<<(std::ostream& out, Turn turn)
{
    return out << (turn == Turn::InOrder ? "in order" : "the first answered last");
}

/// Plays each row, a struct with a `name`, in both turns.
template <class Row>
class InAnyOrder : public CardsTest, public testing::WithParamInterface<std::tuple<Row, Turn>> {
public:
    /// A ten-draw from the shop.
    void draw()
    {
        tap("image=home/tab_mall.png");
        tap("image=mall/cz01.png");
    }

    static auto inBothTurns(const auto& rows)
    {
        return testing::Combine(testing::ValuesIn(rows), testing::Values(Turn::InOrder, Turn::FirstAnsweredLast));
    }

    static std::string nameOf(const testing::TestParamInfo<std::tuple<Row, Turn>>& info)
    {
        return std::string(std::get<Row>(info.param).name) +
               (std::get<Turn>(info.param) == Turn::InOrder ? "InOrder" : "FirstAnsweredLast");
    }
};

} // namespace anyOrder
