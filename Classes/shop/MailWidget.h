// One mail: when and from whom, the message, and the sender's face or the state of its reward. It grows with the text.
#pragma once

#include "Classes/data/ListRecords.h"
#include "engine/ui/Button.h"

class MailWidget : public engine::Button {
public:
    /// The values of a mail's award_status.
    static constexpr int kNoReward = 0;
    static constexpr int kClaimable = 1;
    static constexpr int kClaimed = 2;

    static constexpr char kClaimableMark[] = "message/lj.png";
    static constexpr char kClaimedMark[] = "message/yl.png";

    /// The mail becomes the row's user object.
    static MailWidget* create(MailInfo* mail) { return engine::create<MailWidget>(mail); }

    void init(MailInfo* mail);

private:
    void buildMessage(const MailInfo& mail);
    void buildHeader(const MailInfo& mail);
    void buildPicture(const MailInfo& mail);
    void buildFace(std::string_view packed, engine::Vec2 at);
};
