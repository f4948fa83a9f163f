/*
 * Turns file errors into the clerk's messages. A LinkedNamesError is told by the names it joins: a
 * link and what it points to, or two names of one file. Any other FileError falls back to the
 * write-error message built from its number.
 */
#include "shared/file_messages.h"

#include "platform/files.h"
#include "shared/result.h"

namespace olm {

namespace files = platform::files;

namespace {

// As the clerk knows the name: without the "./" of the working directory.
std::string faraPunct(std::string nume) {
    // rfind at position 0 tests only the prefix: "./FF1.txt" becomes "FF1.txt", while "a/./b"
    // stays as it is.
    if (nume.rfind("./", 0) == 0) {
        nume.erase(0, 2);
    }
    return nume;
}

} // namespace

std::string mesajNumeLegate(const platform::LinkedNamesError& e) {
    if (e.link()) {
        return std::string(e.directory() ? "Subdirectorul " : "Fisierul ") + faraPunct(e.file()) +
               " este o legatura catre " + e.other() + ".";
    }
    return "Fisierele " + faraPunct(e.file()) + " si " + faraPunct(e.other()) + " sunt unul si acelasi fisier.";
}

std::string mesajEsecScriere(const platform::FileError& e, const std::string& fisier) {
    // Only this subtype gets its own wording.
    if (const auto* legate = dynamic_cast<const platform::LinkedNamesError*>(&e)) {
        return mesajNumeLegate(*legate);
    }
    return mesajEroareScriere(e.number(), fisier);
}

} // namespace olm
