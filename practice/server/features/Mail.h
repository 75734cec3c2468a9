// Lets other features write to a role.
#pragma once

#include "practice/server/core/Call.h"

namespace practice {

// A message from the system. The attachment is in the tables' packed form.
void sendMail(Call& call, const std::string& text, const std::string& attachment);

} // namespace practice
