#pragma once

// The small steps of the file layer that both the single rewrites
// (files.cpp) and the commits of several files (file_transaction.cpp) take:
// one place for each.

#include "platform/file_error.h"
#include "platform/files.h"

#include <cerrno>
#include <filesystem>
#include <string>

namespace olm::platform::files::steps {

// The directory a path stands in, "." for a bare name.
std::filesystem::path directoryOf(const std::filesystem::path& p);
// Whether anything stands under the name, a link to nothing too.
bool entryExists(const std::filesystem::path& p);
// A call on `file` that failed with `err` ("create", "replace", ...).
FileError errnoError(int err, const std::filesystem::path& file, const std::string& action);
// The failure to make `file`: a missing directory is told as such.
FileError createError(int err, const std::filesystem::path& file);

// Makes a new entry under a fresh scratch name beside `target`: `make(path)`
// returns 0, or the errno of its failure; a name another process took
// meanwhile is tried again under another. Returns the name; a failure is
// told of `shown`.
template <typename Make>
std::filesystem::path makeScratch(const std::filesystem::path& target, const std::filesystem::path& shown, Make make) {
    for (int attempt = 0;; ++attempt) {
        std::filesystem::path scratch = scratchBeside(target);
        const int err = make(scratch);
        if (err == 0) {
            return scratch;
        }
        if (err != EEXIST || attempt >= 100) {
            throw createError(err, shown);
        }
    }
}

} // namespace olm::platform::files::steps
