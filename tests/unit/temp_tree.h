// A scratch folder for a test: made fresh under /tmp, filled with small
// hand-made files, removed with everything in it afterwards. While entered
// it is the current directory, as a door's own folder is.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace jobix {

class TempTree {
public:
    // The folder is /tmp/<prefix>-XXXXXX; made() says whether it could be.
    explicit TempTree(const std::string& prefix = "jobix-files") {
        std::string tmpl = "/tmp/" + prefix + "-XXXXXX";
        if (::mkdtemp(tmpl.data())) root_ = tmpl;
    }
    ~TempTree() {
        leave();
        std::error_code ec;
        if (made()) std::filesystem::remove_all(root_, ec);
    }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    bool made() const { return !root_.empty(); }
    const std::string& root() const { return root_; }
    std::string path(const std::string& rel) const { return root_ + "/" + rel; }

    void folder(const std::string& rel) const { std::filesystem::create_directories(path(rel)); }
    void file(const std::string& rel, const std::string& data) const {
        std::ofstream(path(rel), std::ios::binary) << data;
    }
    std::string read(const std::string& rel) const {
        std::ifstream in(path(rel), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool exists(const std::string& rel) const { return std::filesystem::exists(path(rel)); }

    // Makes the folder the current directory until leave() or its removal;
    // false when it cannot.
    bool enter() {
        std::error_code ec;
        const std::filesystem::path here = std::filesystem::current_path(ec);
        if (ec || !made()) return false;
        std::filesystem::current_path(root_, ec);
        if (ec) return false;
        before_ = here;
        return true;
    }
    // Back to the current directory from before enter(); false when that fails.
    bool leave() {
        if (before_.empty()) return true;
        std::error_code ec;
        std::filesystem::current_path(before_, ec);
        before_.clear();
        return !ec;
    }

private:
    std::string root_;
    std::filesystem::path before_;
};

}  // namespace jobix
