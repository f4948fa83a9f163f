#pragma once

// One running instance per working directory: a lock that the kernel holds on
// the file ".olm.lock" for as long as the program runs. The file is never
// deleted, so no lock is ever left stale: a run that ends, or is killed,
// releases it with its process. The process and computer written into it
// only name the holder to a start on another computer: they are not written
// where the file has a second name or this account may not write it, and
// the lock is held all the same.

#include <optional>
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
    // What stands in the lock file's place, where that keeps it from being
    // the lock.
    enum class InPlace {
        Nothing,            // no hindrance there: the error says why
        Directory,
        Link,               // a symbolic link, never followed
        SpecialFile,        // a FIFO, a socket, a device: never opened
        FileNotOpenable,    // a file this account may not open at all
        // Told only where the file system keeps no kernel locks: there the
        // file alone guards the directory, and one the owner cannot be
        // written into guards nothing.
        FileNotWritable,    // a file this account may only read
        FileWithSecondName, // a file that has another name too
    };
    struct Outcome {
        State state = State::Acquired;
        std::string host;  // HeldElsewhere: the other computer
        long long pid = 0; // HeldElsewhere: its process
        int error = 0;     // Failed: the program's error number (61 disk full, 70, 75...)
        InPlace inPlace = InPlace::Nothing; // Failed: what stands in the lock file's place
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
    Outcome failed(int err, InPlace inPlace = InPlace::Nothing);
    // Opens the lock file, making it when missing: nothing, or why it
    // cannot be the lock.
    std::optional<Outcome> open();
    // Writes this process and computer into the lock file.
    bool writeOwner();

    int fd_ = -1;
    bool held_ = false;
    bool kernelLocksWork_ = true; // false: the file system takes no kernel lock
    // FileNotWritable or FileWithSecondName: the owner is never written
    // into the lock file; Nothing: it is.
    InPlace ownerNotWritten_ = InPlace::Nothing;
};

} // namespace olm::platform
