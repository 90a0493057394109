/*
 * Turns errno values and file modes into short Chinese phrases for messages about failed reads and
 * saves. The phrases name no file, so a caller adds the path itself.
 */
#include "fileio/SystemErrorReason.h"

#include <sys/stat.h>
#include <cerrno>

namespace korvane {

std::string systemErrorReason(int error, FileAccess access) {
    const bool reading = access == FileAccess::read;
    switch (error) {
    case EACCES:
    case EPERM: return reading ? "没有读取权限" : "没有写入权限";
    case ENOENT: return reading ? "文件不存在" : "文件夹不存在";
    case ENOTDIR: return "路径中有一段不是文件夹";
    case EISDIR: return reading ? "这是一个文件夹，不是文件" : "同名的文件夹已存在";
    case ENAMETOOLONG: return "文件名或路径太长";
    case ELOOP: return "符号链接的层次太多或形成了循环";
    case ENOSPC: return "磁盘空间不足";
    case EDQUOT: return "超出磁盘配额";
    case EROFS: return "磁盘只读";
    case EFBIG: return "文件超出了允许的大小";
    case EIO: return "磁盘读写出错";
    case EMFILE:
    case ENFILE: return "打开的文件太多";
    case ENOMEM: return "内存不足";
    case ENXIO:
    case ENODEV: return "设备不存在或无法使用";
    case EBUSY:
    case ETXTBSY: return "文件正在被使用";
    case EAGAIN: return "资源暂时不可用，请稍后再试";
    case EINVAL: return "该文件不支持这种读写方式";
    case EPIPE: return "管道的读取端已关闭";
    case EXDEV: return "不能跨磁盘替换文件";
    case EEXIST: return "文件已存在";
    // An error without its own phrase keeps its number, so it can still be looked up.
    default: return "系统错误（错误码 " + std::to_string(error) + "）";
    }
}

// Takes the whole st_mode, since the macros mask out the permission bits; character and block
// devices share one word.
std::string_view specialFileKind(mode_t mode) {
    if (S_ISDIR(mode)) return "文件夹";
    if (S_ISFIFO(mode)) return "命名管道（FIFO）";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "设备";
    if (S_ISSOCK(mode)) return "套接字";
    return "特殊文件";
}

}  // namespace korvane
