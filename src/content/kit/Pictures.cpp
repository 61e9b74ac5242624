/*
 * Makes the still pieces: icons, pictures, and boxes styled as panels, cards, wells and dimmers.
 * Each is a group with an Image, made by AddPicture for a sprite or by AddBox for a shape, and the
 * other helpers rename or restyle what those two return. AddPanel and AddCard assign the whole
 * shape, which discards the radius from AddBox; AddWell changes one member and keeps it.
 */
#include <fmt/core.h>

#include "content/kit/Kit.h"

namespace vantorq::kit {

Sprite Icon(std::string_view name) {
    return Sprite(fmt::format("icons/{}.svg", name));
}

Image& AddIcon(Parent parent, Placement at, std::string_view name, Color tint) {
    Image& image = AddPicture(parent, at, Icon(name));
    image.node().SetName("Icon");
    image.color = tint;
    return image;
}

Image& AddPicture(Parent parent, Placement at, Sprite sprite) {
    Image& image = AddGroup(parent, "Picture", at).Add<Image>();
    image.sprite = std::move(sprite);
    return image;
}

Image& AddBox(Parent parent, Placement at, Color color, float radius) {
    Image& image = AddGroup(parent, "Box", at).Add<Image>();
    image.color = color;
    image.shape.radius = radius;
    return image;
}

Image& AddPanel(Parent parent, Placement at, Color color) {
    Image& panel = AddBox(parent, at, color);
    panel.node().SetName("Panel");
    panel.shape = {.radius = 56,
                   .top = kWhite.Shaded(1.15f),
                   .bottom = kWhite.Shaded(0.85f),
                   .border = 7,
                   .borderColor = palette::kInk,
                   .lip = 18};
    panel.blocksPointer = true;

    // Inset by the border's 7 units, and at the foot by 25, which is the border plus the lip of
    // 18. The radius of 49 is the panel's 56 less the same 7, so the corners run parallel. Change
    // these numbers together with the panel's.
    Image& rim = AddBox(panel, Fill(7, 7, 7, 25), kWhite.WithAlpha(0.3f));
    rim.shape = {.radius = 49, .bottom = kWhite.WithAlpha(0.15f), .border = 6, .hollow = true};
    return panel;
}

Image& AddCard(Parent parent, Placement at, Color color) {
    Image& card = AddBox(parent, at, color);
    card.shape = {.radius = 34,
                  .top = kWhite.Shaded(1.12f),
                  .bottom = kWhite.Shaded(0.92f),
                  .border = 5,
                  .borderColor = palette::kInk,
                  .lip = 10};
    return card;
}

Image& AddWell(Parent parent, Placement at, Color color) {
    Image& well = AddBox(parent, at, color, 32);
    well.shape.top = kWhite.Shaded(0.8f);
    return well;
}

Image& AddDim(Parent parent, Color color) {
    Image& dim = AddBox(parent, Fill(), color);
    dim.node().SetName("Dim");
    dim.blocksPointer = true;
    return dim;
}

Image& AddBackdrop(Parent parent, Color top, Color bottom) {
    // White, because the gradient brings the colours. Going through AddDim makes it cover the
    // parent and stop presses, and leaves the node named "Dim".
    Image& backdrop = AddDim(parent, kWhite);
    backdrop.shape.top = top;
    backdrop.shape.bottom = bottom;
    return backdrop;
}

Image& AddRays(Parent parent, Placement at, Color color) {
    Image& rays = AddIcon(parent, at, "rays", color);
    rays.node().SetName("Rays");
    // At 18 degrees a second a full turn takes 20 seconds.
    Spin(rays, -18);
    return rays;
}

Image& ImageOf(Parent piece) {
    // Looks through inactive nodes as well, so it works on a piece that is still hidden. There
    // must be an image at or below the piece.
    return *Ref<Image>(piece->GetInChildren<Image>(Search::IncludeInactive));
}

}  // namespace vantorq::kit
