#pragma once

#include <sys/types.h>

#include <fstream>
#include <string>

// The resident memory of process `pid` in KiB, from /proc; -1 when the
// process or its VmRSS line is not there.
inline long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}
