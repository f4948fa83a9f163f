#pragma once

// One running instance per working directory: a lock that the kernel holds on
// the file ".olm.lock" for as long as the program runs. The file is never
// deleted, so no lock is ever left stale: a run that ends, or is killed,
// releases it with its process.

#include <string>

namespace olm::platform {

class InstanceLock {
public:
    enum class State {
        Acquired,
        HeldHere,      // by a running instance on this computer
        HeldElsewhere, // by an instance on another computer sharing the directory
        Failed,        // the lock file cannot be made
    };
    struct Outcome {
        State state = State::Acquired;
        std::string host;  // HeldElsewhere: the other computer
        long long pid = 0; // HeldElsewhere: its process
        int error = 0;     // Failed: the program's error number (61 disk full, 70, 75...)
        bool notAFile = false; // Failed: something else than a file stands in the lock file's place
    };

    InstanceLock();
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock of the current directory.
    Outcome tryAcquire();
    // True when the lock was taken.
    bool acquire() { return tryAcquire().state == State::Acquired; }
    // Takes the lock that an instance on another computer holds, when that
    // instance is gone: where the file system keeps the kernel's locks (a
    // local disk, most network shares) the lock is free as soon as that
    // instance ends, so it is asked for again; where it does not, the other
    // computer's name is written over.
    Outcome takeOver();
    // Gives the lock up (also done on destruction).
    void release();

    // The directory the lock guards, as the clerk is shown it.
    static std::string directory();

private:
    Outcome failed(int err, bool notAFile = false);
    // Writes this process and computer into the lock file.
    bool writeOwner();

    int fd_ = -1;
    bool held_ = false;
    bool kernelLock_ = true; // false: the file system takes no kernel lock
};

} // namespace olm::platform
