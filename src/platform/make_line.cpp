// Reading a line description ("/dev/ttyS0", "stdio", "fd:5,telnet",
// "listen::2323") into the backend that serves it. Nothing is opened here.
#include <cctype>
#include <optional>
#include <string_view>

#include "platform/line.h"
#include "platform/line_inherited.h"
#include "platform/line_listen.h"
#include "platform/line_serial_device.h"
#include "platform/line_stdio.h"

namespace jobix {

namespace {

// A whole decimal number in [low, high]; -1 otherwise.
long number_in(std::string_view text, long low, long high) {
    if (text.empty() || text.size() > 9) return -1;
    long n = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
        n = n * 10 + (c - '0');
    }
    return n >= low && n <= high ? n : -1;
}

struct Suffix {
    std::string_view text;
    bool telnet;
    Charset charset;
};
constexpr Suffix kSuffixes[] = {
    {",telnet", true, Charset::Auto},
    {",cp437", false, Charset::Cp437},
    {",utf8", false, Charset::Utf8},
    {",auto", false, Charset::Auto},
};

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::unique_ptr<Line> descriptor_line(std::string_view rest, bool telnet, const std::string& description,
                                      std::string& error) {
    long fd = number_in(rest, 0, 1'000'000);
    if (fd < 0) {
        error = "'" + description + "': fd: needs a descriptor number";
        return nullptr;
    }
    return std::make_unique<InheritedLine>(static_cast<int>(fd), telnet);
}

std::unique_ptr<Line> listen_line(std::string_view rest, const std::string& description, std::string& error) {
    auto colon = rest.rfind(':');
    long port = colon == std::string_view::npos ? -1 : number_in(rest.substr(colon + 1), 1, 65535);
    if (port < 0) {
        error = "'" + description + "': listen: needs HOST:PORT with a port from 1 to 65535";
        return nullptr;
    }
    std::string_view host = rest.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    return std::make_unique<ListenLine>(host.empty() ? std::string("127.0.0.1") : std::string(host),
                                        static_cast<int>(port));
}

}  // namespace

std::unique_ptr<Line> make_line(const std::string& description, std::string& error) {
    std::string_view d = description;
    bool telnet = false;
    std::optional<Charset> charset;
    // The suffixes, from the end, each at most once.
    for (bool found = true; found;) {
        found = false;
        for (const Suffix& s : kSuffixes) {
            if (d.size() <= s.text.size() || d.substr(d.size() - s.text.size()) != s.text) continue;
            if (s.telnet ? telnet : charset.has_value()) continue;
            if (s.telnet)
                telnet = true;
            else
                charset = s.charset;
            d.remove_suffix(s.text.size());
            found = true;
        }
    }

    std::unique_ptr<Line> line;
    if (d == "stdio")
        line = std::make_unique<StdioLine>(telnet);
    else if (starts_with(d, "fd:"))
        line = descriptor_line(d.substr(3), telnet, description, error);
    else if (starts_with(d, "listen:"))
        line = listen_line(d.substr(7), description, error);
    else if (d.find('/') != std::string_view::npos)
        line = std::make_unique<SerialDeviceLine>(std::string(d), telnet);
    else
        error = "'" + description + "': not a line (a device path, stdio, fd:N or listen:HOST:PORT)";
    if (line && charset) line->set_charset(*charset);
    return line;
}

}  // namespace jobix
