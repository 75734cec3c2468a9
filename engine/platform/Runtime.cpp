/*
 * Points the files, settings and storage at one launch's folders, and undoes all the shared state
 * when the launch ends. That state belongs to the process, so the order of the teardown matters.
 */
#include "engine/platform/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "engine/base/Storage.h"
#include "engine/net/Http.h"
#include "engine/platform/TextInput.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/Shader.h"
#include "engine/scene/Director.h"

#include <stdexcept>

namespace engine {

Runtime::Runtime(const std::filesystem::path& resources, const std::filesystem::path& dataFolder)
{
    files::setRoot(resources);
    // An empty folder is passed on as it is: joined with a name, it would become the relative path
    // "settings" in the working directory.
    settings().open(dataFolder.empty() ? dataFolder : dataFolder / "settings");
    storage::setFolder(dataFolder.empty() ? dataFolder : dataFolder / "records");
}

std::filesystem::path Runtime::checkResources(const std::filesystem::path& folder)
{
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw std::runtime_error("There is no resource folder at \"" + folder.string() + "\".");
    // On an error is_empty returns false, so the error has to be tested as well.
    if (std::filesystem::is_empty(folder, error) || error)
        throw std::runtime_error("The resource folder \"" + folder.string() + "\" is empty or cannot be read.");
    return folder;
}

void Runtime::prepareDataFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    // A folder that exists already is no error, though create_directories returns false for it.
    if (error)
        throw std::runtime_error("The data folder \"" + folder.string() + "\" cannot be made: " + error.message() +
                                 ".");
}

Runtime::~Runtime()
{
    // The receiver hears that it lost the focus while its scene still stands.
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
    // These close last, so whatever the steps above still store belongs to this launch, and the
    // next one does not inherit its folders.
    settings().open({});
    storage::setFolder({});
}

} // namespace engine
