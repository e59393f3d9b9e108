// The bake as the build runs it: a family of one good and one broken source
// must fail naming the broken file, and baking twice must give the same
// bytes, so that an unchanged source never looks changed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kBake = fs::path(FROTH_BUILD_DIR) / "froth_bake";

struct Outcome {
    int status;
    std::string output;
};

Outcome runCommand(const std::string& command) {
    std::string out;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    std::array<char, 512> buf{};
    while (p && fgets(buf.data(), buf.size(), p)) out += buf.data();
    int status = p ? pclose(p) : -1;
    return {status, out};
}

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class Bake : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(kBake)) GTEST_SKIP() << "froth_bake is not built here";
        root_ = fs::temp_directory_path() / ("froth-bake-test-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        write(root_ / "art/sets.txt", "1280x720 scale=1 screen=1280x800 cup=50\n");
        write(root_ / "art/fam/good.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"${PW}\" height=\"${PH}\" "
              "viewBox=\"0 0 ${W} ${H}\"><circle cx=\"${W/2}\" cy=\"${H/2}\" r=\"${W/3}\" "
              "fill=\"${colour}\"/></svg>\n");
    }
    void TearDown() override { fs::remove_all(root_); }

    Outcome bake(const std::string& manifest) {
        write(root_ / "art/fam/manifest.txt", manifest);
        return runCommand(kBake.string() + " --art " + (root_ / "art").string() +
                          " --set 1280x720 --pictures " + (root_ / "out/p").string() +
                          " --assets " + (root_ / "out/a").string() + " " +
                          (root_ / "art/fam/manifest.txt").string());
    }

    fs::path root_;
};

TEST_F(Bake, ABrokenSourceFailsNamingItsFile) {
    write(root_ / "art/fam/broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><g></svg>\n");
    Outcome r = bake(
        "ok.png src=good.svg size=40x30 colour=#d9342b\n"
        "bad.png src=broken.svg size=40x30\n");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("broken.svg"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("bad.png"), std::string::npos) << r.output;

    // An expression naming an unknown variable is a broken source too.
    r = bake("ok.png src=good.svg size=40x30\n");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("colour"), std::string::npos) << r.output;
}

TEST_F(Bake, SheetsAreCutFromFramesAndBakingTwiceGivesTheSameBytes) {
    const std::string manifest =
        "sheet.png src=good.svg size=${cup}x20 frames=3 grid=3x1 colour=#d9342b|#2a72d4\n";
    ASSERT_EQ(bake(manifest).status, 0);
    std::string first = slurp(root_ / "out/p/sheet.png");
    ASSERT_GT(first.size(), 24u);
    // PNG header: width and height, big-endian, at bytes 16 and 20.
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(first[at])) << 24) | (uint32_t(uint8_t(first[at + 1])) << 16) |
               (uint32_t(uint8_t(first[at + 2])) << 8) | uint8_t(first[at + 3]);
    };
    EXPECT_EQ(be32(16), 150u);  // three cells of the set's 50 px, as the expression says
    EXPECT_EQ(be32(20), 20u);
    ASSERT_EQ(bake(manifest).status, 0);
    EXPECT_EQ(slurp(root_ / "out/p/sheet.png"), first);
}

}  // namespace
