// The manifests' text format (see README.md): one line names a resource or a family, and how to make it.
#pragma once

#include "practice/art/Colour.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace art {

struct Point {
    double x = 0, y = 0;
};

struct Size {
    int width = 0, height = 0;
};

// A number that may run from one value to another over a sheet's frames.
struct Sweep {
    double from = 0, to = 0;
    double at(double time) const { return from + (to - from) * time; }
};

// One style with its arguments. A picture is one or more of them, back to front.
struct Layer {
    std::string style;
    std::string variant;
    std::string pictogram;
    std::vector<Colour> colours;
    std::vector<std::string> captions;
    std::optional<int> number;
    std::optional<Size> size;
    std::optional<Point> centre; // from the lower left, as the game places things
    std::optional<Colour> ink, edge;
    std::map<std::string, Sweep, std::less<>> options;
    std::set<std::string, std::less<>> flags;

    Colour colour(Colour otherwise, std::size_t index = 0) const
    {
        return index < colours.size() ? colours[index] : otherwise;
    }
    std::string caption(std::size_t index = 0) const { return index < captions.size() ? captions[index] : ""; }
    bool has(std::string_view flag) const { return flags.contains(flag); }
    double option(std::string_view name, double otherwise, double time = 0) const
    {
        const auto found = options.find(name);
        return found == options.end() ? otherwise : found->second.at(time);
    }
};

enum class Kind { Picture, Frame, Animation, Particles, Font, Sound, Copy };
enum class State { Normal, Pressed, Disabled };

struct Entry {
    Kind kind = Kind::Picture;
    std::string path;
    std::string frame; // its name within the sheet at `path`
    Size size;
    State state = State::Normal;
    int frameCount = 1;
    std::vector<Layer> layers;
    std::string recipe; // everything after the path, expanded: equal recipes make equal files
    std::string origin; // "file:line"
};

// Throws one error that lists every faulty line as "name:line: error: why".
std::vector<Entry> parseManifest(std::string_view text, const std::string& name);

// Reads a decimal such as -12.5 from the front of the text, in every locale alike. Returns where it ends: `at` when
// there is none.
const char* readDecimal(const char* at, const char* end, double& value);

} // namespace art
