// A start on a damaged install or a hostile machine: text tables and
// settings that are not what they should be, pictures that claim a huge
// size, a second copy of the game on the same data folder, a full disk and a
// limit on file sizes. Each ends in a message that names what is wrong and
// exit status 1, with nothing left behind; the copies and the limits run in
// processes of their own (the driver program).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "platform/common/ImageDecode.h"
#include "shell/ShellFixture.h"

// POSIX leaves this declaration to the program; Child uses it to pass our environment on.
extern char** environ;

using namespace shelltest;
using namespace std::chrono_literals;

namespace {

// Replaces the file if it is there. The stream is a temporary, so the bytes are written and the
// file closed before the function returns.
void writeBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that cannot be opened reads as "", which waitForOutput() relies on while the output is
// not there yet.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The CRC-32 that PNG uses, one bit at a time. 0 - (crc & 1) is all ones when the low bit is set
// and zero otherwise, so the polynomial is mixed in only then. With right checksums the claimed
// size is what the start stumbles on, not a broken chunk.
uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Highest byte first, for up to four bytes; higher bits are dropped. bigEndian(60000, 2) gives EA
// 60.
std::string bigEndian(uint32_t v, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

// A PNG of a few dozen bytes whose header claims width x height pixels.
std::string pngClaiming(uint32_t width, uint32_t height) {
    // The length counts the data alone, but the checksum covers type and data.
    auto chunk = [](const std::string& type, const std::string& data) {
        return bigEndian(static_cast<uint32_t>(data.size()), 4) + type + data +
               bigEndian(crc32(type + data), 4);
    };
    // Bit depth 8 and colour type 6, then three zero bytes for compression, filter and interlace:
    // 13 bytes in all. The zeros come from a counted string because a plain literal would stop at
    // the first one.
    const std::string header = bigEndian(width, 4) + bigEndian(height, 4) + "\x08\x06" +
                               std::string(3, '\0');  // 8-bit RGBA
    // An empty stored deflate block: the data ends early, as a cut file does.
    const std::string data("\x78\x01\x01\x00\x00\xFF\xFF\x00\x00\x00\x01", 11);
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", data) + chunk("IEND", "");
}

// The start of a baseline JPEG whose frame claims width x height pixels.
std::string jpegClaiming(uint32_t width, uint32_t height) {
    // The length counts itself: 2 + 1 + 2 + 2 + 4 = 11. Height comes before width, the other way
    // round from PNG, and both have 16 bits, so no side can claim more than 65535.
    const std::string frame = bigEndian(11, 2) + "\x08" + bigEndian(height, 2) +
                              bigEndian(width, 2) + std::string("\x01\x01\x11\x00", 4);
    const std::string scan = bigEndian(8, 2) + std::string("\x01\x01\x00\x00\x3F\x00", 6);
    return std::string("\xFF\xD8\xFF\xC0", 4) + frame + "\xFF\xDA" + scan + std::string(64, '\0') +
           "\xFF\xD9";
}

// Runs the game as far as it gets and says how it ended.
struct Ending {
    bool loaded = false;
    int status = 0;
    std::vector<std::string> errors;
    bool res1Left = false;
};

// Everything is read from the platform first; the app goes before the folders are looked at, since
// a removal may still be under way until then.
Ending startAndEnd(GameRun& game) {
    game.start();
    Ending e;
    e.loaded = game.load(400);
    // -1 stands for a game that never asked to exit, so it cannot be taken for a real status.
    e.status = game.platform->exitRequested() ? game.platform->exitStatus() : -1;
    e.errors = game.platform->fatalErrors();
    game.app.reset();  // waits for the asset folder's removal
    // Looks for both names, since the asset folder is set aside as Res1.old while it is being
    // removed.
    e.res1Left = fs::exists(game.storage() / "Res1") || fs::exists(game.storage() / "Res1.old");
    return e;
}

}  // namespace

TEST(DamagedStart, ABrokenTableSettingsFileOrPictureStopsTheStartNamingTheFile) {
    const std::string english = "data/lang/UIResources_en_US.txt";
    const std::string italian = "data/lang/UIResources_Italian.txt";
    // `spoil` changes the install before the start. `named` holds parts of the message and not all
    // of it, so the wording around them may change.
    struct Case {
        const char* what;
        std::function<void(GameRun&)> spoil;
        std::vector<std::string> named;  // parts of the message
    };
    auto table = [](GameRun& g, const std::string& rel) { return g.appFolder / rel; };
    const std::vector<Case> cases = {
        {"no English table",
         [&](GameRun& g) { fs::remove(table(g, english)); },
         {"UIResources_en_US.txt", "missing"}},
        {"an empty English table",
         [&](GameRun& g) { writeBytes(table(g, english), ""); },
         {"UIResources_en_US.txt", "empty"}},
        {"a folder for the English table",
         [&](GameRun& g) {
             // The file has to go first, because a folder cannot be made under a name that a file
             // already has.
             fs::remove(table(g, english));
             fs::create_directories(table(g, english));
         },
         {"UIResources_en_US.txt", "folder"}},
        {"a table one line short",
         [&](GameRun& g) {
             std::string text = readBytes(table(g, italian));
             // Starting at size - 2 skips the newline that ends the text, so rfind() meets the one
             // before the last line. "a\r\nb\r\n" becomes "a\r\n".
             text.erase(text.rfind('\n', text.size() - 2) + 1);
             writeBytes(table(g, italian), text);
         },
         {"UIResources_Italian.txt", "167 lines, not 168"}},
        {"a table with a line too many",
         [&](GameRun& g) {
             // The lines count from 0 to 167, so this one is number 169.
             writeBytes(table(g, english), readBytes(table(g, english)) + "168=x\r\n");
         },
         {"UIResources_en_US.txt", "169 lines"}},
        {"a folder for the settings overrides",
         [](GameRun& g) { fs::create_directories(g.tmp.path() / "data" / "settings.json"); },
         {(fs::path("data") / "settings.json").string(), "folder"}},
        {"a pipe for the settings overrides",
         [](GameRun& g) {
             // Opening a pipe that nobody writes to would block, so the start has to look at the
             // kind of file before reading it. ASSERT_EQ leaves only this lambda, not the test.
             ASSERT_EQ(::mkfifo((g.tmp.path() / "data" / "settings.json").c_str(), 0600), 0);
         },
         {(fs::path("data") / "settings.json").string(), "not a regular file"}},
        {"a PNG claiming a million by a million pixels",
         [](GameRun& g) {
             // At four bytes a pixel this would need 4,000,000,000,000 bytes, so the claim has to
             // be refused from the header, before memory is asked for.
             writeBytes(g.appFolder / "pictures" / "1280x720" / "ball.png",
                        pngClaiming(1000000, 1000000));
         },
         {"Cannot load the picture", "ball.png", "1000000 x 1000000"}},
        {"a JPEG claiming 60000 by 60000 pixels",
         [](GameRun& g) {
             // 60000 still fits the 16-bit fields, yet makes 3,600,000,000 pixels.
             writeBytes(g.appFolder / "pictures" / "1280x720" / "bg_menu.jpg",
                        jpegClaiming(60000, 60000));
         },
         {"Cannot load the picture", "bg_menu.jpg", "60000 x 60000"}},
        {"a PNG one pixel wider than allowed",
         [](GameRun& g) {
             // One row high, so the pixel count stays small and only the limit on the side can
             // refuse it.
             writeBytes(g.appFolder / "pictures" / "1280x720" / "velmora" / "velmorabtn.png",
                        pngClaiming(platform::LARGEST_PICTURE_SIDE + 1, 1));
         },
         {"Cannot load the picture", "velmorabtn.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own install. startAndEnd() does the start, which leaves room to spoil
        // the files first.
        GameRun game(1280, 720, false);
        c.spoil(game);
        const Ending e = startAndEnd(game);
        EXPECT_FALSE(e.loaded);
        EXPECT_EQ(e.status, 1);
        // Exactly one message, and the check makes sure errors[0] exists before it is searched.
        ASSERT_EQ(e.errors.size(), 1u);
        for (const std::string& part : c.named)
            EXPECT_NE(e.errors[0].find(part), std::string::npos) << e.errors[0];
        EXPECT_FALSE(e.res1Left);
    }
}

TEST(DamagedStart, TheLargestAllowedPictureLoadsAndAnOversizedInterstitialIsSkipped) {
    EXPECT_TRUE(platform::pictureSizeAllowed(platform::LARGEST_PICTURE_SIDE, 1));
    EXPECT_TRUE(platform::pictureSizeAllowed(4096, 4096));
    // One row more than the size just allowed is already too much.
    EXPECT_FALSE(platform::pictureSizeAllowed(4096, 4097));

    GameRun game(1280, 720, false);
    // A strip as long as the side allows, as the font strips are long and low.
    writePng(game.appFolder / "pictures" / "1280x720" / "font" / "font_3.png",
             platform::LARGEST_PICTURE_SIDE, 2, 0xFFFFFFFFu);
    const fs::path ads = game.appFolder / "ads";
    // Its name sorts ahead of the good picture's, and the width of 64 checked at the end tells
    // which of the two was taken.
    writeBytes(ads / "a_huge.png", pngClaiming(1000000, 1000000));
    writePng(ads / "b_good.png", 64, 32, 0xFF123456u);
    // The folder name is relative to the application folder.
    writeBytes(game.tmp.path() / "data" / "settings.json", R"({"interstitialFolder": "ads"})");
    game.start();
    ASSERT_TRUE(game.load()) << (game.platform->fatalErrors().empty()
                                     ? ""
                                     : game.platform->fatalErrors()[0]);
    ASSERT_TRUE(game.app->interstitials()->ready());
    game.app->interstitials()->show();
    ASSERT_NE(game.app->interstitials()->picture(), nullptr);
    EXPECT_EQ(game.app->interstitials()->picture()->width(), 64);
}

// ---- Other processes and system limits ------------------------------------

namespace {

const std::string kDrive = std::string(FROTH_BUILD_DIR) + "/drive";

// A program started with its standard input on a pipe of ours (closed when
// `keepInput` is false) and its output in a file; stopped by its pid.
class Child {
  public:
    // If the pipe or the start fails, pid_ is -1 and wait() returns -2, so a test sees a status it
    // does not expect.
    Child(const std::vector<std::string>& argv, const fs::path& output, bool keepInput) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
        // The child must not hold the writing end of its own input, or it would never see that
        // input end when we close ours.
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> args;
        // posix_spawn wants plain char pointers but does not write to the texts; they belong to
        // argv, which outlives the call.
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        // Takes a path and does not search PATH. It returns an error number on failure, and pid_
        // is then set back because its value is not to be relied on.
        if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[0]);
        input_ = fds[1];
        if (!keepInput) closeInput();
    }
    // Ends a child that a failed ASSERT left running and collects it, so that it does not go on
    // using a folder whose test is over.
    ~Child() {
        closeInput();
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            wait();
        }
    }
    void closeInput() {
        if (input_ >= 0) ::close(input_);
        // Marks the end as closed, so a second call, such as the destructor's, does nothing.
        input_ = -1;
    }
    // The exit status, or -1 when it ended by a signal.
    int wait() {
        int st = 0;
        // -2 means there was no child to wait for, which keeps it apart from -1 for a signal.
        if (pid_ <= 0 || ::waitpid(pid_, &st, 0) != pid_) return -2;
        // Once collected, the number may be given to another process, so it is forgotten here and
        // the destructor leaves it alone.
        pid_ = -1;
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    // Call it while the child has not been waited for, and call wait() afterwards to collect it.
    void kill() { ::kill(pid_, SIGKILL); }

  private:
    pid_t pid_ = -1;
    int input_ = -1;
};

// Points the driver at the same data and application folders as this GameRun, so both work on one
// install.
std::vector<std::string> driveOn(const GameRun& game) {
    return {kDrive, "--data", (game.tmp.path() / "data").string(), "--app",
            game.appFolder.string()};
}

// Every file under `dir` with its size and change time.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        // lstat describes a link itself and not its target. The nanoseconds show a file rewritten
        // at the same size within one second, and comparing the maps also shows files that came or
        // went.
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        files[e.path().string()] = std::to_string(st.st_size) + " " +
                                   std::to_string(st.st_mtim.tv_sec) + "." +
                                   std::to_string(st.st_mtim.tv_nsec);
    }
    return files;
}

// A newline means that the first line is complete, whether it reports a start or an error.
bool waitForOutput(const fs::path& file, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (readBytes(file).find('\n') != std::string::npos) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

}  // namespace

TEST(SecondCopy, SaysTheGameIsRunningAndLeavesTheFirstCopysFolderUntouched) {
    GameRun first(1280, 720);
    ASSERT_TRUE(first.load());
    first.frames(5);
    // The emptied asset folder goes in the background; let it finish.
    const fs::path aside = first.storage() / "Res1.old";
    // Waits up to 500 x 10 ms = 5 s. A removal still going on would change the folder between the
    // two snapshots.
    for (int i = 0; i < 500 && fs::exists(aside); ++i) std::this_thread::sleep_for(10ms);
    const auto before = snapshot(first.tmp.path() / "data");
    // Lies beside the data folder and not in it, so the output itself does not alter the snapshot.
    const fs::path out = first.tmp.path() / "second.txt";
    // Its input ends at once, so a copy that wrongly started would finish instead of holding up
    // the test.
    Child second(driveOn(first), out, false);
    EXPECT_EQ(second.wait(), 1);
    EXPECT_NE(readBytes(out).find("already running"), std::string::npos) << readBytes(out);
    EXPECT_EQ(snapshot(first.tmp.path() / "data"), before);
    EXPECT_FALSE(first.app->failed());
}

TEST(SecondCopy, AKilledCopyNeverKeepsTheNextStartOut) {
    GameRun game(1280, 720, false);
    const fs::path out = game.tmp.path() / "killed.txt";
    {
        Child running(driveOn(game), out, true);
        // The first line shows that the copy is up and holds the data folder before it is killed.
        ASSERT_TRUE(waitForOutput(out, 60s)) << "the first copy did not start";
        ASSERT_EQ(readBytes(out).find("error"), std::string::npos) << readBytes(out);
        running.kill();
        // -1 confirms the end by signal. SIGKILL cannot be caught, so the copy had no chance to
        // tidy up, and the start below meets whatever it left.
        EXPECT_EQ(running.wait(), -1);
    }
    game.start();
    EXPECT_TRUE(game.load());
    EXPECT_TRUE(game.platform->fatalErrors().empty());
}

TEST(SecondCopy, TwoCopiesStartedTogetherNeverBreakEachOthersPictures) {
    GameRun game(1280, 720, false);
    constexpr int kRounds = 6;
    int refused = 0;
    // Timing differs from run to run, so the race is tried several times, each round on the folder
    // the last one left behind.
    for (int round = 0; round < kRounds; ++round) {
        const fs::path a = game.tmp.path() / "a.txt";
        const fs::path b = game.tmp.path() / "b.txt";
        // Both keep running until their input closes, so the two overlap.
        Child one(driveOn(game), a, true);
        Child two(driveOn(game), b, true);
        ASSERT_TRUE(waitForOutput(a, 60s));
        ASSERT_TRUE(waitForOutput(b, 60s));
        // Both inputs are closed before the first wait, so neither wait depends on a copy that has
        // been told to stay.
        one.closeInput();
        two.closeInput();
        const int statusA = one.wait();
        const int statusB = two.wait();
        // One started, the other said why it would not.
        EXPECT_EQ(std::min(statusA, statusB), 0) << readBytes(a) << readBytes(b);
        // Either copy may win, so the statuses are compared as smallest and largest: one 0 and one
        // 1.
        EXPECT_EQ(std::max(statusA, statusB), 1) << readBytes(a) << readBytes(b);
        const std::string refusal = readBytes(statusA == 1 ? a : b);
        EXPECT_NE(refusal.find("already running"), std::string::npos) << refusal;
        refused += statusA + statusB;
    }
    EXPECT_EQ(refused, kRounds);
}

TEST(SystemLimits, AFullDiskIsNamedAndThePartialCopyRemoved) {
    // Tries out whether this user may have a mount namespace of its own. -r makes the user root
    // inside it and -m keeps its mounts private, so the small disk goes away with it.
    if (std::system("unshare -rm true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no private mount namespace to make a small disk in";
    GameRun game(1280, 720, false);
    const fs::path disk = game.tmp.path() / "disk";
    fs::create_directories(disk);
    // Room for the records of a start, not for the pictures.
    const std::string script = "mount -t tmpfs -o size=256k tmpfs '" + disk.string() +
                               "' && mkdir -p '" + disk.string() + "/storage' && '" + kDrive +
                               "' --data '" + disk.string() + "' --app '" +
                               game.appFolder.string() + "'; status=\\$?; ls -A '" + disk.string() +
                               "/storage' >&2; exit \\$status";
    const fs::path out = game.tmp.path() / "full.txt";
    const fs::path left = game.tmp.path() / "left.txt";
    const std::string command =
        "unshare -rm sh -c \"" + script + "\" </dev/null >" + out.string() + " 2>" + left.string();
    const int st = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 1) << readBytes(out);
    // The message has to name both the cause and the folder being filled.
    EXPECT_NE(readBytes(out).find("the disk is full"), std::string::npos) << readBytes(out);
    EXPECT_NE(readBytes(out).find("Res1"), std::string::npos) << readBytes(out);
    const std::string listing = readBytes(left);
    EXPECT_EQ(listing.find("Res1"), std::string::npos) << listing;
}

TEST(SystemLimits, AFileSizeLimitIsNamedInsteadOfEndingTheGameBySignal) {
    GameRun game(1280, 720, false);
    // Larger than the limit below; the copy meets it before any decoding.
    writeBytes(game.appFolder / "pictures" / "1280x720" / "ball.png", std::string(256 * 1024, 'x'));
    const fs::path out = game.tmp.path() / "limit.txt";
    // The shell counts this limit in blocks of 512 or 1024 bytes, so it is at most 64 KiB, well
    // under the 256 KiB picture. exec puts the game in the shell's place, so its own status is
    // what wait() returns.
    std::string command = "ulimit -f 64; exec";
    for (const std::string& a : driveOn(game)) command += " '" + a + "'";
    Child limited({"/bin/sh", "-c", command}, out, false);
    // Passing the limit raises SIGXFSZ, which ends a process by default and would show here as -1.
    // A status of 1 means that the game met it as a failed write.
    EXPECT_EQ(limited.wait(), 1) << readBytes(out);
    EXPECT_NE(readBytes(out).find("limit on file sizes"), std::string::npos) << readBytes(out);
    EXPECT_NE(readBytes(out).find("ball.png"), std::string::npos) << readBytes(out);
    EXPECT_FALSE(fs::exists(game.storage() / "Res1"));
}
