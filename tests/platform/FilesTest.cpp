/*
 * Checks file access that is confined to two roots, an app folder that is read and a storage
 * folder that is also written, against a real scratch folder. A path has to pass twice: its text
 * may not climb out, and no link on disk may lead out. The fixture therefore keeps a secret file
 * outside both roots, and tests plant links to it and then look whether it was read, changed or
 * deleted. Writes are expected to be all or nothing, so a failed one leaves the earlier content
 * readable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "platform/ScratchFolder.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

// A fresh app folder, storage folder and an "outside" folder per test.
class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(root / "app");
        fs::create_directories(root / "storage");
        fs::create_directories(root / "outside");
        put(root / "outside" / "secret.txt", "keep");
    }

    // Writes with the standard library instead of the class under test, so a fault there cannot
    // hide in the setup. Missing parent folders are made.
    static void put(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // Follows links and gives an empty string for a missing file, so it cannot tell a link from a
    // plain file; tests that care check that separately.
    static std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The order of these three matters, as each is built from the one before. They are built
    // before SetUp runs, so files is given roots that do not exist yet.
    const ScratchFolder scratch{"froth-files"};
    const fs::path root = scratch.path();
    platform::Files files{root / "app", root / "storage"};
};

TEST(SafeRelative, AcceptsOnlyPathsThatStayInside) {
    struct Case {
        const char* path;
        bool safe;
    };
    // A backslash is an ordinary character here, unlike in archive entry names. "a/.." is refused
    // although it does not climb out, because it names the root itself, and "..hidden" passes
    // because only a whole ".." part counts.
    const Case cases[] = {
        {"a.txt", true},
        {"Res1/font/font_0.png", true},
        {"rbt4\\GameStats", true},
        {"./a", true},
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"../storage2/x", false},
        {"a/../../b", false},
        {"a/..", false},
        {"/", false},
        {"..hidden", true},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::isSafeRelative(c.path), c.safe) << c.path;
}

TEST_F(FilesTest, WritesReadsAndReplacesARecordWhole) {
    EXPECT_FALSE(files.exists("stats"));
    // read gives an empty optional for a missing file, which differs from a file of zero bytes;
    // the empty deep/er/file below must come back as a present, empty value.
    EXPECT_FALSE(files.read("stats"));
    ASSERT_TRUE(files.writeAtomic("stats", Bytes{1, 2, 3, 4}));
    // The new record is shorter than the old one, so writing over the old bytes without cutting
    // the file would leave 2, 3, 4 behind.
    ASSERT_TRUE(files.writeAtomic("stats", Bytes{9}));
    EXPECT_EQ(files.read("stats"), Bytes{9});
    ASSERT_TRUE(files.writeAtomic("deep/er/file", Bytes{}));
    EXPECT_EQ(files.read("deep/er/file"), Bytes{});
    // The list holds the names of one level only, so "deep" appears without its contents, and a
    // leftover temporary file would show up here.
    EXPECT_EQ(files.list(""), (std::vector<std::string>{"deep", "stats"}));
    EXPECT_TRUE(files.list("missing").empty());
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldRecord) {
    ASSERT_TRUE(files.writeAtomic("stats", Bytes{1, 2}));
    // The temporary file's place is taken by a folder, so the write cannot start.
    fs::create_directories(root / "storage" / "stats.tmp" / "x");
    EXPECT_FALSE(files.writeAtomic("stats", Bytes{7, 7, 7}));
    EXPECT_EQ(files.read("stats"), (Bytes{1, 2}));
    // A folder where a file is wanted, and a file where a folder is wanted.
    fs::remove_all(root / "storage" / "stats.tmp");
    // The inner folder lets the test see that the failed write did not clear dir to make room for
    // the file.
    fs::create_directories(root / "storage" / "dir" / "inner");
    EXPECT_FALSE(files.writeAtomic("dir", Bytes{7}));
    EXPECT_TRUE(fs::is_directory(root / "storage" / "dir" / "inner"));
    EXPECT_FALSE(files.writeAtomic("stats/child", Bytes{7}));
    EXPECT_EQ(files.read("stats"), (Bytes{1, 2}));
    // The blocking folder was removed above, so a stats.tmp found now would have been left by a
    // failed write.
    EXPECT_FALSE(fs::exists(root / "storage" / "stats.tmp"));
}

TEST_F(FilesTest, RefusesPathsThatLeaveTheirRoot) {
    // The text of "link/secret.txt" is harmless, so it can be refused only by looking at what the
    // link on disk points to.
    fs::create_directory_symlink(root / "outside", root / "storage" / "link");
    put(root / "app" / "data" / "analytics.txt", "x");
    fs::create_directory_symlink(root / "outside", root / "app" / "escape");
    EXPECT_FALSE(files.read("../outside/secret.txt"));
    EXPECT_FALSE(files.read("link/secret.txt"));
    EXPECT_FALSE(files.exists("link/secret.txt"));
    EXPECT_FALSE(files.writeAtomic("link/new.txt", Bytes{1}));
    EXPECT_FALSE(files.writeAtomic("/tmp/froth-absolute", Bytes{1}));
    EXPECT_FALSE(fs::exists(root / "outside" / "new.txt"));
    EXPECT_TRUE(files.list("link").empty());
    // A plain path must still be readable; otherwise the refusals around it would also pass if
    // readApp always failed.
    EXPECT_TRUE(files.readApp("data/analytics.txt"));
    EXPECT_FALSE(files.readApp("escape/secret.txt"));
    EXPECT_FALSE(files.existsApp("../outside/secret.txt"));
}

TEST_F(FilesTest, DeleteRemovesLinksNotWhatTheyPointTo) {
    put(root / "storage" / "Res1" / "a.png", "a");
    fs::create_directory_symlink(root / "outside", root / "storage" / "Res1" / "out");
    fs::create_symlink(root / "outside" / "secret.txt", root / "storage" / "Res1" / "s.txt");
    fs::create_directory_symlink(root / "outside", root / "storage" / "linked");
    files.removeTree("linked");  // a path through a link is refused
    files.removeTree("Res1");
    files.removeTree("../outside");
    EXPECT_FALSE(fs::exists(root / "storage" / "Res1"));
    EXPECT_EQ(slurp(root / "outside" / "secret.txt"), "keep");
    // symlink_status looks at the link itself, where is_directory or exists would report on its
    // target.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(root / "storage" / "linked")));
}

TEST_F(FilesTest, CopyOverwritesAndNeverFollowsLinks) {
    const fs::path src = root / "assets";
    put(src / "1280x720" / "bg.jpg", "new");
    put(src / "font.txt", "glyphs");
    fs::create_symlink(root / "outside" / "secret.txt", src / "leak.txt");
    // The target already has an old file and a link that points out.
    put(root / "storage" / "Res1" / "1280x720" / "bg.jpg", "old");
    // Writing through this link would overwrite the secret file, so the copy has to replace the
    // link with a file of its own.
    fs::create_symlink(root / "outside" / "secret.txt", root / "storage" / "Res1" / "font.txt");
    ASSERT_TRUE(files.copyTreeInto(src, "Res1"));
    EXPECT_EQ(files.read("Res1/1280x720/bg.jpg"), (Bytes{'n', 'e', 'w'}));
    EXPECT_EQ(slurp(root / "storage" / "Res1" / "font.txt"), "glyphs");
    // The text check above follows links and would also pass had the glyphs been written through
    // the link, so the kind of file is checked too.
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(root / "storage" / "Res1" / "font.txt")));
    EXPECT_EQ(slurp(root / "outside" / "secret.txt"), "keep");
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "storage" / "Res1" / "leak.txt")));
    EXPECT_FALSE(files.copyTreeInto(root / "no-such-folder", "Res1"));
    EXPECT_FALSE(files.copyTreeInto(src, "../outside"));
}

TEST_F(FilesTest, RecordsSitBesideTheStorageFolder) {
    EXPECT_FALSE(files.recordExists("rbt4\\GameStats"));
    ASSERT_TRUE(files.writeRecord("rbt4\\GameStats", Bytes{0, 0, 0, 5}));
    // The name is joined to the storage folder's path with no separator: "storage" and
    // "rbt4\GameStats" make one file name, beside the folder and not in it.
    EXPECT_TRUE(fs::is_regular_file(root / "storagerbt4\\GameStats"));
    EXPECT_TRUE(files.recordExists("rbt4\\GameStats"));
    EXPECT_EQ(files.readRecord("rbt4\\GameStats"), (Bytes{0, 0, 0, 5}));
    EXPECT_FALSE(files.writeRecord("../x", Bytes{1}));
    // An empty name would leave just the path of the storage folder itself.
    EXPECT_FALSE(files.writeRecord("", Bytes{1}));
    EXPECT_FALSE(files.readRecord("/secret"));
}

}  // namespace
