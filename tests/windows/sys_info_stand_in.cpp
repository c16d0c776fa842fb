// Stands in for the System Information tool: records that it was started by
// writing an empty file named after itself, with ".started" added.
#include <windows.h>

#include <fstream>
#include <string>

int main()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return 1;
    std::ofstream record(std::string(path, length) + ".started");
    return record ? 0 : 1;
}
