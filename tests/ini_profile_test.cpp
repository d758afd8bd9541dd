// The command-line program's INI file.
#include "console/ini_profile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include <gtest/gtest.h>

#include "fakes/fake_platform.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

class IniProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("rw-ini-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "Routewright.cfg").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    void WriteFile(const std::string& text)
    {
        std::ofstream(path_, std::ios::binary) << text;
    }
    std::string ReadFile() const
    {
        std::ifstream in(path_, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::vector<std::string> FilesIn() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    fs::path dir_;
    std::string path_;
    test::FakeSystem system_;
};

TEST_F(IniProfileTest, ReadsByNameWithoutRegardToCase)
{
    WriteFile("[Startup]\r\nMenuoption=0\r\n  Autogen = 2  \r\n[DefRouteType]\r\nRoutetype=3\r\n"
              "[SrceFile]\r\nPathname=\"C:\\Plans\\a b.txt\"\r\nFilename=\r\n");
    IniProfile profile(path_, system_);
    EXPECT_EQ(profile.ReadInt("startup", "MENUOPTION", 1), 0);
    EXPECT_EQ(profile.ReadInt("Startup", "autogen", 0), 2);
    EXPECT_EQ(profile.ReadInt("DEFROUTETYPE", "routetype", 1), 3);
    EXPECT_EQ(profile.ReadInt("Startup", "Toolbar", 1), 1);
    EXPECT_EQ(profile.ReadString("SrceFile", "Pathname", "x"), "C:\\Plans\\a b.txt");
    EXPECT_EQ(profile.ReadString("SrceFile", "Filename", "x"), "");
    EXPECT_EQ(profile.ReadString("SrceFile", "Missing", "default  "), "default");
    EXPECT_EQ(profile.ReadInt("SrceFile", "Filename", 7), 7);  // empty reads as the default
}

TEST_F(IniProfileTest, NumbersAreReadAsTheSystemReadsThem)
{
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {{"12", 12}, {"  -3", -3}, {"+4", 4}, {"0x1F", 31}, {"12abc", 12},
                          {"abc", 0}, {"0b101", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ProfileInteger(c.text), c.value);
    }
}

TEST_F(IniProfileTest, TheFirstWriteCreatesTheFile)
{
    IniProfile profile(path_, system_);
    EXPECT_EQ(profile.ReadString("DestFile", "Pathname", "none"), "none");
    ASSERT_TRUE(profile.WriteString("DestFile", "Pathname", "C:\\out\\LSZH-LSGG.pln"));
    EXPECT_EQ(ReadFile(), "[DestFile]\r\nPathname=C:\\out\\LSZH-LSGG.pln\r\n");
    EXPECT_EQ(profile.ReadString("destfile", "pathname", ""), "C:\\out\\LSZH-LSGG.pln");
}

TEST_F(IniProfileTest, AWriteChangesOnlyItsKey)
{
    WriteFile("; settings of Routewright\n[Startup]\nMenuoption=1\nunknown line\n\n"
              "[Other]\nKey = kept as it was\n");
    IniProfile profile(path_, system_);
    ASSERT_TRUE(profile.WriteString("STARTUP", "menuoption", "0"));
    ASSERT_TRUE(profile.WriteString("Startup", "FilterIndex", "3"));
    ASSERT_TRUE(profile.WriteString("Startup", "FilterIndex", "4"));
    ASSERT_TRUE(profile.WriteString("New", "Value", "with blanks in it"));
    EXPECT_EQ(ReadFile(),
              "; settings of Routewright\n[Startup]\nMenuoption=0\nunknown line\nFilterIndex=4\n\n"
              "[Other]\nKey = kept as it was\n[New]\nValue=with blanks in it\n");
    // Nothing is left beside the file.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(IniProfileTest, LineBreaksInAValueAreRefused)
{
    WriteFile("[Startup]\r\nMenuoption=1\r\n");
    IniProfile profile(path_, system_);
    EXPECT_FALSE(profile.WriteString("Startup", "Menuoption", "0\r\n[Evil]"));
    EXPECT_EQ(ReadFile(), "[Startup]\r\nMenuoption=1\r\n");
}

// Every call that writes the file fails in turn, as a full disk and as an
// I/O error: the file stays as it was, nothing is left beside it, the write
// answers false and the file still reads as before.
TEST_F(IniProfileTest, AFailedWriteLeavesTheFileWhole)
{
    const std::string earlier = "[Startup]\r\nMenuoption=1\r\n";
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        system_.unnamedFiles = unnamed;
        WriteFile(earlier);
        system_.outputCalls.clear();
        system_.failAt = -1;
        {
            IniProfile profile(path_, system_);
            ASSERT_TRUE(profile.WriteString("Startup", "Menuoption", "0"));
        }
        const std::string changed = ReadFile();
        const std::vector<std::string> calls = system_.outputCalls;
        // The file's own name is taken, so the new one takes another and is
        // renamed over it.
        ASSERT_EQ(calls, unnamed ? (std::vector<std::string>{"create", "write", "sync data", "link",
                                                             "link", "close", "rename",
                                                             "sync names"})
                                 : (std::vector<std::string>{"create", "write", "sync data",
                                                             "close", "rename", "sync names"}));
        for (const test::OutputFault fault : {test::OutputFault::NoSpace, test::OutputFault::IoError,
                                              test::OutputFault::WriteBack}) {
            for (std::size_t at = 0; at < calls.size(); ++at) {
                if (fault == test::OutputFault::WriteBack && calls[at] != "write") {
                    continue;
                }
                SCOPED_TRACE(calls[at] + (fault == test::OutputFault::NoSpace   ? " no space"
                                          : fault == test::OutputFault::IoError ? " I/O"
                                                                                : " write-back"));
                WriteFile(earlier);
                system_.outputCalls.clear();
                system_.failAt = static_cast<int>(at);
                system_.fault = fault;
                IniProfile profile(path_, system_);
                EXPECT_EQ(profile.ReadInt("Startup", "Menuoption", 7), 1);
                EXPECT_FALSE(profile.WriteString("Startup", "Menuoption", "0"));
                // Once renamed, a failed sync of its name leaves the new file
                // whole in the earlier one's place; before, the earlier one.
                EXPECT_EQ(ReadFile(), calls[at] == "sync names" ? changed : earlier);
                EXPECT_EQ(FilesIn(), std::vector<std::string>{"Routewright.cfg"});
                if (calls[at] != "sync names") {
                    EXPECT_EQ(profile.ReadInt("Startup", "Menuoption", 7), 1);
                }
            }
        }
        system_.failAt = -1;
    }
    system_.unnamedFiles = true;
}

// The file is read once: a second read of an unchanged file takes the
// first one's content, while a file changed in place or replaced is read
// again.
TEST_F(IniProfileTest, AChangedFileIsReadAgainAndAnUnchangedOneIsNot)
{
    WriteFile("[Startup]\r\nAutogen=1\r\n");
    IniProfile profile(path_, system_);
    ASSERT_EQ(profile.ReadInt("Startup", "Autogen", 7), 1);

    // Changed behind a stamp that stays: the content read first is kept.
    FileStamp stamp;
    ASSERT_TRUE(system_.ReadFileStamp(path_.c_str(), stamp));
    system_.heldStamps[path_] = stamp;
    const auto changeInPlace = [this](char value) {
        std::fstream in(path_, std::ios::in | std::ios::out | std::ios::binary);
        in.seekp(19);
        in.put(value);
    };
    changeInPlace('2');
    EXPECT_EQ(profile.ReadInt("Startup", "Autogen", 7), 1) << "read again though unchanged";
    system_.heldStamps.clear();

    // The same size, changed in place (a later time, as a clock coarser
    // than the test could give the same one).
    fs::last_write_time(path_, fs::last_write_time(path_) + std::chrono::seconds(1));
    EXPECT_EQ(profile.ReadInt("Startup", "Autogen", 7), 2);

    // Another file of the same size renamed into its place.
    const std::string other = (dir_ / "other.cfg").string();
    std::ofstream(other, std::ios::binary) << "[Startup]\r\nAutogen=0\r\n";
    fs::rename(other, path_);
    EXPECT_EQ(profile.ReadInt("Startup", "Autogen", 7), 0);

    fs::remove(path_);
    EXPECT_EQ(profile.ReadInt("Startup", "Autogen", 7), 7);
}

}  // namespace
}  // namespace rw
