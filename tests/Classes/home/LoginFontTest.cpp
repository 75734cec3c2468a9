// The game's texts on a machine without fonts of its own, as on a phone: they come from the font in the resources.
#include "engine/platform/Offscreen.h"
#include "tests/Classes/home/HomeTest.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {

/// The game on the built resources, with the desktop's font lookup pointed at a configuration that names no fonts.
class NoFontsInstalled : public HomeTest {
protected:
    NoFontsInstalled()
    {
        std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
        setenv("FONTCONFIG_FILE", config.c_str(), 1);
    }
    ~NoFontsInstalled() override
    {
        unsetenv("FONTCONFIG_FILE");
        std::filesystem::remove(config);
    }

    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("no-fonts-" + std::to_string(getpid()) + ".conf");
};

/// How many pixels of the screen change when the node is hidden.
int pixelsDrawnBy(Node& node, Offscreen& offscreen)
{
    const Image shown = offscreen.capture();
    node.setVisible(false);
    const Image hidden = offscreen.capture();
    node.setVisible(true);
    int changed = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            changed += shown.at(x, y) == hidden.at(x, y) ? 0 : 1;
    return changed;
}

/// Each text in a system font on the screen, with how many pixels it draws.
std::vector<std::pair<std::string, int>> drawnTexts()
{
    Offscreen offscreen(director().getView()->pixels);
    std::vector<std::pair<std::string, int>> drawn;
    for (Label* label : GameTest::findAll<Label>())
        if (!label->getText().empty())
            drawn.emplace_back(label->getText(), pixelsDrawnBy(*label, offscreen));
    return drawn;
}

TEST_F(NoFontsInstalled, TheLoginScreensTextsAreDrawn)
{
    FcConfig* installed = FcInitLoadConfigAndFonts();
    const FcFontSet* fonts = FcConfigGetFonts(installed, FcSetSystem);
    ASSERT_TRUE(!fonts || fonts->nfont == 0) << "the desktop's font lookup still finds fonts";
    FcConfigDestroy(installed);

    // Even a short line of small characters covers more than this.
    constexpr int kFewestPixels = 40;
    logInAtPlatform();
    auto drawn = drawnTexts();
    tap("image:start/btn_server");
    for (auto& text : drawnTexts())
        drawn.push_back(text);
    ASSERT_GE(drawn.size(), 3u) << drive::describeScene();
    for (const auto& [text, pixels] : drawn)
        EXPECT_GT(pixels, kFewestPixels) << text;
}

} // namespace
