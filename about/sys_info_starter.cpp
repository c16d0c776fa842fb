#include "sys_info_starter.h"

#include "get_key_value.h"
#include "nolu_version.h"
#include "sys_info_keys.h"

#include <string>

namespace {

const std::string kUnavailableText = "現時点ではｼｽﾃﾑ情報を使用できません";

} // namespace

SysInfoStarter::SysInfoStarter(const SysInfoServices& services, OkMessageBox& messageBox)
    : services_(services)
    , messageBox_(messageBox)
{
}

void SysInfoStarter::StartSysInfo()
{
    if (!startTool())
        messageBox_.show(kUnavailableText, kProgramTitle);
}

// A registered tool path is run as it is, without asking whether the file exists,
// and when it fails to start the shared tools folder is not tried.
bool SysInfoStarter::startTool()
{
    std::string path;
    if (GetKeyValue(services_.registry, kLocalMachine, kToolPathKey, kToolPathValue, path))
        return services_.launcher.start(path);

    if (!GetKeyValue(services_.registry, kLocalMachine, kSharedToolsKey, kSharedToolsValue, path))
        return false;
    path += "\\MSINFO32.EXE";
    return services_.files.isNormalFile(path) && services_.launcher.start(path);
}
