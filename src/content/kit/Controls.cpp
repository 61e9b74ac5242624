/*
 * Builds the controls that are pressed, dragged or typed into. Buttons with a raised look start
 * from AddFace, and MakePressable then names the piece, adds the Button and hooks up the click
 * sound. Bars are layered: a track holds a fill, and AddProgress and AddSlider let a Slider drive
 * that fill. A toggle is a track with two complete looks inside it, one for each state.
 */
#include "content/kit/Kit.h"
#include "frame/audio/SoundManager.h"

namespace vantorq::kit {
namespace {

// Also the margin of a fill inside its track, so that the fill does not cover the outline.
constexpr float kTrackBorder = 5;

void ClickWhenPressed(Button& button) {
    button.onPress.Add(button, [] { SoundManager::Play(SoundFX::Tap); });
}

/// The raised, glossy face of whatever is pressed; its lip and corners grow with it.
Image& AddFace(Parent parent, Placement at, Color color) {
    Image& face = AddBox(parent, at, color);
    // The shorter side sets the proportions: a face of 520 by 150 gets a radius of 42 and a lip of
    // 15. The clamps keep small faces visibly rounded and large ones from growing bulky.
    const float side = std::min(face.rect().Size().x, face.rect().Size().y);
    face.shape = {.radius = Clamp(side * 0.28f, 18, 44),
                  .top = kWhite.Shaded(1.1f),
                  .bottom = kWhite.Shaded(0.9f),
                  .border = 6,
                  .borderColor = palette::kInk,
                  .lip = Clamp(side * 0.1f, 6, 16),
                  .gloss = 0.34f};
    return face;
}

Image& AddTrack(Parent parent, Placement at) {
    Image& track = AddBox(parent, at, palette::kWell.Shaded(0.8f), Shape::kRound);
    track.shape.border = kTrackBorder;
    track.shape.borderColor = palette::kInk;
    return track;
}

Image& AddKnob(Parent parent, Placement at) {
    Image& knob = AddFace(parent, at, kWhite);
    knob.shape.radius = Shape::kRound;
    knob.shape.gloss = 0;
    return knob;
}

}  // namespace

Button& AddButton(Parent parent, std::string name, Placement at, Color color, std::string text) {
    Image& face = AddFace(parent, at, color);
    if (!text.empty()) {
        // A face 150 high gets text of 66; one of 200 would get 88 and is held at 80.
        const float size = Clamp(face.rect().Size().y * 0.44f, 32, 80);
        // The bottom margin grows with the lip, which keeps the text in the middle of the face
        // above it. A lip of 15 gives 10 + 12 = 22.
        AddLabel(face, Fill(26, 10, 26, 10 + face.shape.lip * 0.8f), std::move(text), size);
    }
    return MakePressable(face, std::move(name));
}

Button& AddIconButton(Parent parent, std::string name, Placement at, std::string_view icon, Color color,
                      std::string caption) {
    Image& face = AddFace(parent, at, color);
    face.shape.radius = Shape::kRound;
    const float side = face.rect().Size().x * 0.7f;
    // Half the lip upwards, to centre the icon on the part above the lip.
    AddIcon(face, Center(0, face.shape.lip / 2, side, side), icon);
    if (!caption.empty()) AddLabel(face, BottomBand(-16, 40, -14), std::move(caption), 30);
    return MakePressable(face, std::move(name));
}

Button& AddTextButton(Parent parent, std::string name, Placement at, std::string text) {
    return MakePressable(AddLabel(parent, at, std::move(text), 46, palette::kPale), std::move(name));
}

Button& MakePressable(Parent piece, std::string name) {
    // The button goes on the piece's own node rather than on a new child, so this name replaces
    // the one that the piece was made with.
    piece->SetName(std::move(name));
    Button& button = piece->Add<Button>();
    ClickWhenPressed(button);
    return button;
}

Button& AddTapArea(Parent parent, std::string name, Placement at) {
    // Goes round MakePressable, which would attach the click sound.
    Button& button = AddGroup(parent, std::move(name), at).Add<Button>();
    button.squashes = button.greysOut = false;
    return button;
}

Button& AddCloseButton(Parent parent, Placement at) {
    return AddIconButton(parent, "close", at, "close", palette::kRed);
}

Image& AddBar(Parent parent, Placement at, Color color) {
    Image& fill = AddBox(AddTrack(parent, at), Fill(kTrackBorder), color, Shape::kRound);
    fill.shape.top = kWhite.Shaded(1.25f);
    fill.shape.bottom = kWhite.Shaded(0.82f);
    fill.SetFill(0);
    return fill;
}

Slider& AddProgress(Parent parent, Placement at, Color color) {
    Image& fill = AddBar(parent, at, color);
    // The fill's parent is the track, so the Slider sits on the track and has the fill as its
    // child.
    Slider& slider = fill.node().Parent()->Add<Slider>();
    slider.fill = fill;
    slider.SetEnabled(false);
    return slider;
}

Slider& AddSlider(Parent parent, std::string name, Placement at, Color color) {
    Slider& slider = AddGroup(parent, std::move(name), at).Add<Slider>();
    // A strip of 44 units across the middle of the area, whatever the height of that area. The
    // knob is 80 high, so it stands out by 18 above and below.
    slider.fill = AddBar(slider, {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .size = {0, 44}}, color);
    slider.handle = AddKnob(slider, Sized(76, 80)).rect();
    slider.SetValueSilently(0);
    return slider;
}

Toggle& AddToggle(Parent parent, std::string name, Placement at) {
    Image& track = AddTrack(parent, at);
    track.node().SetName(std::move(name));
    // The knob is as wide as the track is high, and the captions keep that much room free on the
    // knob's side.
    const float knob = track.rect().Size().y;
    Toggle& toggle = track.node().Add<Toggle>();
    ClickWhenPressed(toggle);

    Image& on = AddBox(track, Fill(kTrackBorder), palette::kGreen, Shape::kRound);
    on.shape.top = kWhite.Shaded(0.8f);
    AddLabel(on, Fill(16, 0, knob, 0), "ON", 36);
    // This look lies inside the track's border, so the negative gap pushes its knob back out to
    // the track's edge, level with where the other knob sits at the opposite end.
    AddKnob(on, Right(-kTrackBorder, 0, knob, knob));
    Node& off = AddGroup(track, "Off");
    AddLabel(off, Fill(knob + 4, 0, 18, 0), "OFF", 36, palette::kGrey);
    AddKnob(off, Left(0, 0, knob, knob));

    toggle.onLook = on.node();
    toggle.offLook = off;
    // Comes after both looks are assigned, since the starting state decides which of them shows.
    toggle.SetOnSilently(false);
    return toggle;
}

TextField& AddField(Parent parent, std::string name, Placement at, std::string placeholder) {
    Image& box = AddBox(parent, at, kWhite);
    box.node().SetName(std::move(name));
    box.shape = {.radius = 30, .top = palette::kPale, .border = 6, .borderColor = palette::kInk};
    const float size = Clamp(box.rect().Size().y * 0.5f, 32, 64);
    const auto addLine = [&](std::string text, Color color) -> Label& {
        Label& line = AddLabel(box, Fill(30, 8, 30, 8), std::move(text), size, color);
        // Replaces the whole style, so whatever else AddLabel put there falls back to its default
        // and only the size is kept.
        line.style = {.size = size};
        return line;
    };

    // The text and the placeholder are two labels in the same rectangle, and the caret is a thin
    // box as high as the text size. The field is given all three before its text is set.
    TextField& field = box.node().Add<TextField>();
    field.label = addLine("", palette::kInk);
    field.placeholder = addLine(std::move(placeholder), palette::kGrey).node();
    field.caret = AddBox(box, Sized(6, size), palette::kOrange, 3).node();
    field.SetText("");
    return field;
}

}  // namespace vantorq::kit
