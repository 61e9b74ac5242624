#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vantorq {

/// An empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "vantorq-XXXXXX";
        path_ = mkdtemp(name.data());
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace vantorq
