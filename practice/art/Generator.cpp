/*
 * Groups the manifests' entries into one job for each resource path and remakes only the jobs
 * whose fingerprint or files are missing since the last run. The ledger links the runs: it is read
 * before the jobs are compared, used to find files that no job claims any more, and then replaced.
 * Stale jobs run on several threads, and each keeps its own error, so one failure does not stop
 * the others. The errors are thrown together at the very end.
 */
#include "practice/art/Generator.h"

#include "practice/art/Atlas.h"
#include "practice/art/Encoding.h"
#include "practice/art/Particles.h"
#include "practice/art/Sound.h"
#include "practice/art/styles/Style.h"

#include <atomic>
#include <thread>

namespace art {
namespace {

namespace fs = std::filesystem;

// What the last run made: one line for each resource, with its fingerprint and its files, separated by tabs.
constexpr std::string_view kLedgerName = ".ledger";

// One resource. Only a sheet of named frames has several entries.
struct Job {
    // Never empty once `plan` is done, so `front()` is valid in `make` and `run`.
    std::vector<Entry> entries;
    std::string fingerprint;
    // Paths below the resource folder, added by `run` or taken over from the ledger.
    std::vector<std::string> files;
    std::string error;
};

using Jobs = std::map<std::string, Job>;
using Ledger = std::map<std::string, std::vector<std::string>>;

std::vector<Entry> readManifests(const fs::path& folder)
{
    std::vector<Entry> entries;
    std::string errors;
    // A directory is listed in no particular order. The set sorts the paths, which settles which
    // of two rival entries comes first and wins.
    for (const fs::path& path : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        if (path.extension() != ".art")
            continue;
        try {
            std::ranges::move(parseManifest(readFile(path), path.string()), std::back_inserter(entries));
        } catch (const std::runtime_error& error) {
            errors += error.what();
        }
    }
    if (!errors.empty())
        throw std::runtime_error(errors);
    return entries;
}

// Manifests merge line by line, so a path named twice must not stop the build.
Jobs plan(std::vector<Entry> entries, Report& report)
{
    Jobs jobs;
    for (Entry& entry : entries) {
        std::vector<Entry>& known = jobs[entry.path].entries;
        // Entries share a path only if they have the same kind and different frames. "ui.plist:ok"
        // and "ui.plist:back" go together; a second "ui.plist:ok" is dropped with a warning.
        const auto rival = std::ranges::find_if(
            known, [&](const Entry& other) { return other.frame == entry.frame || other.kind != entry.kind; });
        if (rival == known.end())
            known.push_back(std::move(entry));
        else
            report.warnings.push_back(entry.origin + ": warning: ignored, " + entry.path + " is already made by " +
                                      rival->origin);
    }
    return jobs;
}

// Covers what the output is made from, including the content of a copied file, so that editing the
// source makes the copy stale. The origin is left out, so moving a line within a manifest remakes
// nothing.
std::string fingerprint(const Job& job, const fs::path& manifests, std::size_t version)
{
    std::string inputs = std::to_string(version);
    for (const Entry& entry : job.entries) {
        inputs += entry.path + ':' + entry.frame + ':' + std::to_string(static_cast<int>(entry.state)) + entry.recipe;
        if (entry.kind == Kind::Copy)
            inputs += readFile(manifests / entry.layers.front().caption());
    }
    return std::to_string(std::hash<std::string>{}(inputs));
}

std::vector<File> make(const Job& job, const fs::path& manifests)
{
    const Entry& entry = job.entries.front();
    switch (entry.kind) {
    case Kind::Frame:
    case Kind::Animation: return makeSheet(job.entries);
    case Kind::Font: return makeFont(entry);
    case Kind::Particles: return makeParticles(entry);
    case Kind::Sound: return {makeSound(entry)};
    case Kind::Copy: return {{entry.path, readFile(manifests / entry.layers.front().caption())}};
    case Kind::Picture: break;
    }
    const Canvas picture = drawPicture(entry);
    return {{entry.path, entry.path.ends_with(".jpg") ? encodeJpeg(picture) : encodePng(picture)}};
}

void run(Job& job, const fs::path& manifests, const fs::path& resources)
{
    try {
        for (const File& file : make(job, manifests)) {
            writeFile(resources / file.path, file.bytes);
            // Noted only after the write has succeeded, so the list never names a file that could
            // not be written.
            job.files.push_back(file.path);
        }
    } catch (const std::exception& error) {
        // An exception that left a worker thread would end the whole program, so it is kept as
        // text for `generate`.
        job.error = job.entries.front().origin + ": error: " + error.what() + '\n';
    }
}

void runAll(const std::vector<Job*>& jobs, const fs::path& manifests, const fs::path& resources)
{
    std::atomic<std::size_t> next = 0;
    // The number of hardware threads may be reported as 0, and at least one worker is needed.
    std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) {
        worker = std::thread([&] {
            // The shared counter hands each index to exactly one thread, so the jobs themselves
            // need no lock.
            for (std::size_t i = next++; i < jobs.size(); i = next++)
                run(*jobs[i], manifests, resources);
        });
    }
    // The threads refer to `next` and `jobs`, so all must have ended before this function returns.
    for (std::thread& worker : workers)
        worker.join();
}

Ledger readLedger(const fs::path& resources)
{
    Ledger ledger;
    if (!fs::exists(resources / kLedgerName))
        return ledger;
    // The line end after the last entry yields one more, empty line. It becomes an empty key
    // without files, which matches no fingerprint.
    for (const std::string& line : split(readFile(resources / kLedgerName), '\n')) {
        const auto fields = split(line, '\t');
        ledger[fields.front()].assign(fields.begin() + 1, fields.end());
    }
    return ledger;
}

void writeLedger(const Jobs& jobs, const fs::path& resources)
{
    std::string text;
    for (const auto& [path, job] : jobs) {
        // Without a line in the ledger, a failed job counts as stale in the next run and is tried
        // again.
        if (!job.error.empty())
            continue;
        text += job.fingerprint;
        for (const std::string& file : job.files)
            text += '\t' + file;
        text += '\n';
    }
    writeFile(resources / kLedgerName, text);
}

int removeOrphans(const Ledger& before, const Jobs& jobs, const fs::path& resources)
{
    // A failed job claims only the files it wrote before the fault, so the others it made in
    // earlier runs are removed.
    std::set<std::string> wanted;
    for (const auto& [path, job] : jobs)
        wanted.insert(job.files.begin(), job.files.end());
    int removed = 0;
    // `fs::remove` gives false for a file that is already gone, so only real deletions are
    // counted.
    for (const auto& [print, files] : before) {
        for (const std::string& file : files)
            removed += !wanted.contains(file) && fs::remove(resources / file);
    }
    return removed;
}

} // namespace

Report generate(const fs::path& manifests, const fs::path& resources, std::string_view version)
{
    Report report;
    Jobs jobs = plan(readManifests(manifests), report);
    const Ledger ledger = readLedger(resources);
    const std::size_t versionHash = std::hash<std::string_view>{}(version);

    std::vector<Job*> stale;
    for (auto& [path, job] : jobs) {
        job.fingerprint = fingerprint(job, manifests, versionHash);
        const auto known = ledger.find(job.fingerprint);
        // A known fingerprint is not enough: deleting one file of a font or sheet by hand makes
        // the whole job stale.
        if (known != ledger.end() &&
            std::ranges::all_of(known->second, [&](const std::string& file) { return fs::exists(resources / file); }))
            job.files = known->second;
        else
            stale.push_back(&job);
    }
    runAll(stale, manifests, resources);
    report.made = static_cast<int>(stale.size());
    report.removed = removeOrphans(ledger, jobs, resources);
    // Comes before the errors are thrown, so that the work of the jobs that succeeded is not
    // repeated next time.
    writeLedger(jobs, resources);

    std::string errors;
    for (const Job* job : stale)
        errors += job->error;
    if (!errors.empty())
        throw std::runtime_error(errors);
    return report;
}

} // namespace art
