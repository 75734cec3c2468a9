// Trades normal fragments for a fragment, or the formula, of one particular card.
#pragma once

#include "Classes/compound/OfferListLayer.h"
#include "Classes/data/ItemRecords.h"

class AssignExchangeLayer : public OfferListLayer {
public:
    static AssignExchangeLayer* create(CardKind kind) { return engine::create<AssignExchangeLayer>(kind); }
    void init(CardKind offered);
    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    /// The kind, as the server numbers it.
    int assignType() const { return static_cast<int>(traitsOf(kind).itemCode); }
    void show();
    void addOffer(AssignUIItem* offer);
    void fillOffer(engine::ImageView& row, const AssignUIItem& offer);

    CardKind kind = CardKind::Role;
};
