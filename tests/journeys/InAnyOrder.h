// What the journeys that hand answers back late share: the two turns, a fixture that plays from the home screen with
// the cards at hand and collects what is revealed, and the tests' names, made of a row's and its turn's.
#pragma once

#include "Classes/core/AnswerDoor.h"
#include "Classes/core/WaitDialog.h"
#include "Classes/widgets/GetCardLayer.h"
#include "tests/Classes/cards/CardsTest.h"
#include "tests/support/Agreement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace anyOrder {

enum class Turn { InOrder, FirstAnsweredLast };

inline std::ostream& operator<<(std::ostream& out, Turn turn)
{
    return out << (turn == Turn::InOrder ? "in order" : "the first answered last");
}

class Journey : public CardsTest {
public:
    /// A ten-draw from the shop.
    void draw()
    {
        tap("image=home/tab_mall.png");
        tap("image=mall/cz01.png");
    }

    /// Taps the award of that level in the activities' list, which it opens if need be.
    void claimLevel(int level)
    {
        if (!sees("class:LevelLayout")) {
            tap("image=home/tab_activity.png");
            tap("image=act_level/icon.png");
            wait(1);
        }
        const std::string button = engine::format("class:LevelWidget#%d > image:act_newbie/lq01", level / 5);
        driver().scrollTo(button);
        wait(1);
        tap(button);
        // As the answer to any other request would.
        WaitDialog::close();
    }

    /// Gets past every match, result, reveal and level-up that the answers opened, noting each reveal.
    void collectReveals()
    {
        for (int steps = 0; steps < 60; ++steps) {
            wait(1);
            if (auto* reveal = find<GetCardLayer>()) {
                if (reveals.empty())
                    shot("reveal");
                reveals.emplace_back(reveal->getAnswer(), drive::shownOf(*reveal));
                while (find<GetCardLayer>() == reveal)
                    driver().tap(engine::windowSize().centre()), wait(0.5f);
            } else if (sees("class:ReplayLayer5")) {
                driver().skip(15);
            } else if (sees("class:ResultLayer") || sees("class:LevelupLayer")) {
                tap({320, 140});
            } else if (!sees("class:WaitDialog")) {
                return;
            }
        }
        ADD_FAILURE() << "the overlays did not end";
    }

    /// Each reveal seen, by the request whose answer it belongs to.
    std::vector<std::pair<door::Sequence, drive::Shown>> reveals;
};

/// Plays each row, a struct with a `name`, in both turns.
template <class Row>
class InAnyOrder : public Journey, public testing::WithParamInterface<std::tuple<Row, Turn>> {
public:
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
