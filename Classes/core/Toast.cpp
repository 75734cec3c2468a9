#include "Classes/core/Toast.h"

#include "Classes/core/Fonts.h"
#include "Classes/core/Overlay.h"
#include "Classes/core/SpriteOrBlank.h"
#include "Classes/widgets/PageFrame.h"
#include "engine/Engine.h"

using namespace engine;

void Toast::show(std::string text)
{
    Toast* toast = create(std::move(text));
    toast->setPosition(windowSize().centre());
    overlay::show(toast);
}

void Toast::init(std::string text)
{
    this->text = std::move(text);
}

void Toast::onEnter()
{
    constexpr char kBacking[] = "other/toastBg3.png";
    constexpr float kPopScale = 1.3f;
    constexpr Vec2 kRise{0, 100};

    // Room for the words around them, where the backing is missing.
    constexpr Size kMargins{40, 24};

    Node::onEnter();
    Label* words = Label::create(text, font::trebuchet(24));
    const Size room{words->getWidth() + kMargins.width, words->getHeight() + kMargins.height};
    Sprite* backing = place(spriteOrBlank(kBacking, room));
    // The words are white, and would be lost on a light screen beneath.
    page::backingWithoutPicture(*backing, kBacking, page::kNightShade);
    backing->place(words, {.at = backing->getCentre()});
    run(sequence(scaleBy(0.2f, kPopScale), scaleBy(0.25f, 1 / kPopScale), delay(0.25f), moveBy(0.35f, kRise),
                 delay(0.25f), removeSelf()));
}
