// The routewright program as a user runs it: the sample plans into all six
// formats, the fixture route against the golden plans, files that fail,
// usage errors, and what it says about itself.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "airports/airport_data.h"
#include "common/texts.h"
#include "resources/resource.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes, so CRLF line ends and NUL bytes come back unchanged. A file
// that cannot be opened reads as an empty string, which is why the sample configuration is checked
// for being non-empty before it is used.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes the bytes exactly as given, in binary mode so nothing is translated, and replaces any
// earlier content. Tests rely on this to plant CRLF data, embedded NULs and multi-megabyte single
// lines.
void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Splits on the whole separator and drops only a final empty piece, so "a\nb\n" gives {"a","b"},
// "a\n\nb" gives {"a","","b"} and an empty text gives no lines. With "\r\n" as the separator, a
// lone "\n" stays inside its line, so plans written with other line ends fail the comparisons.
std::vector<std::string> Lines(const std::string& text, const char* end = "\n")
{
    std::vector<std::string> lines;
    const std::string separator = end;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    return lines;
}

// A text as the program prints it: one paragraph, without the line ends the
// string table puts after it.
std::string Paragraph(std::string text)
{
    // Removes every trailing newline, so "x\n\n" becomes "x". Tests then search stderr for the
    // bare text, which matches whatever line end the program prints after it.
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

// Makes one POSIX shell word: the text goes inside single quotes, and each embedded quote becomes
// '\'' (close, escaped quote, reopen). For example, it's becomes 'it'\''s'. Paths with blanks, and
// the hostile names below, therefore reach the program unchanged and unexpanded.
std::string Quote(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

// What one run left behind. status stays -1 when the shell did not exit normally, for example when
// it was killed by a signal; otherwise it is the exit code. out and err are the captured files'
// contents.
struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Gives each test its own empty folder under the test temp dir, with a config subfolder that
// serves as the program's XDG_CONFIG_HOME. Every run starts in that folder, so relative arguments
// and outputs resolve inside it.
class Cli : public testing::Test {
protected:
    void SetUp() override
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        // The process number keeps two builds' runs of the same test apart.
        folder = fs::path(testing::TempDir()) /
                 (std::string("rw_cli_") + info->name() + "_" + std::to_string(::getpid()));
        // Clears leftovers from an earlier run that had the same name and process number, so
        // FilesIn listings and the absence checks only see this test's files.
        fs::remove_all(folder);
        // An empty config folder means the program finds no user configuration.
        // FoldersFifosAndDevicesAreRefused puts a folder named Routewright.cfg in it to test that
        // case.
        fs::create_directories(folder / "config");
    }
    void TearDown() override
    {
        // A failed test keeps its folder, with stdout.txt, stderr.txt and every plan written, for
        // inspection.
        if (!HasFailure()) {
            fs::remove_all(folder);
        }
    }

    // Runs the program in the test's folder, with a fixed date for the
    // Radar Contact plan and no configuration of the user's.
    RunResult Routewright(const std::vector<std::string>& args)
    {
        // The cd comes first so that config names, sources and output folders given as relative
        // paths land in the test folder. env sets the time zone, the C locale and the fixed build
        // time for the program alone. Every word is quoted, so arguments containing shell
        // characters arrive as one argument each.
        std::string command = "cd " + Quote(folder.string()) +
                              " && env TZ=UTC LC_ALL=C SOURCE_DATE_EPOCH=1706745600"
                              " XDG_CONFIG_HOME=" +
                              Quote((folder / "config").string()) + " " + Quote(RW_ROUTEWRIGHT);
        for (const std::string& arg : args) {
            command += " " + Quote(arg);
        }
        // Output goes to files in the test folder, not through pipes. As a result stdout.txt and
        // stderr.txt show up in listings of that folder, and HostileNamesStayInsideTheOutputFolder
        // has to count them.
        command += " >stdout.txt 2>stderr.txt";
        const int raw = std::system(command.c_str());
        RunResult run;
        // std::system returns a wait status. WIFEXITED separates a normal exit from a signal, and
        // only a normal exit gives a real exit code.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = ReadBytes(folder / "stdout.txt");
        run.err = ReadBytes(folder / "stderr.txt");
        return run;
    }

    // A configuration in the test's folder: the [Startup] lines given, each
    // format's folder named after it, the airport data as given (or the
    // default beside the program).
    std::string WriteConfig(const std::string& startup, const std::string& dataFile = "")
    {
        // The caller must end each startup line with a newline, because the next section header
        // follows directly. For example, "MSFS=1\n" gives
        // "[Startup]\nMSFS=1\n[DefMSFSDir]\nPathname=msfs\n…".
        std::string text = "[Startup]\n" + startup;
        const char* sections[][2] = {{"DefMSFSDir", "msfs"}, {"DefACSGPSDir", "acs"},
                                     {"DefSQBDir", "sqb"},   {"DefRC99Dir", "rc"},
                                     {"DefSFPDir", "sfp"},   {"DefNAVDir", "nav"}};
        // Each of the six sections names a relative folder, created here beforehand so the program
        // has somewhere to write. Tests such as UsageErrors later list "msfs" without it throwing.
        for (const auto& s : sections) {
            text += std::string("[") + s[0] + "]\nPathname=" + s[1] + "\n";
            fs::create_directories(folder / s[1]);
        }
        // When dataFile is empty there is no AirpFile section, so the program's own default data
        // file is used.
        if (!dataFile.empty()) {
            text += "[AirpFile]\nPathname=" + dataFile + "\n";
        }
        WriteBytes(folder / "test.cfg", text);
        // The option is relative and only resolves because Routewright starts every run in the
        // test folder.
        return "--config=test.cfg";
    }

    // Lists plain names, sorted so comparisons do not depend on directory order. An empty relative
    // path lists the test folder itself. The folder must exist, because
    // std::filesystem::directory_iterator throws on a missing one.
    std::vector<std::string> FilesIn(const std::string& relative) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder / relative)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

// Joins name onto RW_SAMPLES_DIR. The program's messages echo this same string, so ChosenLegsOnly
// builds its expected stderr from Sample's result.
std::string Sample(const char* name)
{
    return (fs::path(RW_SAMPLES_DIR) / name).string();
}

TEST_F(Cli, SamplesIntoEveryFormatWithTheSampleConfiguration)
{
    // The configuration shipped with the samples sends each format to a folder under out/. It is
    // read before and after the run to prove that the program never writes it back.
    const fs::path config = fs::path(RW_SAMPLES_DIR) / "Routewright.cfg";
    const std::string configBefore = ReadBytes(config);
    ASSERT_FALSE(configBefore.empty());
    // folders and extensions are parallel: index i pairs a format's output folder with its file
    // extension. Their order is the order in which each leg's plans must be listed.
    const std::vector<std::string> folders = {
        "msfs", "acs-gps", "squawkbox", "radar-contact", "sfp",    "nav",
        "msfs2020", "fsx", "xplane",    "garmin",        "gpx",    "kml"};
    const std::vector<std::string> extensions = {".pln", ".prg", ".sbp", ".apl", ".pln", ".pln",
                                                 ".pln", ".pln", ".fms", ".fpl", ".gpx", ".kml"};
    for (const std::string& f : folders) {
        fs::create_directories(folder / "out" / f);
    }
    std::vector<std::string> samples;
    for (const auto& entry : fs::directory_iterator(RW_SAMPLES_DIR)) {
        if (entry.path().extension() == ".txt") {
            samples.push_back(entry.path().string());
        }
    }
    // directory_iterator order is unspecified, while the program writes in argument order, so the
    // samples are sorted before they are passed and before the expected list is built.
    std::sort(samples.begin(), samples.end());
    ASSERT_GE(samples.size(), 2u);

    std::vector<std::string> args = {"--config", config.string()};
    args.insert(args.end(), samples.begin(), samples.end());
    const RunResult run = Routewright(args);

    EXPECT_EQ(run.status, 0) << run.err;
    // Every plan in the order written: per source plan and leg, the formats
    // in the order of the bulk save; the tour's five legs numbered.
    std::vector<std::string> expected;
    int legs = 0;
    for (const std::string& sample : samples) {
        const std::string stem = fs::path(sample).stem().string();
        // The tour source holds five legs and every other sample holds one. With two single-leg
        // samples and the tour, legs ends at 7 and expected holds 7 × 12 = 84 paths.
        const int count = stem == "swiss-tour" ? 5 : 1;
        for (int leg = 1; leg <= count; ++leg) {
            ++legs;
            // Only a multi-leg source gets the -legN suffix; a single-leg source keeps its plain
            // stem.
            const std::string name = count > 1 ? stem + "-leg" + std::to_string(leg) : stem;
            for (std::size_t i = 0; i < folders.size(); ++i) {
                expected.push_back("out/" + folders[i] + "/" + name + extensions[i]);
            }
        }
    }
    EXPECT_EQ(Lines(run.out), expected);
    for (const std::string& plan : expected) {
        SCOPED_TRACE(plan);
        EXPECT_GT(fs::file_size(folder / plan), 0u);
    }
    // The summary counts legs as plans and every path written as a file, so both numbers come from
    // the loop above.
    EXPECT_EQ(run.err, std::to_string(legs) + " plans converted, " +
                           std::to_string(expected.size()) + " files written\n");
    EXPECT_EQ(ReadBytes(config), configBefore);

    // The MS Flight Simulator plan of one sample, with the airports found in
    // the worldwide data file beside the program.
    const std::vector<std::string> msfs =
        Lines(ReadBytes(folder / "out/msfs/zurich-geneva.pln"), "\r\n");
    ASSERT_EQ(msfs.size(), 19u);
    const std::vector<std::string> head = {
        "[flightplan]", "title=LSZH to LSGG", "description=LSZH, LSGG",
        "type=VFR",     "routetype=1",        "cruising_altitude=9000"};
    EXPECT_EQ(std::vector<std::string>(msfs.begin(), msfs.begin() + 6), head);
    EXPECT_EQ(msfs[8], "destination_id=LSGG, N46* 14.28', E006* 6.54', +001411.00");
    // rfind(prefix, 0) == 0 tests that the line starts with prefix. Both airport name lines must
    // be present and must not hold NotFoundText, which shows the default data file was found
    // beside the program.
    EXPECT_EQ(msfs[10].rfind("departure_name=", 0), 0u);
    EXPECT_EQ(msfs[11].rfind("destination_name=", 0), 0u);
    for (const int i : {10, 11}) {
        EXPECT_EQ(msfs[i].find(NotFoundText), std::string::npos);
    }
    const std::vector<std::string> waypoints = {
        "waypoint.1=WIL, V, N47* 10.72', E007* 54.27', +009000.00,",
        "waypoint.2=FRI, V, N46* 46.60', E007* 13.40', +009000.00,",
        "waypoint.3=SPR, V, N46* 28.30', E006* 27.00', +007000.00,",
        "waypoint.4=GVA, V, N46* 15.20', E006* 8.00', +005000.00,",
        "waypoint.5=LSGG, A, N46* 14.28', E006* 6.54', +001411.00,",
    };
    EXPECT_EQ(std::vector<std::string>(msfs.begin() + 14, msfs.end()), waypoints);

    const std::vector<std::string> rc =
        Lines(ReadBytes(folder / "out/radar-contact/zurich-geneva.apl"), "\r\n");
    ASSERT_GE(rc.size(), 2u);
    // The header's date comes from SOURCE_DATE_EPOCH read in UTC, so it stays the same on every
    // machine and day.
    EXPECT_EQ(rc[1], "; Generated by Routewright for Radar Contact on Thursday, 1 February 2024");
}

TEST_F(Cli, FixtureRouteGivesTheGoldenPlans)
{
    // The points of the golden plans' route as the planner would export them.
    WriteBytes(folder / "fixture.txt",
               "# FliteStar/FliteMap generated flight plan.\n"
               "FPL 1\n"
               "FWP 0 A LSZH N 47 27.48 E 008 32.93 1416\n"
               "FWP 0 V WIL N 47 10.72 E 007 54.27 9000\n"
               "FWP 0 N GLA N 46 30.125 E 008 0.125 8499.9\n"
               "FWP 0 I ELMOS N 46 45.0 E 007 30.5 2500.5\n"
               "FWP 0 A LSZB N 47 4.98 E 007 30.95 1675\n"
               "FWP 0 U UNK01 S 05 3.5 W 077 0.25 -12\n"
               "FWP 0 I FAR N 45 0.0 W 120 5.0 3000\n"
               "FWP 0 A LSGG N 46 14.28 E 006 6.54 1411\n");
    // LSGG is missing, so its name is the text that says so, as in the
    // golden plans; LSZH has no runways, so no departure position.
    WriteBytes(folder / "apts.txt", "LSZH Zurich 1416 N47.46 E008.54\n");
    // Switches on only the msfs and acs-gps formats and sets the flight and route type that the
    // golden plans carry. The data file holds just LSZH.
    const std::string config = WriteConfig(
        "MSFS=1\nACS-GPS=1\n[DefFlightType]\nFlighttype=1\n"
        "[DefRouteType]\nRoutetype=3\n",
        "apts.txt");
    const RunResult run = Routewright({config, "fixture.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The two plans are listed in the bulk save order, msfs before acs-gps, each relative to the
    // folder the configuration names.
    EXPECT_EQ(run.out, "msfs/fixture.pln\nacs/fixture.prg\n");

    const fs::path golden = fs::path(RW_TEST_DATA_DIR) / "plans";
    // The ACS-GPS plan holds only what the source plan gives.
    EXPECT_EQ(ReadBytes(folder / "acs/fixture.prg"), ReadBytes(golden / "acs-gps.prg"));
    // The golden route carries a cruising altitude below its highest point
    // and a departure name with blanks, which no Build gives; every other
    // line is the same.
    std::vector<std::string> written = Lines(ReadBytes(folder / "msfs/fixture.pln"), "\r\n");
    std::vector<std::string> expected = Lines(ReadBytes(golden / "msfs.pln"), "\r\n");
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_EQ(written[5], "cruising_altitude=9000");
    EXPECT_EQ(written[10], "departure_name=Zurich");
    for (const std::size_t i : {5u, 10u}) {
        written[i] = expected[i] = "";
    }
    EXPECT_EQ(written, expected);
}

TEST_F(Cli, FileThatDoesNotBuildFailsAndTheNextIsConverted)
{
    // The unreadable source comes first, to show that a failure does not stop the files after it.
    WriteBytes(folder / "bad.txt", "not a flight plan\n");
    const std::string config = WriteConfig("MSFS=1\n");
    const RunResult run = Routewright({config, "bad.txt", Sample("zurich-geneva.txt")});

    // Exit status 1 means some file failed while the rest were converted; usage and configuration
    // errors use 2.
    EXPECT_EQ(run.status, 1);
    const std::string told = Paragraph(FormatText(IDS_BUILD_FAILED, "bad.txt"));
    // Searching again from just past the first match checks that the message appears exactly once.
    const std::size_t failed = run.err.find(told);
    EXPECT_NE(failed, std::string::npos) << run.err;
    // Told once; no Save of the file that did not build asks for a Build.
    EXPECT_EQ(run.err.find(told, failed + 1), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(Paragraph(LoadText(IDS_NOT_BUILT))), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "msfs/zurich-geneva.pln\n");
    // The failed source leaves no file behind; the folder holds only the good plan.
    EXPECT_EQ(FilesIn("msfs"), std::vector<std::string>{"zurich-geneva.pln"});
}

TEST_F(Cli, NoFormatSwitchedOn)
{
    // With no format switched on there is nothing to convert. The message must also hint at
    // --format and name the configuration file that was read.
    const std::string config = WriteConfig("");
    const RunResult run = Routewright({config, Sample("zurich-geneva.txt")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(Paragraph(LoadText(IDS_NO_BULK_PLANS))), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("choose formats with --format"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("test.cfg"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(Cli, AutogenNoneConvertsNothingAndSaysWhy)
{
    const std::string config = WriteConfig("MSFS=1\nAutogen=3\n");
    const RunResult run = Routewright({config, Sample("zurich-geneva.txt")});
    // Autogen=3 is refused like a usage error, with status 2, before any plan is written, so the
    // msfs folder stays empty.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("Autogen"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(FilesIn("msfs").empty());
}

TEST_F(Cli, UsageErrors)
{
    // The configuration is written once, which also creates the msfs folder. FilesIn("msfs")
    // therefore works even in cases that never name the configuration.
    const std::string config = WriteConfig("MSFS=1\n");
    struct Case {
        std::vector<std::string> args;
        const char* said;
    };
    // Options are accepted both before and after the plans, and values may be attached ("-l6",
    // "--legs=2-1") or separate. The expected text is matched as a substring, so the -l6 case
    // checks only the start of the valid-leg list.
    const Case cases[] = {
        {{config, "--frobnicate", Sample("zurich-geneva.txt")}, "unknown option --frobnicate"},
        {{"-x", Sample("zurich-geneva.txt")}, "unknown option -x"},
        {{"-f", "msfs,bogus", Sample("zurich-geneva.txt")},
         "unknown format 'bogus' (valid: msfs, acs-gps, squawkbox, radar-contact, sfp, nav, "
         "msfs2020, fsx, xplane, garmin, gpx, kml, all)"},
        {{"-l", "0", Sample("zurich-geneva.txt")}, "--legs 0: '0' is no leg"},
        {{"--legs=2-1", Sample("zurich-geneva.txt")}, "--legs 2-1: the range 2-1 runs backwards"},
        {{"--legs", "1,,3", Sample("zurich-geneva.txt")}, "--legs 1,,3: '' is no leg"},
        {{"-l6", Sample("zurich-geneva.txt")}, "'6' is no leg (valid: all, a leg number from 1 to 5"},
        {{Sample("zurich-geneva.txt"), "--format"}, "--format needs a value"},
        {{"-n", "sometimes", Sample("zurich-geneva.txt")}, "unknown naming 'sometimes'"},
        {{"--route-type=curvy", Sample("zurich-geneva.txt")}, "unknown route type 'curvy'"},
        {{"--ifr=yes", Sample("zurich-geneva.txt")}, "--ifr takes no value"},
        {{config}, "no flight plan named"},
        {{Sample("zurich-geneva.txt"), "--config"}, "--config needs a value"},
        {{"--config", "no-such-routewright.cfg", Sample("zurich-geneva.txt")},
         "cannot read the configuration file no-such-routewright.cfg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        const RunResult run = Routewright(c.args);
        // Every usage error must exit with 2, print nothing on stdout and write no plan.
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(FilesIn("msfs").empty());
    }
}

TEST_F(Cli, HelpAndVersion)
{
    const RunResult help = Routewright({"--help"});
    EXPECT_EQ(help.status, 0);
    // The usage line must open stdout, and help goes to stdout alone with nothing on stderr.
    EXPECT_EQ(help.out.rfind("Usage: routewright [OPTION]... PLAN...\n", 0), 0u) << help.out;
    for (const char* option : {"--format", "--output-dir", "--data", "--name", "--vfr", "--ifr",
                               "--route-type", "--config", "--quiet", "--version"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(help.err, "");

    const RunResult version = Routewright({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("Routewright ") + RW_VERSION_TEXT + "\n");
}

// Without any configuration file, the options alone choose formats and folders.
TEST_F(Cli, FormatsAndOutputFolderFromTheOptionsAlone)
{
    // Without a configuration file, -f and -o alone decide the formats and the folder. Two formats
    // give each its own subfolder under OUT.
    const RunResult two = Routewright({"-f", "msfs,squawkbox", "-o", "OUT", Sample("zurich-geneva.txt")});
    EXPECT_EQ(two.status, 0) << two.err;
    EXPECT_EQ(two.out, "OUT/msfs/zurich-geneva.pln\nOUT/squawkbox/zurich-geneva.sbp\n");
    EXPECT_EQ(two.err, "1 plan converted, 2 files written\n");
    EXPECT_EQ(FilesIn("OUT"), (std::vector<std::string>{"msfs", "squawkbox"}));

    const RunResult all = Routewright({"--format=all", "--output-dir=ALL", Sample("zurich-geneva.txt")});
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(FilesIn("ALL"),
              (std::vector<std::string>{"acs-gps", "fsx", "garmin", "gpx", "kml", "msfs", "msfs2020",
                                        "nav", "radar-contact", "sfp", "squawkbox", "xplane"}));
    // "all" expands to the twelve formats, one listed line and one subfolder each.
    EXPECT_EQ(Lines(all.out).size(), 12u);

    // The tour's five legs, each a plan.
    const RunResult one = Routewright({"-fmsfs", "-o", "deep/ONE", "-q", Sample("swiss-tour.txt")});
    EXPECT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, "deep/ONE/swiss-tour-leg1.pln\ndeep/ONE/swiss-tour-leg2.pln\n"
                       "deep/ONE/swiss-tour-leg3.pln\ndeep/ONE/swiss-tour-leg4.pln\n"
                       "deep/ONE/swiss-tour-leg5.pln\n");
    EXPECT_EQ(one.err, "");
    EXPECT_EQ(FilesIn("deep/ONE"),
              (std::vector<std::string>{"swiss-tour-leg1.pln", "swiss-tour-leg2.pln",
                                        "swiss-tour-leg3.pln", "swiss-tour-leg4.pln",
                                        "swiss-tour-leg5.pln"}));
}

// Every leg of a five-leg tour in all twelve formats: a plan per leg and
// format, named by the leg so that none collides and they sort by leg.
TEST_F(Cli, EveryLegOfATourInEveryFormat)
{
    const RunResult run = Routewright({"-f", "all", "-o", "OUT", Sample("swiss-tour.txt")});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::pair<std::string, std::string>> formats = {
        {"msfs", ".pln"},     {"acs-gps", ".prg"}, {"squawkbox", ".sbp"}, {"radar-contact", ".apl"},
        {"sfp", ".pln"},      {"nav", ".pln"},     {"msfs2020", ".pln"},  {"fsx", ".pln"},
        {"xplane", ".fms"},   {"garmin", ".fpl"},  {"gpx", ".gpx"},       {"kml", ".kml"}};
    std::vector<std::string> expected;
    // The order is leg by leg: all twelve formats of one leg come before any plan of the next,
    // giving 5 × 12 = 60 lines.
    for (int leg = 1; leg <= 5; ++leg) {
        for (const auto& [name, extension] : formats) {
            expected.push_back("OUT/" + name + "/swiss-tour-leg" + std::to_string(leg) + extension);
        }
    }
    EXPECT_EQ(Lines(run.out), expected);
    EXPECT_EQ(run.err, "5 plans converted, 60 files written\n");
    for (const auto& [name, extension] : formats) {
        SCOPED_TRACE(name);
        std::vector<std::string> legs;
        for (int leg = 1; leg <= 5; ++leg) {
            legs.push_back("swiss-tour-leg" + std::to_string(leg) + extension);
        }
        // Each format's folder holds exactly five plans, and they sort in leg order.
        EXPECT_EQ(FilesIn("OUT/" + name), legs);
    }
    // Each leg's plan is that leg's: its own airports, found in the data file.
    const char* ends[][2] = {{"LSZH", "LSZB"}, {"LSZB", "LSGS"}, {"LSGS", "LSGG"},
                             {"LSGG", "LFSB"}, {"LFSB", "LSZH"}};
    for (int leg = 1; leg <= 5; ++leg) {
        SCOPED_TRACE(leg);
        // In the fms plan, indexes 3, 4 and 5 are the departure, the departure runway and the
        // destination, so each leg needs at least seven lines.
        const std::vector<std::string> fms = Lines(
            ReadBytes(folder / ("OUT/xplane/swiss-tour-leg" + std::to_string(leg) + ".fms")), "\r\n");
        ASSERT_GE(fms.size(), 7u);
        EXPECT_EQ(fms[3], std::string("ADEP ") + ends[leg - 1][0]);
        // After the departure runway the data file gives.
        EXPECT_EQ(fms[4].rfind("DEPRWY RW", 0), 0u) << fms[4];
        EXPECT_EQ(fms[5], std::string("ADES ") + ends[leg - 1][1]);
        const std::string gpx =
            ReadBytes(folder / ("OUT/gpx/swiss-tour-leg" + std::to_string(leg) + ".gpx"));
        // The gpx route name joins the leg's departure and destination with " to ".
        EXPECT_NE(gpx.find(std::string("<name>") + ends[leg - 1][0] + " to " + ends[leg - 1][1]),
                  std::string::npos);
    }
    // The data file's "Z\xFCrich_Airport", in UTF-8 and with a space.
    EXPECT_NE(ReadBytes(folder / "OUT/msfs2020/swiss-tour-leg1.pln")
                  .find("<DepartureName>Z\xC3\xBCrich Airport</DepartureName>"),
              std::string::npos);
}

TEST_F(Cli, ChosenLegsOnly)
{
    struct Case {
        std::vector<std::string> args;
        std::string out;
        std::string err;
        int status;
    };
    // "3-5,1" still writes legs in leg order (1, 3, 4, 5). With the icao naming each name is
    // departure-destination plus the -legN suffix, since several legs were chosen.
    const Case cases[] = {
        {{"--legs", "2,4", "-f", "xplane", "-o", "X", Sample("swiss-tour.txt")},
         "X/swiss-tour-leg2.fms\nX/swiss-tour-leg4.fms\n", "2 plans converted, 2 files written\n", 0},
        {{"-l", "3-5,1", "-n", "icao", "-f", "gpx", "-o", "I", Sample("swiss-tour.txt")},
         "I/LSZH-LSZB-leg1.gpx\nI/LSGS-LSGG-leg3.gpx\nI/LSGG-LFSB-leg4.gpx\nI/LFSB-LSZH-leg5.gpx\n",
         "4 plans converted, 4 files written\n", 0},
        // A source of one leg is named as it always was.
        {{"-l", "1", "-f", "kml", "-o", "S", Sample("zurich-geneva.txt")}, "S/zurich-geneva.kml\n",
         "1 plan converted, 1 file written\n", 0},
        // One leg of a tour keeps the source's name.
        {{"-l", "2", "-f", "kml", "-o", "N", Sample("zurich-geneva.txt"), Sample("swiss-tour.txt")},
         "N/swiss-tour.kml\n",
         "routewright: " + Sample("zurich-geneva.txt") +
             " has none of the legs chosen with --legs\n1 plan converted, 1 file written, 1 failed\n",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        const RunResult run = Routewright(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST_F(Cli, NamingFlightRulesAndRouteTypeShowInThePlan)
{
    // With -l 1 only one leg is written, so the icao name has no -legN suffix, and a single format
    // writes directly into OUT.
    const RunResult run = Routewright({"-n", "icao", "--ifr", "--route-type", "high", "-f", "msfs",
                                       "-l", "1", "-o", "OUT", Sample("swiss-tour.txt")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "OUT/LSZH-LSZB.pln\n");
    const std::vector<std::string> plan = Lines(ReadBytes(folder / "OUT/LSZH-LSZB.pln"), "\r\n");
    ASSERT_GE(plan.size(), 5u);
    // In the msfs plan, --ifr shows as type=IFR and the route type "high" as routetype=3.
    EXPECT_EQ(plan[3], "type=IFR");
    EXPECT_EQ(plan[4], "routetype=3");
}

TEST_F(Cli, OptionsOverrideTheConfiguration)
{
    const std::string config = WriteConfig("MSFS=1\nSQB=1\n");
    // The flight-type section is appended after WriteConfig's sections, and the file is captured
    // afterwards. before therefore holds the exact bytes that must survive the run.
    WriteBytes(folder / "test.cfg", ReadBytes(folder / "test.cfg") + "[DefFlightType]\nFlighttype=1\n");
    const std::string before = ReadBytes(folder / "test.cfg");
    const RunResult run = Routewright({config, "-f", "nav", "-o", "OUT", "--vfr", "-n", "icao",
                                       Sample("zurich-geneva.txt")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "OUT/LSZH-LSGG.pln\n");
    // -f nav replaces both formats switched on in the configuration, and -o replaces its folders,
    // so the configured msfs and sqb folders stay empty.
    EXPECT_TRUE(FilesIn("msfs").empty());
    EXPECT_TRUE(FilesIn("sqb").empty());
    EXPECT_EQ(ReadBytes(folder / "test.cfg"), before);
}

TEST_F(Cli, AMissingDataFileGivesItsMessagesAndFails)
{
    // The missing data file is named in the message by its last path component only.
    const RunResult run = Routewright({"-d", "missing/Fsb_apts.txt", "-f", "msfs", "-o", "OUT",
                                       Sample("zurich-geneva.txt")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(Paragraph(FormatText(IDS_DATA_OPEN_FAILED, "Fsb_apts.txt"))),
              std::string::npos)
        << run.err;
    // The plan is written all the same, without the airports' data.
    EXPECT_EQ(run.out, "OUT/zurich-geneva.pln\n");
}

// Installed as a package puts them: the program in bin/, its data in
// share/routewright/.
TEST_F(Cli, FindsItsDataInTheSharedFolderOfAnInstall)
{
    const fs::path bin = folder / "usr/bin";
    const fs::path share = folder / "usr/share/routewright";
    fs::create_directories(bin);
    fs::create_directories(share);
    // The copied program has no data beside it and no configuration, so it can only find the data
    // through ../share/routewright relative to its own place.
    fs::copy_file(RW_ROUTEWRIGHT, bin / "routewright");
    const fs::path data = fs::path(RW_AIRPORT_DATA_FILE);
    for (const char* name : {"Fsb_apts.txt", "Fsb_apts.idx", "fsb_pref_rwy.txt"}) {
        // Only the data files that exist beside RW_AIRPORT_DATA_FILE are linked, so the test works
        // whichever of them the build provides.
        if (fs::exists(data.parent_path() / name)) {
            fs::create_symlink(data.parent_path() / name, share / name);
        }
    }
    const std::string command = "cd " + Quote(folder.string()) + " && env XDG_CONFIG_HOME=" +
                                Quote((folder / "config").string()) + " usr/bin/routewright -f msfs -o OUT " +
                                Quote(Sample("zurich-geneva.txt")) + " >stdout.txt 2>stderr.txt";
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0) << ReadBytes(folder / "stderr.txt");
    const std::string plan = ReadBytes(folder / "OUT/zurich-geneva.pln");
    EXPECT_NE(plan.find("departure_name="), std::string::npos);
    // A departure name without NotFoundText shows the airport was found through the shared folder.
    EXPECT_EQ(plan.find(NotFoundText), std::string::npos) << plan;
}

// Several programs writing plans of the same names into one folder at
// once, in every format: each plan that results is one whole version, and
// no temporary file is left.
TEST_F(Cli, ConcurrentWritersNeverMixTheirPlans)
{
    // Four different routes, each in a file of the same name.
    const char* samples[] = {"geneva-basel.txt", "swiss-tour.txt", "zurich-geneva.txt",
                             "zurich-lugano.txt"};
    // Only the first six formats' plans are compared. With -f all each format has its own
    // subfolder, so these paths are relative to the output folder.
    const char* plans[] = {"msfs/trip.pln",          "acs-gps/trip.prg", "squawkbox/trip.sbp",
                           "radar-contact/trip.apl", "sfp/trip.pln",     "nav/trip.pln"};
    std::map<std::string, std::vector<std::string>> versions;
    std::vector<std::string> sources;
    for (std::size_t i = 0; i < std::size(samples); ++i) {
        // Each sample is copied to a separate folder under the same name trip.txt. With -n source,
        // all four runs then aim at the same output names.
        const fs::path source = folder / ("route-" + std::to_string(i)) / "trip.txt";
        fs::create_directories(source.parent_path());
        fs::copy_file(Sample(samples[i]), source);
        sources.push_back(source.string());
        const std::string out = "alone-" + std::to_string(i);
        // The first leg alone, named as the source is.
        ASSERT_EQ(Routewright({"-q", "-f", "all", "-l", "1", "-n", "source", "-o", out,
                               source.string()})
                      .status,
                  0);
        // Records, for each plan path, the whole file as a solo run writes it, one version per
        // route.
        for (const char* plan : plans) {
            versions[plan].push_back(ReadBytes(folder / out / plan));
        }
    }
    for (int round = 0; round < 5; ++round) {
        // The date of the Radar Contact plans as the single runs had it.
        std::string command = "cd " + Quote(folder.string()) + " && XDG_CONFIG_HOME=" +
                              Quote((folder / "config").string()) +
                              " TZ=UTC LC_ALL=C SOURCE_DATE_EPOCH=1706745600" +
                              " && export XDG_CONFIG_HOME TZ LC_ALL SOURCE_DATE_EPOCH";
        for (const std::string& source : sources) {
            // Each run goes into the background inside braces, and the final wait makes
            // std::system return only after all four have ended.
            command += " && { " + Quote(RW_ROUTEWRIGHT) + " -q -f all -l 1 -n source -o together " +
                       Quote(source) + " >/dev/null 2>&1 & }";
        }
        command += " && wait";
        ASSERT_EQ(std::system(command.c_str()), 0);
        for (const char* plan : plans) {
            SCOPED_TRACE(plan);
            const std::vector<std::string>& known = versions[plan];
            const std::string written = ReadBytes(folder / "together" / plan);
            // The file in the shared folder must equal one solo version in full. A mix of two
            // runs' bytes would match none of them.
            EXPECT_NE(std::find(known.begin(), known.end(), written), known.end()) << written;
            const fs::path file(plan);
            // The folder must hold only the plan itself, so any temporary file left by a run makes
            // this comparison fail.
            EXPECT_EQ(FilesIn("together/" + file.parent_path().string()),
                      std::vector<std::string>{file.filename().string()});
        }
    }
}

// Special files where files are expected: a clear message, never an abort
// or a wait without end.
TEST_F(Cli, FoldersFifosAndDevicesAreRefused)
{
    fs::create_directories(folder / "a-folder.cfg");
    const RunResult named = Routewright({"--config", "a-folder.cfg", Sample("zurich-geneva.txt")});
    // A folder given with --config is a configuration error, status 2, with the same message as a
    // missing file.
    EXPECT_EQ(named.status, 2);
    EXPECT_NE(named.err.find("cannot read the configuration file a-folder.cfg"), std::string::npos)
        << named.err;

    fs::create_directories(folder / "config/Routewright.cfg");
    // Here no --config is given, so the program looks for Routewright.cfg in XDG_CONFIG_HOME and
    // finds a folder. This case has its own message.
    const RunResult defaulted = Routewright({"-f", "msfs", Sample("zurich-geneva.txt")});
    EXPECT_EQ(defaulted.status, 2);
    EXPECT_NE(defaulted.err.find("the configuration file is not a file"), std::string::npos)
        << defaulted.err;
    // Removed so that the runs below read no configuration.
    fs::remove_all(folder / "config/Routewright.cfg");

    // A FIFO with no writer would make a plain open for reading wait forever. The program must
    // refuse it as a source, with status 1 and the message for a source that cannot be opened.
    ASSERT_EQ(::mkfifo((folder / "plan.txt").c_str(), 0600), 0);
    const RunResult fifo = Routewright({"-f", "msfs", "-o", "OUT", "plan.txt"});
    EXPECT_EQ(fifo.status, 1);
    EXPECT_NE(fifo.err.find(Paragraph(FormatText(IDS_SOURCE_OPEN_FAILED, "plan.txt"))),
              std::string::npos)
        << fifo.err;

    // A character device as the data file is refused too, with status 1. The message names the
    // device by its last component.
    const RunResult device = Routewright({"-d", "/dev/zero", "-f", "msfs", "-o", "OUT",
                                          Sample("zurich-geneva.txt")});
    EXPECT_EQ(device.status, 1);
    EXPECT_NE(device.err.find(Paragraph(FormatText(IDS_DATA_OPEN_FAILED, "zero"))), std::string::npos)
        << device.err;
}

// A source plan from the departure and destination identifiers given, over
// a short route of Switzerland.
std::string PlanBetween(const std::string& departure, const std::string& destination)
{
    // Only the identifiers vary. The departure always sits at LSZH's coordinates and the
    // destination at LSGG's, so every generated plan is a valid route.
    return "# FliteStar/FliteMap generated flight plan.\nFPL 1\n"
           "FWP 0 A " + departure + " N 47 27.48 E 008 32.93 1416\n"
           "FWP 0 V WIL N 47 10.72 E 007 54.27 9000\n"
           "FWP 0 A " + destination + " N 46 14.28 E 006 06.54 1411\n";
}

// Whether name is a file name that stays in its folder on both systems.
bool SafeOnBothSystems(const std::string& name)
{
    if (name.empty() || name[0] == '.' || name.find("..") != std::string::npos) {
        return false;
    }
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || std::string("\\/:*?\"<>|").find(c) != std::string::npos) {
            return false;
        }
    }
    // Only the stem before the first dot is compared, upper-cased. "nul.pln" is rejected as NUL,
    // while "CON-LSGG.pln" passes. Of the numbered device names, only COM1, COM9 and LPT1 are
    // listed.
    std::string stem = name.substr(0, name.find('.'));
    for (char& c : stem) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "COM1", "COM9", "LPT1"}) {
        if (stem == device) {
            return false;
        }
    }
    return true;
}

// Identifiers, airport names and source names that are no file names: in
// every naming mode each plan lands inside its folder, under a safe name of
// its own, and nothing is written anywhere else.
TEST_F(Cli, HostileNamesStayInsideTheOutputFolder)
{
    struct Hostile {
        const char* ident;  // up to five characters, as a plan holds them
        std::string airport;
        const char* source;
    };
    // Each case attacks all three naming modes at once: the identifier feeds icao names, the
    // airport name feeds airport names and the source file name feeds source names. The
    // 300-character airport name is longer than a file name may be.
    const Hostile cases[] = {
        {"../..", "../../../etc/passwd", "..txt"},
        {"..", "..", ".hidden.txt"},
        {".X", ".hidden", "a:b*c?.txt"},
        {"CON", "CON", "CON.txt"},
        {"A/B", "x\\y\\z", "back\\slash.txt"},
        {"a:b*c", "a:b*c?d\"e<f>g|h", "q\"<>|.txt"},
        {"NUL", "COM1", "nul.txt"},
        {"?<>|", std::string(300, 'N'), "lpt1.txt"},
    };
    fs::create_directories(folder / "sources");
    std::string data;
    std::vector<std::string> sources;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string source = "sources/" + std::string(cases[i].source);
        WriteBytes(folder / source, PlanBetween(cases[i].ident, "LSGG"));
        sources.push_back(source);
        // One data line per identifier, blank-separated, with a runway pair. LSGG is added after
        // the loop as the common destination.
        data += std::string(cases[i].ident) + " " + cases[i].airport + " 1416 0 0 14/32\n";
    }
    data += "LSGG Geneva 1411 0 0 05/23\n";
    WriteBytes(folder / "data.txt", data);
    // Starts from what already exists (sources, data.txt, config) plus the two capture files that
    // the first run creates.
    std::vector<std::string> expected = FilesIn("");
    expected.push_back("stderr.txt");
    expected.push_back("stdout.txt");

    for (const char* mode : {"source", "icao", "airport"}) {
        SCOPED_TRACE(mode);
        const std::string out = std::string("OUT-") + mode;
        std::vector<std::string> args = {"-d", "data.txt", "-f", "msfs", "-n", mode, "-o", out};
        args.insert(args.end(), sources.begin(), sources.end());
        const RunResult run = Routewright(args);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> listed = Lines(run.out);
        EXPECT_EQ(listed.size(), std::size(cases)) << run.out;
        std::vector<std::string> names;
        for (const std::string& path : listed) {
            // Each listed path must be a file directly inside this mode's folder. With one format
            // there is no subfolder.
            ASSERT_EQ(path.rfind(out + "/", 0), 0u) << path;
            const std::string name = path.substr(out.size() + 1);
            EXPECT_TRUE(SafeOnBothSystems(name)) << name;
            EXPECT_TRUE(fs::is_regular_file(folder / path)) << path;
            names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        // The listed names must be exactly the folder's contents, so no file is written that the
        // program does not report.
        EXPECT_EQ(FilesIn(out), names);
        // Nothing beside the output folder.
        expected.push_back(out);
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        EXPECT_EQ(FilesIn(""), expected);
        // The sources are read only; none is removed, renamed or added beside.
        EXPECT_EQ(FilesIn("sources").size(), std::size(cases));
    }
}

// Two plans of one run that would land on one file: the second is written
// under a numbered name and the run says so; neither replaces the other.
TEST_F(Cli, TwoPlansOfOneNameInOneRunAreBothKept)
{
    fs::create_directories(folder / "a");
    fs::create_directories(folder / "b");
    // Both sources are named x.txt but hold different routes, so their plans collide on x.pln.
    fs::copy_file(Sample("zurich-geneva.txt"), folder / "a/x.txt");
    fs::copy_file(Sample("geneva-basel.txt"), folder / "b/x.txt");
    const RunResult run = Routewright({"-f", "msfs", "-o", "OUT", "a/x.txt", "b/x.txt"});
    // Renumbering is not a failure, so the status stays 0. The message names the new file.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "OUT/x.pln\nOUT/x-2.pln\n");
    EXPECT_NE(run.err.find(Paragraph(FormatText(IDS_PLAN_RENUMBERED, "x-2.pln"))),
              std::string::npos)
        << run.err;
    EXPECT_EQ(FilesIn("OUT"), (std::vector<std::string>{"x-2.pln", "x.pln"}));
    // The route contents show which is which: the first argument keeps x.pln (LSZH) and the second
    // gets x-2.pln (LFSB).
    EXPECT_NE(ReadBytes(folder / "OUT/x.pln").find("LSZH"), std::string::npos);
    EXPECT_NE(ReadBytes(folder / "OUT/x-2.pln").find("LFSB"), std::string::npos);
}

// A folder and name longer than a path holds: the plan is refused with a
// message naming it, never written under a cut name.
TEST_F(Cli, APathOverTheLimitIsRefusedNotCut)
{
    // A single folder name of 240 characters. With the format subfolder and the plan name added,
    // the path must be judged too long.
    const std::string out(240, 'd');
    const RunResult run =
        Routewright({"-f", "msfs,nav", "-o", out, Sample("zurich-geneva.txt")});
    EXPECT_EQ(run.status, 1);
    // The refused plans are not listed, so stdout stays empty while status is 1.
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(Paragraph(FormatText(IDS_PATH_TOO_LONG, "zurich-geneva.pln"))),
              std::string::npos)
        << run.err;
    for (const char* format : {"msfs", "nav"}) {
        // The format folder may or may not have been created, but if it exists it must be empty.
        EXPECT_TRUE(!fs::exists(folder / out / format) || FilesIn(out + "/" + format).empty());
    }
}

// A data file that holds no airport data is told as one that cannot be read,
// and fails the run.
TEST_F(Cli, ADataFileWithoutDataIsToldAndFailsTheRun)
{
    struct Case {
        const char* label;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"binary", std::string("LSZH Zurich 1416 0 0 14/32\n\0\x01\x02\x03", 31)},
        {"one huge line", std::string(4 * 1024 * 1024, 'A')},
        {"no line of the data format", "not\nan\nairport\nfile\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case overwrites the same file, so the message always names Bad_apts.txt.
        WriteBytes(folder / "Bad_apts.txt", c.bytes);
        const RunResult run = Routewright({"-d", "Bad_apts.txt", "-f", "msfs", "-o", "OUT",
                                           Sample("zurich-geneva.txt")});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(Paragraph(FormatText(IDS_DATA_READ_ERROR, "Bad_apts.txt"))),
                  std::string::npos)
            << run.err.substr(0, 400);
    }
}

// A list that cannot be written fails the run: with a message for a full
// disk, quietly for a pipe its reader closed. The plans are written all the
// same.
TEST_F(Cli, StandardOutputThatCannotBeWrittenFailsTheRun)
{
    // Writes to /dev/full fail with ENOSPC, so printing the list fails while the plan itself is
    // still written. That failure must give status 1 and the message quoting the system's text for
    // ENOSPC.
    const std::string command = "cd " + Quote(folder.string()) + " && env XDG_CONFIG_HOME=" +
                                Quote((folder / "config").string()) + " " + Quote(RW_ROUTEWRIGHT) +
                                " -f msfs -o FULL " + Quote(Sample("zurich-geneva.txt")) +
                                " >/dev/full 2>stderr.txt";
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1);
    const std::string err = ReadBytes(folder / "stderr.txt");
    EXPECT_NE(err.find(FormatText(IDS_LIST_WRITE_FAILED, std::strerror(ENOSPC))), std::string::npos)
        << err;
    EXPECT_EQ(FilesIn("FULL"), std::vector<std::string>{"zurich-geneva.pln"});

    int pipeEnds[2];
    // The read end is closed before the fork, so from the start the pipe has no reader. Each write
    // of the list then fails or raises SIGPIPE.
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]);  // nobody reads
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child sends its stdout into the pipe and its stderr to a file, then runs the program
    // with argv[0] set to its path. _exit(127) keeps a failed exec from going back into the test
    // framework.
    if (child == 0) {
        ::dup2(pipeEnds[1], 1);
        const int errFile = ::open((folder / "pipe-stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(errFile, 2);
        ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        const std::string out = (folder / "PIPE").string();
        const std::string plan = Sample("zurich-geneva.txt");
        ::execl(RW_ROUTEWRIGHT, RW_ROUTEWRIGHT, "-f", "msfs", "-o", out.c_str(), plan.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The program must not be killed by SIGPIPE. It must exit normally with 1, having noticed the
    // broken list.
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(ReadBytes(folder / "pipe-stderr.txt").find(Paragraph(FormatText(IDS_LIST_WRITE_FAILED, ""))),
              std::string::npos);
    // The plan is written even though listing it failed.
    EXPECT_EQ(FilesIn("PIPE"), std::vector<std::string>{"zurich-geneva.pln"});
}

}  // namespace
}  // namespace rw
