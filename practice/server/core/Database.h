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

    // Makes a new file a save; the first thing to do with it. Writing waits for the disk, so it is done apart from
    // opening. Throws std::runtime_error, as opening does.
    void setUp();

    // Keeps all that the work writes or, when it throws, none of it.
    void transaction(const std::function<void()>& work);
    std::optional<std::string> read(const std::string& key);
    void write(const std::string& key, const std::string& text);

private:
    // Says which file failed, and how, of what the work throws.
    void explaining(const std::function<void()>& work) const;
    void check();
    // Throws when the file holds another program's tables; tells whether it is a save already.
    bool isOurs();
    // Gives the first column of the first row, if there is one.
    std::optional<std::string> run(const std::string& sql, std::initializer_list<std::string_view> arguments = {});

    std::filesystem::path path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace practice
