#pragma once

#include "tests/support/Driver.h"

#include <iosfwd>
#include <map>

namespace drive {

/// The driver's command language: one command a line, each answered by "ok", "ok <json>" or "error <why>".
/// Empty lines, and those that start with '#', get no answer.
class Script {
public:
    /// Takes the rest of the line, and gives the answer's JSON or nothing. It fails by throwing.
    using Command = std::function<std::string(const std::string& arguments)>;

    explicit Script(Driver& driver);

    void addQuery(const std::string& name, Command command);
    /// A command whose answer is a plain "ok".
    void addCommand(const std::string& name, engine::Callback<const std::string&> command);

    /// Runs every line, also after a failure; false when any failed.
    bool run(std::istream& lines, std::ostream& answers) const;

private:
    std::string execute(const std::string& line) const;

    std::map<std::string, Command> commands;
};

} // namespace drive
