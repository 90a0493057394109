/*
 * Turns failed standard streams into an exit status or a message.
 */
#include "cli/StandardStreams.h"

#include <cerrno>
#include <iostream>

namespace korvane::cli {

int finishOutput(int status) {
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "korvane-check：标准输出未能全部写出，输出不完整\n";
        status = 2;
    }
    std::cerr.flush();
    return std::cerr ? status : 2;
}

bool reportInputFailure() {
    if (!std::cin.bad()) return false;
    // errno is read here, so call this straight after the failed read.
    std::cerr << (errno == EISDIR ? "korvane-check：无法读取标准输入：它是一个文件夹\n"
                                  : "korvane-check：无法读取标准输入\n");
    return true;
}

}  // namespace korvane::cli
