#include "platform/instance_lock.h"

#include "platform/file_error.h"

#include <QDir>
#include <QSysInfo>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace olm::platform {

namespace {

constexpr const char* LockFile = ".olm.lock";

// Why nothing can be written in the directory: the program's error number of
// a file made and written there, 0 when that works.
int writeError() {
    const std::string probe = ".olm-tmp-lock-probe-" + std::to_string(::getpid());
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errorNumberFromErrno(errno);
    }
    // A full disk still takes an empty file: a page of data shows it.
    const std::string page(4096, '\n');
    int err = 0;
    if (::write(fd, page.data(), page.size()) != static_cast<ssize_t>(page.size()) ||
        ::fsync(fd) != 0) {
        err = errno != 0 ? errno : ENOSPC;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return err == 0 ? 0 : errorNumberFromErrno(err);
}

std::string thisHost() { return QSysInfo::machineHostName().toStdString(); }

// Who wrote himself into the lock file: "process\nolm\ncomputer\n", the
// layout earlier versions wrote too.
struct Owner {
    long long pid = 0;
    std::string host;
};

Owner ownerIn(int fd) {
    char bytes[512];
    const ssize_t n = ::pread(fd, bytes, sizeof bytes, 0);
    const std::string_view text(bytes, n > 0 ? static_cast<std::size_t>(n) : 0);
    const auto line = [&](std::size_t index) {
        std::size_t begin = 0;
        for (std::size_t i = 0; i < index && begin != std::string_view::npos; ++i) {
            begin = text.find('\n', begin);
            begin = begin == std::string_view::npos ? begin : begin + 1;
        }
        if (begin == std::string_view::npos) {
            return std::string_view();
        }
        const std::size_t end = text.find('\n', begin);
        return end == std::string_view::npos ? std::string_view() : text.substr(begin, end - begin);
    };
    // Only the layout a start writes names a holder: a lock file that is a
    // second name of a data file holds that file's lines.
    if (line(1) != "olm") {
        return {};
    }
    Owner o;
    const std::string_view pid = line(0);
    std::from_chars(pid.data(), pid.data() + pid.size(), o.pid);
    o.host = std::string(line(2));
    return o;
}

bool processAlive(long long pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

InstanceLock::InPlace inPlaceOf(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) {
        return InstanceLock::InPlace::Directory;
    }
    if (S_ISLNK(st.st_mode)) {
        return InstanceLock::InPlace::Link;
    }
    return S_ISREG(st.st_mode) ? InstanceLock::InPlace::Nothing : InstanceLock::InPlace::SpecialFile;
}

bool refusedByRights(int err) { return err == EACCES || err == EPERM || err == EROFS; }

} // namespace

InstanceLock::InstanceLock() = default;

InstanceLock::~InstanceLock() { release(); }

std::string InstanceLock::directory() { return QDir::currentPath().toStdString(); }

InstanceLock::Outcome InstanceLock::failed(int err, InPlace inPlace) {
    release();
    Outcome o;
    o.state = State::Failed;
    o.inPlace = inPlace;
    o.error = inPlace != InPlace::Nothing ? PathFileAccessError : writeError();
    if (o.error == 0) {
        o.error = err != 0 ? errorNumberFromErrno(err) : PathFileAccessError;
    }
    return o;
}

bool InstanceLock::writeOwner() {
    const std::string owner = std::to_string(::getpid()) + "\nolm\n" + thisHost() + "\n";
    return ::ftruncate(fd_, 0) == 0 &&
           ::pwrite(fd_, owner.data(), owner.size(), 0) == static_cast<ssize_t>(owner.size());
}

std::optional<InstanceLock::Outcome> InstanceLock::open() {
    // A FIFO, a socket or a device in its place is told, never opened: a
    // device may act on being opened.
    struct stat st;
    if (::lstat(LockFile, &st) == 0 && inPlaceOf(st) != InPlace::Nothing) {
        return failed(0, inPlaceOf(st));
    }
    // Never followed: a link in the lock file's place would make the lock,
    // and the owner written into it, land outside the working directory.
    fd_ = ::open(LockFile, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    const int err = errno;
    ownerNotWritten_ = InPlace::Nothing;
    if (fd_ < 0 && refusedByRights(err)) {
        // Another account's lock file (0644 by the usual umask): the kernel's
        // lock needs no more than reading, and it keeps out that account's
        // starts as well as this one's.
        fd_ = ::open(LockFile, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        ownerNotWritten_ = InPlace::FileNotWritable;
    }
    if (fd_ < 0) {
        // What took the lock file's place since it was looked at, or a file
        // this account may not open.
        InPlace found = InPlace::Nothing;
        if (::lstat(LockFile, &st) == 0) {
            found = S_ISREG(st.st_mode) && refusedByRights(err) ? InPlace::FileNotOpenable : inPlaceOf(st);
        }
        return failed(err, found);
    }
    if (::fstat(fd_, &st) != 0) {
        return failed(errno);
    }
    if (inPlaceOf(st) != InPlace::Nothing) {
        return failed(0, inPlaceOf(st));
    }
    // A second name makes the lock file another file too (a data file
    // linked to it, or a backup made by hard links, which gives the running
    // program's lock file a name in the backup): its bytes are not ours.
    if (st.st_nlink > 1 && ownerNotWritten_ == InPlace::Nothing) {
        ownerNotWritten_ = InPlace::FileWithSecondName;
    }
    return std::nullopt;
}

InstanceLock::Outcome InstanceLock::tryAcquire() {
    if (held_) {
        return {};
    }
    release();
    if (auto refused = open()) {
        return *refused;
    }
    int locked;
    while ((locked = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    const int err = locked == 0 ? 0 : errno;
    kernelLocksWork_ = locked == 0 || err == EWOULDBLOCK;
    // Without the kernel's locks (some network shares) the file says alone
    // who holds the directory. One this start may not write cannot say that
    // it does, and the bytes of a file with a second name are another
    // file's, naming no holder: the start is refused rather than run
    // unguarded.
    if (!kernelLocksWork_ && ownerNotWritten_ != InPlace::Nothing) {
        return failed(0, ownerNotWritten_);
    }
    const Owner owner = ownerIn(fd_);
    // Without them, a process of this computer that is gone holds nothing.
    if (locked == 0 || (!kernelLocksWork_ && (owner.host.empty() || (owner.host == thisHost() && !processAlive(owner.pid))))) {
        if (ownerNotWritten_ == InPlace::Nothing && !writeOwner()) {
            return failed(errno);
        }
        held_ = true;
        return {};
    }
    release();
    Outcome o;
    o.state = State::HeldHere;
    if (!owner.host.empty() && owner.host != thisHost()) {
        o.state = State::HeldElsewhere;
        o.host = owner.host;
        o.pid = owner.pid;
    }
    return o;
}

InstanceLock::Outcome InstanceLock::takeOver() {
    if (kernelLocksWork_) {
        return tryAcquire();
    }
    release();
    if (auto refused = open()) {
        return *refused;
    }
    if (ownerNotWritten_ != InPlace::Nothing) {
        return failed(0, ownerNotWritten_);
    }
    if (!writeOwner()) {
        return failed(errno);
    }
    held_ = true;
    return {};
}

void InstanceLock::release() {
    if (fd_ < 0) {
        return;
    }
    struct stat st;
    // The file alone says that the directory is in use: empty, it is free.
    // A second name it took meanwhile (a backup made by hard links) keeps
    // it as it is.
    if (held_ && !kernelLocksWork_ && ::fstat(fd_, &st) == 0 && st.st_nlink == 1) {
        ::ftruncate(fd_, 0);
    }
    ::close(fd_); // the kernel's lock goes with the file's last descriptor
    fd_ = -1;
    held_ = false;
}

} // namespace olm::platform
