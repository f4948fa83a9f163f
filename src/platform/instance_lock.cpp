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
    Owner o;
    const std::string_view pid = line(0);
    std::from_chars(pid.data(), pid.data() + pid.size(), o.pid);
    o.host = std::string(line(2));
    return o;
}

bool processAlive(long long pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

} // namespace

InstanceLock::InstanceLock() = default;

InstanceLock::~InstanceLock() { release(); }

std::string InstanceLock::directory() { return QDir::currentPath().toStdString(); }

InstanceLock::Outcome InstanceLock::failed(int err, bool notAFile) {
    release();
    Outcome o;
    o.state = State::Failed;
    o.notAFile = notAFile;
    o.error = notAFile ? PathFileAccessError : writeError();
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

InstanceLock::Outcome InstanceLock::tryAcquire() {
    if (held_) {
        return {};
    }
    release();
    // Never followed: a link in the lock file's place would make the lock,
    // and the owner written into it, land outside the working directory.
    fd_ = ::open(LockFile, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd_ < 0) {
        const int err = errno;
        return failed(err, err == ELOOP || err == EISDIR || err == ENXIO);
    }
    struct stat st;
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        return failed(errno, true);
    }
    int locked;
    while ((locked = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    const int err = locked == 0 ? 0 : errno;
    kernelLock_ = locked == 0 || err == EWOULDBLOCK;
    const Owner owner = ownerIn(fd_);
    // Without the kernel's locks (some network shares) the file says alone
    // who holds the directory: a process of this computer that is gone holds
    // nothing.
    if (locked == 0 || (!kernelLock_ && (owner.host.empty() || (owner.host == thisHost() && !processAlive(owner.pid))))) {
        if (!writeOwner()) {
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
    if (kernelLock_) {
        return tryAcquire();
    }
    release();
    fd_ = ::open(LockFile, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd_ < 0 || !writeOwner()) {
        return failed(errno);
    }
    held_ = true;
    return {};
}

void InstanceLock::release() {
    if (fd_ < 0) {
        return;
    }
    if (held_ && !kernelLock_) {
        // The file alone says that the directory is in use: empty, it is free.
        ::ftruncate(fd_, 0);
    }
    ::close(fd_); // the kernel's lock goes with the file's last descriptor
    fd_ = -1;
    held_ = false;
}

} // namespace olm::platform
