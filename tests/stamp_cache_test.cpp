// Stamps read together through a folder check: after every kind of change a
// file, its folder or the way to it can take, each answer is what stat says.
#include "console/stamp_cache.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace rw {
namespace {

namespace fs = std::filesystem;

// Each test gets its own empty folder under the system temp folder, removed again when the test
// ends.
class StampCacheTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // The name joins the run's random seed and the test's name, so two tests, or two runs with
        // different seeds, do not work in the same folder.
        root_ = fs::temp_directory_path() /
                ("rw-stamps-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string At(const std::string& name) const { return (root_ / name).string(); }
    static void Write(const std::string& path, const std::string& text)
    {
        // The stream is a temporary, so it closes and writes its text out before the next
        // statement runs.
        std::ofstream(path, std::ios::binary) << text;
    }
    static void Append(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary | std::ios::app) << text;
    }

    // What the cache answers for paths equals what stat answers.
    static void ExpectAsStat(StampCache& cache, const std::vector<std::string>& paths)
    {
        // Each query holds a pointer into a string of paths, which stays alive for the whole call.
        std::vector<StampQuery> queries(paths.size());
        for (std::size_t i = 0; i < paths.size(); ++i) {
            queries[i].path = paths[i].c_str();
        }
        cache.Read(queries);
        for (std::size_t i = 0; i < paths.size(); ++i) {
            SCOPED_TRACE(paths[i]);
            struct stat info {};
            // stat follows symbolic links, so data/link is compared with its target's stamp, and a
            // missing path must be reported as not found.
            const bool found = ::stat(paths[i].c_str(), &info) == 0;
            ASSERT_EQ(queries[i].found, found);
            if (found) {
                EXPECT_EQ(queries[i].stamp, StampOf(info));
            }
        }
    }

    fs::path root_;
};

TEST_F(StampCacheTest, EveryChangeIsSeen)
{
    struct Case {
        const char* name;
        std::function<void(StampCacheTest&)> change;
    };
    const std::vector<Case> cases = {
        {"nothing", [](StampCacheTest&) {}},
        {"written longer", [](StampCacheTest& t) { Append(t.At("data/a.txt"), "more"); }},
        {"rewritten in place, same size",
         [](StampCacheTest& t) {
             // Writing one byte at offset zero keeps the size the same, so only the content and
             // its times change.
             const int fd = ::open(t.At("data/a.txt").c_str(), O_WRONLY);
             ASSERT_EQ(::pwrite(fd, "A", 1, 0), 1);
             ::close(fd);
         }},
        {"permissions changed",
         [](StampCacheTest& t) { fs::permissions(t.At("data/a.txt"), fs::perms::owner_read); }},
        {"replaced by a rename",
         [](StampCacheTest& t) {
             Write(t.At("data/new"), "replacement");
             fs::rename(t.At("data/new"), t.At("data/a.txt"));
         }},
        {"removed", [](StampCacheTest& t) { fs::remove(t.At("data/b.idx")); }},
        {"made where there was none", [](StampCacheTest& t) { Write(t.At("data/c.txt"), "new"); }},
        {"folder moved away and another put in its place",
         [](StampCacheTest& t) {
             // The old folder still exists as data.old, and the new one also holds c.txt, which
             // did not exist before.
             fs::rename(t.At("data"), t.At("data.old"));
             fs::create_directories(t.At("data"));
             Write(t.At("data/a.txt"), "other folder");
             Write(t.At("data/c.txt"), "other folder");
         }},
        {"folder above moved away and another put in its place",
         [](StampCacheTest& t) {
             fs::rename(t.At("up"), t.At("up.old"));
             fs::create_directories(t.At("up/data"));
             Write(t.At("up/data/a.txt"), "other");
         }},
        {"written through another name",
         [](StampCacheTest& t) { Append(t.At("elsewhere/hard-link"), "through the link"); }},
        {"target of a symbolic link replaced",
         [](StampCacheTest& t) {
             // data/link leads to this path, so after the rename it resolves to another file
             // although neither the link nor data itself is touched.
             Write(t.At("elsewhere/new"), "new target");
             fs::rename(t.At("elsewhere/new"), t.At("elsewhere/target"));
         }},
        {"symbolic link pointed elsewhere",
         [](StampCacheTest& t) {
             fs::remove(t.At("data/link"));
             fs::create_symlink(t.At("data/a.txt"), t.At("data/link"));
         }},
    };
    // A margin of nothing trusts the folders at once (this kernel stamps
    // every change after a look with a time of its own); the usual margin
    // reads these new folders path by path. Both answer alike.
    for (const std::int64_t margin : {std::int64_t{0}, std::int64_t{2'000'000'000}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", margin " << margin);
            // The whole tree is built again for each case, so one case's change, such as data.old
            // or a read-only a.txt, never reaches the next.
            fs::remove_all(root_);
            fs::create_directories(At("data"));
            fs::create_directories(At("elsewhere"));
            fs::create_directories(At("up/data"));
            Write(At("data/a.txt"), "airports");
            Write(At("data/b.idx"), "index");
            Write(At("up/data/a.txt"), "further down");
            Write(At("elsewhere/target"), "target");
            fs::create_hard_link(At("data/a.txt"), At("elsewhere/hard-link"));
            fs::create_symlink(At("elsewhere/target"), At("data/link"));
            // data/c.txt is absent at first, data/link is a symbolic link and up/data/a.txt sits
            // two folders down, so every change touches some of these.
            const std::vector<std::string> paths = {At("data/a.txt"), At("data/b.idx"),
                                                    At("data/c.txt"), At("data/link"),
                                                    At("up/data/a.txt")};
            // A new cache per case, so nothing it kept from an earlier case can answer for this
            // one.
            StampCache cache(margin);
            ExpectAsStat(cache, paths);
            // A second read with the same cache checks the answers it gives once it has already
            // seen these paths.
            ExpectAsStat(cache, paths);
            c.change(*this);
            ExpectAsStat(cache, paths);
            // Read twice after the change as well: the first must already see it, the second
            // checks what the cache kept from the first.
            ExpectAsStat(cache, paths);
        }
    }
}

}  // namespace
}  // namespace rw
