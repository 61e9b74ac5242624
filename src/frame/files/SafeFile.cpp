#include "frame/files/SafeFile.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace vantorq {

namespace fs = std::filesystem;

namespace {

std::shared_ptr<FileLayer>& TheDisk() {
    static std::shared_ptr<FileLayer> disk = std::make_shared<FileLayer>();
    return disk;
}

}  // namespace

std::shared_ptr<FileLayer> FileLayer::Disk() {
    return TheDisk();
}

void FileLayer::UseDisk(std::shared_ptr<FileLayer> disk) {
    TheDisk() = disk ? std::move(disk) : std::make_shared<FileLayer>();
}

int FileLayer::Create(const fs::path& path) {
    constexpr mode_t kOwnerOnly = 0600;
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
}

bool FileLayer::Write(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool FileLayer::Sync(int file) {
    return ::fsync(file) == 0;
}

bool FileLayer::Close(int file) {
    return ::close(file) == 0;
}

bool FileLayer::Rename(const fs::path& from, const fs::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool FileLayer::Remove(const fs::path& path) {
    return std::remove(path.c_str()) == 0;
}

namespace SafeFile {
namespace {

constexpr uintmax_t kLargestFile = 16 << 20;

bool WriteWhole(const fs::path& path, std::string_view bytes, FileLayer& files) {
    const int file = files.Create(path);
    if (file < 0) return false;
    const bool written = files.Write(file, bytes) && files.Sync(file);
    return files.Close(file) && written;
}

/// Touches nothing but the disk, so that it may run on any thread.
bool Save(const fs::path& path, std::string_view bytes, FileLayer& files) {
    const fs::path draft = fs::path(path) += ".new";
    const bool saved = WriteWhole(draft, bytes, files) && files.Rename(draft, path);
    std::error_code ignored;
    if (!saved) fs::remove(draft, ignored);
    return saved;
}

/// Touches nothing but the disk, as Save.
bool Remove(const fs::path& path, FileLayer& files) {
    if (files.Remove(path)) return true;
    // A disk that takes no changes at all refuses even to delete what is not there, which is gone all the same.
    std::error_code failure;
    return fs::symlink_status(path, failure).type() == fs::file_type::not_found;
}

/// The name of the nth kept copy beside the file, from 1.
fs::path KeptName(const fs::path& path, int copy) {
    return fs::path(path) += copy == 1 ? std::string(".damaged") : fmt::format(".damaged{}", copy);
}

/// How many copies are kept beside the file, the next one taking the first free name.
int KeptCount(const fs::path& path) {
    std::error_code failure;
    int count = 0;
    while (fs::exists(KeptName(path, count + 1), failure)) ++count;
    return count;
}

/// What became of a write or a delete.
struct Outcome {
    fs::path path;
    /// Written, or gone.
    bool saved = false;
    bool isDelete = false;
    /// What the file holds, for a write.
    std::string what;
    std::vector<Answer> answers;
};

/// The files whose last write or delete failed, each with whether a wipe of it is among what failed since: the file
/// then still holds what was wiped.
std::map<fs::path, bool>& Failing() {
    static std::map<fs::path, bool> failing;
    return failing;
}

/// Each file has its own run of failures: a small file that still fits on a full disk says nothing of a large one.
void Report(const Outcome& outcome) {
    const std::string path = outcome.path.string();
    std::map<fs::path, bool>& failing = Failing();
    const auto run = failing.find(outcome.path);
    if (outcome.saved) {
        if (run == failing.end()) return;
        failing.erase(run);
        if (outcome.isDelete) {
            Log::Info("{} is deleted at last: the wipe holds", path);
        } else {
            Log::Info("{} is written at last: {} is saved", path, outcome.what);
        }
    } else if (run != failing.end()) {
        run->second = run->second || outcome.isDelete;
    } else {
        failing.emplace(outcome.path, outcome.isDelete);
        if (outcome.isDelete) {
            Log::Warning("cannot delete {}: the wipe does not hold until it goes", path);
        } else {
            Log::Warning("cannot write {}: {} is not being saved", path, outcome.what);
        }
    }
}

void HandOut(std::vector<Outcome> outcomes) {
    for (const Outcome& outcome : outcomes) {
        Report(outcome);
        for (const Answer& answer : outcome.answers) {
            if (answer) answer(outcome.saved);
        }
    }
}

/// Writes the files that it is handed, one after the other, on a thread that it starts with the first.
class Writer {
public:
    ~Writer() {
        if (!thread_.joinable()) return;
        {
            const std::scoped_lock lock(mutex_);
            isClosing_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    /// No bytes: the file is deleted.
    void Add(fs::path path, std::optional<std::string> bytes, std::shared_ptr<FileLayer> files, Answer answer,
             std::string what) {
        {
            const std::scoped_lock lock(mutex_);
            if (!thread_.joinable()) thread_ = std::thread(&Writer::Run, this);
            const auto older = std::ranges::find(waiting_, path, &Job::path);
            Job& job = older != waiting_.end() ? *older : waiting_.emplace_back(Job{.path = std::move(path)});
            job.bytes = std::move(bytes);
            job.files = std::move(files);
            job.what = std::move(what);
            job.answers.push_back(std::move(answer));
        }
        changed_.notify_all();
    }

    /// The outcomes since the last call; once all is written, when asked to wait.
    std::vector<Outcome> Take(bool waits) {
        std::unique_lock lock(mutex_);
        if (waits) changed_.wait(lock, [this] { return waiting_.empty() && !isWriting_; });
        return std::exchange(outcomes_, {});
    }

private:
    struct Job {
        fs::path path;
        /// None for a delete.
        std::optional<std::string> bytes;
        std::shared_ptr<FileLayer> files;
        std::string what;
        /// Of these bytes and of the older ones that they took the place of.
        std::vector<Answer> answers;
    };

    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return !waiting_.empty() || isClosing_; });
            // What was asked before the game closed is still written.
            if (waiting_.empty()) return;
            Job job = std::move(waiting_.front());
            waiting_.pop_front();
            isWriting_ = true;
            lock.unlock();
            const bool saved = job.bytes ? Save(job.path, *job.bytes, *job.files) : Remove(job.path, *job.files);
            lock.lock();
            isWriting_ = false;
            outcomes_.push_back({std::move(job.path), saved, !job.bytes, std::move(job.what), std::move(job.answers)});
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> waiting_;
    std::vector<Outcome> outcomes_;
    bool isWriting_ = false, isClosing_ = false;
    std::thread thread_;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

}  // namespace

bool Write(const fs::path& path, std::string_view bytes, const std::shared_ptr<FileLayer>& files,
           std::string_view what) {
    AwaitWrites();
    const bool saved = Save(path, bytes, *files);
    Report({.path = path, .saved = saved, .what = std::string(what)});
    return saved;
}

void WriteLater(fs::path path, std::string bytes, std::shared_ptr<FileLayer> files, Answer answer, std::string what) {
    TheWriter().Add(std::move(path), std::move(bytes), std::move(files), std::move(answer), std::move(what));
}

void ReportWrites() {
    HandOut(TheWriter().Take(false));
}

void AwaitWrites() {
    HandOut(TheWriter().Take(true));
}

std::optional<std::string> Read(const fs::path& path) {
    AwaitWrites();
    std::error_code failure;
    if (!fs::exists(path, failure)) return std::nullopt;
    const uintmax_t size = fs::file_size(path, failure);
    if (failure || size > kLargestFile) return "";

    std::string bytes(size, '\0');
    return std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)) ? bytes : "";
}

void SetAside(const fs::path& path, std::string_view reason) {
    AwaitWrites();
    const fs::path kept = KeptName(path, KeptCount(path) + 1);
    std::error_code failure;
    fs::rename(path, kept, failure);
    Log::Warning("cannot read {} ({}); {}", path.string(), reason,
                 failure ? "it could not be set aside" : "it is kept as " + kept.filename().string());
}

void KeepCopy(const fs::path& path, std::string_view held, std::string_view reason,
              const std::shared_ptr<FileLayer>& files) {
    AwaitWrites();
    if (held.empty()) return;
    const int count = KeptCount(path);
    // A mend that the disk did not take comes again at every start: the same file is not copied twice.
    if (count > 0 && Read(KeptName(path, count)) == held) {
        Log::Warning("{} {}; it is still kept as {}", path.string(), reason, KeptName(path, count).filename().string());
        return;
    }
    // Written as a save is, so that a game that dies meanwhile leaves no empty copy to stand for the file for good.
    const fs::path kept = KeptName(path, count + 1);
    Log::Warning(
        "{} {}; {}", path.string(), reason,
        Save(kept, held, *files) ? "a copy is kept as " + kept.filename().string() : "a copy could not be kept");
}

bool Delete(const fs::path& path, const std::shared_ptr<FileLayer>& files) {
    AwaitWrites();
    const bool gone = Remove(path, *files);
    Report({.path = path, .saved = gone, .isDelete = true});
    return gone;
}

void DeleteLater(fs::path path, std::shared_ptr<FileLayer> files, Answer answer) {
    TheWriter().Add(std::move(path), std::nullopt, std::move(files), std::move(answer), "");
}

void Quit() {
    AwaitWrites();
    for (const auto& [path, isWiped] : Failing()) {
        if (isWiped)
            Log::Warning("{} could not be wiped before the game quit: the next start finds it as it was",
                         path.string());
    }
    Failing().clear();
}

}  // namespace SafeFile

void KeptFile::WriteLater(const fs::path& path, const std::function<std::string()>& bytes) {
    if (path.empty() || !IsUnsaved() || ledger_->asked == ledger_->version) return;
    const uint64_t version = ledger_->asked = ledger_->version;
    SafeFile::Answer answer = [ledger = ledger_, version](bool saved) { ledger->Answered(version, saved); };
    if (ledger_->isGone) {
        SafeFile::DeleteLater(path, FileLayer::Disk(), std::move(answer));
    } else {
        SafeFile::WriteLater(path, bytes(), FileLayer::Disk(), std::move(answer), what_);
    }
}

void KeptFile::Write(const fs::path& path, const std::function<std::string()>& bytes) {
    SafeFile::AwaitWrites();
    if (path.empty() || !IsUnsaved()) return;
    const uint64_t version = ledger_->asked = ledger_->version;
    ledger_->Answered(
        version, ledger_->isGone ? SafeFile::Delete(path) : SafeFile::Write(path, bytes(), FileLayer::Disk(), what_));
}

void KeptFile::Ledger::Answered(uint64_t answered, bool saved) {
    if (saved) {
        written = std::max(written, answered);
    } else if (asked == answered) {
        // The next save writes it again; one asked after it is still on its way.
        asked = written;
    }
}

}  // namespace vantorq
