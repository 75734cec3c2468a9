// brivanta-server: the practice server alone.
#include "practice/server/PracticeServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv)
{
    practice::ServerOptions options;
    std::string database;
    CLI::App app{"Brivanta's practice server: login, game and payment on one loopback port."};
    app.add_option("--port", options.port, "Port to listen on (default 0: any free one)")->check(CLI::Range(0, 65535));
    app.add_option("--socket", options.socket,
                   "A loopback socket that listens already, to answer on in place of a port, from the process that "
                   "started the server")
        ->check(CLI::NonNegativeNumber)
        ->excludes("--port");
    app.add_option("--db", database, "File that keeps the saved games (default: none, nothing is kept)");
    app.add_option("--seed", options.seed, "Seed of draws and matches");
    app.add_flag("--control", options.control,
                 "Take the orders of the process that started it, and stop when that closes its input; a failure to "
                 "start is told on the output, where the address would be");
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
    CLI11_PARSE(app, argc, argv);
    options.database = database;

    // Blocked before the server's threads start, so that these signals reach sigwait alone.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        practice::PracticeServer server(options);
        server.awaitReady();
        std::cout << server.address() << std::endl;
        if (options.control)
            std::thread([] {
                while (std::cin.get() != EOF)
                    ;
                kill(getpid(), SIGTERM);
            }).detach();
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        (options.control ? std::cout : std::cerr) << error.what() << std::endl;
        return 1;
    }
}
