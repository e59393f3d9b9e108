// The desktop's expansion-file service: the request's version and size pick
// and check the main file, only the set's folder is unpacked, and hostile
// archives stop with a message that names them and leave nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>

#include "platform/StartupError.h"
#include "platform/TestZip.h"
#include "platform/services/ExpansionFiles.h"

namespace {

namespace fs = std::filesystem;
using platform::DesktopExpansionFiles;
using platform::ExpansionRequest;
using platform::UnpackLimits;
using testzip::Zip;

constexpr const char* kPackage = "com.example.froth";
constexpr const char* kSet = "1920x1080/";
constexpr uint64_t kMiB = uint64_t{1} << 20;

// Gives each test a folder of its own on the real disk and takes it away afterwards, so tests
// cannot see each other's files.
class ScratchFolder {
  public:
    ScratchFolder() {
        // mkdtemp writes the unique name over the six X's in place, which is why the pattern is a
        // mutable string and is stored in path_ only after the call has succeeded.
        std::string pattern = (fs::temp_directory_path() / "froth-obb-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchFolder() {
        // The error_code overload reports a failed removal in ec, where the throwing one could let
        // an exception out of a destructor and end the test run.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// One request to the service over a scratch external storage and private
// storage, with what it reported.
struct Delivery {
    // tmp must stay the first member: members are initialised in order of declaration, and sd and
    // storage are built from tmp.path().
    ScratchFolder tmp;
    fs::path sd = tmp.path() / "sd";
    fs::path storage = tmp.path() / "storage";
    UnpackLimits limits;
    // A delivery ends in one of two ways, so the tests check both: the one expected is set and the
    // other is still empty.
    std::optional<fs::path> completed;
    std::optional<std::string> exited;

    fs::path mainFile(const std::string& version = "1001008") const {
        // Asks the service itself for the path, so the tests write the archive exactly where a
        // delivery of that version will look for it.
        return DesktopExpansionFiles(sd, kPackage, storage).mainFile(version);
    }
    fs::path output() const { return storage / "dorvane"; }
    // A request that matches the main file as it now is.
    ExpansionRequest request() const {
        ExpansionRequest r;
        // file_size throws when the file is missing, so the archive must be written and closed
        // before this is called. Measuring the finished file makes the size check pass, which lets
        // the archive tests reach the unpacking itself.
        r.mainSize = std::to_string(fs::file_size(mainFile()));
        r.unpackOnly = kSet;
        return r;
    }
    void deliver(const ExpansionRequest& r) {
        // The storage folder is made even for deliveries that must fail, because is_empty on a
        // missing folder would throw.
        fs::create_directories(storage);
        DesktopExpansionFiles service(sd, kPackage, storage, limits);
        // The service is a local and the tests read completed and exited as soon as deliver
        // returns, so the request has to call back before it returns.
        service.request(
            r, [&](const fs::path& out) { completed = out; },
            [&](const std::string& why) { exited = why; });
    }
};

// Mixes good entries with ones that must be skipped. A skipped entry does not fail the delivery:
// it still completes, and the exact list of unpacked paths shows what was let through.
TEST(ExpansionFiles, OnlyTheSetsFolderIsUnpackedAndNothingLeavesIt) {
    Delivery d;
    {
        // The inner scope ends the Zip before request() measures the file.
        Zip zip(d.mainFile());
        zip.add("1920x1080/ball.png", "ball");
        // This file comes before the entry of its own folder, so the folder has to be made on
        // demand and the later folder entry has to accept that it exists.
        zip.add("1920x1080/font/font_4.png", "strip");
        zip.add("1920x1080/font/", "");
        zip.add("1280x720/ball.png", "another set");
        zip.add("readme.txt", "beside the sets");
        zip.add("../escaped.txt", "out");
        // The name starts with the set's folder, so a plain prefix test would let it in. Resolved
        // from storage/dorvane it would land at storage/escaped2.txt.
        zip.add("1920x1080/../../escaped2.txt", "out");
        zip.add("/tmp/froth-absolute-entry.txt", "out");
        // The name is plain and lies in the set's folder, yet link.png is absent from the expected
        // list: a link entry is dropped while its neighbours are unpacked.
        zip.add("1920x1080/link.png", "/etc/passwd", true);
    }
    // Left by an earlier start that ended before its copy.
    fs::create_directories(d.output() / "1920x1080");
    // The unnamed stream closes at the end of the statement, so the stale file is on disk before
    // the delivery starts.
    std::ofstream(d.output() / "1920x1080" / "stale.png") << "stale";

    d.deliver(d.request());
    // The streamed text is evaluated only when the assertion fails, which is just when exited
    // holds a value to dereference.
    ASSERT_FALSE(d.exited) << *d.exited;
    ASSERT_EQ(d.completed, d.output());
    EXPECT_EQ(testzip::readText(d.output() / "1920x1080" / "ball.png"), "ball");
    EXPECT_EQ(testzip::readText(d.output() / "1920x1080" / "font" / "font_4.png"), "strip");
    std::vector<std::string> unpacked;
    // Walks the whole storage, not just the output, so stale.png, an escaped entry or a leftover
    // working folder would each show up as an extra path.
    for (const auto& e : fs::recursive_directory_iterator(d.storage))
        unpacked.push_back(fs::relative(e.path(), d.storage).string());
    // A directory iterator promises no order, so the paths are sorted before they are compared.
    std::sort(unpacked.begin(), unpacked.end());
    EXPECT_EQ(unpacked, (std::vector<std::string>{
                            "dorvane", "dorvane/1920x1080", "dorvane/1920x1080/ball.png",
                            "dorvane/1920x1080/font", "dorvane/1920x1080/font/font_4.png"}));
    // These two places lie outside the storage, where the walk above cannot see them.
    EXPECT_FALSE(fs::exists(d.tmp.path() / "escaped2.txt"));
    EXPECT_FALSE(fs::exists("/tmp/froth-absolute-entry.txt"));
}

// Each case spoils one field of a request that would otherwise succeed, so the message can only
// come from that field.
TEST(ExpansionFiles, TheRequestsVersionAndSizePickAndCheckTheMainFile) {
    struct Case {
        const char* what;
        std::function<void(ExpansionRequest&)> change;
        std::vector<std::string> named;  // parts of the message
    };
    // With a file of N bytes the first case asks for N + 1, so even one byte of difference must be
    // refused. "12k" begins with digits, so the text has to be a number to its end.
    const std::vector<Case> cases = {
        {"one byte more than the file",
         [](ExpansionRequest& r) { r.mainSize = std::to_string(std::stoull(r.mainSize) + 1); },
         {"main.1001008.com.example.froth.obb", "not the", "of version 1001008"}},
        {"another version",
         [](ExpansionRequest& r) { r.mainVersion = "1001009"; },
         {"main.1001009.com.example.froth.obb", "is missing"}},
        {"a size that is no number",
         [](ExpansionRequest& r) { r.mainSize = "12k"; },
         {"\"12k\"", "is no size"}},
        {"an output folder outside the storage",
         [](ExpansionRequest& r) { r.outputFolder = ".."; },
         {"\"..\"", "not a folder name"}},
    };
    for (const Case& c : cases) {
        Delivery d;
        {
            Zip zip(d.mainFile());
            zip.add("1920x1080/ball.png", "ball");
        }
        ExpansionRequest r = d.request();
        c.change(r);
        d.deliver(r);
        EXPECT_FALSE(d.completed) << c.what;
        // Must be an ASSERT, since the lines below dereference exited.
        ASSERT_TRUE(d.exited) << c.what;
        for (const std::string& part : c.named)
            EXPECT_NE(d.exited->find(part), std::string::npos) << c.what << ": " << *d.exited;
        // Not even an empty output folder may remain after a refused request.
        EXPECT_TRUE(fs::is_empty(d.storage)) << c.what;
    }
}

TEST(ExpansionFiles, AHostileArchiveStopsWithAMessageThatNamesItAndLeavesNothing) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& archive)> make;
        UnpackLimits limits;
        std::string named;  // a part of the message besides the archive's path
    };
    // The fields are the cap for one entry, the cap for the whole set and the number of files and
    // folders.
    const UnpackLimits small{kMiB, 3 * kMiB, UnpackLimits::MAX_SET_ENTRIES};
    // Folders count too, the set's own included: with three f files the count goes 2, 3, 4, so f2
    // is the one refused. For a/b/c/d.png the folders alone make 4.
    const UnpackLimits few{kMiB, 3 * kMiB, 3};
    const std::vector<Case> cases = {
        {"a tiny archive that declares a 4 GB entry",
         [](const fs::path& a) {
             {
                 Zip zip(a);
                 zip.add("1920x1080/huge.png", std::string(100, 'x'));
             }
             // 0xF0000000 bytes divided by 1 MiB is 3840, the figure in the message. The entry
             // really holds 100 bytes, so it is the declared size that gets it refused.
             testzip::declareSize(a, "1920x1080/huge.png", 0xF0000000u);
         },
         {},
         "1920x1080/huge.png is 3840 MiB, more than the 4 MiB a picture may take"},
        {"a bomb of zeros that declares a small size",
         [](const fs::path& a) {
             {
                 Zip zip(a);
                 zip.addZeros("1920x1080/bomb.png", 64 * kMiB);
             }
             // A declared 1000 bytes passes a check of the header, so the cap must also be held
             // against the bytes that really come out.
             testzip::declareSize(a, "1920x1080/bomb.png", 1000);
         },
         {},
         "1920x1080/bomb.png holds more than the 4 MiB"},
        {"entries of zeros that together pass the set's cap",
         [](const fs::path& a) {
             Zip zip(a);
             // Each entry is exactly 1 MiB, which the entry cap still allows. z0 to z2 add up to
             // exactly 3 MiB, also allowed, so the set's cap is first passed at z3.
             for (int i = 0; i < 4; ++i) zip.addZeros("1920x1080/z" + std::to_string(i), kMiB);
         },
         small, "more than the 3 MiB a picture set may take, at 1920x1080/z3"},
        {"more files than a set holds",
         [](const fs::path& a) {
             Zip zip(a);
             for (int i = 0; i < 3; ++i) zip.add("1920x1080/f" + std::to_string(i), "x");
         },
         few, "1920x1080/f2: more than 3 files and folders"},
        {"a name deeper than a set goes",
         [](const fs::path& a) {
             Zip zip(a);
             zip.add("1920x1080/a/b/c/d.png", "x");
         },
         few, "1920x1080/a/b/c/d.png: more than 3 files and folders"},
        {"no zip archive at all",
         [](const fs::path& a) { std::ofstream(a) << "not a zip"; },
         {},
         "cannot read"},
        {"an archive without the set's files",
         [](const fs::path& a) {
             Zip zip(a);
             zip.add("1280x720/ball.png", "another set's");
             // The path resolves to a place inside the set, but a ".." part is refused wherever it
             // leads, so this entry does not count as a file of the set.
             zip.add("1920x1080/../1920x1080/ball.png", "refused");
         },
         {},
         " holds no file in 1920x1080/"},
    };
    for (const Case& c : cases) {
        Delivery d;
        d.limits = c.limits;
        // std::ofstream makes no folders, so the case that writes plain text needs the archive's
        // folder to be there already.
        fs::create_directories(d.mainFile().parent_path());
        c.make(d.mainFile());
        d.deliver(d.request());
        EXPECT_FALSE(d.completed) << c.what;
        ASSERT_TRUE(d.exited) << c.what;
        EXPECT_NE(d.exited->find(d.mainFile().string()), std::string::npos) << *d.exited;
        EXPECT_NE(d.exited->find(c.named), std::string::npos) << c.what << ": " << *d.exited;
        // Holds even for the case that fails only at its fourth entry: what was accepted before it
        // must not stay behind.
        EXPECT_FALSE(fs::exists(d.output())) << c.what;
    }
}

TEST(ExpansionFiles, EntryNamesThatLeaveTheirFolderAreRefused) {
    // Backslashes and drive letters are refused on every system, whether or not the one running
    // the test gives them a meaning.
    for (const char* bad : {"", "/abs", "..", "a/../../b", "a\\b", "C:x", "../x"})
        EXPECT_FALSE(platform::isSafeEntryName(bad)) << bad;
    // Only a whole part equal to ".." is refused, so "a..b.png" is fine, and a trailing slash is
    // allowed because folder entries end in one.
    for (const char* good : {"a.png", "1280x720/a.png", "a/b/", "a..b.png"})
        EXPECT_TRUE(platform::isSafeEntryName(good)) << good;
}

// The caps must let every baked picture set through, or the game could not
// start from its own archive.
TEST(ExpansionFiles, EveryBakedPictureSetFitsTheCaps) {
    const fs::path pictures = fs::path(FROTH_BUILD_DIR) / "pictures";
    // Stops here when the pictures have not been baked, since the iterator below would throw on a
    // missing folder.
    ASSERT_TRUE(fs::is_directory(pictures)) << pictures;
    int sets = 0;
    for (const auto& set : fs::directory_iterator(pictures)) {
        uint64_t total = 0;
        uint64_t largest = 0;
        int entries = 1;  // the set's own folder
        for (const auto& e : fs::recursive_directory_iterator(set.path())) {
            // Counts folders as well as files, in the same way as the entry cap does.
            ++entries;
            if (!e.is_regular_file()) continue;
            total += e.file_size();
            largest = std::max<uint64_t>(largest, e.file_size());
        }
        const std::string name = set.path().filename().string();
        EXPECT_LE(largest, UnpackLimits::MAX_ENTRY_BYTES) << name;
        EXPECT_LE(total, UnpackLimits::MAX_SET_BYTES) << name;
        EXPECT_LE(entries, UnpackLimits::MAX_SET_ENTRIES) << name;
        ++sets;
    }
    // Without this count a folder with no sets in it would pass, as the loop would check nothing.
    EXPECT_EQ(sets, 5);
}

}  // namespace
