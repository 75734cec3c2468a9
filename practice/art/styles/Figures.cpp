// People: the players, whose looks follow from their number, the staff, and their moves.
#include "practice/art/styles/Kit.h"
#include "practice/art/styles/Pictograms.h"
#include "practice/art/styles/Style.h"

namespace art {
namespace {

// A figure stands in this space, facing the viewer.
constexpr Box kStage{0, 0, 480, 680};
// The space in which shirts and shorts are drawn; drawTorso scales the same square onto the body.
constexpr Box kSquare{0, 0, 100, 100};
constexpr double kOutline = 3.5;

// The order matters: the values index kShapes in drawHair, and playerLook casts a remainder to
// them. Long must stay last at 7, since players get 0 to 6 and Long also switches the face and the
// width of the arms.
enum class Hair { Crop, Afro, Bald, Spikes, FlatTop, Braids, Fringe, Long };

// With a suit, the kit's main colour is the cloth of jacket and trousers and its trim the tie; the
// number is then not drawn.
struct Look {
    Colour skin, hairColour;
    Hair hair;
    Kit kit;
    std::string number;
    bool beard = false, headband = false, grin = false, glasses = false, suit = false;
};

// An elbow and hand, or a knee and foot. The shoulder or hip is passed to drawLimb separately, so
// it stays put in every pose.
struct Limb {
    Point joint, end;
};

// All points are in kStage units. Index 0 is the limb on the viewer's left and must match the
// order of the shoulders and hips; ball is the ball's centre.
struct Pose {
    std::array<Limb, 2> arms, legs;
    Point ball;
};

// clang-format off
const std::map<std::string_view, Pose> kPoses{
    {"stand", {{{{{140, 335}, {178, 398}}, {{345, 335}, {345, 415}}}}, {{{{200, 530}, {190, 618}}, {{280, 530}, {290, 618}}}}, {345, 372}}},
    {"dribble", {{{{{125, 320}, {92, 385}}, {{350, 315}, {385, 375}}}}, {{{{165, 520}, {140, 618}}, {{315, 515}, {320, 618}}}}, {400, 440}}},
    {"spin", {{{{{128, 330}, {175, 392}}, {{360, 310}, {378, 228}}}}, {{{{195, 530}, {175, 618}}, {{285, 530}, {305, 618}}}}, {378, 162}}},
    {"shoot", {{{{{135, 195}, {178, 95}}, {{340, 195}, {295, 88}}}}, {{{{205, 530}, {205, 618}}, {{275, 530}, {285, 612}}}}, {240, 52}}},
    {"dunk", {{{{{118, 300}, {66, 255}}, {{335, 185}, {365, 100}}}}, {{{{160, 505}, {105, 570}}, {{325, 490}, {300, 580}}}}, {385, 56}}},
    {"block", {{{{{135, 185}, {112, 92}}, {{345, 185}, {368, 92}}}}, {{{{185, 525}, {160, 615}}, {{295, 525}, {320, 615}}}}, {420, 52}}},
    {"cheer", {{{{{112, 245}, {100, 155}}, {{368, 245}, {380, 155}}}}, {{{{190, 530}, {170, 618}}, {{290, 530}, {310, 618}}}}, {384, 98}}},
    {"sad", {{{{{160, 345}, {160, 432}}, {{320, 345}, {320, 432}}}}, {{{{212, 530}, {205, 618}}, {{268, 530}, {275, 618}}}}, {385, 612}}},
};
// clang-format on

Point between(Point from, Point to, double share)
{
    // A share outside 0 to 1 isn't clamped and runs past the end points.
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

// Takes the first pose by value, changes that copy and returns it, so entries of kPoses can be
// passed in and stay as they are. Halfway from dribble to dunk the ball is at (392.5, 248).
Pose between(Pose from, const Pose& to, double share)
{
    const auto move = [&](Limb& limb, const Limb& target) {
        limb = {between(limb.joint, target.joint, share), between(limb.end, target.end, share)};
    };
    for (std::size_t side = 0; side < 2; ++side) {
        move(from.arms[side], to.arms[side]);
        move(from.legs[side], to.legs[side]);
    }
    from.ball = between(from.ball, to.ball, share);
    return from;
}

// Everything follows from the number, so a player looks the same in every picture without being
// stored anywhere. The number must not be negative, as its remainders index the arrays.
Look playerLook(const Layer& layer)
{
    constexpr unsigned kSkins[]{0xf6cfa6, 0x9a6238, 0xe2aa78, 0x7a4a2c, 0xc58850},
        kHairs[]{0x2a2230, 0x5a3420, 0x2a2230, 0xdca73c, 0x3a2a28, 0xb5452a};
    const int id = layer.number.value_or(1);
    Kit kit = Kit::ofTeam(id);
    // A colour in the layer replaces the team's main colour; the trim stays that of the team.
    kit.main = layer.colour(kit.main);
    // Adding the tens keeps numbers that end alike from sharing a skin: 2, 12 and 22 give 2, 3 and
    // 4. Number 12 further gets hair colour 0 and, with 12 % 7 = 5, Braids.
    return {.skin = Colour::hex(kSkins[(id + id / 10) % 5]),
            .hairColour = Colour::hex(kHairs[id % 6]),
            .hair = static_cast<Hair>(id % 7),
            .kit = kit,
            .number = std::to_string(id % 100),
            .beard = noise(id, 1) < 0.33,
            .headband = noise(id, 2) < 0.36,
            .grin = noise(id, 3) < 0.5};
}

// Heads are drawn about their centre, and are 112 wide.
void drawHairBehind(Canvas& canvas, const Look& look)
{
    // These three styles have a mass that hangs behind the body. drawFigure therefore calls this
    // before anything else, and torso and head later cover the middle of it.
    if (look.hair == Hair::Afro)
        canvas.path("O0 -30 64 O-42 -18 34 O42 -18 34 O-28 -58 32 O28 -58 32");
    else if (look.hair == Hair::Braids)
        canvas.path("R-72 -34 17 92 8 R55 -34 17 92 8 R-58 -20 16 92 8 R42 -20 16 92 8");
    else if (look.hair == Hair::Long)
        canvas.path("M-62 -24 C-70 -92 70 -92 62 -24 Q88 60 66 108 L-66 108 Q-88 60 -62 -24Z");
    canvas.fill(look.hairColour.darker(0.15), kInk, kOutline);
}

void drawHair(Canvas& canvas, const Look& look)
{
    constexpr std::string_view kCap = "M-56 -4 C-70 -88 70 -88 56 -4 L46 -32 Q0 -46 -46 -32Z";
    // Indexed by Hair, so the entries must keep the order of the enum. Afro and Braids reuse the
    // cap because drawHairBehind supplies the rest of their shape.
    constexpr std::string_view kShapes[]{kCap,
                                         kCap,
                                         "",
                                         "M-56 -4 -68 -50 -48 -50 -50 -80 -26 -68 -14 -96 6 -72 30 -92 36 -64 62 -70 "
                                         "56 -44 66 -38 56 -4 44 -32 24 -26 10 -38 -12 -27 -26 -38 -45 -30Z",
                                         "M-56 -4 -56 -82 Q0 -94 56 -82 L56 -4 46 -34 -46 -34Z",
                                         kCap,
                                         "M-57 2 C-80 -98 78 -98 57 2 L46 -34 Q10 -16 -26 -26 L-20 -36 -46 -24Z",
                                         "M-58 22 C-84 -100 84 -100 58 22 Q48 -14 20 -40 Q-10 -16 -46 -16Z"};
    // The Afro's cap has no outline, so that it merges with the hair behind it instead of showing
    // an edge across it.
    canvas.path(kShapes[static_cast<int>(look.hair)])
        .fill(Paint::down({0, -90, 0, 80}, {look.hairColour.lighter(0.18), look.hairColour}),
              look.hair == Hair::Afro ? kClear : kInk, kOutline * 0.7);
    if (look.hair == Hair::Bald)
        canvas.path("M-30 -46 Q-18 -56 -4 -56").stroke(kWhite.faded(0.4), 6);
    if (look.headband)
        canvas.path("M-55 -38 Q0 -54 55 -38 L57 -22 Q0 -38 -57 -22Z").fill(look.kit.trim, kInk, 2);
}

void drawFace(Canvas& canvas, const Look& look, bool sad)
{
    // Long hair also selects the narrower pupils, lashes, thin brows, blush and small nose.
    const bool lady = look.hair == Hair::Long;
    // One half of the face is described with positive x and drawn twice, the first time mirrored.
    // The bridge of the glasses starts at x = 0, so its halves meet in the middle.
    for (const double side : {-1.0, 1.0}) {
        canvas.transformed({}, {side, 1}, 0, [&] {
            canvas.path(lady ? "E23 7 12 12" : "E23 5 12 9").fill(kWhite, kInk, 1.2);
            canvas.path(lady ? "E22 7 8 10.5" : "O21 5 7").fill(kBrown.darker(0.6));
            canvas.path(lady ? "M11 0 Q23 -10 38 1" : "M11 0 Q23 -7 36 1").stroke(kInk, 3.2);
            // Sad brows come first in the choice and are the same for all faces: their inner ends
            // are raised, at -18 against -9 outside.
            canvas.path(sad    ? "M11 -18 36 -9"
                        : lady ? "M13 -14 Q24 -19 35 -14"
                               : "M10 -10 37 -17")
                .stroke(look.hairColour.darker(0.4), lady ? 2.5 : 6);
            if (lady)
                canvas.path("E35 27 9 5").fill(kPink.faded(0.5));
            if (look.glasses)
                canvas.path("R7 -7 33 25 8 M0 2 7 2 M40 0 54 -3").stroke(kInk, 3);
        });
    }
    // The glints are drawn outside the mirrored part: both sit 2 to 3 units to the right of their
    // pupils, as if lit from one side.
    canvas.path("O-19 2 2.5 O24 2 2.5").fill(kWhite);
    canvas.path(lady ? "M-2 25 2 25" : "M-7 24 Q0 29 7 24").stroke(look.skin.darker(0.4), 3);
    // Sadness overrides a grin, so a player who usually grins still gets the drooping mouth.
    if (look.grin && !sad)
        canvas.path("M-16 37 Q0 40 16 37 Q12 51 0 51 Q-12 51 -16 37Z").fill(kWhite, kBrown.darker(0.5), 2);
    else
        canvas.path(sad ? "M-12 46 Q0 36 12 46" : "M-13 40 Q2 48 15 38").stroke(kRed.darker(0.6), 3.5);
}

void drawHead(Canvas& canvas, const Look& look, bool sad)
{
    constexpr std::string_view kSkull = "M-54 -10 C-56 -82 56 -82 54 -10 C54 40 28 66 0 66 C-28 66 -54 40 -54 -10Z";
    // The ears go first and the skull covers their inner halves.
    canvas.path("E-55 8 9 14 E55 8 9 14").fill(look.skin.darker(0.1), kInk, kOutline);
    canvas.path(kSkull).fill(
        Paint::radial({-14, -10}, 100, {look.skin.lighter(0.14), look.skin, look.skin.darker(0.28)}), kInk, kOutline);
    // The beard covers the lower face, then an ellipse of skin opens it again round the mouth.
    // Both must come before drawFace, or they would paint over nose and mouth.
    if (look.beard) {
        canvas.path("M-53 10 Q-42 36 -22 33 Q0 27 22 33 Q42 36 53 10 C50 56 22 74 0 74 C-22 74 -50 56 -53 10Z")
            .fill(look.hairColour);
        canvas.path("E0 43 20 10").fill(look.skin);
    }
    // Hair goes over the face, so that a fringe or headband lies on the forehead.
    drawFace(canvas, look, sad);
    drawHair(canvas, look);
}

// Paints the limb in three passes, ink, shade and colour, and both segments in each pass.
// Finishing one segment before the other would leave an ink line across the elbow or knee. For
// width 42 the upper strokes are 49, 42 and 28.6 wide; the lower segment is 0.82 as thick before
// the growth is added.
void drawLimb(Canvas& canvas, Point root, const Limb& limb, double width, Colour colour)
{
    for (const auto& [paint, grow] :
         {std::pair{kInk, 2 * kOutline}, {colour.darker(0.16), 0.0}, {colour, -width * 0.32}}) {
        canvas.line({root, limb.joint}).stroke(paint, width + grow);
        canvas.line({limb.joint, limb.end}).stroke(paint, width * 0.82 + grow);
    }
}

void drawLegs(Canvas& canvas, const Look& look, const Pose& pose)
{
    const Point hips[]{{212, 425}, {268, 425}};
    for (std::size_t side = 0; side < 2; ++side) {
        const Limb& leg = pose.legs[side];
        drawLimb(canvas, hips[side], leg, 46, look.suit ? look.kit.main.darker(0.3) : look.skin);
        // Socks cover the last 30% of the shin, at about the 37.7 that drawLimb gives a lower leg
        // of width 46.
        if (!look.suit)
            canvas.line({between(leg.joint, leg.end, 0.7), leg.end}).stroke(kWhite, 37);
        // The negative factor mirrors the first shoe, so that the toes point away from each other.
        // The offset uses the same factor, which places x = 28 of the shoe on the foot's end on
        // either side.
        const double outwards = side ? 1.05 : -1.05;
        canvas.transformed({leg.end.x - 28 * outwards, leg.end.y - 34}, {outwards, 1.05}, 0,
                           [&] { look.kit.drawShoe(canvas, 4); });
    }
    // Suit trousers are already complete, as the legs were drawn in cloth colour; what follows is
    // the shorts.
    if (look.suit)
        return;
    const Colour cloth = look.kit.main.darker(0.12);
    for (std::size_t side = 0; side < 2; ++side) {
        const Point hip = hips[side], hem = between(hip, pose.legs[side].joint, 0.8);
        // The direction at right angles to the thigh, so that the shorts turn with the leg. Each
        // leg is 66 wide at the hip and 74 at the hem, which lies 0.8 of the way to the knee.
        const double across = std::atan2(hem.y - hip.y, hem.x - hip.x) + kTurn / 4;
        canvas
            .polygon({polar(hip, 33, across), polar(hem, 37, across), polar(hem, -37, across), polar(hip, -33, across)})
            .fill(cloth, kInk, kOutline);
        canvas.line({polar(hem, 33, across), polar(hem, -33, across)}).stroke(look.kit.trim, 8);
    }
    // Joins the two legs and hides their outlines at the crotch, so it must follow both and has no
    // ink of its own.
    canvas.path("M182 400 298 400 300 428 240 464 180 428Z").fill(cloth);
}

void drawTorso(Canvas& canvas, const Look& look)
{
    // Neck and chest in skin colour, drawn first so that they show in the opening of the shirt or
    // behind the collar.
    canvas.path("M220 215 260 215 264 246 304 258 296 400 184 400 176 258 216 246Z")
        .fill(look.skin.darker(0.12), kInk, kOutline);
    if (!look.suit) {
        // The 100-unit square of the shirt becomes 216 wide from x = 132, which centres it on the
        // stage's middle at 240.
        canvas.transformed({132, 238}, {2.16, 1.95}, 0, [&] { look.kit.drawShirt(canvas, look.number); });
        return;
    }
    // The jacket ends at 440, below the hips at 425, and so covers the top of the trousers.
    canvas.path("M214 244 240 262 266 244 306 258 298 440 182 440 174 258Z")
        .fill(Paint::lit({0, 240, 0, 200}, look.kit.main), kInk, kOutline);
    canvas.path("M214 244 240 262 266 244 268 262 240 350 212 262Z").fill(kWhite, kInk, 1.5);
    canvas.path("M232 264 248 264 244 278 250 320 240 342 230 320 236 278Z").fill(look.kit.trim);
    canvas.path("O240 372 4 O240 402 4 S278 302 5 9 4").fill(kGold);
}

// Paints from back to front: hair behind, legs, arms, torso, head, ball, hands. The torso hides
// the tops of the arms, and the hands come after the ball so that they appear to hold it. The flag
// sad changes the face alone; the posture comes from the pose.
void drawFigure(Canvas& canvas, const Look& look, const Pose& pose, bool sad = false)
{
    constexpr Point kHead{240, 168}, kShoulders[]{{180, 272}, {300, 272}};
    canvas.transformed(kHead, {1, 1}, 0, [&] { drawHairBehind(canvas, look); });
    drawLegs(canvas, look, pose);
    for (std::size_t side = 0; side < 2; ++side)
        drawLimb(canvas, kShoulders[side], pose.arms[side], look.hair == Hair::Long ? 34 : 42,
                 look.suit ? look.kit.main : look.skin);
    drawTorso(canvas, look);
    canvas.transformed(kHead, {1, 1}, 0, [&] { drawHead(canvas, look, sad); });
    drawPictogram(canvas, "ball", Box::around(pose.ball, 112, 112));
    for (const Limb& arm : pose.arms) {
        canvas.line({between(arm.joint, arm.end, 0.72), between(arm.joint, arm.end, 0.8)})
            .stroke(look.suit ? kWhite : look.kit.trim, 32);
        canvas.circle(arm.end, 20).fill(look.skin, kInk, kOutline);
    }
}

// A named variant wins over the number; without one, number 5 gives 5 % 4 = 1, "dribble". An
// unknown name makes at() throw. The reference points into kPoses and stays valid.
const Pose& poseOf(const Layer& layer)
{
    constexpr std::string_view kUsual[]{"stand", "dribble", "spin", "dunk"};
    return kPoses.at(layer.variant.empty() ? kUsual[layer.number.value_or(1) % 4] : layer.variant);
}

// Shows `view` of the stage across the width of the layer's box; what does not fit below is cut off.
void drawCropped(const Brush& b, Box view, const Look& look, const Pose& pose)
{
    // The height follows from the shape of the box, which is why callers leave it out: a view 330
    // wide in a box of 200 by 300 becomes 495 high. The box needs a width above zero.
    view.h = view.w * b.box.h / b.box.w;
    b.canvas.rect(b.box, b.option("radius", 0)).clip([&] {
        b.canvas.fitted(view, b.box, [&] { drawFigure(b.canvas, look, pose); });
    });
}

void player(const Brush& b)
{
    // The variant "sad" sets both the pose and the face.
    b.canvas.fitted(kStage, b.box,
                    [&] { drawFigure(b.canvas, playerLook(b.layer), poseOf(b.layer), b.layer.variant == "sad"); });
}

void bust(const Brush& b)
{
    drawCropped(b, {85, 50, 330}, playerLook(b.layer), kPoses.at("stand"));
}

void head(const Brush& b)
{
    // Takes just the posture of "sad", whose hanging arms and ball on the ground stay clear of the
    // head. The face isn't sad, because drawCropped leaves that flag at its default.
    drawCropped(b, {148, 86, 184}, playerLook(b.layer), kPoses.at("sad"));
}

// The staff, from the waist up unless the box is tall.
void npc(const Brush& b)
{
    constexpr Colour kFair = Colour::hex(0xfbd9b8);
    const std::map<std::string, Look> staff{{"",
                                             {.skin = kFair,
                                              .hairColour = Colour::hex(0x8a4526),
                                              .hair = Hair::Long,
                                              .kit = {kOrange, kNavy},
                                              .grin = true,
                                              .suit = true}},
                                            {"reporter",
                                             {.skin = kFair,
                                              .hairColour = Colour::hex(0xe8b84a),
                                              .hair = Hair::Long,
                                              .kit = {kPurple, kPink},
                                              .glasses = true,
                                              .suit = true}},
                                            {"coach",
                                             {.skin = kWood,
                                              .hairColour = kSilver,
                                              .hair = Hair::Crop,
                                              .kit = {kNavy.lighter(0.1), kRed},
                                              .beard = true,
                                              .glasses = true,
                                              .suit = true}},
                                            {"boss",
                                             {.skin = kFair,
                                              .hairColour = kInk.lighter(0.1),
                                              .hair = Hair::Fringe,
                                              .kit = {kRed.darker(0.4), kGold},
                                              .grin = true,
                                              .suit = true}}};
    // A copy, since the table is const and the layer may replace the main colour. An unknown
    // variant makes at() throw.
    Look look = staff.at(b.layer.variant);
    look.kit.main = b.layer.colour(look.kit.main);
    // The default figure holds the ball up beside her head: it reaches x = 434, just within the
    // view's right edge at 437.
    drawCropped(b, {92, 70, 345}, look, kPoses.at(b.layer.variant.empty() ? "spin" : "stand"));
}

// A player gathers, leaps and finishes the move at the hoop.
void movie(const Brush& b)
{
    const std::string move = b.layer.variant.empty() ? "dunk" : b.layer.variant;
    // The leap is complete at time 0.8, easing out, while the ball leaves for its goal from 0.6
    // and arrives at 1. The two overlap, so the ball is already under way as the jump ends.
    const double leap = std::sin(std::min(b.time * 1.25, 1.0) * kTurn / 4), finish = std::max(0.0, b.time - 0.6) / 0.4;
    const bool shot = move == "shoot";
    constexpr Point kRim{640, 190};
    // Where the origin of the figure's stage lies in the scene. A shooter rises 70 on the spot;
    // the other moves run from -40 to 230 and rise 150.
    const Point feet{shot ? -20 : std::lerp(-40, 230, leap), 230 - leap * (shot ? 70 : 150)};
    Pose pose = between(kPoses.at("dribble"), kPoses.at(move), leap);
    const Point goal = move == "block" ? Point{60, 60} : Point{kRim.x, kRim.y + 40};
    // The goal is in scene units but the ball in those of the figure, so the figure's offset is
    // taken off. At the end of a dunk, (640, 230) less (230, 80) gives (410, 150).
    pose.ball = between(pose.ball, {goal.x - feet.x, goal.y - feet.y}, finish);
    // Bends the shot into an arc: nothing at either end and 110 higher halfway, y pointing down.
    pose.ball.y -= shot ? std::sin(finish * kTurn / 2) * 110 : 0;
    b.canvas.fitted({0, 0, 820, 920}, b.box, [&] {
        drawPictogram(b.canvas, "hoop", Box::around({kRim.x, kRim.y - 18}, 300, 300));
        // The added 1 keeps the radius above zero before the finish begins.
        drawRays(b.canvas, kRim, 180 * finish + 1, kGold);
        b.canvas.transformed(feet, {1, 1}, 0, [&] { drawFigure(b.canvas, playerLook(b.layer), pose); });
    });
}

void jersey(const Brush& b)
{
    // The same default and Kit::ofTeam as in playerLook, so the shirt matches the player of that
    // number unless a layer colour changes the player's. Number 107 reads "7".
    const int team = b.layer.number.value_or(1);
    b.canvas.fitted(kSquare, b.box, [&] { Kit::ofTeam(team).drawShirt(b.canvas, std::to_string(team % 100)); });
}

void trunks(const Brush& b)
{
    b.canvas.fitted(kSquare, b.box, [&] { Kit::ofTeam(b.layer.number.value_or(1)).drawShorts(b.canvas); });
}

void sneaker(const Brush& b)
{
    const Kit kit{b.layer.colour(kRed), b.layer.colour(kWhite, 1)};
    b.canvas.fitted({-54, -54, 108, 108}, b.box, [&] {
        b.canvas.transformed({}, {1, 1}, 0.2, [&] {
            // Moves the shoe's point (50, 52) to the origin first, so that the tilt turns it about
            // its middle and not about a corner.
            b.canvas.transformed({-50, -52}, {1, 1}, 0, [&] { kit.drawShoe(b.canvas, b.layer.number.value_or(1)); });
        });
    });
}

// The third entry names the variants. For player and movie they must be keys of kPoses, for npc
// keys of staff, because the lookups throw on others; a new variant has to be added in both
// places.
constexpr Style kStyles[]{{"player", player, "stand dribble spin shoot dunk block cheer sad"},
                          {"bust", bust},
                          {"head", head},
                          {"npc", npc, "reporter coach boss"},
                          {"movie", movie, "dunk shoot block cheer"},
                          {"jersey", jersey},
                          {"trunks", trunks},
                          {"sneaker", sneaker}};

} // namespace

std::span<const Style> figureStyles()
{
    return kStyles;
}

} // namespace art
