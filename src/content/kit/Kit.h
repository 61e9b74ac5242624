#pragma once

#include <string>
#include <string_view>

#include "content/kit/Palette.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"

// The pieces that every screen is built from. Each adds a child to `parent` and hands back its main component:
//
//     Node& root = kit::MakeCanvas("Prize", 60);
//     const kit::Modal modal = kit::AddModal(root, "YOU WON!", {860, 900});
//     kit::AddIcon(modal.body, kit::Center(0, 80, 300, 300), "gem");
//     kit::AddButton(modal.body, "claim", kit::Bottom(0, 60, 520, 150), palette::kGreen, "CLAIM <icon=gem> 50")
//         .onClick.Add(prize, &Prize::Claim);
namespace vantorq::kit {

/// A node, or the component that stands for it, so that one piece can be handed to the next as its parent.
class Parent {
public:
    Parent(Node& node) : node_(node) {}
    Parent(const Component& component) : node_(component.node()) {}
    Node* operator->() const { return &node_; }
    Node& operator*() const { return node_; }

private:
    Node& node_;
};

// Placement, in canvas units. From an edge or a corner, x and y are the gap between that edge and the piece, measured
// inwards. Along an axis that is centred they are an offset, x to the right and y up. The pivot is always the middle.
Placement Center(float x, float y, float width, float height);
Placement Top(float x, float y, float width, float height);
Placement Bottom(float x, float y, float width, float height);
Placement Left(float x, float y, float width, float height);
Placement Right(float x, float y, float width, float height);
Placement TopLeft(float x, float y, float width, float height);
Placement TopRight(float x, float y, float width, float height);
Placement BottomLeft(float x, float y, float width, float height);
Placement BottomRight(float x, float y, float width, float height);
/// For the child of a row, column or grid.
Placement Sized(float width, float height);
/// The whole parent, less margins.
Placement Fill(float margin = 0);
Placement Fill(float left, float top, float right, float bottom);
/// The parent's whole width, less a margin at each side.
Placement TopBand(float y, float height, float margin = 0);
Placement BottomBand(float y, float height, float margin = 0);

/// A new inactive root with an overlay Canvas and a CanvasGroup.
Node& MakeCanvas(std::string name, int sortOrder);
/// The same as an active child; inside another canvas it fills its parent.
Node& AddCanvas(Parent parent, std::string name, int sortOrder);
/// A canvas of `size` units that stands in the world, `worldWidth` wide, and faces the camera.
Canvas& AddWorldCanvas(Parent parent, std::string name, Vec3 localPosition, Vec2 size, float worldWidth);
/// An empty rectangle that holds other pieces.
Node& AddGroup(Parent parent, std::string name, Placement at = {});
CanvasGroup& AddFadeGroup(Parent parent, std::string name, Placement at = {});
Node& AddRow(Parent parent, Placement at, float spacing);
Node& AddColumn(Parent parent, Placement at, float spacing);
Node& AddGrid(Parent parent, Placement at, int columns, float spacing);

/// "icons/NAME.svg". Shared, in colour: coin cash gem video gear lock star flag trophy crown medal clock bin garage
/// wrench nitro rocket shield wing tire engine exhaust spoiler gift hand car wheel bolt flame skill podium versus
/// drift speed. White, for tinting: close check plus play back next arrow (points up) restart sound music vibration
/// pencil glow rays sparkle. The tip of the hand is at (0.36, 0.95) of its square.
Sprite Icon(std::string_view name);
Image& AddIcon(Parent parent, Placement at, std::string_view name, Color tint = kWhite);
Image& AddPicture(Parent parent, Placement at, Sprite sprite);
/// A flat rounded rectangle; Shape::kRound makes a pill or a disc.
Image& AddBox(Parent parent, Placement at, Color color, float radius = 0);
/// Raised and outlined; it stops presses.
Image& AddPanel(Parent parent, Placement at, Color color = palette::kPanel);
/// A smaller raised tile, and a sunken one.
Image& AddCard(Parent parent, Placement at, Color color = palette::kCard);
Image& AddWell(Parent parent, Placement at, Color color = palette::kWell);
/// Covers the parent and stops presses: see-through for a pop-up, a solid gradient for a full screen.
Image& AddDim(Parent parent, Color color = palette::kDim);
Image& AddBackdrop(Parent parent, Color top = Rgb(0x3f7be8), Color bottom = Rgb(0x1b2468));
/// Slowly turning rays to put behind a prize.
Image& AddRays(Parent parent, Placement at, Color color = palette::kGold);

/// Bold and outlined; it shrinks to fit. About 80 for a title, 56 on a button, 40 for HUD text, never below 28.
Label& AddLabel(Parent parent, Placement at, std::string text, float size = 48, Color color = kWhite,
                Align align = Align::Center);
/// Wrapping text without an outline, for use on a panel.
Label& AddParagraph(Parent parent, Placement at, std::string text, float size = 42, Color color = palette::kPale);
/// A heading on a coloured plate.
Label& AddTitle(Parent parent, Placement at, std::string text, Color color = palette::kOrange);
/// A dark pill with an icon over its left end, for an amount. The pill is the label's parent; the icon is "Icon" in it.
Label& AddPill(Parent parent, Placement at, std::string_view icon, std::string text);
/// A small pill over the parent's upper right corner. The pill, which is what to show and hide, is the label's parent.
Label& AddBadge(Parent parent, std::string text = "!", Color color = palette::kRed);

/// A chunky button that squashes, clicks, and is grey while not interactable. Its node also carries its Image.
Button& AddButton(Parent parent, std::string name, Placement at, Color color, std::string text = "");
/// A round one with an icon, and a caption across its foot if one is given.
Button& AddIconButton(Parent parent, std::string name, Placement at, std::string_view icon,
                      Color color = palette::kBlue, std::string caption = "");
/// Bare text, for "NO THANKS".
Button& AddTextButton(Parent parent, std::string name, Placement at, std::string text);
/// Makes any piece a button that squashes and clicks.
Button& MakePressable(Parent piece, std::string name);
/// An unseen, silent button, for "tap anywhere".
Button& AddTapArea(Parent parent, std::string name, Placement at = {});
/// The red round button named "close".
Button& AddCloseButton(Parent parent, Placement at);
/// The first label and the first image at or below a piece: a button's caption and its face.
Label& LabelOf(Parent piece);
Image& ImageOf(Parent piece);

/// A bar in a dark track. Hands back the fill, empty at first; the track is its parent.
Image& AddBar(Parent parent, Placement at, Color color = palette::kGreen);
/// The same bar driven through a Slider that ignores the pointer.
Slider& AddProgress(Parent parent, Placement at, Color color = palette::kGreen);
Slider& AddSlider(Parent parent, std::string name, Placement at, Color color = palette::kGreen);
/// A switch; about 190 by 96.
Toggle& AddToggle(Parent parent, std::string name, Placement at);
TextField& AddField(Parent parent, std::string name, Placement at, std::string placeholder = "");
/// Add Sized items to `content`, which grows to hold them. With Layout::kRow for `columns` it scrolls sideways.
ScrollView& AddScrollList(Parent parent, Placement at, float spacing, int columns = Layout::kColumn);

struct Modal {
    /// Holds the dimmer and the panel: what to show and hide.
    Node& root;
    /// The panel, which pops in whenever it is shown. The title plate takes its top 90 units.
    Node& body;
    Label& title;
    /// Null unless asked for. It does nothing until it is given a listener.
    Button* close;
};
Modal AddModal(Parent parent, std::string title, Vec2 size, bool closable = true);

// Ready-made motion, on real time. Each drives the piece's scale or rotation.
void PopInWhenShown(Parent piece);
void Pulse(Parent piece, float amount = 0.06f, float period = 0.9f);
void Spin(Parent piece, float degreesPerSecond);

}  // namespace vantorq::kit
