/*
 * Runs the generator over the two folders given, with warnings and errors on standard error, and
 * exits with 0 on success, 1 on an exception and 2 on a wrong number of arguments.
 */
#include "practice/art/Files.h"
#include "practice/art/Generator.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: brivanta-art MANIFEST_FOLDER RESOURCE_FOLDER\n";
        return 2;
    }
    try {
        // A changed generator may draw anything differently, so its own bytes are the version.
        const art::Report report = art::generate(argv[1], argv[2], art::readFile("/proc/self/exe"));
        for (const std::string& warning : report.warnings)
            std::cerr << warning << '\n';
        // A run that changes nothing prints no summary.
        if (report.made > 0 || report.removed > 0)
            std::cout << "Resources: " << report.made << " made, " << report.removed << " removed\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
