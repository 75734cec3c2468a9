#include "Classes/core/BaseLayout.h"

#include "Classes/core/Envelope.h"
#include "Classes/core/WaitDialog.h"

using namespace engine;

void BaseLayout::respCallback(const HttpResponse& response)
{
    const auto answer = Envelope::read(response);
    if (answer && answer->succeeded())
        return handOn(*response.request, answer->json);
    // A refusal changed nothing on the server, so it never reaches the store half.
    if (answer && answer->code() == ResultCode::NotEnoughDiamonds && explainsShortage(response.request->tag))
        return parseData(response.request->body, response.request->tag, answer->json);

    // Nothing else would ever close it, and it blocks every touch.
    WaitDialog::close();
    if (answer)
        Envelope::reportFailure(answer->code() == ResultCode::Unreadable ? answer->messageOrUnknown()
                                                                         : answer->message());
}
