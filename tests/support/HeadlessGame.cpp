/*
 * Connects a launched game with its driver, giving it the view's size, a browser that only records
 * addresses and the server's count of held answers, before start() runs the first frame.
 */
#include "tests/support/HeadlessGame.h"

#include "engine/scene/Director.h"
#include "practice/server/PracticeServer.h"

namespace drive {

HeadlessGame::HeadlessGame(const desktop::Options& options) : driver(options.seed.value_or(0)), launch(options)
{
    // Set before onLaunch(), so the first scene already meets this size.
    if (options.size)
        engine::director().setView({.pixels = *options.size});
    launch.getHost().browser = [this](const std::string& url) { openedPages.push_back(url); };
    if (const practice::PracticeServer* server = launch.getPracticeServer())
        driver.setHeldAnswerCounter([server] { return server->heldCount(); });
}

void HeadlessGame::start()
{
    if (!launch.getApplication().onLaunch())
        throw Failure("The game could not start.");
    driver.frame();
}

} // namespace drive
