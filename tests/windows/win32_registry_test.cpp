#include "get_key_value.h"
#include "normal_file_test.h"
#include "recording_message_box.h"
#include "sys_info_keys.h"
#include "sys_info_starter.h"
#include "win32_registry.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// "表\ﾂｰﾙ.exe" in Shift-JIS; the second byte of 表 is a backslash.
const std::string kShiftJisName = "\x95\x5C\\\xC2\xB0\xD9.exe";

bool underWine()
{
    // Wine's ntdll exports this function and the one in Windows does not. The DLL is loaded in
    // every process, so a handle lookup is enough.
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

// A path in the system code page as the file system functions take it.
std::filesystem::path ansiPath(const std::string& text)
{
    const int size = static_cast<int>(text.size());
    // The first call has no output buffer and only returns the length needed; the second fills the
    // string. Passing the size explicitly keeps a terminator out of the path.
    std::wstring wide(MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string folderOfThisProgram()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string program(path, length);
    // The result has no trailing backslash, so callers add their own.
    return program.substr(0, program.rfind('\\'));
}

// The tests write the launcher's keys below HKEY_LOCAL_MACHINE, so they run only
// in a Wine prefix of their own, in code page 932 as the game's players have it.
// Every key they write is deleted again.
class Win32RegistryTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!underWine())
            GTEST_SKIP() << "writes HKEY_LOCAL_MACHINE: runs only in a Wine prefix";
        // Code page 932 reads the bytes 95 5C as one character. A single-byte code page would take
        // 5C as a path separator and split the Shift-JIS names in two.
        ASSERT_EQ(GetACP(), 932u) << "Wine needs LC_ALL=ja_JP.UTF-8 (and that locale generated)";
        removeKeys();
    }

    void TearDown() override { removeKeys(); }

    // Stores the bytes exactly as given, adding no terminator, so a case decides for itself
    // whether the text ends in NUL. A failed ASSERT leaves only this function, which is why
    // callers wrap it in ASSERT_NO_FATAL_FAILURE.
    static void setValue(const char* key, const char* name, DWORD type, const std::string& bytes)
    {
        HKEY opened = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr),
                  ERROR_SUCCESS);
        const LONG status = RegSetValueExA(opened, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                                           static_cast<DWORD>(bytes.size()));
        // Closed before the status is checked, because a failing ASSERT returns at once and would
        // leave the key open.
        RegCloseKey(opened);
        ASSERT_EQ(status, ERROR_SUCCESS);
    }

private:
    static void removeKeys()
    {
        // The results are ignored because either key may be absent, as before the first write.
        // Calling this from SetUp too clears what an interrupted run left behind.
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, kToolPathKey);
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSharedToolsKey);
    }
};

struct ValueCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    std::string name;
    DWORD type;
    std::string stored;
    bool expectFound;
    std::string expectedText;
};

void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.name;
}

class GetKeyValueTest : public Win32RegistryTest, public testing::WithParamInterface<ValueCase> { };

TEST_P(GetKeyValueTest, ReadsTheToolPath)
{
    const ValueCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(setValue(kToolPathKey, kToolPathValue, c.type, c.stored));
    Win32Registry registry;
    // Starts non-empty so that a failed read has to clear it to match an expected empty text.
    std::string text = "stale";

    EXPECT_EQ(GetKeyValue(registry, kLocalMachine, kToolPathKey, kToolPathValue, text), c.expectFound);
    EXPECT_EQ(text, c.expectedText);
}

const std::string kProgramFilesTool = "C:\\Program Files\\Common Files\\msinfo32.exe";

// The number's bytes are little-endian: 78 56 34 12 is 0x12345678, or 305419896 in decimal. For
// the length limit, 1023 characters plus NUL make 1024 bytes and are read whole, while 1024 plus
// NUL make 1025 and must give false and an empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetKeyValueTest,
    testing::Values(ValueCase{"TextWithNul", REG_SZ, kProgramFilesTool + '\0', true, kProgramFilesTool},
                    ValueCase{"TextWithoutNul", REG_SZ, kProgramFilesTool, true, kProgramFilesTool},
                    ValueCase{"ShiftJisText", REG_SZ, "C:\\" + kShiftJisName + '\0', true, "C:\\" + kShiftJisName},
                    ValueCase{"NumberReadsAsDecimal", REG_DWORD, "\x78\x56\x34\x12"s, true, "305419896"},
                    ValueCase{"TextFillingTheBuffer", REG_SZ, std::string(1023, 'x') + '\0', true,
                              std::string(1023, 'x')},
                    ValueCase{"TextLongerThanTheBuffer", REG_SZ, std::string(1024, 'x') + '\0', false, ""}),
    [](const testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

TEST_F(Win32RegistryTest, MissingKeyEmptiesTheText)
{
    Win32Registry registry;
    std::string text = "stale";

    EXPECT_FALSE(GetKeyValue(registry, kLocalMachine, kToolPathKey, kToolPathValue, text));
    EXPECT_EQ(text, "");
}

// Starts the program as the game does, directly with no arguments, and waits
// for it so that its record is on disk once StartSysInfo returns.
class WaitingLauncher : public ProgramLauncher {
public:
    bool start(const std::string& path) override
    {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        // The quotes keep a path with spaces together as the program's first argument. The string
        // is a named variable because CreateProcessA takes a writable command line.
        std::string commandLine = '"' + path + '"';
        if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process))
            return false;
        WaitForSingleObject(process.hProcess, INFINITE);
        // Both handles belong to the caller once the process has started, so each is closed.
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }
};

// Paths are below a scratch folder whose name has a space; empty ones are not written.
struct LaunchCase {
    std::string name;
    std::string toolPath;     // the registered tool
    std::string sharedFolder; // the shared tools folder
    std::string standIn;      // where the stand-in tool lies
    bool expectUnavailable;   // else the stand-in runs
};

void PrintTo(const LaunchCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartSysInfoTest : public Win32RegistryTest, public testing::WithParamInterface<LaunchCase> {
protected:
    void SetUp() override
    {
        Win32RegistryTest::SetUp();
        char temp[MAX_PATH];
        const DWORD length = GetTempPathA(MAX_PATH, temp);
        // GetTempPathA ends its result with a backslash, so the folder name follows directly.
        scratch_ = std::string(temp, length) + "nolu sys info";
        // Clears leftovers of an earlier run: an old record would pass for a launch, and copy_file
        // throws if its target already exists.
        std::filesystem::remove_all(ansiPath(scratch_));
    }

    void TearDown() override
    {
        std::filesystem::remove_all(ansiPath(scratch_));
        Win32RegistryTest::TearDown();
    }

    std::string inScratch(const std::string& path) const { return scratch_ + '\\' + path; }

    void placeStandIn(const std::string& path) const
    {
        const std::filesystem::path target = ansiPath(inScratch(path));
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(ansiPath(folderOfThisProgram() + "\\sys_info_stand_in.exe"), target);
    }

private:
    std::string scratch_;
};

TEST_P(StartSysInfoTest, StartsTheToolOrSaysItIsUnavailable)
{
    const LaunchCase& c = GetParam();
    if (!c.toolPath.empty()) {
        ASSERT_NO_FATAL_FAILURE(setValue(kToolPathKey, kToolPathValue, REG_SZ, inScratch(c.toolPath) + '\0'));
    }
    if (!c.sharedFolder.empty()) {
        ASSERT_NO_FATAL_FAILURE(setValue(kSharedToolsKey, kSharedToolsValue, REG_SZ, inScratch(c.sharedFolder) + '\0'));
    }
    if (!c.standIn.empty())
        placeStandIn(c.standIn);
    Win32Registry registry;
    WaitingLauncher launcher;
    NormalFileTest files;
    RecordingMessageBox messageBox;
    SysInfoStarter starter({registry, launcher, files}, messageBox);

    starter.StartSysInfo();

    if (!c.standIn.empty()) {
        EXPECT_EQ(files.isNormalFile(inScratch(c.standIn) + ".started"), !c.expectUnavailable);
    }
    EXPECT_EQ(messageBox.shown.size(), c.expectUnavailable ? 1u : 0u);
}

// In RegisteredProgramMissing a runnable tool lies in the shared folder, yet the registered path
// wins although nothing is there: no record may appear and one message is due. SharedToolsFolder
// registers only the folder, so MSINFO32.EXE has to be added to it.
INSTANTIATE_TEST_SUITE_P(Cases, StartSysInfoTest,
                         testing::Values(LaunchCase{"RegisteredPathWithSpaces", "Common Files\\MS Info\\msinfo32.exe",
                                                    "", "Common Files\\MS Info\\msinfo32.exe", false},
                                         LaunchCase{"RegisteredShiftJisPath", kShiftJisName, "", kShiftJisName, false},
                                         LaunchCase{"SharedToolsFolder", "", "Shared Tools",
                                                    "Shared Tools\\MSINFO32.EXE", false},
                                         LaunchCase{"RegisteredProgramMissing", "Gone\\msinfo32.exe", "Shared Tools",
                                                    "Shared Tools\\MSINFO32.EXE", true},
                                         LaunchCase{"NothingRegistered", "", "", "", true}),
                         [](const testing::TestParamInfo<LaunchCase>& info) { return info.param.name; });

} // namespace
