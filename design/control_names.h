#pragma once

#include <string>

// The objectName of every control of the two windows. The short and numbered
// names are those of the window design; each is spelt out here once, beside
// what it is, and everything else (windows, tests, benchmarks) uses these.
namespace controlNames {

// The game window and its tick.
inline constexpr char gameWindow[] = "Form1";
inline constexpr char tickTimer[] = "Timer1";

// Menus and their commands.
inline constexpr char gameMenu[] = "game";
inline constexpr char startCommand[] = "start";
inline constexpr char endCommand[] = "end";
inline constexpr char helpMenu[] = "help";
inline constexpr char versionCommand[] = "ver";

// The lane controls at the bottom of the window.
inline constexpr char buttonA[] = "Command1"; // lane 0
inline constexpr char buttonS[] = "Command3"; // lane 1
inline constexpr char buttonD[] = "Command2"; // lane 2
inline constexpr char fTarget[] = "Label4";   // lane 3, a label over two discs
inline constexpr char fTargetOuterDisc[] = "Shape1";
inline constexpr char fTargetInnerDisc[] = "Shape2";

// The on-screen control of a lane, 0..3.
inline const char* laneControl(int lane)
{
    static constexpr const char* controls[] = {buttonA, buttonS, buttonD, fTarget};
    return controls[lane];
}

// The counters and their captions.
inline constexpr char pointsCounter[] = "Label1(0)";
inline constexpr char missCounter[] = "Label1(1)";
inline constexpr char missCaption[] = "Label2(0)";
inline constexpr char pointsCaption[] = "Label2(1)";

// The play field and what it holds.
inline constexpr char playField[] = "Picture1";
inline constexpr char title[] = "Label5";
inline constexpr char credit[] = "Label3";
inline constexpr char gameOver[] = "ll";
inline constexpr char hitBadge[] = "hit";
inline constexpr char missBadge[] = "miss";

// Bar image 0..4: bars 0..3 fall in lanes 0..3, bar 4 is the spare.
inline std::string bar(int index)
{
    return "ber(" + std::to_string(index) + ")";
}

// Line 0..4, numbered as in layout::lines.
inline std::string line(int index)
{
    return "Line1(" + std::to_string(index) + ")";
}

// The version window.
namespace about {
    inline constexpr char window[] = "frmAbout";
    inline constexpr char okButton[] = "cmdOK";
    inline constexpr char sysInfoButton[] = "cmdSysInfo";
    inline constexpr char icon[] = "picIcon";
    inline constexpr char title[] = "lblTitle";
    inline constexpr char version[] = "lblVersion";
    inline constexpr char credit[] = "Label1";
} // namespace about

} // namespace controlNames
