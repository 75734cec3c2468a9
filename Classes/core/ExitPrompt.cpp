/*
 * Opens or closes the quit question under one overlay tag, so a second call closes the open prompt
 * instead of stacking another. Confirming it leads through QuitOnConfirm to quitGame().
 */
#include "Classes/core/ExitPrompt.h"

#include "Classes/core/Overlay.h"
#include "analytics/Analytics.h"

using namespace engine;

namespace {

// A counted object, because nothing but the dialog holds it once toggle() has returned.
class QuitOnConfirm : public Object, public DialogButtonDelegate {
public:
    void DialogButtonClicked(int button, int) override
    {
        if (button == kConfirmButton)
            ExitPrompt::quitGame();
    }
};

} // namespace

DialogLayer* ExitPrompt::toggle(std::string question)
{
    if (overlay::dismiss(overlay::kExitPromptTag))
        return nullptr;

    auto* prompt = DialogLayer::create(std::move(question), create<QuitOnConfirm>(), DialogType::TwoButtons);
    return overlay::show(prompt, overlay::kAlertOrder, overlay::kExitPromptTag);
}

void ExitPrompt::quitGame()
{
    TDCCTalkingDataGA::onKill();
    director().end();
}
