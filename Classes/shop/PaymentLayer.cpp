#include "Classes/shop/PaymentLayer.h"

#include "Classes/core/GameRequest.h"
#include "Classes/core/HostCallbacks.h"
#include "Classes/core/Session.h"
#include "Classes/data/DataCenter.h"

using namespace engine;

namespace {

/// Whether a shown screen lies within the branch, the branch itself included.
bool holdsShownScreen(const Node& branch)
{
    if (!branch.isVisible())
        return false;
    if (dynamic_cast<const BaseLayer*>(&branch))
        return true;
    return std::ranges::any_of(branch.getBranches(), [](const Node* child) { return holdsShownScreen(*child); });
}

/// Whether a shown screen is drawn over the node: one of its own children, or a sibling drawn after the node or
/// after one of its ancestors.
bool coveredByScreen(const Node& node)
{
    for (const Node* child : node.getBranches()) {
        if (child->getOrder() >= 0 && holdsShownScreen(*child))
            return true;
    }
    for (const Node* branch = &node; const Node* parent = branch->getParent(); branch = parent) {
        bool above = false;
        for (const Node* sibling : parent->getBranches()) {
            if (above && holdsShownScreen(*sibling))
                return true;
            above |= sibling == branch;
        }
    }
    return false;
}

} // namespace

void PaymentLayer::onEnter()
{
    BaseLayer::onEnter();
    observe("checkpay", &PaymentLayer::hostReportedPayment);
    show();
}

bool PaymentLayer::inView() const
{
    return isRunning() && isShown() && !coveredByScreen(*this);
}

void PaymentLayer::hostReportedPayment(Object* news)
{
    if (!inView())
        return;
    if (auto* payment = as<PaymentNews>(news))
        payment->take();
    checkPayed();
}

void PaymentLayer::checkPayed()
{
    GameRequest::getInstance()->checkPay(this);
}

void PaymentLayer::parseData(const std::string& body, const std::string& tag, const Json& json)
{
    // The answer can outlast the payer's session, and must not reach the next player's profile.
    DataCenter& store = *DataCenter::getInstance();
    if (tag != "checkPay" || !store.selfInfo || !Session::isCurrent(body))
        return;

    const int before = purchased();
    store.updateSelfInfo(json["data"]["user_info"]);
    if (purchased() > before)
        announcePurchase();
    show();
}
