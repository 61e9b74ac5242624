#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vantorq {

/// The system calls behind a save or a delete, so that a test can make any of them fail.
class FileLayer {
public:
    virtual ~FileLayer() = default;

    /// The disk that the game's files go to: the system's, unless a test has put one in its place that fails as a
    /// disk can. Game's thread only.
    static std::shared_ptr<FileLayer> Disk();
    /// Null puts the system's back.
    static void UseDisk(std::shared_ptr<FileLayer> disk);

    /// A handle to a new, empty file; negative on failure.
    virtual int Create(const std::filesystem::path& path);
    virtual bool Write(int file, std::string_view bytes);
    virtual bool Sync(int file);
    virtual bool Close(int file);
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// False when the file is still there, or when there was none.
    virtual bool Remove(const std::filesystem::path& path);
};

/// Saved files that hold their old contents or their new ones, whenever the game dies and whatever the disk does.
namespace SafeFile {

/// Told on the game's thread whether the bytes handed over, or newer ones of the same file, are on the disk.
using Answer = std::function<void(bool saved)>;

/// What most files hold, as their failures name it.
inline constexpr std::string_view kProgress = "progress";

/// Writes beside the file, syncs and renames. Of each file's run of failures, only the first is logged, naming `what`
/// the file holds, and so is the write that ends it.
bool Write(const std::filesystem::path& path, std::string_view bytes,
           const std::shared_ptr<FileLayer>& files = FileLayer::Disk(), std::string_view what = kProgress);
/// The same on a thread of its own, as a disk can take a tenth of a second to sync, which no frame should wait for.
/// The files are written in the order asked, except that newer bytes take the place of a file's bytes still waiting:
/// a slow disk then falls no further behind than one copy of each file.
void WriteLater(std::filesystem::path path, std::string bytes, std::shared_ptr<FileLayer> files = FileLayer::Disk(),
                Answer answer = {}, std::string what = std::string(kProgress));
/// Logs the failures and gives the answers of the files written since, without waiting: once a frame.
void ReportWrites();
/// Returns once every file asked for has been written, and reports them. Every other call here waits for them
/// first, so that what it reads or writes follows them.
void AwaitWrites();
/// Nothing for a missing file. One that cannot be read, or is absurdly large, reads as empty.
std::optional<std::string> Read(const std::filesystem::path& path);
/// Keeps a damaged file under another name, and logs why.
void SetAside(const std::filesystem::path& path, std::string_view reason);
/// Keeps what a file held before it is mended, under the same names, and logs why; the file itself stays.
void KeepCopy(const std::filesystem::path& path, std::string_view held, std::string_view reason,
              const std::shared_ptr<FileLayer>& files = FileLayer::Disk());
/// True once the file is gone, also when there was none, even on a disk that refuses to delete what is not there.
/// Failures are logged as a write's are.
bool Delete(const std::filesystem::path& path, const std::shared_ptr<FileLayer>& files = FileLayer::Disk());
/// The same in its turn among the writes: a delete takes the place of a file's bytes still waiting, and newer bytes
/// take its place.
void DeleteLater(std::filesystem::path path, std::shared_ptr<FileLayer> files = FileLayer::Disk(), Answer answer = {});
/// At quit: logs each file whose wipe has not held, as the next start finds it as it was. A run of the game after it
/// starts every file's failures anew.
void Quit();

}  // namespace SafeFile

/// Keeps a file in step with a state that the game changes: whether the file holds the latest state, and whether
/// that state is on its way there. A write that fails leaves the state unsaved, so that the next save tries again.
/// Game's thread only.
class KeptFile {
public:
    KeptFile() = default;
    /// `what` the file holds, as its failures name it.
    explicit KeptFile(std::string what) : what_(std::move(what)) {}

    /// The state in memory has moved on from what the file holds.
    void Changed() {
        ++ledger_->version;
        ledger_->isGone = false;
    }
    /// The state in memory is what a missing file reads as: the file is to go, until a newer state is written.
    void Removed() {
        ++ledger_->version;
        ledger_->isGone = true;
    }
    /// True until the latest state is on the disk, while it is on its way and after its write has failed.
    bool IsUnsaved() const { return ledger_->written != ledger_->version; }
    /// True while the file still has to go.
    bool IsRemovalOwed() const { return IsUnsaved() && ledger_->isGone; }
    /// Hands the latest state to the writer, unless it is on the disk or on its way.
    void WriteLater(const std::filesystem::path& path, const std::function<std::string()>& bytes);
    /// Waits for the writer, then writes the latest state now if the file does not hold it yet.
    void Write(const std::filesystem::path& path, const std::function<std::string()>& bytes);

private:
    /// Shared with the answers still to come, which may outlive the file kept.
    struct Ledger {
        uint64_t version = 0, asked = 0, written = 0;
        /// The latest version is no file at all.
        bool isGone = false;

        void Answered(uint64_t answered, bool saved);
    };

    std::string what_{SafeFile::kProgress};
    std::shared_ptr<Ledger> ledger_ = std::make_shared<Ledger>();
};

}  // namespace vantorq
