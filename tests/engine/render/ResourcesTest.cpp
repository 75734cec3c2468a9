/*
 * Runs small made-up pictures, sheets, fonts and particle lists through the engine's loaders, and
 * checks sizes, pixels, text and what stays alive. Except for the PNG decoding case, the tests
 * share one fixture under two names, which supplies the file writers, the scene, the runtime and
 * the warning count. A typical test writes its files first, creates nodes or frames from them, and
 * then compares results with numbers worked out from those files. Where lifetime matters, the
 * director is updated before the live textures or parents are looked at.
 */
#include "practice/art/Encoding.h"
#include "tests/engine/ResourceTest.h"

#include <png.h>

using namespace engine;

namespace {

using Resources = ResourceTest;
using Labels = ResourceTest;

// Four broken files are asked for in two rounds, yet the count must end at 4: one warning per
// file, not one per request. The cut font still yields its lineHeight of 20, because that line
// comes before the cut.
TEST_F(Resources, CorruptFilesCountAsMissingAndWarnOnce)
{
    writeQuarters("whole.png", 64);
    const std::string png = files::read("whole.png");
    write("cut.png", png.substr(0, png.size() / 2));
    write("empty.png", "");
    write("cut.plist", "<plist><dict><key>frames</key><dict>");
    write("cut.fnt", "common lineHeight=20\nchar id=48 x=0");

    for (int again = 0; again < 2; ++again) {
        EXPECT_EQ(Sprite::create("cut.png"), nullptr);
        EXPECT_EQ(NinePartSprite::create("empty.png"), nullptr);
        frames::addSheet("cut.plist");
        EXPECT_EQ(frames::namesIn("cut.plist"), std::nullopt);
        // What the font could not draw is written without it, as high as its lines.
        EXPECT_EQ(BitmapLabel::create("cut.fnt", "0")->getHeight(), 20);
    }
    // Checked before the loads below, which fail as well and are not part of this count.
    EXPECT_EQ(warnings, 4);
    EXPECT_EQ(Particles::create("cut.plist"), nullptr);
    // The picture itself is whole, so the null comes from naming it with its folder instead of by
    // its plain name.
    EXPECT_EQ(Sprite::create((folder / "whole.png").string()), nullptr);
    EXPECT_EQ(Shader::load("none.vsh", "none.fsh"), nullptr);
}

/// Two pixels, of each kind of PNG that a painting program may save, and what they decode to.
TEST(Pictures, EveryKindOfPngDecodesToPremultipliedColours)
{
    // The bytes are laid out as the format says, for two pixels side by side; the expected colours
    // are already multiplied by alpha. For example, green 200 at alpha 51 becomes 200 * 51 / 255 =
    // 40, and grey 200 at alpha 128 becomes 100.
    struct Case {
        const char* kind;
        png_uint_32 format;
        std::vector<std::uint8_t> bytes;
        Color first, second;
    };
    const Case cases[] = {
        {"grey", PNG_FORMAT_GRAY, {200, 10}, {200, 200, 200}, {10, 10, 10}},
        {"grey and alpha", PNG_FORMAT_GA, {200, 128, 10, 0}, {100, 100, 100, 128}, {0, 0, 0, 0}},
        {"colour", PNG_FORMAT_RGB, {255, 0, 0, 0, 0, 255}, {255, 0, 0}, {0, 0, 255}},
        {"colour and alpha", PNG_FORMAT_RGBA, {255, 0, 0, 255, 0, 200, 100, 51}, {255, 0, 0}, {0, 40, 20, 51}},
        {"palette", PNG_FORMAT_RGBA_COLORMAP, {0, 1}, {0, 255, 0}, {40, 0, 0, 102}},
    };
    // The palette's colours, for the case that has one.
    const std::uint8_t palette[] = {0, 255, 0, 255, 100, 0, 0, 102};
    for (const Case& each : cases) {
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        png.width = 2;
        png.height = 1;
        png.format = each.format;
        // Matters to the palette case alone, whose two bytes are indices into the table; libpng
        // ignores the count and the table for the other formats.
        png.colormap_entries = 2;
        std::string file(256, '\0');
        // Goes in as the room available and comes back as the bytes written, so the file is shrunk
        // to it afterwards. Without that, trailing zeros would be decoded too and the cut further
        // down would remove padding instead of picture data.
        png_alloc_size_t size = file.size();
        ASSERT_TRUE(png_image_write_to_memory(&png, file.data(), &size, 0, each.bytes.data(), 0, palette)) << each.kind;
        file.resize(size);

        const std::optional<Image> image = Image::decode(file);
        ASSERT_TRUE(image) << each.kind;
        EXPECT_EQ(image->pixels, (std::vector<Color>{each.first, each.second})) << each.kind;
        EXPECT_EQ(Image::measure(file), Size(2, 1)) << each.kind;
        // The closing IEND chunk takes 12 bytes, so losing 20 also cuts into the chunk before it.
        EXPECT_FALSE(Image::decode(file.substr(0, file.size() - 20))) << each.kind;
    }
}

TEST_F(Resources, AJpegLoadsOnlyWhenItIsWhole)
{
    art::Canvas source({64, 64});
    source.rect({0, 0, 64, 64});
    source.fill(art::Colour::hex(0xFFFFFF));
    // Painted over the white, so the upper left quarter is red and the rest stays white.
    source.rect({0, 0, 32, 32});
    source.fill(art::Colour::hex(0xFF0000));
    const std::string jpeg = art::encodeJpeg(source);

    // The pixel lies well inside the red quarter, and the limits leave room for JPEG's lossy
    // colours.
    const Color upperLeft = Image::decode(jpeg).value().at(8, 8);
    EXPECT_GT(upperLeft.r, 245);
    EXPECT_LT(upperLeft.b, 10);
    EXPECT_EQ(upperLeft.a, 255);
    // Two bytes hold just the start marker, a quarter stops early, and the last length lacks
    // merely the tail.
    for (const std::size_t length : {std::size_t{2}, jpeg.size() / 4, jpeg.size() - 20})
        EXPECT_FALSE(Image::decode(jpeg.substr(0, length))) << length;
    // Start, scan and end markers are present with no picture between them, so finding the markers
    // is not enough to accept a file.
    EXPECT_FALSE(Image::decode("\xFF\xD8 not a picture \xFF\xDA\xFF\xD9"));
}

TEST_F(Resources, APictureDecodedAheadIsTakenOnlyByTheSameBytes)
{
    writeQuarters("quarters.png", 64);
    writeQuarters("small.png", 8);
    const std::string quarters = files::read("quarters.png");
    const std::string small = files::read("small.png");
    const Image expected = Image::decode(quarters).value();

    // The file changed after its decode had started: the new bytes are decoded, not the old ones taken.
    Image::decodeAhead(quarters);
    // A second decode ahead, of bytes that cannot succeed, must neither disturb the first nor make
    // a later decode of the whole file fail.
    Image::decodeAhead(quarters.substr(0, quarters.size() / 2));
    const Image changed = Image::decode(small).value();
    // A width of 64 here would mean that the picture decoded ahead was handed out for different
    // bytes.
    EXPECT_EQ(changed.width, 8);
    EXPECT_EQ(changed.at(7, 7), kWhite);

    const Image taken = Image::decode(quarters).value();
    EXPECT_EQ(taken.width, expected.width);
    EXPECT_EQ(taken.pixels, expected.pixels);
    EXPECT_FALSE(Image::decode(quarters.substr(0, quarters.size() / 2)));

    Image::decodeAhead(small);
    // Measuring between the decode ahead and the decode must give the right size for these bytes
    // and for others, and leave the pixels intact.
    EXPECT_EQ(Image::measure(small), Size(8, 8));
    EXPECT_EQ(Image::measure(quarters), Size(64, 64));
    EXPECT_EQ(Image::decode(small).value().pixels, changed.pixels);
}

TEST_F(Resources, EverySheetLayoutDescribesTheSameTrimmedFrame)
{
    writeQuarters("sheet.png", 16);
    // Three spellings of one frame: 8 by 4 pixels at (2, 4) in the sheet, cut from a 12 by 10
    // picture and shifted by (1, -2) from its centre.
    const std::string layouts[] = {
        member("frame", "{{2,4},{8,4}}") + member("offset", "{1,-2}") + member("sourceSize", "{12,10}"),
        member("textureRect", "{{2, 4}, {8, 4}}") + member("spriteOffset", "{1, -2}") +
            member("spriteSourceSize", "{12, 10}"),
        member("x", "2") + member("y", "4") + member("width", "8") + member("height", "4") + member("offsetX", "1") +
            member("offsetY", "-2") + member("originalWidth", "12") + member("originalHeight", "10"),
    };
    for (const std::string& layout : layouts) {
        writeList("sheet.plist", member("frames", member("f", layout, "dict"), "dict"));
        // Drops the frame left by the previous layout, so that the one found below comes from the
        // list just written.
        frames::removeSheet("sheet.plist");
        frames::addSheet("sheet.plist");
        const SpriteFrame* frame = frames::find("f");
        ASSERT_NE(frame, nullptr) << layout;
        EXPECT_EQ(frame->getSize(), Size(12, 10)) << layout;
        // The offset counts y upwards and the kept part counts it downwards: x = (12 - 8) / 2 + 1
        // = 3, y = (10 - 4) / 2 + 2 = 5.
        EXPECT_EQ(frame->getKeptPart(), (Rect{{3, 5}, {8, 4}})) << layout;
        // This corner is the frame's upper left in the sheet, as a fraction of the 16 pixel
        // picture.
        EXPECT_EQ(frame->cornersOf(frame->getKeptPart())[3], Vec2(2, 4) / 16) << layout;
    }
}

TEST_F(Resources, EvictedPicturesAndSheetsLiveOnInTheirSpritesAndLoadAgain)
{
    writeQuarters("sheet.png", 16);
    const std::string frame = member("frame", "{{0,0},{8,4}}");
    writeList("sheet.plist", member("frames", member("f2", frame, "dict") + member("f10", frame, "dict"), "dict"));
    // The names can be read before the sheet is added, and come in text order, so f10 precedes f2
    // although the list has them the other way round.
    EXPECT_EQ(frames::namesIn("sheet.plist"), (std::vector<std::string>{"f10", "f2"}));
    frames::addSheet("sheet.plist");
    auto* sprite = scene->place(Sprite::createWithFrame("f2"));

    frames::removeSheet("sheet.plist");
    textures::evict("sheet.png");
    // Evicting a name that was never loaded must leave the count below untouched.
    textures::evict("unknown.png");
    director().update(0);
    EXPECT_EQ(frames::find("f2"), nullptr);
    EXPECT_EQ(sprite->getFrame()->getSize(), Size(8, 4));
    // The sprite still holds its frame, and through it the texture, although neither can be found
    // by name any more.
    EXPECT_EQ(textures::liveCount(), 1);

    sprite->removeFromParent();
    director().update(0);
    EXPECT_EQ(textures::liveCount(), 0);
    frames::addSheet("sheet.plist");
    EXPECT_NE(frames::find("f2"), nullptr);
}

TEST_F(Resources, AnEmitterFillsUpDiesDownAndLeaves)
{
    writeQuarters("spark.png", 4);
    writeList("burst.plist", member("textureFileName", "spark.png") + member("maxParticles", "20") +
                                 member("duration", "1") + member("particleLifespan", "0.5") + member("speed", "100"));
    // Held by a Ref because the parent is asked for after the emitter has left the scene.
    const Ref burst = scene->place(Particles::create("burst.plist"));
    burst->setRemovesWhenDone(true);
    const auto play = [](int frames) {
        for (int frame = 0; frame < frames; ++frame)
            director().update(1.f / 60);
    };

    // At 50/60 s the emitter is still running and has passed one lifespan, so it is about full. At
    // 75/60 s emission has ended but the last particles live until about 1.5 s, and at 100/60 s
    // they are gone and the emitter with them.
    play(50);
    EXPECT_NEAR(burst->countParticles(), 19, 1);
    play(25);
    EXPECT_NE(burst->getParent(), nullptr);
    play(25);
    EXPECT_EQ(burst->getParent(), nullptr);
}

TEST_F(Resources, ARuntimeLeavesNothingBehind)
{
    writeQuarters("a.png", 4);
    // The endless action and the music would not stop by themselves, so ending the runtime has to
    // end them.
    scene->place(Sprite::create("a.png"))->run(forever(rotateBy(1, 90)));
    audio::playMusic("theme.mp3", true);
    runtime.reset();
    EXPECT_EQ(runningScene(), nullptr);
    EXPECT_EQ(textures::liveCount(), 0);
    EXPECT_EQ(audio::state().music, "");
}

TEST_F(Labels, WrapBetweenChineseCharactersAndWords)
{
    const Size one = Label::create("篮", {.size = 20})->getContentSize();
    EXPECT_EQ(one.width, 20);
    // At size 20 a 60 wide box holds three Chinese characters. The full stop may not begin a line,
    // so 比 moves down with it and six characters take three lines instead of two. A word too long
    // for the box is broken, and a byte that is not valid UTF-8 still takes one line.
    const std::pair<const char*, int> cases[] = {
        {"", 0},       {"篮球比", 1},     {"篮球比赛", 2}, {"篮球比。赛场", 3},
        {"a\n\nb", 3}, {"no one two", 3}, {"wwwwww", 2},   {"\xFF", 1},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Label::create(text, {.size = 20, .box = {60, 0}, .font = "Verdana-Bold"})->getHeight(),
                  one.height * static_cast<float>(lines))
            << text;
}

TEST_F(Labels, AFittingLabelEndsWhatItCutsWithAnEllipsis)
{
    // A Chinese character is as wide as the size, the ellipsis narrower.
    const TextStyle style{.size = 20};
    // Four characters fill the 80 exactly and stay whole; of five, three remain beside the
    // ellipsis. A line break also counts as a cut. An empty second string means that only the
    // ending and a length below 100 bytes are checked.
    const std::pair<std::string, std::string> cases[] = {
        {"篮球", "篮球"},        {"篮球比赛", "篮球比赛"},           {"篮球比赛场", "篮球比…"},
        {"篮球\n比赛", "篮球…"}, {std::string(10'000'000, 'w'), ""},
    };
    for (const auto& [text, shown] : cases) {
        const Label* label = Label::createFitting(text, style, 80);
        EXPECT_LE(label->getWidth(), 80);
        if (!shown.empty())
            EXPECT_EQ(label->getText(), shown);
        else
            EXPECT_TRUE(label->getText().ends_with("…") && label->getText().size() < 100);
    }
}

TEST_F(Labels, PictureTextKnowsItsSizeAtOnce)
{
    writeQuarters("two words.png", 16);
    write("digits.fnt", "common lineHeight=12\r\npage id=0 file=\"two words.png\"\r\n"
                        "char id=49 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=9 page=0\r\n"
                        "char id=19975 x=8 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=10 page=0\r\n"
                        "kerning first=49 second=49 amount=-2\r\n");
    auto* label = BitmapLabel::create("digits.fnt", "11?万");
    // The width is 9 - 2 + 9 + 10 = 26: two ones with their kerning, nothing for the question mark
    // the font lacks, and then 万, which is character 19975.
    EXPECT_EQ(label->getContentSize(), Size(26, 12));
    label->setText("");
    EXPECT_EQ(label->getHeight(), 0);
    // The minus sign takes a full cell like the digits, so three cells of 8 make 24.
    EXPECT_EQ(CharMapLabel::create("10-", "two words.png", {8, 16})->getContentSize(), Size(24, 16));
}

TEST_F(Labels, PictureTextWithoutItsPicturesIsWrittenAsHighAsThePicturesWouldBe)
{
    write("lost page.fnt", "common lineHeight=30\npage id=0 file=\"gone.png\"\n"
                           "char id=49 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=9 page=0\n");
    // Two lines of 30 make 60 from the font's own line height, and the strip gives its cell height
    // of 16. With no font file there is no height to go by, so a default label sets the measure.
    const struct {
        const char* what;
        Node* label;
        float height;
    } cases[] = {
        {"a font without its page", BitmapLabel::create("lost page.fnt", "12\n3"), 60},
        {"a strip that is missing", CharMapLabel::create("10", "gone.png", {8, 16}), 16},
        {"a font that is missing", BitmapLabel::create("gone.fnt", "1"), Label::create("1", {})->getHeight()},
    };
    for (const auto& [what, label, height] : cases) {
        EXPECT_EQ(label->getHeight(), height) << what;
        EXPECT_GT(label->getWidth(), 0) << what;
    }
    EXPECT_EQ(BitmapLabel::create("lost page.fnt")->getContentSize(), Size()) << "no text";
}

} // namespace
