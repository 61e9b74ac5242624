/*
 * Ties the saving of the preference store and the data hub's files to the run of the game. The
 * constructor opens the store and hooks Save to scene unloading; Update counts how long something
 * has been unsaved and calls Save after three seconds. Save works in the background, while Flush
 * waits for the writer, which the destructor relies on before it shuts the writer down.
 */
#include "frame/GameSession.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneLoader.h"
#include "frame/data/Data.h"
#include "frame/files/SafeFile.h"
#include "frame/services/LocalServices.h"
#include "frame/shared/LaunchOptions.h"
#include "frame/store/PreferenceStore.h"

namespace vantorq {
namespace {

/// Money changes every second, so the store is not written at each change.
constexpr float kLongestUnsaved = 3;

}  // namespace

GameSession::GameSession() {
    const LaunchOptions& options = LaunchOptions::Current();
    // A folder that cannot be made shows itself at the first write.
    std::error_code ignored;
    std::filesystem::create_directories(options.dataFolder, ignored);

    PreferenceStore::Current().Open(options.DataFile("preferences.json"));
    Data::isDataLoaded = false;
    Data::ForgetUnsavedFiles();
    services_ = std::make_unique<LocalServices>(options.DataFile("events.jsonl"), !options.noAds);
    SceneLoader::OnUnloaded().Add(*this, &GameSession::Save);
}

GameSession::~GameSession() {
    // Flush has to come first, as it needs both the running writer and the store that the last
    // line empties.
    Flush();
    SafeFile::Quit();
    PreferenceStore::Current() = {};
}

void GameSession::Update() {
    SafeFile::ReportWrites();
    if (!PreferenceStore::Current().HasUnsavedChanges() && !Data::HasUnsavedFiles()) return;
    // Unscaled time, so that a paused game is still saved.
    unsavedFor_ += Time::UnscaledDelta();
    if (unsavedFor_ >= kLongestUnsaved) Save();
}

void GameSession::Save() {
    PreferenceStore::Current().FlushInBackground();
    Data::RetryFiles();
    unsavedFor_ = 0;
}

void GameSession::Flush() {
    PreferenceStore::Current().Flush();
    Data::FlushFiles();
    SafeFile::AwaitWrites();
    unsavedFor_ = 0;
}

std::string GameSession::PreferencesJson() const {
    return PreferenceStore::Current().ToJson();
}

}  // namespace vantorq
