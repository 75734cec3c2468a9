/*
 * Turns one manifest entry into two files: a property list with an emitter's settings, and the
 * spark texture which that list names. The entry's first layer picks a preset by its variant and
 * may replace the count, duration, scale and colours. Each setting is appended to one string,
 * which is wrapped as a document at the end.
 */
#include "practice/art/Particles.h"

#include "practice/art/Atlas.h"
#include "practice/art/Encoding.h"
#include "practice/art/PropertyList.h"

namespace art {
namespace {

struct Emitter {
    double seconds, count, life, speed, spread, gravity, width, size;
};

// The keys have to match the names in kParticleVariants, because the lookup throws for a name that
// is not here.
const std::map<std::string, Emitter> kEmitters{
    {"burst",
     {.seconds = 0.3, .count = 160, .life = 0.7, .speed = 240, .spread = 180, .gravity = -120, .width = 8, .size = 36}},
    {"fountain",
     {.seconds = 1.2, .count = 90, .life = 1.1, .speed = 340, .spread = 45, .gravity = -520, .width = 60, .size = 36}},
    {"rise",
     {.seconds = 0.8, .count = 70, .life = 0.8, .speed = 110, .spread = 10, .gravity = 90, .width = 70, .size = 26}},
    {"trail",
     {.seconds = 1, .count = 60, .life = 0.4, .speed = 30, .spread = 180, .gravity = 0, .width = 8, .size = 48}}};

std::string sparkTexture()
{
    // The glow's radius is half the canvas, so it fades out just as it meets the edges and the
    // square does not show.
    constexpr Point kCentre{24, 24};
    Canvas spark({48, 48});
    spark.circle(kCentre, 24).fill(Paint::radial(kCentre, 24, {kWhite, kWhite.faded(0.25), kWhite.faded(0)}));
    spark.star(kCentre, 4, 23, 4).fill(kWhite);
    return encodePng(spark);
}

} // namespace

std::vector<File> makeParticles(const Entry& entry)
{
    constexpr int kBlendSourceAlpha = 770, kBlendOne = 1;
    const Layer& layer = entry.layers.front();
    const Emitter& emitter = kEmitters.at(layer.variant.empty() ? "burst" : layer.variant);
    // Scales distances, speeds, gravity and sizes but not times, so a larger effect keeps its
    // shape and its pace.
    const double scale = layer.option("scale", 1);

    std::string fields;
    const auto integer = [&](const std::string& key, int value) {
        fields += plist::field(key, "integer", std::to_string(value));
    };
    const auto real = [&](const std::string& key, double value) {
        fields += plist::field(key, "real", std::to_string(value));
    };
    const auto varied = [&](const std::string& key, double value, double variance) {
        real(key, value);
        real(key + "Variance", variance);
    };
    // Here "Variance" goes before the channel, as in "startColorVarianceRed", so varied() cannot
    // write these keys.
    const auto tint = [&](const std::string& key, Colour colour) {
        for (const auto& [channel, value] :
             {std::pair{"Red", colour.r}, {"Green", colour.g}, {"Blue", colour.b}, {"Alpha", colour.a}}) {
            real(key + channel, value);
            real(key + "Variance" + channel, 0);
        }
    };
    integer("emitterType", 0);
    integer("maxParticles", layer.number.value_or(static_cast<int>(emitter.count)));
    integer("blendFuncSource", kBlendSourceAlpha);
    integer("blendFuncDestination", kBlendOne);
    real("duration", layer.option("seconds", emitter.seconds));
    real("gravityx", 0);
    real("gravityy", emitter.gravity * scale);
    real("sourcePositionx", 0);
    real("sourcePositiony", 0);
    real("sourcePositionVariancex", emitter.width * scale);
    real("sourcePositionVariancey", emitter.width * scale / 2);
    varied("particleLifespan", emitter.life, emitter.life / 4);
    // A spread of 180 to either side of straight up covers the full circle; 10 gives a narrow
    // column.
    varied("angle", 90, emitter.spread);
    varied("speed", emitter.speed * scale, emitter.speed * scale / 3);
    varied("startParticleSize", emitter.size * scale, emitter.size * scale / 3);
    varied("finishParticleSize", emitter.size * scale / 4, 0);
    varied("rotationStart", 0, 45);
    varied("rotationEnd", 0, 180);
    tint("startColor", layer.colour(kGold).lighter(0.3));
    // Falls back from the second colour to the first, and then to orange. It ends transparent, so
    // that sparks do not vanish abruptly.
    tint("finishColor", layer.colour(layer.colour(kOrange), 1).faded(0));
    fields += plist::field("textureFileName", "string", texturePath(entry).filename());
    return {{entry.path, plist::document(fields)}, {texturePath(entry), sparkTexture()}};
}

} // namespace art
