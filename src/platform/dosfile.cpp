// DOS names on a case-sensitive file system: case-insensitive resolution of
// each path component, existence tests, deletion and the wildcard search.
#include "platform/dosfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "platform/dosfile_internal.h"
#include "platform/runtime_error.h"

namespace jobix {

using dosfile_detail::dos_slashes;

namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lower(x) == lower(y);
           });
}

// Case-insensitive name order, ties broken by bytes, so listings are stable.
bool name_before(const std::string& a, const std::string& b) {
    auto ci = [](char x, char y) { return lower(x) < lower(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), ci)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), ci)) return false;
    return a < b;
}

std::string join(const std::string& folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    if (folder.back() == '/') return folder + std::string(name);
    return folder + "/" + std::string(name);
}

bool exists_exactly(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// The entry of `folder` spelled like `name` in any case ("" when none). When
// several differ only in case, the first in name order wins, every time.
std::string find_entry(const std::string& folder, std::string_view name) {
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return {};
    std::string best;
    while (dirent* e = ::readdir(d)) {
        std::string_view n = e->d_name;
        if (same_name(n, name) && (best.empty() || name_before(std::string(n), best))) best = n;
    }
    ::closedir(d);
    return best;
}

std::string resolve_clean(const std::string& p) {
    if (p.empty() || exists_exactly(p)) return p;
    std::string out = p.front() == '/' ? "/" : "";
    bool searching = true;  // once a folder is missing, nothing below it can be found
    size_t pos = 0;
    while (pos <= p.size()) {
        size_t end = p.find('/', pos);
        if (end == std::string::npos) end = p.size();
        std::string_view comp(p.data() + pos, end - pos);
        pos = end + 1;
        if (comp.empty()) continue;
        std::string next = join(out, comp);
        if (searching && comp != "." && comp != ".." && !exists_exactly(next)) {
            std::string found = find_entry(out, comp);
            if (found.empty())
                searching = false;  // a new name keeps the spelling it was given
            else
                next = join(out, found);
        }
        out = std::move(next);
    }
    return out;
}

// DOS wildcards, case-insensitively: "*" any run of characters, "?" one.
bool wildcard_match(std::string_view pat, std::string_view name) {
    size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pat.size() && (pat[p] == '?' || lower(pat[p]) == lower(name[n]))) {
            ++p;
            ++n;
        } else if (p < pat.size() && pat[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == '*') ++p;
    return p == pat.size();
}

bool dos_match(std::string_view pat, std::string_view name) {
    if (wildcard_match(pat, name)) return true;
    // DOS: a name without an extension has an empty one, which ".*" matches
    // ("*.*" is every file, "README.*" finds README).
    if (pat.size() >= 2 && pat.substr(pat.size() - 2) == ".*" && name.find('.') == std::string_view::npos)
        return wildcard_match(pat.substr(0, pat.size() - 2), name);
    return false;
}

}  // namespace

std::string dos_resolve(std::string_view path) { return resolve_clean(dos_slashes(path)); }

bool dos_exists(std::string_view path) {
    struct stat st;
    return ::stat(dos_resolve(path).c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode));
}

bool dos_is_file(std::string_view path) {
    struct stat st;
    return ::stat(dos_resolve(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void dos_check_readable(std::string_view path, int16_t location) {
    using dosfile_detail::throw_file_error;
    const std::string real = dos_resolve(path);
    struct stat st;
    if (::stat(real.c_str(), &st) != 0) throw_file_error(errno, real, location, "read");
    if (S_ISDIR(st.st_mode)) throw_file_error(EISDIR, real, location, "read");
    // A pipe or a device would block or never end.
    if (!S_ISREG(st.st_mode)) throw RuntimeError(kErrPathAccess, location, "cannot read " + real + ": not a plain file");
    const int fd = ::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw_file_error(errno, real, location, "read");
    ::close(fd);
}

void dos_delete(std::string_view path, int16_t location) {
    std::string real = dos_resolve(path);
    if (::unlink(real.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR) return;
    dosfile_detail::throw_file_error(errno, real, location, "delete");
}

std::vector<std::string> dos_search(std::string_view pattern) {
    std::string p = dos_slashes(pattern);
    auto slash = p.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : resolve_clean(p.substr(0, slash));
    std::string pat = slash == std::string::npos ? p : p.substr(slash + 1);

    std::vector<std::string> names;
    DIR* d = ::opendir(folder.c_str());
    if (!d) return names;  // a missing folder holds no files
    int dfd = ::dirfd(d);
    while (dirent* e = ::readdir(d)) {
        std::string_view n = e->d_name;
        // Hidden files (our own temporary files among them) are not the
        // door's: only a pattern that asks for a leading dot sees them.
        if (n.front() == '.' && (pat.empty() || pat.front() != '.')) continue;
        if (!dos_match(pat, n)) continue;
        struct stat st;
        if (::fstatat(dfd, e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode)) names.emplace_back(n);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end(), name_before);
    return names;
}

}  // namespace jobix
