#pragma once
// Zip archives made by the tests, entry by entry: files, links, runs of
// zeros (a sparse file as their source, so that making them costs no
// memory), entries whose header declares another size than they hold, and
// padding to an exact archive size.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <list>
#include <string>
#include <vector>

namespace testzip {

namespace fs = std::filesystem;

inline std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Zip {
  public:
    // Opens `file`, emptying it unless `keep`.
    explicit Zip(const fs::path& file, bool keep = false) : file_(file) {
        fs::create_directories(file.parent_path());
        int err = 0;
        z_ = zip_open(file.c_str(), keep ? ZIP_CREATE : ZIP_CREATE | ZIP_TRUNCATE, &err);
        EXPECT_NE(z_, nullptr) << file << ": error " << err;
    }
    ~Zip() { close(); }
    Zip(const Zip&) = delete;
    Zip& operator=(const Zip&) = delete;

    void add(const std::string& name, const std::string& data, bool link = false) {
        keep_.push_back(data);
        zip_source_t* src = zip_source_buffer(z_, keep_.back().data(), keep_.back().size(), 0);
        const zip_int64_t i =
            zip_file_add(z_, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_RAW);
        ASSERT_GE(i, 0) << name << ": " << zip_strerror(z_);
        if (link) {
            zip_file_set_external_attributes(z_, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                             (S_IFLNK | 0777u) << 16);
        }
    }
    void addFile(const std::string& name, const fs::path& file) { add(name, readText(file)); }
    // `bytes` zeros, deflated (a bomb) or stored as they are.
    void addZeros(const std::string& name, uint64_t bytes, bool stored = false) {
        fs::path zeros = file_;
        zeros += ".zeros" + std::to_string(scratch_.size());
        std::ofstream{zeros};
        fs::resize_file(zeros, bytes);
        scratch_.push_back(zeros);
        zip_source_t* src = zip_source_file(z_, zeros.c_str(), 0, -1);
        const zip_int64_t i =
            zip_file_add(z_, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_RAW);
        ASSERT_GE(i, 0) << name << ": " << zip_strerror(z_);
        if (stored) zip_set_file_compression(z_, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
    }
    void close() {
        if (z_) {
            EXPECT_EQ(zip_close(z_), 0) << file_ << ": " << zip_strerror(z_);
        }
        z_ = nullptr;
        std::error_code ec;
        for (const auto& f : scratch_) fs::remove(f, ec);
        scratch_.clear();
    }

  private:
    fs::path file_;
    zip_t* z_ = nullptr;
    std::list<std::string> keep_;
    std::vector<fs::path> scratch_;
};

namespace detail {
inline uint32_t le32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}
inline uint16_t le16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                                 static_cast<unsigned char>(b[at + 1]) << 8);
}
inline void put32(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
}  // namespace detail

// Makes the headers of entry `name` declare `size` bytes, whatever it holds:
// both its local header and its central directory record, as a forger would.
inline void declareSize(const fs::path& archive, const std::string& name, uint32_t size) {
    using namespace detail;
    std::string b = readText(archive);
    constexpr uint32_t kCentral = 0x02014b50;
    bool found = false;
    for (size_t at = 0; at + 46 <= b.size(); ++at) {
        if (le32(b, at) != kCentral) continue;
        const uint16_t nameLen = le16(b, at + 28);
        if (b.compare(at + 46, nameLen, name) != 0) continue;
        put32(b, at + 24, size);
        put32(b, le32(b, at + 42) + 22, size);  // the local header
        found = true;
    }
    ASSERT_TRUE(found) << name;
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << b;
}

// Adds a stored entry of zeros, outside every picture set, that brings the
// archive to exactly `size` bytes.
inline void padTo(const fs::path& archive, uint64_t size) {
    const std::string pad = "padding.bin";
    {
        Zip z(archive, true);
        z.addZeros(pad, 0, true);
    }
    // The entry's own headers are in the archive now: the zeros add exactly.
    int64_t zeros = 0;
    for (int pass = 0; pass < 3 && fs::file_size(archive) != size; ++pass) {
        zeros += static_cast<int64_t>(size) - static_cast<int64_t>(fs::file_size(archive));
        ASSERT_GE(zeros, 0) << archive << " is larger than " << size << " bytes already";
        Zip z(archive, true);
        z.addZeros(pad, static_cast<uint64_t>(zeros), true);
    }
    ASSERT_EQ(fs::file_size(archive), size);
}

}  // namespace testzip
