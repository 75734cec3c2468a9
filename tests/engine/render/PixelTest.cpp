/*
 * Builds small scenes, draws them offscreen and compares the colours at chosen points, and often
 * the number of draw calls, with what the scene should give. Points are in stage units with y
 * upwards, while captured images count pixels from the top, and look() converts between the two.
 * Many tests are about what must not show: that pictures were merged into one call, left undrawn,
 * packed on a shared page, or had their pixels thrown away and read again. These change files,
 * move the clock or replace the screen between two looks.
 */
#include "engine/platform/Offscreen.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "tests/engine/ResourceTest.h"

using namespace engine;

namespace {

/// The stage is 100 units square, at two pixels a unit.
class Pixels : public ResourceTest {
protected:
    Pixels()
    {
        director().setDesignSize({100, 100});
        // Red, green, blue and white in reading order, so flips, turns and crops can be told from
        // the letters.
        writeQuarters("quarters.png", 20);
    }

    /// The colours at the points, a letter each: Red, Green, Blue, White, blacK, or ? for any other.
    std::string look(std::initializer_list<Vec2> points)
    {
        const std::pair<Color, char> names[] = {{kRed, 'R'}, {kGreen, 'G'}, {kBlue, 'B'}, {kWhite, 'W'}, {kBlack, 'K'}};
        const Image image = screen->capture();
        std::string letters;
        for (const Vec2 point : points) {
            // Row 0 is the top one: the point (5,15) is read at pixel (10, 199 - 30) = (10,169).
            const Color seen = image.at(truncateToInt(point.x * 2), truncateToInt(199 - point.y * 2));
            const auto* name = std::ranges::find(names, seen, &std::pair<Color, char>::first);
            letters += name == std::end(names) ? '?' : name->second;
        }
        return letters;
    }
    /// The four quarters of a 20-unit square in the stage's lower-left corner, in reading order.
    std::string lookAtCorner() { return look({{5, 15}, {15, 15}, {5, 5}, {15, 5}}); }

    // A green square from (low, low) to (high, high) in its node's own units. It serves as a
    // stencil and as something to touch.
    static DrawNode* square(float low, float high)
    {
        auto* node = DrawNode::create();
        const Vec2 corners[] = {{low, low}, {high, low}, {high, high}, {low, high}};
        node->addPolygon(corners, kGreen);
        return node;
    }

    // Optional, so that a test can call emplace() to destroy the graphics context and get a new
    // one, as when an app loses its context.
    std::optional<Offscreen> screen{Size{200, 200}};
};

TEST_F(Pixels, NodesDrawInOrderAndBlend)
{
    auto* parent = scene->place(ColorLayer::create(kRed, {40, 40}));
    parent->place(ColorLayer::create(kBlue, {20, 20}));
    parent->place(ColorLayer::create(kWhite, {10, 10}));
    // The order of -1 puts the green behind its own parent, so it shows just where the red ends,
    // at (50,50).
    parent->place(ColorLayer::create(kGreen, {60, 60}), {.order = -1});
    EXPECT_EQ(look({{5, 5}, {15, 15}, {30, 30}, {50, 50}, {70, 70}}), "WBRGK");

    scene->place(ColorLayer::create({0, 0, 255, 128}));
    const Color mixed = screen->capture().at(60, 140);
    // Blue with alpha 128 over red leaves 255 * 127 / 255 = 127 of the red and brings 128 of blue.
    // The tolerance of 2 allows for rounding.
    EXPECT_NEAR(mixed.r, 127, 2);
    EXPECT_NEAR(mixed.b, 128, 2);
}

TEST_F(Pixels, EachDrawCallBlendsInItsOwnWay)
{
    struct Glow : Node {
        void draw(Renderer& renderer, const Affine& toWorld) override
        {
            renderer.fillRect(toWorld, {{}, {20, 20}}, kBlue);
            // This blend adds to what is there instead of covering it.
            renderer.drawQuad(toWorld, {{5, 5}, {10, 10}}, {}, kRed, {.blend = {1, 1}});
            renderer.fillRect(toWorld, {{8, 8}, {4, 4}}, kGreen);
        }
    };
    scene->place(create<Glow>());
    EXPECT_EQ(look({{2, 2}, {10, 10}}), "BG");
    // Pixel (12,187) is the point (6,6), inside the red quad that starts at 5 but outside the
    // green one that starts at 8.
    EXPECT_EQ(screen->capture().at(12, 187), (Color{255, 0, 255})) << "red added to blue";
    // The blend differs between neighbours that overlap, so none of the three can share a call.
    EXPECT_EQ(screen->getRenderer().countDrawCalls(), 3);
}

TEST_F(Pixels, OnlyWhatAnOpaquePictureCoversIsLeftUndrawn)
{
    scene->place(ColorLayer::create(kWhite));
    scene->place(Sprite::create("quarters.png"), {.anchor = Anchor::BottomLeft});
    // At two pixels a unit the cover is 120.5 pixels high, so its edge runs through the middle of
    // a row. If that row counted as covered but was not filled, it would stay black.
    auto* cover = scene->place(ColorLayer::create(kBlue, {100, 60.25f}));
    EXPECT_EQ(look({{5, 15}, {50, 59.5f}, {50, 60.5f}, {50, 99}}), "BBWW");
    EXPECT_NE(look({{50, 60}}), "K") << "a seam in the row whose centre lies on the edge";
    // The sprite lies wholly under the cover. With the turned cover further down, the same three
    // pictures take 3 calls.
    EXPECT_EQ(screen->getRenderer().countDrawCalls(), 2);

    cover->setOpacity(128);
    // A cover that lets light through hides nothing. Red under half blue is no named colour, while
    // blue under blue stays blue.
    EXPECT_EQ(look({{5, 15}, {5, 5}}), "?B");
    EXPECT_NEAR(screen->capture().at(10, 170).r, 127, 2);

    cover->setOpacity(255);
    cover->setPositionY(20);
    // A turned layer does not fill the upright box around it, so it may not be used to leave out
    // what lies beneath.
    cover->setRotation(45);
    EXPECT_EQ(look({{5, 5}, {50, 50}, {98, 98}}), "BBW");
    EXPECT_EQ(screen->getRenderer().countDrawCalls(), 3);
}

TEST_F(Pixels, PicturesOfOneKindShareADrawCallUnlessWhatLiesBetweenOverlapsThem)
{
    // Cells of a grid, each a picture with a mark on it.
    for (const float x : {0, 25, 50, 75}) {
        scene->place(Sprite::create("quarters.png"), {.at = {x, 0}, .anchor = Anchor::BottomLeft});
        // A mark starts 2 units into its cell and touches its own picture, but no picture of a
        // later cell. The four pictures can therefore go first and the four marks after them, in 2
        // calls.
        scene->place(ColorLayer::create(kGreen, {5, 5}), {.at = {x + 2, 12}});
    }
    EXPECT_EQ(look({{4, 14}, {8, 18}, {79, 14}, {83, 18}}), "GRGR");
    EXPECT_EQ(screen->getRenderer().countDrawCalls(), 2);

    // The second picture lies partly on the mark, which is drawn between the two.
    scene->place(Sprite::create("quarters.png"), {.at = {0, 30}, .anchor = Anchor::BottomLeft});
    scene->place(ColorLayer::create(kGreen, {10, 10}), {.at = {5, 35}});
    scene->place(Sprite::create("quarters.png"), {.at = {10, 40}, .anchor = Anchor::BottomLeft});
    EXPECT_EQ(look({{7, 37}, {12, 42}, {4, 14}}), "GBG");
    // The second picture covers part of the new mark, from (10,40) to (15,45). Joining the first
    // call would put it under the mark, so it gets a third.
    EXPECT_EQ(screen->getRenderer().countDrawCalls(), 3);
}

// Checks that a picture can join a call made many kinds earlier, and that it does not when
// something it must cover was drawn since.
TEST_F(Pixels, ManyKindsOfPictureInARowStillShareDrawCallsAndStayOverWhatTheyCover)
{
    // Two rows of twelve kinds, then pictures that lie on some of them.
    struct Rows : Node {
        void draw(Renderer& renderer, const Affine& toWorld) override
        {
            const auto square = [&](float x, float y, float side, Texture* texture) {
                renderer.drawQuad(toWorld, {{x, y}, {side, side}}, {}, kWhite, {texture});
            };
            for (const float y : {0, 10})
                for (std::size_t kind = 0; kind < kinds.size(); ++kind)
                    square(static_cast<float>(kind) * 8, y, 6, kinds[kind].get());
            // On a kind that the second row's pictures have joined, far from the first row.
            square(82, 12, 2, mark.get());
            // On a picture and under one of its own kind.
            renderer.fillRect(toWorld, {{40, 0}, {6, 6}}, kGreen);
            // Covers the green square, so it cannot go back to the call its kind already has.
            square(42, 2, 2, kinds[5].get());
            // Overlaps nothing, so it joins the first kind's call.
            square(0, 50, 6, kinds[0].get());
        }

        std::vector<Ref<Texture>> kinds = [] {
            std::vector<Ref<Texture>> made;
            for (int kind = 0; kind < 12; ++kind)
                made.push_back(makeRef<Texture>(Image::filled(1, 1, kind == 5 ? kBlue : kRed)));
            return made;
        }();
        Ref<Texture> mark = makeRef<Texture>(Image::filled(1, 1, kGreen));
    };
    scene->place(create<Rows>());
    EXPECT_EQ(look({{3, 3}, {3, 13}, {3, 53}, {81, 11}, {83, 13}, {41, 1}, {43, 3}, {43, 13}}), "RRRRGGBB");
    // Twelve calls for the kinds, then one each for the mark, the green square and the blue
    // picture on top of it.
    EXPECT_EQ(screen->getRenderer().countDrawCalls(), 15);
}

// The cases run in order on one packing, so a result depends on those before it. After 4 + 6 = 10
// the first row is full and 5 deep, which puts the 1 by 1 at (0,5).
TEST(RowPackings, RowsWrapBelowTheirDeepestPictureAndWhatDoesNotFitChangesNothing)
{
    struct Case {
        int width, height;
        std::optional<std::pair<int, int>> at;
    };
    const Case cases[] = {
        {4, 3, {{0, 0}}}, // at the top left
        {6, 5, {{4, 0}}}, // up to the right edge
        {1, 1, {{0, 5}}}, // the next row starts below the deepest picture
        {10, 5, {}},      // would wrap below the page
        {9, 6, {}},       // too deep for the row
        {9, 5, {{1, 5}}}, // still in the row, down to the bottom edge
        {1, 1, {}},       // the page is full
    };
    // The page is 10 by 10. Had the refused 10 by 5 started a new row at 6, the later 9 by 5 would
    // need 6 + 5 = 11 and fail.
    RowPacking packing(10);
    for (const auto& [width, height, at] : cases) {
        const auto place = packing.place(width, height);
        // Compared as a pair of optionals, so that a refusal and a place can both be expected.
        EXPECT_EQ(place ? std::optional(std::pair(place->left, place->top)) : std::nullopt, at)
            << width << "x" << height;
    }
}

TEST_F(Pixels, SmallPicturesShareADrawCallYetEachFiltersOnlyItsOwnPixels)
{
    // Side by side on their page; stretched, each shows its own colour up to its edges.
    ASSERT_TRUE(Image::filled(4, 4, kRed).savePng(folder / "red.png"));
    ASSERT_TRUE(Image::filled(4, 4, kBlue).savePng(folder / "blue.png"));
    // Four pixels at scale 25 span 100 units, so the blue picture covers the red from x = 50. At
    // this size a pixel of a neighbour on the page, mixed in by filtering, would show as a wide
    // band.
    for (const auto& [path, x] : {std::pair{"red.png", 0.f}, {"blue.png", 50.f}})
        scene->place(Sprite::create(path), {.at = {x, 0}, .anchor = Anchor::BottomLeft, .scale = 25});
    EXPECT_EQ(look({{0.25f, 0.25f}, {49.75f, 49.75f}, {0.25f, 49.75f}, {50.25f, 0.25f}, {99.75f, 49.75f}}), "RRRBB");
    EXPECT_EQ(screen->getRenderer().countDrawCalls(), 1);

    // 300 pixels wide, too large for the shared page, so it has a texture and a call of its own.
    ASSERT_TRUE(Image::filled(300, 4, kWhite).savePng(folder / "wide.png"));
    scene->place(Sprite::create("wide.png"), {.at = {0, 60}, .anchor = Anchor::BottomLeft});
    EXPECT_EQ(look({{0.25f, 60.25f}, {99.75f, 61.75f}, {25, 25}}), "WWR") << "too large to share";
    EXPECT_EQ(screen->getRenderer().countDrawCalls(), 2);
}

TEST_F(Pixels, ASmallPictureLoadedAgainKeepsItsPlaceUntilItsFileChanges)
{
    const Ref<SpriteFrame> first = textures::load("quarters.png");
    scene->place(Sprite::createWithFrame(first.get()), {.anchor = Anchor::BottomLeft});
    // With the file unchanged, loading has to find the old place again. If it took a new one each
    // time, a hundred rounds would use up the page.
    for (int time = 0; time < 100; ++time) {
        textures::evict("quarters.png");
        const SpriteFrame* again = textures::load("quarters.png");
        ASSERT_EQ(again->getTexture(), first->getTexture());
        ASSERT_EQ(again->cornersOf(again->getKeptPart()), first->cornersOf(first->getKeptPart()));
    }

    // What showed the old file goes on showing it.
    ASSERT_TRUE(Image::filled(20, 20, kBlue).savePng(folder / "quarters.png"));
    // Forgets the loaded picture, so the next load looks at the file and finds it changed. It gets
    // another place, because the first sprite still draws from the old one.
    textures::evict("quarters.png");
    scene->place(Sprite::create("quarters.png"), {.at = {50, 0}, .anchor = Anchor::BottomLeft});
    EXPECT_EQ(look({{5, 15}, {55, 15}}), "RB");
}

TEST_F(Pixels, APageOfOpaquePicturesStillLetsThroughWhatIsPlacedOnItLater)
{
    // One row of the page, filled edge to edge, is read again after the context is lost.
    for (int i = 0; i < 8; ++i) {
        const std::string path = format("red%d.png", i);
        ASSERT_TRUE(Image::filled(126, 14, kRed).savePng(folder / path));
        scene->place(Sprite::create(path), {.at = {i * 10, 0}, .anchor = Anchor::BottomLeft});
    }
    // Brings the page into use in the first context, so that replacing the screen really loses
    // something.
    screen->draw();
    screen.emplace(Size{200, 200});
    EXPECT_EQ(look({{1, 1}}), "R");

    scene->removeAllChildren();
    ASSERT_TRUE(Image::filled(4, 4, {0, 0, 0, 0}).savePng(folder / "clear.png"));
    scene->place(ColorLayer::create(kBlue));
    // The clear picture covers the stage after the page has held nothing but opaque red. If the
    // page were still taken as opaque, the blue layer would count as hidden and be left undrawn.
    scene->place(Sprite::create("clear.png"), {.anchor = Anchor::BottomLeft, .scale = 50});
    EXPECT_EQ(look({{50, 50}}), "B");
}

TEST_F(Pixels, APictureThatGaveUpItsPixelsIsReadAgain)
{
    scene->place(Sprite::create("quarters.png"), {.anchor = Anchor::BottomLeft});
    // Together these are over the budget.
    const Image sheet = Image::filled(2048, 2048, kRed);
    Vector<Texture> sheets;
    // At four bytes a pixel a sheet takes 2048 * 2048 * 4 bytes = 16 MiB, so the four take 64.
    for (int i = 0; i < 4; ++i)
        sheets.push_back(makeRef<Texture>("sheet.png", Size{2048, 2048}, sheet));
    EXPECT_EQ(lookAtCorner(), "RGBW");
}

TEST_F(Pixels, APictureDrawnLatelyKeepsItsPixelsBeyondTheBudgetWhateverThePhonesClockSays)
{
    // The player sets the phone's clock after each draw: what counts is the time that passed since.
    constexpr std::int64_t kHour = 3'600'000;
    for (const std::int64_t clockSet : {std::int64_t{0}, -kHour, 24 * kHour}) {
        SCOPED_TRACE(clockSet);
        // Moves the wall clock on from wherever it stands, so the shift is applied twice in a
        // round.
        const auto setClock = [&] { clock::freezeAt(clock::milliseconds() + clockSet); };
        // The round before left a blue file and loaded pictures behind; both are put back before
        // the first look.
        scene->removeAllChildren();
        textures::clear();
        writeQuarters("quarters.png", 20);
        clock::freezeAt(1'000'000);
        scene->place(Sprite::create("quarters.png"), {.anchor = Anchor::BottomLeft});
        EXPECT_EQ(lookAtCorner(), "RGBW");
        setClock();
        // The changed file shows only once the picture has given up its pixels and reads it again.
        EXPECT_TRUE(Image::filled(20, 20, kBlue).savePng(folder / "quarters.png"));
        const Image sheet = Image::filled(2048, 2048, kRed);
        Vector<Texture> sheets;
        const auto crowd = [&] {
            for (int i = 0; i < 3; ++i)
                sheets.push_back(makeRef<Texture>("sheet.png", Size{2048, 2048}, sheet));
        };
        crowd();
        // The sheets are already over the budget, but the quarters were drawn a moment ago and
        // keep their pixels. The blue file would show if they had been read again.
        EXPECT_EQ(lookAtCorner(), "RGBW");
        setClock();
        clock::advance(3);
        crowd();
        // Three seconds have passed since the last draw, so now the quarters do give way. Blue in
        // all four places proves that the file was read again.
        EXPECT_EQ(lookAtCorner(), "BBBB");
        clock::unfreeze();
    }
}

TEST_F(Pixels, TextOnAScreenWhosePicturesFillTheBudgetLeavesThemTheirPixels)
{
    // The page of quarters and the sheets fill the pictures' room. A sheet's file is missing, and the quarters'
    // changes: a picture that gave its pixels up and read its file again shows black, or blue.
    clock::freezeAt(1'000'000);
    scene->place(Sprite::create("quarters.png"), {.anchor = Anchor::BottomLeft});
    Vector<Texture> sheets;
    // These take 16 + 16 + 4 = 36 MiB at four bytes a pixel, besides the page that holds the
    // quarters.
    for (const int side : {2048, 2048, 1024}) {
        sheets.push_back(makeRef<Texture>("sheet.png", Size(side, side), Image::filled(side, side, kRed)));
        const auto frame = makeRef<SpriteFrame>("", sheets.back(), SpriteFrame::Packing::whole(Size(side, side)));
        // Whatever a sheet's size, it is scaled to 10 units across. They stand at x = 40, 60 and
        // 80, as the vector already holds 1, 2 and 3 of them.
        scene->place(Sprite::createWithFrame(frame.get()),
                     {.at = {20.f + 20 * static_cast<float>(sheets.size()), 10}, .scale = 10.f / side});
    }
    const auto lookAtAll = [&] { return lookAtCorner() + look({{40, 10}, {60, 10}, {80, 10}}); };
    EXPECT_EQ(lookAtAll(), "RGBWRRR");
    ASSERT_TRUE(Image::filled(20, 20, kBlue).savePng(folder / "quarters.png"));

    // Lets the pictures grow old enough to lose their pixels if the text's glyphs were to ask for
    // room.
    clock::advance(3);
    scene->place(Label::create("十", {.size = 40, .color = kGreen}), {.at = {50, 60}});
    EXPECT_EQ(lookAtAll() + look({{50, 60}}), "RGBWRRRG");
    clock::advance(3);
    // The first look after the text may still use pixels that are given up at its end, so a second
    // look is needed to notice that.
    EXPECT_EQ(lookAtAll() + look({{50, 60}}), "RGBWRRRG") << "drawn again";
    clock::unfreeze();
}

TEST_F(Pixels, SpritesFlipCropAndOutliveAContext)
{
    auto* sprite = scene->place(Sprite::create("quarters.png"), {.anchor = Anchor::BottomLeft});
    EXPECT_EQ(lookAtCorner(), "RGBW");
    sprite->setFlippedX(true);
    EXPECT_EQ(lookAtCorner(), "GRWB");
    // Crops count from the picture's top: the red and green half stays. The sprite is then 10
    // units high, so that half stands at the bottom and the upper points are black.
    sprite->setCrop({{}, {20, 10}});
    // The flip and the crop have to survive a new context, for which the picture is uploaded
    // again.
    screen.emplace(Size{200, 200});
    EXPECT_EQ(lookAtCorner(), "KKGR");
}

TEST_F(Pixels, TrimmedAndRotatedFramesStandUprightInTheirPlace)
{
    // The frame is 20 by 20 out of a source of 40 by 40. Centred on (20,0) and moved by (-10,10),
    // its middle is at (10,10), right over the corner that is looked at.
    const std::string frame = member("frame", "{{0,0},{20,20}}") + member("rotated", "", "true") +
                              member("offset", "{-10,10}") + member("sourceSize", "{40,40}");
    writeList("quarters.plist", member("frames", member("turned", frame, "dict"), "dict"));
    // So that the sheet's picture lies away from the corner of the page that it shares.
    ASSERT_TRUE(Image::filled(60, 60, kWhite).savePng(folder / "first.png"));
    ASSERT_NE(textures::load("first.png"), nullptr);
    frames::addSheet("quarters.plist");
    auto* sprite = scene->place(Sprite::createWithFrame("turned"), {.at = {20, 0}});
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
    // The sheet holds the picture lying on its side, so it is turned a quarter anticlockwise: the
    // right column, green over white, becomes the top row.
    EXPECT_EQ(lookAtCorner(), "GWRB");
}

TEST_F(Pixels, ASheetsFrameShowsNothingOfWhatLiesBeyondItsPicture)
{
    // The sheet says more than its picture holds, and the picture shares its page with a blue one beside it.
    struct Case {
        const char* frame;
        const char* rotated;
        Rect beyond; ///< in the stage
    };
    // The picture is 20 by 20 but the frames claim 40 along one side. Upright, the part without
    // pixels is the right half; for the turned frame it becomes the upper half.
    const Case cases[] = {{"{{0,0},{40,20}}", "false", {{22, 2}, {16, 16}}},
                          {"{{0,0},{20,40}}", "true", {{2, 22}, {16, 16}}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.frame);
        scene->removeAllChildren();
        frames::clear();
        // Without clearing, the second round would go on using the first round's frame and pages.
        textures::clear();
        writeList("wide.plist",
                  member("frames",
                         member("wide", member("frame", each.frame) + member("rotated", "", each.rotated), "dict"),
                         "dict") +
                      member("metadata", member("textureFileName", "quarters.png"), "dict"));
        frames::addSheet("wide.plist");
        ASSERT_TRUE(Image::filled(20, 20, kBlue).savePng(folder / "beside.png"));
        // If the two did not share a page, no blue could leak in and the test would prove nothing.
        ASSERT_EQ(textures::load("beside.png")->getTexture(), textures::load("quarters.png")->getTexture());
        scene->place(Sprite::createWithFrame("wide"), {.anchor = Anchor::BottomLeft});

        const Rect& beyond = each.beyond;
        EXPECT_EQ(look({beyond.origin, {beyond.right(), beyond.top()}, beyond.centre()}), "KKK");
        EXPECT_EQ(look({{5, 5}}).find('K'), std::string::npos) << "the picture itself shows";
    }
}

TEST_F(Pixels, NinePartSpritesKeepTheirCorners)
{
    // The middle part claims 400 pixels of height in a picture of 20, so it has to be cut down to
    // the 8 that remain below 12.
    auto* panel = scene->place(NinePartSprite::create("quarters.png", {{12, 12}, {4, 400}}), {.at = {50, 50}});
    panel->setContentSize({100, 100});
    // The corners keep their 12 units while the middle stretches. Plain stretching would carry the
    // red to x = 50, but (20,95) already shows green.
    EXPECT_EQ(look({{5, 95}, {20, 95}, {5, 80}, {50, 50}}), "RGBW");
}

TEST_F(Pixels, ClipsNestAndWhatTheyHideCostsNothing)
{
    struct Clipper : Node {
        void draw(Renderer& renderer, const Affine& toWorld) override
        {
            renderer.pushClip({{10, 10}, {50, 50}});
            renderer.fillRect(toWorld, {{}, {100, 100}}, kRed);
            // Nested clips intersect: 10 to 60 and 40 to 90 leave 40 to 60.
            renderer.pushClip({{40, 40}, {50, 50}});
            renderer.fillRect(toWorld, {{}, {100, 100}}, kBlue);
            renderer.popClip();
            // The outer clip is in force again and ends at 60, so this square is hidden
            // altogether.
            renderer.fillRect(toWorld, {{70, 70}, {10, 10}}, kWhite);
            renderer.popClip();
            renderer.fillRect(toWorld, {{90, 90}, {10, 10}}, kGreen);
        }
    };
    scene->place(create<Clipper>());
    scene->place(Sprite::create("quarters.png"), {.at = {200, 50}});
    EXPECT_EQ(look({{5, 5}, {20, 20}, {50, 50}, {75, 75}, {95, 95}}), "KRBKG");
    // Red, blue and green. Neither the clipped white square nor the sprite at x = 200, off the
    // stage, takes a call.
    EXPECT_EQ(screen->getRenderer().countDrawCalls(), 3);
}

TEST_F(Pixels, StencilsInvertAndNest)
{
    // In the stage the outer stencil spans 10 to 70 and the inner one 30 to 50.
    auto* outer = scene->place(ClippingNode::create(square(0, 60)), {.at = {10, 10}});
    auto* inner = outer->place(ClippingNode::create(square(20, 40)));
    // Red now fills the outer stencil except for the inner square, which is why (40,40) is black.
    inner->setInverted(true);
    inner->place(ColorLayer::create(kRed));
    // Starts at 60 in the stage and is cut off at 70: blue at (65,65), black at (80,80).
    outer->place(ColorLayer::create(kBlue), {.at = {50, 50}});
    scene->place(ColorLayer::create(kWhite), {.at = {90, 90}});
    EXPECT_EQ(look({{5, 5}, {15, 15}, {40, 40}, {65, 65}, {80, 80}, {95, 95}}), "KRKBKW");
}

TEST_F(Pixels, AShaderAppliesToItsSpriteAndABrokenOneIsIgnored)
{
    write("a.vsh", "attribute vec4 position; attribute vec2 texCoord; uniform mat4 projection; varying vec2 at;"
                   "void main() { gl_Position = projection * position; at = texCoord; }");
    write("swap.fsh",
          "uniform sampler2D picture; varying vec2 at; void main() { gl_FragColor = texture2D(picture, at).bgra; }");
    write("broken.fsh", "void main() {");
    auto* sprite = scene->place(Sprite::create("quarters.png"), {.at = {10, 10}});
    scene->place(Sprite::create("quarters.png"), {.at = {50, 10}});
    sprite->setShader(Shader::load("a.vsh", "swap.fsh"));
    // The shader swaps red and blue, and the red quarter comes out blue. The plain sprite beside
    // it keeps its red, so the shader does not stay on for the next picture.
    EXPECT_EQ(look({{5, 15}, {45, 15}}), "BR");

    sprite->setShader(Shader::load("a.vsh", "broken.fsh"));
    // Together with the look below, the sprite is drawn more than once with the broken shader, yet
    // there is a single warning.
    screen->draw();
    EXPECT_EQ(lookAtCorner(), "RGBW");
    EXPECT_EQ(warnings, 1);
}

TEST_F(Pixels, ChineseTextHasItsShapeColourAndOutline)
{
    // A cross, then a hollow square: neither looks like the box of a missing glyph in both places.
    auto* label = scene->place(Label::create("十", {.size = 80, .color = kRed, .font = "Arial"}), {.at = {50, 50}});
    // The crossing, the upright stroke below it, and two gaps between the strokes.
    EXPECT_EQ(look({{50, 50}, {50, 30}, {30, 30}, {70, 75}}), "RRKK");
    label->setOutline(kBlue, 6);
    // The point (56,30) lies beside the upright stroke: within reach of an outline of 6, but not
    // of the 1 set next.
    EXPECT_EQ(look({{50, 30}, {56, 30}}), "RB");
    label->setOutline(kBlue, 1);
    EXPECT_EQ(look({{50, 30}, {56, 30}}), "RK");
    // Throws away the drawn glyphs while the label still uses them, so the label has to ask for
    // them again.
    Font::clearGlyphs();
    EXPECT_EQ(look({{50, 50}, {50, 30}, {30, 30}}), "RRK") << "drawn from new glyphs";
    label->setText("口");
    EXPECT_EQ(look({{50, 50}}), "K");
}

TEST_F(Pixels, ALongTextShowsTheLettersThatItsClipLetsThrough)
{
    // A cross ends a long first line, and another stands alone on the last of many lines.
    constexpr int kLines = 2002;
    std::string text(20'000, '-');
    text += "十";
    // Adds 2000 lines between the first and the last, which makes 2002 together.
    for (int line = 2; line < kLines; ++line)
        text += "\n-";
    text += "\n十";
    auto* label = scene->place(Label::create(text, {.size = 40, .color = kRed}), {.anchor = Anchor::TopLeft});
    const float lineHeight = label->getHeight() / kLines;
    // Each cross's middle is brought to (50, 50) in turn.
    const auto bringToMiddle = [&](Vec2 cross) {
        // The cross is given from the label's lower-left corner, but the position sets its
        // upper-left one, so the label's height is added.
        label->setPosition(Vec2{50, 50} - cross + Vec2{0, label->getHeight()});
    };
    // The cross is the last character of the first line: half its size of 40 in from the right
    // edge, half a line down from the top.
    bringToMiddle({label->getWidth() - 20, label->getHeight() - lineHeight / 2});
    EXPECT_EQ(look({{50, 50}, {50, 40}, {30, 30}}), "RRK");
    bringToMiddle({20, lineHeight / 2});
    EXPECT_EQ(look({{50, 50}, {50, 40}, {30, 30}}), "RRK");
}

TEST_F(Pixels, GlyphsWhosePageGaveWayAreDrawnAgain)
{
    // Two crowds of large characters, each on pages beyond the glyphs' share: the second makes the first's pages,
    // among them the cross's, give their pixels up.
    const TextStyle style{.size = 80, .color = kRed};
    const auto crowd = [&](char32_t first) {
        Vector<Label> labels;
        // The crowds run from U+4E00 to U+4EC7 and from U+5000 to U+50C7. The cross is U+5341 and
        // in neither, so they do not draw it again by chance.
        for (char32_t code = first; code < first + 200; ++code)
            labels.push_back(scene->place(Label::create(encodeUtf8(std::u32string(1, code)), style), {.at = {50, 50}}));
        screen->draw();
        for (Label* label : labels)
            label->removeFromParent();
    };
    clock::freezeAt(1'000'000);
    auto* cross = scene->place(Label::create("十", style), {.at = {50, 50}});
    EXPECT_EQ(look({{50, 50}, {50, 30}, {30, 30}}), "RRK");
    // Hidden, the cross is not drawn with the crowds, so its page can grow old.
    cross->setVisible(false);
    clock::advance(3);
    crowd(U'\u4e00');
    clock::advance(3);
    crowd(U'\u5000');

    cross->setVisible(true);
    // The label still refers to a glyph whose pixels are gone, and has to get it drawn once more.
    EXPECT_EQ(look({{50, 50}, {50, 30}, {30, 30}}), "RRK");
    screen.emplace(Size{200, 200});
    EXPECT_EQ(look({{50, 50}, {50, 30}, {30, 30}}), "RRK") << "after the context was lost";
    clock::unfreeze();
}

TEST_F(Pixels, BitmapTextDrawsWhatOfEachCharacterItsPictureHas)
{
    // The third character reaches past the picture's right edge, the fourth past its bottom.
    write("quarters.fnt", "common lineHeight=10\npage id=0 file=\"quarters.png\"\n"
                          "char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10 page=0\n"
                          "char id=50 x=10 y=10 width=10 height=10 xoffset=0 yoffset=0 xadvance=10 page=0\n"
                          "char id=51 x=15 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10 page=0\n"
                          "char id=52 x=0 y=15 width=10 height=10 xoffset=0 yoffset=0 xadvance=10 page=0\n");
    auto* label = scene->place(BitmapLabel::create("quarters.fnt", "12"), {.anchor = Anchor::BottomLeft});
    // Codes 49 and 50 are "1" and "2", which take the red and the white quarter. Nothing stands at
    // the third place.
    EXPECT_EQ(look({{5, 5}, {15, 5}, {25, 5}}), "RWK");
    label->setText("34");
    // "3" starts at x = 15 of 20 pixels, so its left 5 are green and the rest stays empty. "4"
    // starts at y = 15 and likewise has just its upper 5 rows, in blue.
    EXPECT_EQ(look({{2, 5}, {7, 5}, {15, 8}, {15, 2}}), "GKBK");
}

TEST_F(Pixels, BitmapTextWithoutItsPictureIsWrittenInItsTintWithADarkRim)
{
    write("lost page.fnt", "common lineHeight=40\npage id=0 file=\"gone.png\"\n"
                           "char id=73 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=9 page=0\n");
    auto* label = scene->place(BitmapLabel::create("lost page.fnt", "III"), {.at = {50, 50}});
    label->setColor(kGreen);
    const Rect box = label->getWorldBox();
    const Image image = screen->capture();
    int tinted = 0;
    int rim = 0;
    // Walks the label's box in pixels, two to a unit, with its top edge turned into the smallest
    // row.
    for (int x = truncateToInt(box.left() * 2); x < truncateToInt(box.right() * 2); ++x)
        for (int y = truncateToInt(199 - box.top() * 2); y < truncateToInt(199 - box.bottom() * 2); ++y) {
            const Color seen = image.at(x, y);
            tinted += seen == kGreen;
            // Green text softened against black never has more red than green, so such a pixel
            // must belong to the rim.
            rim += seen.r > seen.g;
        }
    EXPECT_GT(tinted, 20);
    EXPECT_GT(rim, 20);
}

TEST_F(Pixels, ASliderUncoversItsFillFromTheLeft)
{
    ASSERT_TRUE(Image::filled(20, 20, kBlue).savePng(folder / "bar.png"));
    auto* slider = scene->place(Slider::create("bar.png", "quarters.png"), {.at = {10, 10}});
    // Percentages outside 0 to 100 are cut off: -5 shows the bare blue bar and 250 the whole fill.
    // At 50 the left 10 units are uncovered, red over blue.
    for (const auto& [percent, seen] : {std::pair{-5, "BBBB"}, {50, "RBBB"}, {250, "RGBW"}}) {
        slider->setPercent(percent);
        EXPECT_EQ(lookAtCorner(), seen) << percent;
    }
}

TEST_F(Pixels, AParticleWithItsPictureEmbeddedOrInAFileOrbitsItsEmitter)
{
    ASSERT_TRUE(Image::filled(2, 2, kGreen).savePng(folder / "dot.png"));
    // One green pixel, as a gzipped PNG.
    const std::string embedded = member(
        "textureImageData", "H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0owgzMEEJCeUB98DUjyeLo4hFXOSE36cZ2BgYmJkqOZsrACKM3i6+"
                            "rmsc0poAgA3bipRRQAAAA==");
    for (const std::string& picture : {embedded, member("textureFileName", "dot.png")}) {
        std::string recipe = picture;
        // One particle at a time, so the green seen at one place must be gone from the other.
        for (const char* key : {"emitterType", "maxParticles", "particleLifespan"})
            recipe += member(key, "1");
        for (const std::string channel : {"Red", "Green", "Blue", "Alpha"})
            recipe += member("startColor" + channel, "1") + member("finishColor" + channel, "1");
        const std::string path = picture == embedded ? "embedded.plist" : "beside.plist";
        writeList(path, recipe + member("duration", "-1") + member("maxRadius", "30") + member("minRadius", "-1") +
                            member("rotatePerSecond", "180") + member("startParticleSize", "10") +
                            member("finishParticleSize", "-1"));
        auto* orbit = scene->place(Particles::create(path), {.at = {50, 50}});
        ASSERT_NE(orbit, nullptr) << path;

        director().update(1);
        EXPECT_EQ(look({{20, 50}, {50, 20}}), "GK") << path;
        director().update(0.5f);
        // Half a second at 180 degrees a second is a quarter of a turn: from 30 units left of the
        // emitter to 30 units below it.
        EXPECT_EQ(look({{20, 50}, {50, 20}}), "KG") << path;
        orbit->removeFromParent();
    }
}

// Walks that call themselves for every level would overflow the stack at 100,000 levels, whether
// they draw, pass a touch on, start nodes, or take them down.
TEST_F(Pixels, AChainOfAnyDepthIsDrawnTouchedAndLeftWithoutUsingUpTheStack)
{
    // Among enough siblings that drawing measures where each reaches before it looks inside.
    struct Crowd : Node {
        Crowd() { skipUnseenChildren(); }
    };
    auto* crowd = scene->place(create<Crowd>());
    for (int i = 0; i < 20; ++i)
        crowd->place(Node::create());

    // Built from the bottom up, as each node added tells all those above it.
    Node* bottom = square(0, 20);
    int touched = 0;
    // Counts the touch and returns true, the comma's second operand, to claim it.
    bottom->listenToTouches({.began = [&](const Touch&) { return ++touched, true; }});
    Node* chain = bottom;
    for (int depth = 0; depth < 100'000; ++depth) {
        Node* above = Node::create();
        // Equal steps to either side cancel out over an even number of levels, so the bottom ends
        // up near where it began. The tolerance below is for rounding errors that add up.
        above->place(chain, {.at = {depth % 2 ? 0.001f : -0.001f, 0}});
        chain = above;
    }
    crowd->place(chain);
    EXPECT_TRUE(bottom->isRunning());
    EXPECT_TRUE(bottom->isShown());
    EXPECT_NEAR(bottom->toWorld({20, 0}).x, 20, 0.01);
    EXPECT_EQ(look({{10, 10}, {30, 30}}), "GK");

    director().touch(TouchPhase::Began, {10, 10});
    director().touch(TouchPhase::Ended, {10, 10});
    EXPECT_EQ(touched, 1);

    // Gives the bottom an action, so that leaving the scene has something to stop there.
    bottom->run(moveBy(1, {10, 0}));
    director().update(1.f / 60);
    chain->removeFromParent();
    EXPECT_FALSE(bottom->isRunning());
    EXPECT_EQ(bottom->countActions(), 0);
}

TEST_F(Pixels, AShakenGridComesToRest)
{
    auto* grid = scene->place(GridNode::create());
    grid->place(Sprite::create("quarters.png"), {.at = {10, 10}});
    const Image calm = screen->capture();
    // The same seed gives the same shake in each run, so the check that something moved does not
    // depend on luck.
    random::seed(1);
    grid->run(shakeTiles(0.5f, 10));
    director().update(0.1f);
    EXPECT_TRUE(screen->capture().pixels != calm.pixels);
    // The shake lasts half a second, so this passes its end; the picture must then match to the
    // pixel.
    director().update(1);
    EXPECT_TRUE(screen->capture().pixels == calm.pixels);
}

// A picture is looked at a few thousand pixels at a time: one pixel that lets anything through, wherever it lies within
// or between those runs, makes it see-through.
TEST(Opacity, OnePixelThatLetsThroughAnywhereMakesAPictureSeeThrough)
{
    constexpr Color kOpaque{10, 20, 30, 255};
    // Lengths around one run of 4096 pixels, and three runs with a tail of 5, where a loop over
    // whole runs would stop short.
    for (const int count : {1, 4095, 4096, 4097, 3 * 4096 + 5}) {
        EXPECT_TRUE(Image::filled(count, 1, kOpaque).isOpaque()) << count;
        for (const int at : {0, 4095, 4096, count - 1}) {
            if (at >= count)
                continue;
            Image image = Image::filled(count, 1, kOpaque);
            // One step below opaque is enough; a check with any tolerance would miss it.
            image.at(at, 0).a = 254;
            EXPECT_FALSE(image.isOpaque()) << count << " pixels, the one at " << at;
        }
    }
    // An image without pixels has none that lets light through, but it covers nothing either and
    // must not count as opaque.
    EXPECT_FALSE(Image{}.isOpaque());
}

} // namespace
