/*
 * Requests the mails at creation, keeps the answer in the DataCenter and builds one row per mail
 * from there. A tap on a claimable row sends a request; storeAnswer then marks the mail claimed in
 * the store, and parseData shows the reward and rebuilds the rows from the same records, so it
 * relies on storeAnswer having run first. On leaving, the number of claimable mails goes into the
 * profile.
 */
#include "Classes/shop/MailLayer.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/GetHandle.h"
#include "Classes/shop/MailWidget.h"
#include "Classes/shop/ShopFrame.h"
#include "Classes/widgets/Rewards.h"

using namespace engine;

void MailLayer::init()
{
    showWaitDialog();
    GameRequest::getInstance()->mailList(this);
}

void MailLayer::onEnter()
{
    BaseLayer::onEnter();
    OSNative::umengEvent("enterMail");

    listView = shop::addListPage(*this, "message/xx.png", page::kListBackground);
    listView->setItemMargin(12);
    listView->setItemGravity(Gravity::Centre);
}

void MailLayer::onExit()
{
    const DataCenter& store = *DataCenter::getInstance();
    if (store.selfInfo)
        store.selfInfo->set("new_email", store.selfInfo->new_email,
                            static_cast<int>(std::ranges::count_if(store.mails, [](const MailInfo* mail) {
                                return mail->award_status == MailWidget::kClaimable;
                            })));
    // Posted after the profile has the new count, so that a listener reading it there finds the
    // current number.
    post("newMailCountChange");

    BaseLayer::onExit();
    textures::evict(MailWidget::kClaimableMark);
    textures::evict(MailWidget::kClaimedMark);
}

void MailLayer::loadData()
{
    listView->removeAllItems();
    for (MailInfo* mail : DataCenter::getInstance()->mails) {
        MailWidget* row = MailWidget::create(mail);
        row->onTap({this, &MailLayer::touchEvent});
        listView->addItem(row);
    }
    if (listView->getItems().empty())
        showEmptyNote();
}

void MailLayer::showEmptyNote()
{
    // An empty row that keeps the note 30 below the top of the list.
    listView->addItem(Layout::create({listView->getWidth(), 30}));

    Label* note = Label::create("您当前还没有收到任何邮件哦，下次再来吧。", font::trebuchet(26, shop::kInk));
    Layout* row = Layout::create(note->getContentSize());
    row->place(note, {.at = row->getCentre()});
    listView->addItem(row);
}

void MailLayer::touchEvent(Widget* row)
{
    // The row carries its own record, so the status tested here is the one that storeAnswer last
    // left in the store.
    const auto* mail = row->getUserObject<MailInfo>();
    if (mail->award_status == MailWidget::kClaimable)
        GameRequest::getInstance()->getMailReward(mail->id, this);
}

void MailLayer::parseData(const std::string&, const std::string& tag, const Json&)
{
    // An answer can come before onEnter has made listView or after the player has left.
    // storeAnswer has no such check, so the data is kept all the same.
    if (!isRunning())
        return;

    if (tag == "mailList") {
        loadData();
        scheduleOnce(&MailLayer::delayScrollTop, 1.f / 60);
    } else if (tag == "getMailAward") {
        rewards::reveal(door::grant().get(), 0, [] { Toast::show("领取成功"); });
        loadData();
    }
}

void MailLayer::storeAnswer(const std::string& body, const std::string& tag, const Json& json)
{
    DataCenter& store = *DataCenter::getInstance();
    if (tag == "mailList") {
        store.updateMailList(json["data"]);
    } else if (tag == "getMailAward") {
        GetHandle::getInstance()->updateGet(json);
        store.claimMail(toInt(CommonUtil::valueForKeyInData(body, "id")));
    }
}
