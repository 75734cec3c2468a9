/*
 * Keeps every text in one SQLite table, with each statement but the rollback going through run().
 * Opening inspects the file without creating the table, so setUp() must come before read() or
 * write(). Only failures while opening or setting up are reworded to name the file; later ones
 * carry SQLite's own message.
 */
#include "practice/server/core/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace practice {
namespace {

// Marks a file as ours: "Briv" in ASCII.
const std::string kApplicationId = std::to_string(0x42726976);
constexpr int kBusyMilliseconds = 5000;

} // namespace

Database::Database(const std::filesystem::path& file) : path(file), connection(nullptr, sqlite3_close)
{
    explaining([&] {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.empty() ? ":memory:" : std::filesystem::absolute(file).c_str(), &opened);
        // SQLite can hand back a connection even when opening fails, so it is owned before the
        // result is looked at.
        connection.reset(opened);
        if (result != SQLITE_OK)
            throw std::runtime_error(sqlite3_errstr(result));
        check();
    });
}

void Database::setUp()
{
    explaining([this] {
        // The mark and the table are committed together, so a file never has one without the
        // other. A file already marked skips both.
        transaction([this] {
            if (!isOurs()) {
                run("PRAGMA application_id = " + kApplicationId);
                run("CREATE TABLE documents (key TEXT PRIMARY KEY, text TEXT NOT NULL)");
            }
        });
        // A commit then survives the process being killed, without waiting for the disk.
        run("PRAGMA journal_mode = WAL");
        run("PRAGMA synchronous = NORMAL");
    });
}

void Database::explaining(const std::function<void()>& work) const
{
    try {
        work();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("The saved game " + path.string() + " cannot be used (" + error.what() +
                                 "), and was left as it is.");
    }
}

void Database::check()
{
    sqlite3_busy_timeout(connection.get(), kBusyMilliseconds);
    // SQLite falls back to reading when a file is write-protected, so a successful opening does
    // not prove that it can be written.
    if (sqlite3_db_readonly(connection.get(), "main") == 1)
        throw std::runtime_error("it is read-only");
    if (run("PRAGMA quick_check") != "ok")
        throw std::runtime_error("it is damaged");
    // Called for its throw alone; a new, empty file gives false and passes.
    isOurs();
}

bool Database::isOurs()
{
    // run() gives numbers as decimal text, so both sides are text here.
    if (run("PRAGMA application_id") == kApplicationId)
        return true;
    if (run("SELECT name FROM sqlite_master"))
        throw std::runtime_error("it is another program's database");
    return false;
}

void Database::transaction(const std::function<void()>& work)
{
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Not through run(), whose own throw would replace the error that is being reported.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::optional<std::string> Database::read(const std::string& key)
{
    return run("SELECT text FROM documents WHERE key = ?", {key});
}

void Database::write(const std::string& key, const std::string& text)
{
    run("REPLACE INTO documents VALUES (?, ?)", {key, text});
}

std::optional<std::string> Database::run(const std::string& sql, std::initializer_list<std::string_view> arguments)
{
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(connection.get()));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int index = 0;
    // SQLITE_STATIC makes no copy, so the arguments must outlive the statement, as they do within
    // this call.
    for (const std::string_view argument : arguments)
        sqlite3_bind_text(prepared, ++index, argument.data(), static_cast<int>(argument.size()), SQLITE_STATIC);

    switch (sqlite3_step(prepared)) {
    case SQLITE_DONE: return std::nullopt;
    case SQLITE_ROW: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
        return text ? text : "";
    }
    default: throw std::runtime_error(sqlite3_errmsg(connection.get()));
    }
}

} // namespace practice
