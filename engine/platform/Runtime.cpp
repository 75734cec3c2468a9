#include "engine/platform/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "engine/net/Http.h"
#include "engine/platform/TextInput.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/Shader.h"
#include "engine/scene/Director.h"

namespace engine {

Runtime::Runtime(const std::filesystem::path& resources, const std::filesystem::path& settingsFile)
{
    files::setRoot(resources);
    settings().open(settingsFile);
}

Runtime::~Runtime()
{
    textInput::focus(nullptr);
    director().reset();
    // Leaving the stage may send a last request, and a screen that a request held may leave something pending.
    http::abandonAll();
    director().reset();

    frames::clear();
    BitmapFont::clearCache();
    Font::clearGlyphs();
    Shader::clearCache();
    textures::clear();
    Image::dropDecodedAhead();
    audio::reset();
    settings().open({});
}

} // namespace engine
