// What every way of starting the game on the phone does once the engine has its view.
#pragma once

namespace phone {

/// Hands the Java VM to the analytics kit and makes the application object, which lasts as long as the process. The
/// caller has written the log line that names its entry first.
void startGame();

} // namespace phone
