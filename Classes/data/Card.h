// What player, shirt and shorts cards have in common, so that a screen can be written once for any card.
#pragma once

#include "Classes/core/AnswerDoor.h"
#include "Classes/data/BaseModel.h"
#include "Classes/data/ItemCode.h"

#include <string>

/// Shirt and Shorts bear the numbers that the album and the formulas use for them.
enum class CardKind { Role = 0, Shirt = 1, Shorts = 2 };

/// What differs between the kinds of card in nothing but a value.
struct CardTraits {
    const char* noun; ///< "球员", "球衣", "球裤"
    ItemCode itemCode;
    const char* answerKey;  ///< the array of such cards in an answer's data
    const char* listChange; ///< posted when cards are added or removed
    const char* oneChange;  ///< posted with a card that was reloaded
    int levelKind;          ///< its rows in the level table
};

const CardTraits& traitsOf(CardKind kind);

class Card : public BaseModel {
public:
    /// The `type` of a card that plays or is worn; the others are only material.
    static constexpr int kOrdinaryType = 1;

    /// Reads only the keys that are present, so that a partial object can be merged into a stored card.
    void loadFromValue(const engine::Json& json) override;
    /// Merges an answer's object into a stored card, unless a newer answer has loaded the card. Tells whether it did.
    bool reload(const engine::Json& json)
    {
        if (!door::takes(loadedBy))
            return false;
        loadFromValue(json);
        return true;
    }

    virtual CardKind getKind() const = 0;
    const CardTraits& traits() const { return traitsOf(getKind()); }

    // The server spells these differently for players and for clothes.
    virtual const std::string& getName() const = 0;
    virtual const std::string& getPicture() const = 0;
    virtual int getLevel() const = 0;
    virtual int getTotalExp() const = 0;
    virtual int getTotalCoin() const = 0;

    int id = 0;      ///< this one card
    int card_id = 0; ///< the player, shirt or shorts that it shows
    int userid = 0;
    int card_quality = 0;
    int star = 0;
    int type = 0;
    int exp_exchange = 0; ///< percent of its experience that it passes on as material
    std::string card_desc;
    std::string v_rate; ///< skill chance, in percent
    std::string v_atk;  ///< skill attack bonus, in percent
    std::string v_def;  ///< skill defence bonus, in percent
    /// The answer that loaded it last.
    door::Sequence loadedBy = door::current();
};
