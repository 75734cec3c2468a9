/*
 * Dims the screen on entry, closes when a touch ends outside the content, and sorts answers:
 * successes go to parseData, refusals become a toast, and unreadable ones are reported.
 */
#include "Classes/core/BasePopup.h"

#include "Classes/core/Envelope.h"
#include "Classes/core/Toast.h"
#include "Classes/core/WaitDialog.h"

using namespace engine;

void BasePopup::onEnter()
{
    constexpr Color kBackdrop{0, 0, 0, 150};

    Layer::onEnter();
    listenToTouches({.ended = {this, &BasePopup::closeIfOutside}});
    addChild(ColorLayer::create(kBackdrop));
}

void BasePopup::closeIfOutside(const Touch& touch)
{
    if (content && !content->containsWorldPoint(touch.location))
        removeFromParent();
}

void BasePopup::respCallback(const HttpResponse& response)
{
    const auto answer = Envelope::read(response);
    if (!answer)
        return;

    if (answer->succeeded()) {
        parseData(response.request->body, response.request->tag, answer->json);
    } else if (answer->code() == ResultCode::Unreadable) {
        // An unreadable answer never reaches parseData, so the subclass gets no chance to close
        // the wait dialog itself.
        WaitDialog::close();
        answer->reportFailure();
    } else {
        Toast::show(answer->message());
    }
}

void BasePopup::parseData(const std::string&, const std::string&, const Json&) {}
