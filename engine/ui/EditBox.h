#pragma once

#include "engine/platform/TextInput.h"
#include "engine/scene/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

#include <cstdint>

namespace engine {

/// A one-line text field. A tap gives it the keyboard; return, the back key or a tap elsewhere takes that away.
class EditBox : public Widget, private TextReceiver {
public:
    /// The background picture is stretched nine-part; "" is none.
    static EditBox* create(Size size, std::string_view background = {});

    EditBox();

    const std::string& getText() const { return text; }
    void setText(std::string value);
    void setStyle(const TextStyle& style);
    void setPlaceholder(std::string value, const TextStyle& style);
    void setPassword(bool value);

    std::string getShownPicture() const override { return backgroundPicture.getName(); }
    /// The text as it appears, or the placeholder.
    std::string getShownText() const override { return currentLabel().getText(); }
    void onEnter() override;
    void onExit() override;

protected:
    void react(TouchPhase phase) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void insertText(std::string_view typed) override;
    void deleteBackward() override;
    void setComposition(std::string_view value) override;
    void onFocusLost() override { setComposition({}); }
    Rect getInputArea() const override { return getWorldBox(); }

    bool hasFocus() const { return textInput::focused() == this; }
    void dropFocus();
    Label& currentLabel() const;
    void refresh();

    Picture backgroundPicture;
    Ref<Label> label;
    Ref<Label> placeholder;
    std::string text;
    std::string composition;
    float fontSize = TextStyle{}.size;
    bool password = false;
    /// On the steady clock; the caret shows at once and then blinks.
    std::int64_t focusedAt = 0;
};

} // namespace engine
