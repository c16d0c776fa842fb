/*
 * Runs SysInfoStarter over fakes and compares what it did: the programs it tried to start, in
 * order, and the messages it showed. The first suite feeds it registry contents through
 * FakeRegistry and also checks that keys are closed properly. The second puts DesktopRegistry in
 * that place, which picks from a list of candidate programs by what the same fake disk holds. Both
 * are tables of cases, so a new situation usually needs just a new row.
 */
#include "desktop_registry.h"
#include "fake_disk.h"
#include "fake_registry.h"
#include "recording_message_box.h"
#include "sys_info_starter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// PATH under this key names the program itself, while MSINFO under kSharedKey names a folder, to
// which the starter adds "\MSINFO32.EXE".
const std::string kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kSharedKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kInstalledTool = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
const ShownMessage kUnavailable{"現時点ではｼｽﾃﾑ情報を使用できません", "Nolu"};

// "C:\表\ﾂｰﾙ.exe" in Shift-JIS; the second byte of 表 is a backslash.
const std::string kShiftJisTool = "C:\\\x95\x5C\\\xC2\xB0\xD9.exe";

// The bytes are stored exactly as given: a case that wants a closing NUL adds it itself.
FakeKey toolPath(const std::string& bytes, std::uint32_t type = kRegText)
{
    return {kToolKey, {{"PATH", {type, bytes}}}};
}

FakeKey sharedTools(const std::string& bytes)
{
    return {kSharedKey, {{"MSINFO", {kRegText, bytes}}}};
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct LaunchCase {
    std::string name;
    std::vector<FakeKey> keys;
    std::set<std::string> files;
    std::vector<std::string> expectedStarts; // every launch tried, in order
    bool expectUnavailable;
};

// Has gtest describe a case by its name rather than by a dump of its bytes.
void PrintTo(const LaunchCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartSysInfoTest : public testing::TestWithParam<LaunchCase> { };

// Every key is opened read-only and closed exactly once, only after a
// successful open; the tool starts or the message box shows once, never both.
TEST_P(StartSysInfoTest, StartsTheToolOrSaysItIsUnavailable)
{
    const LaunchCase& c = GetParam();
    FakeRegistry registry(c.keys);
    FakeDisk disk(c.files);
    RecordingMessageBox messageBox;
    SysInfoStarter starter({registry, disk, disk}, messageBox);

    starter.StartSysInfo();

    // The fake disk records an attempt before deciding whether it succeeds, so failed starts count
    // here too.
    EXPECT_EQ(disk.startAttempts, c.expectedStarts);
    EXPECT_EQ(messageBox.shown,
              c.expectUnavailable ? std::vector<ShownMessage>{kUnavailable} : std::vector<ShownMessage>{});
    EXPECT_EQ(registry.keysLeftOpen(), 0u);
    EXPECT_EQ(registry.badCloses, 0);
}

// 3 + 1020 characters and a NUL make 1024 bytes, the largest value the starter takes; the path
// without its NUL is 1023 long. One more 'y' makes 1025, which is refused.
const std::string k1024Bytes = "C:\\" + std::string(1020, 'x') + '\0';

// The number's bytes are little-endian: 78 56 34 12 is 0x12345678, or 305419896 in decimal, and
// that text is started as a program. The shared folder is tried only when PATH cannot be read: a
// registered path that fails to start ends in the message even though C:\Tools holds the tool. In
// the shared folder the file is looked for first, so a missing one leaves no start attempt, unlike
// a bad registered path.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartSysInfoTest,
    testing::Values(
        LaunchCase{"RegisteredPathWithSpacesRunsAsOneProgram",
                   {toolPath(kInstalledTool + '\0')},
                   {kInstalledTool},
                   {kInstalledTool},
                   false},
        LaunchCase{"RegisteredPathWithoutNul", {toolPath(kInstalledTool)}, {kInstalledTool}, {kInstalledTool}, false},
        LaunchCase{"ShiftJisPathWithNul", {toolPath(kShiftJisTool + '\0')}, {kShiftJisTool}, {kShiftJisTool}, false},
        LaunchCase{"ShiftJisPathWithoutNul", {toolPath(kShiftJisTool)}, {kShiftJisTool}, {kShiftJisTool}, false},
        LaunchCase{"NumberValueReadsAsDecimal",
                   {toolPath("\x78\x56\x34\x12"s, kRegNumber)},
                   {"305419896"},
                   {"305419896"},
                   false},
        LaunchCase{"ValueFillingTheWholeBuffer",
                   {toolPath(k1024Bytes)},
                   {k1024Bytes.substr(0, 1023)},
                   {k1024Bytes.substr(0, 1023)},
                   false},
        LaunchCase{"ValueTooLargeForTheBufferCountsAsMissing",
                   {toolPath(k1024Bytes + 'y'), sharedTools("C:\\Tools")},
                   {},
                   {},
                   true},
        LaunchCase{"RegisteredPathThatFailsToStartSkipsTheSharedFolder",
                   {toolPath("C:\\Gone\\msinfo32.exe"), sharedTools("C:\\Tools")},
                   {"C:\\Tools\\MSINFO32.EXE"},
                   {"C:\\Gone\\msinfo32.exe"},
                   true},
        LaunchCase{"SharedFolderHoldingTheTool",
                   {{kToolKey, {}}, sharedTools("C:\\Program Files\\Tools"s + '\0')},
                   {"C:\\Program Files\\Tools\\MSINFO32.EXE"},
                   {"C:\\Program Files\\Tools\\MSINFO32.EXE"},
                   false},
        LaunchCase{"SharedFolderWithoutTheTool", {sharedTools("C:\\Tools")}, {"C:\\Tools\\msinfo.exe"}, {}, true},
        LaunchCase{"BothValuesMissing", {}, {kInstalledTool}, {}, true}),
    [](const testing::TestParamInfo<LaunchCase>& info) { return info.param.name; });

// Like LaunchCase but without keys, as DesktopRegistry answers from the installed files.
struct DesktopCase {
    std::string name;
    std::set<std::string> installed;
    std::vector<std::string> expectedStarts;
    bool expectUnavailable;
};

void PrintTo(const DesktopCase& c, std::ostream* os)
{
    *os << c.name;
}

class DesktopRegistryTest : public testing::TestWithParam<DesktopCase> { };

// Without a Windows registry the first installed candidate stands in for the tool.
TEST_P(DesktopRegistryTest, StartsTheFirstInstalledProgram)
{
    const DesktopCase& c = GetParam();
    FakeDisk disk(c.installed);
    // Given the same disk as the starter, so the program it offers is one the starter can also
    // find and start.
    DesktopRegistry registry({"/usr/bin/first-info", "/usr/bin/second-info"}, disk);
    RecordingMessageBox messageBox;
    SysInfoStarter starter({registry, disk, disk}, messageBox);

    starter.StartSysInfo();

    EXPECT_EQ(disk.startAttempts, c.expectedStarts);
    EXPECT_EQ(messageBox.shown,
              c.expectUnavailable ? std::vector<ShownMessage>{kUnavailable} : std::vector<ShownMessage>{});
}

// With both installed only the first is tried, and with none no start is attempted: the message
// comes straight away.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopRegistryTest,
    testing::Values(
        DesktopCase{"BothInstalled", {"/usr/bin/first-info", "/usr/bin/second-info"}, {"/usr/bin/first-info"}, false},
        DesktopCase{"OnlySecondInstalled", {"/usr/bin/second-info"}, {"/usr/bin/second-info"}, false},
        DesktopCase{"NoneInstalled", {}, {}, true}),
    [](const testing::TestParamInfo<DesktopCase>& info) { return info.param.name; });

} // namespace
