#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vantorq {

/// The system calls behind a save, so that a test can make any of them fail.
class FileLayer {
public:
    virtual ~FileLayer() = default;

    /// A handle to a new, empty file; negative on failure.
    virtual int Create(const std::filesystem::path& path);
    virtual bool Write(int file, std::string_view bytes);
    virtual bool Sync(int file);
    virtual bool Close(int file);
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

/// Saved files that hold their old contents or their new ones, whenever the game dies and whatever the disk does.
namespace SafeFile {

/// Writes beside the file, syncs and renames. Of a run of failures, only the first is logged.
bool Write(const std::filesystem::path& path, std::string_view bytes, FileLayer&& files = {});
/// The same on a thread of its own, as a disk can take a tenth of a second to sync, which no frame should wait for.
/// The files are written in the order asked. A failure is logged by the next call here that asks or waits.
void WriteLater(std::filesystem::path path, std::string bytes,
                std::shared_ptr<FileLayer> files = std::make_shared<FileLayer>());
/// Returns once every file asked for has been written. Every other call here waits for them first, so that what it
/// reads or writes follows them.
void AwaitWrites();
/// Nothing for a missing file. One that cannot be read, or is absurdly large, reads as empty.
std::optional<std::string> Read(const std::filesystem::path& path);
/// Keeps a damaged file under another name, and logs why.
void SetAside(const std::filesystem::path& path, std::string_view reason);
void Delete(const std::filesystem::path& path);

}  // namespace SafeFile
}  // namespace vantorq
