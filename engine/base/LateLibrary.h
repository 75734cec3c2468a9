// A library that the program opens when it first needs it, so that its start does not wait for it to load.
#pragma once

#include <optional>
#include <string>

namespace engine {

class LateLibrary {
public:
    /// The names of its file: a phone's app carries its libraries with no version in their names.
    struct Files {
        const char* onPhone;
        const char* onDesktop;
    };

    /// The library's functions, found by `findAll` the first time, from a file that is opened for good. Null, with
    /// the reason logged, when the file, one of the functions or what `findAll` starts is missing.
    template <class Functions>
    static const Functions* load(Files files, const char* what, bool (*findAll)(LateLibrary&, Functions&))
    {
        static const std::optional<Functions> loaded = [&]() -> std::optional<Functions> {
            LateLibrary library(files, what);
            Functions functions;
            if (library.isOpen() && findAll(library, functions))
                return functions;
            library.logProblem();
            return std::nullopt;
        }();
        return loaded ? &*loaded : nullptr;
    }

    /// Sets the function, or else notes the problem.
    template <class Function>
    bool find(const char* name, Function*& function)
    {
        function = reinterpret_cast<Function*>(lookUp(name));
        return function != nullptr;
    }
    /// Notes why what was found cannot be used.
    bool fail(const std::string& why);

private:
    LateLibrary(Files files, std::string what);

    bool isOpen() const { return handle != nullptr; }
    void* lookUp(const char* name);
    void logProblem() const;

    void* handle = nullptr;
    std::string what;
    std::string problem;
};

} // namespace engine
