// Fixed-layout records: a byte buffer read and written at explicit offsets,
// integers little-endian, text fields blank-padded. Never a packed struct.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace jobix {

class Record {
public:
    explicit Record(size_t size) : bytes_(size, '\0') {}
    explicit Record(std::string bytes) : bytes_(std::move(bytes)) {}

    size_t size() const { return bytes_.size(); }
    const std::string& bytes() const { return bytes_; }

    uint8_t u8(size_t off) const { return static_cast<uint8_t>(bytes_.at(off)); }
    int16_t i16(size_t off) const { return static_cast<int16_t>(u8(off) | (u8(off + 1) << 8)); }
    uint16_t u16(size_t off) const { return static_cast<uint16_t>(u8(off) | (u8(off + 1) << 8)); }
    int32_t i32(size_t off) const {
        return static_cast<int32_t>(static_cast<uint32_t>(u8(off)) | (static_cast<uint32_t>(u8(off + 1)) << 8) |
                                    (static_cast<uint32_t>(u8(off + 2)) << 16) |
                                    (static_cast<uint32_t>(u8(off + 3)) << 24));
    }
    // The field's bytes as they stand (padding included).
    std::string text(size_t off, size_t len) const { return bytes_.substr(off, len); }

    void set_u8(size_t off, uint8_t v) { bytes_.at(off) = static_cast<char>(v); }
    void set_i16(size_t off, int16_t v) {
        set_u8(off, static_cast<uint8_t>(v & 0xFF));
        set_u8(off + 1, static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF));
    }
    void set_i32(size_t off, int32_t v) {
        auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) set_u8(off + i, static_cast<uint8_t>((u >> (8 * i)) & 0xFF));
    }
    // Writes text cut at `len` and padded with `pad` to `len` bytes.
    void set_text(size_t off, size_t len, std::string_view text, char pad = ' ') {
        for (size_t i = 0; i < len; ++i) bytes_.at(off + i) = i < text.size() ? text[i] : pad;
    }

private:
    std::string bytes_;
};

}  // namespace jobix
