#pragma once

#include "desktop/Launch.h"
#include "tests/support/Driver.h"

namespace drive {

/// The real game with no display, under a driver, on a clock that the practice server shares.
class HeadlessGame {
public:
    explicit HeadlessGame(const desktop::Options& options);

    /// Launches the application and runs the frame that brings its first scene on stage.
    void start();

    desktop::Launch& getLaunch() { return launch; }
    Driver& getDriver() { return driver; }
    /// The web pages that the game asked its host to show; no browser opens.
    const std::vector<std::string>& getOpenedPages() const { return openedPages; }

private:
    // First, so that the clock is frozen for as long as the game and the server can read it.
    Driver driver;
    std::vector<std::string> openedPages;
    desktop::Launch launch;
};

} // namespace drive
