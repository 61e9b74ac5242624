#include "frame/files/SafeFile.h"

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace vantorq {

namespace fs = std::filesystem;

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

void Report(const fs::path& path, bool saved) {
    static bool wasFailing = false;
    if (!saved && !wasFailing) Log::Warning("cannot write {}: progress is not being saved", path.string());
    wasFailing = !saved;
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

    void Add(fs::path path, std::string bytes, std::shared_ptr<FileLayer> files) {
        {
            const std::scoped_lock lock(mutex_);
            if (!thread_.joinable()) thread_ = std::thread(&Writer::Run, this);
            waiting_.push_back({std::move(path), std::move(bytes), std::move(files)});
        }
        changed_.notify_all();
    }

    /// Once all is written: the outcomes since the last call.
    std::vector<std::pair<fs::path, bool>> Await() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return waiting_.empty() && !isWriting_; });
        return std::exchange(outcomes_, {});
    }

private:
    struct Job {
        fs::path path;
        std::string bytes;
        std::shared_ptr<FileLayer> files;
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
            const bool saved = Save(job.path, job.bytes, *job.files);
            lock.lock();
            isWriting_ = false;
            outcomes_.emplace_back(std::move(job.path), saved);
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> waiting_;
    std::vector<std::pair<fs::path, bool>> outcomes_;
    bool isWriting_ = false, isClosing_ = false;
    std::thread thread_;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

}  // namespace

bool Write(const fs::path& path, std::string_view bytes, FileLayer&& files) {
    AwaitWrites();
    const bool saved = Save(path, bytes, files);
    Report(path, saved);
    return saved;
}

void WriteLater(fs::path path, std::string bytes, std::shared_ptr<FileLayer> files) {
    TheWriter().Add(std::move(path), std::move(bytes), std::move(files));
}

void AwaitWrites() {
    for (const auto& [path, saved] : TheWriter().Await()) Report(path, saved);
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
    std::error_code failure;
    fs::path kept = fs::path(path) += ".damaged";
    for (int copy = 2; fs::exists(kept, failure); ++copy) kept = fs::path(path) += fmt::format(".damaged{}", copy);
    fs::rename(path, kept, failure);
    Log::Warning("cannot read {} ({}); {}", path.string(), reason,
                 failure ? "it could not be set aside" : "it is kept as " + kept.filename().string());
}

void Delete(const fs::path& path) {
    AwaitWrites();
    std::error_code ignored;
    fs::remove(path, ignored);
}

}  // namespace SafeFile
}  // namespace vantorq
