#pragma once

#include "desktop/Options.h"

#include <functional>
#include <limits>
#include <memory>

namespace CLI {
class App;
}

namespace desktop {

/// The options of every program that launches the game, and the way all of them report a failure.
class CommandLine {
public:
    /// What the options hold now are the defaults.
    CommandLine(const std::string& description, Options& options);
    ~CommandLine();

    void addSeedOption();
    /// From 1 to `most`.
    void addCountOption(const std::string& name, int& count, const std::string& help,
                        int most = std::numeric_limits<int>::max());
    void addFlag(const std::string& name, bool& flag, const std::string& help);
    /// An optional argument that names an existing file.
    void addFileArgument(const std::string& name, std::string& file, const std::string& help);

    /// Fills the options, runs the program and gives its exit status. A bad option, or an exception out of the
    /// program, is one sentence on standard error and a status other than 0.
    int run(int argc, char** argv, const std::function<int()>& program);

private:
    std::unique_ptr<CLI::App> app;
    Options& options;
};

} // namespace desktop
