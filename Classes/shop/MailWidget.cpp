/*
 * Builds one row of the mail list in two steps. The message is laid out first because its height
 * sets the row's, and the header and picture measure their places from that height; they follow
 * through buildWhenSeen. The reward status picks the row's background and the picture at its left,
 * where the sender's face can appear only on a mail without a reward.
 */
#include "Classes/shop/MailWidget.h"

#include "Classes/core/Core.h"
#include "Classes/data/ItemHandle.h"
#include "Classes/data/Quality.h"
#include "Classes/shop/ShopFrame.h"
#include "Classes/widgets/BaseIcon.h"

using namespace engine;

namespace {

constexpr char kPlainPicture[] = "message/t1.png";

} // namespace

void MailWidget::init(MailInfo* mail)
{
    setUserObject(mail);
    // The row grows with its message; only this middle part of the picture stretches, so the
    // borders around it keep their shape.
    setNinePart({{30, 30}, {549, 86}});
    if (mail->award_status == kClaimable)
        setPictures("message/t3.png", "message/t4.png");
    else
        setPictures(kPlainPicture, "message/t2.png");
    // The message sizes the row, so it comes at once; in a long list the rest waits until the row comes near the
    // screen.
    buildMessage(*mail);
    buildWhenSeen([this, mail] {
        buildHeader(*mail);
        buildPicture(*mail);
    });
}

// The text wraps at a width of 400, and the row adds 66 to its height: 52 above, where the header
// stands, and 14 beneath. A text 100 high gives a row of 166, unless the plain picture is higher.
void MailWidget::buildMessage(const MailInfo& mail)
{
    Label* message = Label::create(mail.email_text, font::trebuchet(24, {12, 12, 12}, {400, 0}));
    const Size least = ImageView::create(kPlainPicture)->getContentSize();
    setContentSize({least.width, std::max(least.height, message->getHeight() + 66)});
    place(message, {.at = {172, getHeight() - 52}, .anchor = Anchor::TopLeft});
}

void MailWidget::buildHeader(const MailInfo& mail)
{
    const std::string header =
        format("%s 来自 %s", CommonUtil::timeString(mail.send_time).c_str(), mail.send_userid == 0 ? "系统消息" : "");
    place(Label::create(header, font::trebuchet(22, {108, 46, 23})),
          {.at = {42, getHeight() - 12}, .anchor = Anchor::TopLeft});
}

void MailWidget::buildPicture(const MailInfo& mail)
{
    const Vec2 at{80, (getHeight() - 40) / 2};
    switch (mail.award_status) {
    case kNoReward:
        if (mail.email_ico.empty() && mail.send_userid == 0)
            place(Sprite::create("message/system.png"), {.at = at + Vec2{0, 6}});
        else
            buildFace(mail.email_ico, at + Vec2{0, 10});
        break;
    case kClaimable: place(Sprite::create(kClaimableMark), {.at = at}); break;
    case kClaimed: place(Sprite::create(kClaimedMark), {.at = at}); break;
    default: break;
    }
}

void MailWidget::buildFace(std::string_view packed, Vec2 at)
{
    enum Field : std::size_t { kPicture, kStar, kLevel, kVipLevel, kQuality };
    const std::vector<std::string> fields = split(packed, ',');
    // Picture, star, level and VIP level are required, the quality is optional: "12,3,40,2" gives
    // a purple card, while three fields or a picture of 0 give no face.
    if (fields.size() <= kVipLevel || wholeNumber(fields[kPicture]) == 0)
        return;

    ItemType face;
    face.type = ItemCode::RoleCard;
    face.picture = std::to_string(wholeNumber(fields[kPicture]));
    face.star = wholeNumber(fields[kStar]);
    face.level = wholeNumber(fields[kLevel]);
    face.quality = fields.size() > kQuality ? wholeNumber(fields[kQuality]) : quality::kPurple;
    const Node* icon = place(ItemHandle::loadNodeFrom(face), {.at = at, .scale = 0.8f});

    const int vipLevel = wholeNumber(fields[kVipLevel]);
    // Measured from the icon after scaling; the top of the mark overlaps its lower edge by 4.
    const Placement below{.at = {at.x, icon->getBoundingBox().bottom() + 4}, .anchor = Anchor::Top};
    // The picture is drawn larger than the words that stand in for it.
    if (Node* mark = place(shop::buildVipMark(vipLevel), below); as<Sprite>(mark))
        mark->setScale(0.55f);
}
