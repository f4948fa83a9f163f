/*
 * Builds the file layer's exceptions, and maps a failed system call's errno onto the program's
 * error numbers that messages show.
 */
#include "platform/file_error.h"

#include <cerrno>

namespace olm::platform {

FileError::FileError(int number, const std::string& file, const std::string& what)
    : std::runtime_error(what), number_(number), file_(file) {}

// Always error 75; the message reads "is a link to" when link is set, else says both names are one
// file.
LinkedNamesError::LinkedNamesError(const std::string& file, const std::string& other, bool link, bool directory)
    : FileError(PathFileAccessError, file,
                link ? file + " is a link to " + other : file + " and " + other + " are one file"),
      other_(other), link_(link), directory_(directory) {}

int errorNumberFromErrno(int err) {
    switch (err) {
    case ENOENT:
        return FileNotFound;
    case ENOSPC:
#ifdef EDQUOT
    // A filled disk quota counts as a full diskette (61), as does a file grown past its size
    // limit.
    case EDQUOT:
#endif
    case EFBIG:
        return DiskFull;
    case EACCES:
    case EPERM:
        return PermissionDenied;
    case EROFS: // a write-protected diskette
    case EISDIR:
    case EBUSY:
    case ETXTBSY:
        return PathFileAccessError;
    case EIO:
        return DeviceIoError;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return BadFileName;
    case ENOTDIR:
        // A path part that is no directory counts as a missing path (76).
        return PathNotFound;
    case EEXIST:
        return FileAlreadyExists;
    case ENXIO:
    case ENODEV:
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
        return DiskNotReady;
    // Any errno not listed is reported as 75.
    default:
        return PathFileAccessError;
    }
}

} // namespace olm::platform
