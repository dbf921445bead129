#pragma once
// Builds small enhanced metafiles for tests, record by record. The header's
// reference device has one pixel per .01 mm, so the picture frame equals the
// bounds in pixels and playing onto the same rectangle maps 1:1.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace gdi::emf::testing {

class EmfBuilder {
  public:
    explicit EmfBuilder(int32_t width = 8, int32_t height = 8, uint16_t handles = 4) {
        Put32(1);  // EMR_HEADER
        Put32(108);
        for (int32_t v : {0, 0, width - 1, height - 1}) Put32(uint32_t(v));  // bounds
        for (int32_t v : {0, 0, width, height}) Put32(uint32_t(v));          // frame, .01 mm
        Put32(0x464D4520);                                                   // " EMF"
        Put32(0x10000);
        Put32(0);  // nBytes, patched
        Put32(0);  // nRecords, patched
        Put16(handles);
        Put16(0);
        Put32(0);  // no description
        Put32(0);
        Put32(0);                  // no palette
        Put32(1000), Put32(1000);  // device pixels
        Put32(10), Put32(10);      // device millimetres
        Put32(0), Put32(0), Put32(0);
        Put32(10000), Put32(10000);  // micrometres
        records_ = 1;
    }

    // A record of the given type with 32-bit parameters.
    EmfBuilder& Add(uint32_t type, std::initializer_list<uint32_t> params) {
        Put32(type);
        Put32(uint32_t(8 + 4 * params.size()));
        for (uint32_t p : params) Put32(p);
        ++records_;
        return *this;
    }
    // A record whose body (after type and size) is given as bytes, padded.
    EmfBuilder& AddBytes(uint32_t type, const std::vector<uint8_t>& body) {
        Put32(type);
        const size_t padded = (body.size() + 3) / 4 * 4;
        Put32(uint32_t(8 + padded));
        bytes_.insert(bytes_.end(), body.begin(), body.end());
        bytes_.resize(bytes_.size() + padded - body.size(), 0);
        ++records_;
        return *this;
    }
    // Raw bytes, not counted as a record (for broken framing).
    EmfBuilder& AddRaw(const std::vector<uint8_t>& raw) {
        bytes_.insert(bytes_.end(), raw.begin(), raw.end());
        return *this;
    }

    std::vector<uint8_t> Finish() {
        Add(14, {0, 16, 20});  // EMR_EOF
        std::vector<uint8_t> out = bytes_;
        const uint32_t n = uint32_t(out.size());
        std::memcpy(out.data() + 48, &n, 4);
        std::memcpy(out.data() + 52, &records_, 4);
        return out;
    }

  private:
    void Put32(uint32_t v) {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&v);
        bytes_.insert(bytes_.end(), p, p + 4);
    }
    void Put16(uint16_t v) {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&v);
        bytes_.insert(bytes_.end(), p, p + 2);
    }

    std::vector<uint8_t> bytes_;
    uint32_t records_ = 0;
};

// Little-endian bytes of 32-bit values, for record bodies.
inline std::vector<uint8_t> Words(std::initializer_list<uint32_t> values) {
    std::vector<uint8_t> out;
    for (uint32_t v : values) {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&v);
        out.insert(out.end(), p, p + 4);
    }
    return out;
}

inline void Append(std::vector<uint8_t>* to, const std::vector<uint8_t>& more) {
    to->insert(to->end(), more.begin(), more.end());
}

inline void Poke32(std::vector<uint8_t>* bytes, size_t offset, uint32_t value) {
    std::memcpy(bytes->data() + offset, &value, 4);
}

}  // namespace gdi::emf::testing
