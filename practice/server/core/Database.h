// The save: texts under keys, in SQLite.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace practice {

class Database {
public:
    // An empty path keeps everything in memory. A file that is not a sound save is left as it is, and the
    // std::runtime_error says so.
    explicit Database(const std::filesystem::path& file);

    // Keeps all that the work writes or, when it throws, none of it.
    void transaction(const std::function<void()>& work);
    std::optional<std::string> read(const std::string& key);
    void write(const std::string& key, const std::string& text);

private:
    void prepare();
    // Gives the first column of the first row, if there is one.
    std::optional<std::string> run(const std::string& sql, std::initializer_list<std::string_view> arguments = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace practice
