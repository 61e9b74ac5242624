#include "frame/files/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <fstream>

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

}  // namespace

bool Write(const fs::path& path, std::string_view bytes, FileLayer&& files) {
    static bool wasFailing = false;

    const fs::path draft = fs::path(path) += ".new";
    const bool saved = WriteWhole(draft, bytes, files) && files.Rename(draft, path);
    if (!saved) {
        Delete(draft);
        if (!wasFailing) Log::Warning("cannot write {}: progress is not being saved", path.string());
    }
    wasFailing = !saved;
    return saved;
}

std::optional<std::string> Read(const fs::path& path) {
    std::error_code failure;
    if (!fs::exists(path, failure)) return std::nullopt;
    const uintmax_t size = fs::file_size(path, failure);
    if (failure || size > kLargestFile) return "";

    std::string bytes(size, '\0');
    return std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)) ? bytes : "";
}

void SetAside(const fs::path& path, std::string_view reason) {
    std::error_code failure;
    fs::path kept = fs::path(path) += ".damaged";
    for (int copy = 2; fs::exists(kept, failure); ++copy) kept = fs::path(path) += fmt::format(".damaged{}", copy);
    fs::rename(path, kept, failure);
    Log::Warning("cannot read {} ({}); {}", path.string(), reason,
                 failure ? "it could not be set aside" : "it is kept as " + kept.filename().string());
}

void Delete(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

}  // namespace SafeFile
}  // namespace vantorq
