/*
 * Builds the profile screen, where the player types a name and picks a flag on two separate pages.
 * A CustomizationCanvas on the root owns both and receives the presses from their buttons. Both
 * pages and the backdrop start inactive, so nothing shows until the profile brings one up. Two
 * empty nodes mark where the name page rests and where it goes while the player types.
 */
#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/panels/meta/MetaPanels.h"
#include "content/templates/meta/MetaTables.h"
#include "frame/store/PreferenceManager.h"
#include "meta/profile/CustomizationCanvas.h"
#include "meta/profile/FlagPanelUI.h"
#include "meta/profile/FlagUI.h"

namespace vantorq {
namespace {

constexpr int kFlagColumns = 6;

/// The page comes back down only on Return: after a press it would slide away from under the finger.
void LiftWhileTyping(CustomizationCanvas& profile, TextField& field) {
    field.onBeginEdit.Add(profile, [&profile] {
        // Editing can begin again while the page is still raised, since only a submit lowers it.
        // The check keeps a second tap on the field from starting the move again.
        if (!profile.IsNamePanelUp()) profile.MoveNamePanelUp(true);
    });
    field.onSubmit.Add(profile, [&profile] { profile.MoveNamePanelUp(false); });
}

void AddNamePage(CustomizationCanvas& profile) {
    CanvasGroup& page = kit::AddFadeGroup(profile, "Name Page");
    Image& card = kit::AddPanel(page, kit::Center(0, 0, 920, 800));
    kit::PopInWhenShown(card);
    kit::AddTitle(card, kit::Top(0, -50, 680, 136), "YOUR NAME");
    kit::AddIcon(card, kit::Top(0, 112, 180, 180), "podium");
    kit::AddParagraph(card, kit::TopBand(296, 64, 50), "How shall the world ranking know you?");

    TextField& field = kit::AddField(card, "name", kit::TopLeft(60, 384, 610, 140), "Tap to type");
    // The limit comes from the preference store, so the field accepts no name longer than the
    // store's own limit.
    field.characterLimit = PreferenceManager::kLongestPlayerName;
    field.onValueChanged.Add(profile, [&profile](const std::string&) { profile.OnValueChanged(); });
    LiftWhileTyping(profile, field);

    Button& flag = kit::AddButton(card, "flag", kit::TopRight(60, 384, 170, 140), palette::kBlue);
    // Shows the first flag in the table, which therefore must have at least one entry.
    kit::AddPicture(flag, kit::Center(0, 6, 116, 87), MetaTables::Get().flags.front());
    kit::AddIcon(kit::AddBadge(flag, "", palette::kOrange), kit::Fill(), "pencil");
    flag.onClick.Add(profile, &CustomizationCanvas::FlagPanelActiveOP);

    profile.ButtonGrayBackground = palette::kGrey;
    profile.ButtonGreenBackground = palette::kGreen;
    // The button starts grey, and the profile holds both the grey and the green to recolour it
    // with.
    profile.NameButton = kit::AddButton(card, "continue", kit::Bottom(0, 64, 520, 156), palette::kGrey, "LET'S GO!");
    profile.NameButton->onClick.Add(profile, &CustomizationCanvas::PressNamePlanelOP);
    profile.inputText = field;
    profile.NamePanel = page;
    page.node().SetActive(false);
}

void AddFlagPage(CustomizationCanvas& profile) {
    CanvasGroup& page = kit::AddFadeGroup(profile, "Flag Page");
    Image& card = kit::AddPanel(page, kit::Center(0, 0, 1000, 1290));
    kit::PopInWhenShown(card);
    kit::AddTitle(card, kit::Top(0, -50, 680, 136), "YOUR FLAG");

    Node& grid = kit::AddGrid(kit::AddWell(card, kit::Fill(36, 112, 36, 250)), kit::Fill(), kFlagColumns, 12);
    FlagPanelUI& flags = grid.Add<FlagPanelUI>();
    for (const Sprite& picture : MetaTables::Get().flags) {
        // Counted before the new button joins the grid, so flags are numbered from 1 and the first
        // button is "flag-1". To index the flag table with this number, subtract 1.
        const int index = grid.ChildCount() + 1;
        Button& button =
            kit::MakePressable(kit::AddGroup(grid, "", kit::Sized(138, 116)), "flag-" + std::to_string(index));
        kit::AddPicture(button, kit::Fill(10), picture);
        // One frame serves the whole grid and is made with the first flag. It is a child of that
        // button, not of the grid, where it would take up a cell and push every later flag's
        // number up by one.
        if (!flags.Highlight) {
            Image& frame = kit::AddBox(button, kit::Sized(142, 116), palette::kGold);
            frame.shape = {.radius = 20, .border = 10, .hollow = true};
            flags.Highlight = frame.node();
        }
        FlagUI& flag = button.node().Add<FlagUI>();
        flag.index = index;
        // The press goes to this button's own FlagUI, which knows its index.
        button.onClick.Add(flag, &FlagUI::PressOP);
    }

    kit::AddButton(card, "continue", kit::Bottom(0, 64, 520, 156), palette::kGreen, "LET'S GO!")
        .onClick.Add(profile, &CustomizationCanvas::PressFlagPanelOP);
    profile.FlagPanel = page;
    page.node().SetActive(false);
}

}  // namespace

Node& MakeProfile() {
    Node& root = kit::MakeCanvas("Profile", SortOrder::kOverTutorial);
    CustomizationCanvas& profile = root.Add<CustomizationCanvas>();
    // The backdrop is added before the pages so that they lie over it. It starts both transparent
    // and inactive, so showing it takes a change to each.
    profile.Background = kit::AddBackdrop(root);
    profile.Background->SetAlpha(0);
    profile.Background->node().SetActive(false);
    profile.position_default = kit::AddGroup(root, "Resting Place");
    // The two marker nodes have no picture; their positions are what counts. This one is 240 above
    // the centre.
    profile.position_up = kit::AddGroup(root, "Above The Keyboard", kit::Center(0, 240, 0, 0));
    AddNamePage(profile);
    AddFlagPage(profile);
    return root;
}

}  // namespace vantorq
