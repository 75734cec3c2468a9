/*
 * Reads a particle file, which is a property list, into a ParticleRecipe. load collects the
 * numbers by key through small lambdas that pair a mean with its variance, and takes the picture
 * from compressed text inside the file or, failing that, from a picture beside it. An absent key
 * reads as zero, so a sparse file still loads; without a picture or a positive capacity it is
 * refused. Spread::pick turns such a pair into one particle's value.
 */
#include "engine/render/ParticleRecipe.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/render/PropertyList.h"

#include <GLES2/gl2.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

constexpr int kMostParticles = 10'000;
constexpr std::size_t kLargestEmbeddedPicture = 4 << 20;

std::string decodeBase64(std::string_view text)
{
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::size_t bits = 0;
    int count = 0;
    for (const char character : text) {
        const std::size_t digit = kDigits.find(character);
        // Line breaks and the closing '=' are no digits and are skipped; fewer than eight bits
        // left at the end are dropped. "TW" is 19 and 22, twelve bits in all: the upper eight give
        // 77, 'M', and four wait for the next digit.
        if (digit == std::string_view::npos)
            continue;
        bits = bits << 6 | digit;
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>(bits >> count);
        }
    }
    return bytes;
}

/// Bytes that are not a whole gzip or zlib stream come back as they are.
std::string decompress(std::string packed)
{
    // Adding 32 to the window bits lets zlib tell a gzip header from a zlib one by itself.
    constexpr int kEitherHeader = MAX_WBITS + 32;
    z_stream stream{};
    if (packed.empty() || inflateInit2(&stream, kEitherHeader) != Z_OK)
        return packed;
    // The output never grows, so a stream that unpacks to more than 4 MiB does not reach its end
    // and counts as not whole.
    std::string bytes(kLargestEmbeddedPicture, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(bytes.size());
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END;
    bytes.resize(stream.total_out);
    inflateEnd(&stream);
    return whole ? bytes : packed;
}

/// The picture is inside the file, or beside it.
Ref<SpriteFrame> loadPicture(std::filesystem::path path, const PropertyList& file)
{
    if (auto embedded = Image::decode(decompress(decodeBase64(file["textureImageData"].getText())))) {
        // Taken first, because the next line moves the picture into the texture.
        const Size size{embedded->width, embedded->height};
        return makeRef<SpriteFrame>("", makeRef<Texture>(std::move(*embedded)), SpriteFrame::Packing::whole(size));
    }
    // Only the last part of the name counts: "art/star.png" named in "fx/fire.plist" loads
    // "fx/star.png".
    const std::filesystem::path named = file["textureFileName"].getText();
    return textures::load(path.replace_filename(named.filename()).string());
}

Blend readBlend(const PropertyList& file)
{
    const auto factor = [&](const char* key, unsigned fallback) {
        const int value = truncateToInt(file[key].getNumber());
        const bool known =
            value == GL_ZERO || value == GL_ONE || (value >= GL_SRC_COLOR && value <= GL_ONE_MINUS_DST_COLOR);
        // An absent key reads as 0, which is GL_ZERO and would pass as known, hence the check that
        // the key exists.
        return file.has(key) && known ? static_cast<unsigned>(value) : fallback;
    };
    const unsigned source = factor("blendFuncSource", Blend{}.source);
    // Our colours have been multiplied by alpha already.
    return {source == GL_SRC_ALPHA ? GL_ONE : source, factor("blendFuncDestination", Blend{}.destination)};
}

} // namespace

float ParticleRecipe::Spread::pick() const
{
    return variance == 0 ? mean : mean + variance * random::between(-1, 1);
}

std::optional<ParticleRecipe> ParticleRecipe::load(std::string_view path)
{
    const auto file = PropertyList::load(path);
    if (!file)
        return std::nullopt;
    const auto number = [&](const std::string& key) { return (*file)[key].getNumber(); };
    const auto spread = [&](const std::string& key) { return Spread{number(key), number(key + "Variance")}; };
    const auto colour = [&](const std::string& key) {
        // The variance goes in the middle of these keys: "startColorRed" pairs with
        // "startColorVarianceRed".
        const auto channel = [&](const char* name) {
            return Spread{number(key + name), number(key + "Variance" + name)};
        };
        return std::array{channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    };

    // The fields for flight and for orbit are both filled, whatever the emitter type. The source
    // position has a mean of zero because only its variance is read, and the two accelerations
    // spell out their keys since "Accel" is shortened in the variance's.
    ParticleRecipe recipe{
        .picture = loadPicture(path, *file),
        .blend = readBlend(*file),
        .capacity = std::min(truncateToInt(number("maxParticles")), kMostParticles),
        .duration = number("duration"),
        .lifespan = spread("particleLifespan"),
        .sourceX = {0, number("sourcePositionVariancex")},
        .sourceY = {0, number("sourcePositionVariancey")},
        .angle = spread("angle"),
        .startSize = spread("startParticleSize"),
        .finishSize = spread("finishParticleSize"),
        .startSpin = spread("rotationStart"),
        .finishSpin = spread("rotationEnd"),
        .startColor = colour("startColor"),
        .finishColor = colour("finishColor"),
        .orbits = number("emitterType") == 1,
        .gravity = {number("gravityx"), number("gravityy")},
        .speed = spread("speed"),
        .radialAcceleration = {number("radialAcceleration"), number("radialAccelVariance")},
        .tangentialAcceleration = {number("tangentialAcceleration"), number("tangentialAccelVariance")},
        .startRadius = spread("maxRadius"),
        .finishRadius = spread("minRadius"),
        .angularSpeed = spread("rotatePerSecond"),
    };
    if (!recipe.picture || recipe.capacity <= 0) {
        warn("%s is not a usable particle file", std::string(path).c_str());
        return std::nullopt;
    }
    return recipe;
}

} // namespace engine
