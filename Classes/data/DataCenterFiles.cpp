// The data files that ship with the game.
#include "Classes/data/DataCenter.h"

#include "Classes/data/RecordList.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

// Reads text and json files into lists of the store and looks up guides and adjusts there. Each
// load method returns early once its list has entries, so a repeated call does not double them,
// while a list left empty is tried again. The getters do not load anything, so the matching load
// method must run first.
std::vector<std::string> readLines(std::string_view path)
{
    return split(files::read(path), '\n');
}

} // namespace

void DataCenter::loadTips()
{
    if (tips.empty())
        tips = readLines("tips.txt");
}

void DataCenter::loadGuides()
{
    if (guides.empty())
        guides = records::loadAll<Guide>(Json::parse(files::read("guide2.json")));
}

void DataCenter::loadNameHeads()
{
    if (!nameHeads.empty())
        return;
    for (const std::string& line : readLines("talknames.txt")) {
        // Only lines with exactly two columns count; a head listed again takes the later value.
        if (const auto columns = split(line, ':'); columns.size() == 2)
            nameHeads[columns[0]] = columns[1];
        else
            log("格式错误，跳过本行%s", line.c_str());
    }
}

void DataCenter::loadAdjusts()
{
    if (!adjusts.empty())
        return;
    constexpr std::size_t kFirstRow = 1; // after the header
    const auto lines = readLines("adjust.txt");
    for (std::size_t row = kFirstRow; row < lines.size(); ++row) {
        const auto columns = split(lines[row], ',');
        // The indexes below reach 4, so shorter rows, blank ones included, must be skipped.
        if (columns.size() != 5)
            continue;
        RoleAdjust* adjust = adjusts.emplace_back(makeRef<RoleAdjust>());
        adjust->id = toInt(columns[0]);
        adjust->param2 = toFloat(columns[1]);
        adjust->param3 = toInt(columns[2]);
        adjust->param4 = toInt(columns[3]);
        adjust->scale = toFloat(columns[4]);
    }
}

Guide* DataCenter::getGuideByName(std::string_view name) const
{
    return records::find(guides, &Guide::name, name);
}

RoleAdjust* DataCenter::getAdjustById(int cardId) const
{
    return records::find(adjusts, &RoleAdjust::id, cardId);
}
