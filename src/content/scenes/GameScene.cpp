#include "content/panels/devtools/DeveloperPanels.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/game/GameObjects.h"
#include "engine/scene/SceneBuilder.h"
#include "frame/data/Data.h"
#include "frame/economy/DiamondManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/flow/Main.h"
#include "frame/flow/UIManager.h"
#include "frame/shared/LaunchOptions.h"
#include "merge/board/InventoryManager.h"
#include "merge/board/MergeItemPooler.h"
#include "merge/car/CarModifier.h"
#include "screens/tutorial/TutorialManager.h"
#include "track/level/LevelManager.h"

namespace vantorq {

void ComposeGameScene(SceneBuilder& scene) {
    AddFrameObjects(scene);
    AddRaceObjects(scene);
    AddTrackObjects(scene);
    AddMergeObjects(scene);
    AddScreenObjects(scene);
    AddMetaObjects(scene);
    AddShowroomObjects(scene);
    if (LaunchOptions::Current().developerTools) {
        AddDeveloperMenu(scene);
        scene.Add(MakeDeveloperOverlays());
    }

    // The tutorial wipes a new player's store, so it comes before every reader of that.
    scene.WakeFirst<Data, TutorialManager, MoneyManager, DiamondManager, Main, UIManager, LevelManager,
                    MergeItemPooler>();
    // The car is fitted and the merge phase entered before the tutorial takes over.
    scene.StartFirst<Main, LevelManager, UIManager, CarModifier, InventoryManager, TutorialManager>();
}

}  // namespace vantorq
