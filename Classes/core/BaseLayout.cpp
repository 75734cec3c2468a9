#include "Classes/core/BaseLayout.h"

#include "Classes/core/Envelope.h"
#include "Classes/core/WaitDialog.h"

using namespace engine;

void BaseLayout::respCallback(const HttpResponse& response)
{
    const auto answer = Envelope::read(response);
    if (answer && (answer->succeeded() ||
                   (answer->code() == ResultCode::NotEnoughDiamonds && explainsShortage(response.request->tag))))
        return handOn(*response.request, answer->json);

    // Nothing else would ever close it, and it blocks every touch.
    WaitDialog::close();
    if (answer)
        Envelope::reportFailure(answer->code() == ResultCode::Unreadable ? answer->messageOrUnknown()
                                                                         : answer->message());
}
