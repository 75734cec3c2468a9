// The screens that the game no longer opens, by class name, for tests and for the driver's "open" command.
#pragma once

#include "tests/support/Script.h"

namespace drive {

/// Makes the screen from the JSON text of its fixture and adds it to the running scene; a widget goes in the middle.
/// Throws Failure for an unknown name, or a fixture that does not parse.
engine::Node* openSuperseded(const std::string& className, std::string_view fixture = "{}");

/// Adds "open CLASS [FILE.json]".
void addOpenCommand(Script& script, Driver& driver);

} // namespace drive
