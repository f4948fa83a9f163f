// The start-up and exit of the program's work on the data files.

#include "main_window/startup.h"
#include "platform/file_transaction.h"
#include "shared/state.h"
#include "support/fakes.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <sys/stat.h>

namespace {

using olm::testing::readBytes;
using olm::testing::writeBytes;

// Three lines and eof, each CRLF-ended; the reader requires the eof line, as the
// OnlyAMissingFiscalYearStopsTheStart table shows.
const std::string kCuantum =
    "2002,3,31\r\n"
    " 1,1600000,0.5,0.5,0.5,\r\n"
    "13,19200000,5,1,0.5,0.5,0.15,0.15,\r\n"
    "eof\r\n";
// One grid row; its last field is read into Impozitar[0].procent.
const std::string kImpozitar = " 1,0,1800000,0,18\r\neof\r\n";

class Startup : public ::testing::Test {
protected:
    // Each test starts from reset globals, so AnFiscal reads 0 until a start reads Cuantum.txt.
    void SetUp() override { olm::resetState(); }
};

// PornesteLucrul reports Pornit with an empty message and fills AnFiscal and the grid;
// TerminaLucrul returns an empty string on success and swaps the files back.
TEST_F(Startup, ReadsTheParametersAndSwapsTheFiles) {
    writeBytes("Cuantum.txt", kCuantum);
    writeBytes("Impozitar.txt", kImpozitar);
    writeBytes("FF1.txt", "last year\r\n");
    olm::platform::InstanceLock lock;

    auto r = olm::PornesteLucrul(lock);

    EXPECT_EQ(r.stare, olm::StarePornire::Pornit);
    EXPECT_EQ(r.mesaj, "");
    EXPECT_EQ(olm::AnFiscal, 2002);
    EXPECT_EQ(olm::Impozitar[0].procent, 18);
    EXPECT_EQ(readBytes("FF1_2001.txt"), "last year\r\n");
    EXPECT_EQ(olm::TerminaLucrul(), "");
    EXPECT_EQ(readBytes("FF1.txt"), "last year\r\n");
    EXPECT_TRUE(std::filesystem::exists("FF1_2002.txt"));
}

// With Cuantum.txt missing, the start ends as FaraParametri before any file is copied or created,
// and FF1.txt keeps its bytes.
TEST_F(Startup, WithoutDeductionParametersNoDataFileIsTouched) {
    writeBytes("Impozitar.txt", kImpozitar);
    writeBytes("FF1.txt", "last year\r\n");
    olm::platform::InstanceLock lock;

    auto r = olm::PornesteLucrul(lock);

    EXPECT_EQ(r.stare, olm::StarePornire::FaraParametri);
    EXPECT_NE(r.mesaj.find("Cuantum.txt"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("FF1_2001.txt"));
    EXPECT_FALSE(std::filesystem::exists("Repfisc.txt"));
    EXPECT_FALSE(std::filesystem::exists("Rep_.txt"));
    EXPECT_EQ(readBytes("FF1.txt"), "last year\r\n");
}

// A grid without eof is only reported; the start goes on and creates FF1.txt.
TEST_F(Startup, AnUnreadableGridIsReportedButTheWorkGoesOn) {
    writeBytes("Cuantum.txt", kCuantum);
    writeBytes("Impozitar.txt", " 1,0,1800000,0,18\r\n"); // no "eof"
    olm::platform::InstanceLock lock;

    auto r = olm::PornesteLucrul(lock);

    EXPECT_EQ(r.stare, olm::StarePornire::Pornit);
    EXPECT_NE(r.mesaj.find("mpozitar"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists("FF1.txt"));
}

// Of these rows, only a bad year line stops the start; every other damaged file lets it go on,
// with a message and with the unread parameters left as they were.
TEST_F(Startup, OnlyAMissingFiscalYearStopsTheStart) {
    const std::string neschimbati = " Parametrii care nu au putut fi cititi au ramas neschimbati.";
    const std::string oprit = " Programul nu poate porni fara parametrii din Cuantum.txt.";
    const struct {
        const char* name;
        std::string cuantum;
        olm::StarePornire stare;
        std::string mesaj;
        // DeducereBaza[0] is set to 5 before each run, so 5 here means the value was not read.
        double lunaIanuarie; // the base deduction of January read, or as it was
    } rows[] = {
        {"no eof after the annual line", "2002,3,31\r\n 1,1700000,0.5,0.5,0.5,\r\n13,9,5,1,0.5,0.5,0.15,0.15,\r\n",
         olm::StarePornire::Pornit, "Fisierul Cuantum.txt nu se termina cu linia eof." + neschimbati, 1700000},
        {"a malformed month line", "2002,3,31\r\n 1,1700000,0.5\r\neof\r\n", olm::StarePornire::Pornit,
         "Fisierul Cuantum.txt are linia 2 eronata." + neschimbati, 5},
        {"a byte-order mark", "\xEF\xBB\xBF" + kCuantum, olm::StarePornire::Pornit, "", 1600000},
        {"a year of two digits", "02,3,31\r\neof\r\n", olm::StarePornire::FaraParametri,
         "Fisierul Cuantum.txt are linia 1 eronata: anul fiscal \"02\" nu este un an din patru cifre intre 1990 si "
         "2100." + oprit, 5},
        {"only the first line", "2002,3,31\r\n", olm::StarePornire::Pornit,
         "Fisierul Cuantum.txt este incomplet." + neschimbati, 5},
    };
    // Traced: a malformed month line keeps 5; without eof the month line is still read, giving
    // 1700000; a byte-order mark is skipped, with no message and 1600000 read.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Reset on every row, so one row's parameters cannot leak into the next.
        olm::resetState();
        olm::DeducereBaza[0] = 5;
        writeBytes("Cuantum.txt", row.cuantum);
        writeBytes("Impozitar.txt", kImpozitar);
        writeBytes("FF1.txt", "last year\r\n");
        // Removed so the check below reflects only this row's start.
        std::filesystem::remove("FF1_2001.txt");
        olm::platform::InstanceLock lock;

        const auto r = olm::PornesteLucrul(lock);

        EXPECT_EQ(r.stare, row.stare);
        EXPECT_EQ(r.mesaj, row.mesaj);
        EXPECT_EQ(olm::DeducereBaza[0], row.lunaIanuarie);
        // The previous year's copy exists exactly when the start went ahead.
        EXPECT_EQ(std::filesystem::exists("FF1_2001.txt"), row.stare == olm::StarePornire::Pornit);
        if (r.stare == olm::StarePornire::Pornit) {
            // Each started run is ended, so the next row finds the files swapped back.
            EXPECT_EQ(olm::TerminaLucrul(), "");
        }
    }
}

// A start that cannot hold the lock touches no file: a second instance on
// the same directory ends silently, also where a copy made by hard links
// shares its lock file; anything but a file in the lock file's place is
// told and left as it is, a link there never followed. A lock file with a
// second name is held, and never written.
TEST_F(Startup, AStartWithoutTheLockStopsBeforeAnyFile) {
    namespace fs = std::filesystem;
    using fs::create_hard_link, olm::StarePornire;
    // Valid parameter files, so any stop comes from the lock alone.
    writeBytes("Cuantum.txt", kCuantum);
    writeBytes("Impozitar.txt", kImpozitar);
    const struct {
        const char* name;
        // Sets up what stands at .olm.lock and may take the lock through the first instance; it
        // returns false when the setup itself failed.
        bool (*make)(olm::platform::InstanceLock& other); // what stands there, and who holds it
        StarePornire stare;
        // The part of the refusal that names what stands at the lock path; empty means the start
        // shows no message.
        std::string told = ""; // in the refusal
    } rows[] = {
        {"another instance", [](auto& o) { return o.acquire(); }, StarePornire::AltaInstanta},
        {"another instance, its folder copied by hard links",
         [](auto& o) { return o.acquire() && (create_hard_link(".olm.lock", "copie"), true); }, StarePornire::AltaInstanta},
        {"another instance holding a second name of a data file, which names no computer to ask about",
         [](auto& o) { return create_hard_link("Cuantum.txt", ".olm.lock"), o.acquire(); }, StarePornire::AltaInstanta},
        {"a directory", [](auto&) { return fs::create_directory(".olm.lock"); }, StarePornire::Oprit, "un director"},
        {"a link to a file of the directory", [](auto&) { return fs::create_symlink("Cuantum.txt", ".olm.lock"), true; },
         StarePornire::Oprit, "o legatura"},
        {"a FIFO", [](auto&) { return ::mkfifo(".olm.lock", 0666) == 0; }, StarePornire::Oprit, "un fisier special"},
        {"a second name of a data file", [](auto&) { return create_hard_link("Cuantum.txt", ".olm.lock"), true; },
         StarePornire::Pornit},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        olm::resetState();
        // Clears the previous row's entry, which may be a file, link or FIFO; a directory left
        // there is empty.
        fs::remove(".olm.lock");
        // The first instance stays alive through the call, so its lock is held while the second
        // one tries.
        olm::platform::InstanceLock first, second;
        ASSERT_TRUE(row.make(first));
        // Snapshot of the directory, to prove that a refused start created or removed nothing.
        const auto before = olm::testing::entries();
        // symlink_status reports a link as a link rather than as its target.
        const auto stood = fs::symlink_status(".olm.lock").type();

        auto r = olm::PornesteLucrul(second);

        EXPECT_EQ(r.stare, row.stare);
        // The refusal names the full working directory and what was found at the lock path.
        EXPECT_EQ(r.mesaj, row.told.empty() ? "" : "Programul nu poate porni: in directorul de lucru " +
                  olm::testing::workDir() + " nu se poate crea fisierul de blocare (in locul fisierului .olm.lock se afla " +
                  row.told + ").");
        // Whatever stood at the lock path is left as the same kind of entry.
        EXPECT_EQ(fs::symlink_status(".olm.lock").type(), stood);
        // AnFiscal stays 0 when the start stops, so Cuantum.txt was not even read.
        EXPECT_EQ(olm::AnFiscal, row.stare == StarePornire::Pornit ? 2002 : 0);
        // Entries stay unchanged exactly when the start did not go ahead.
        EXPECT_EQ(olm::testing::entries() == before, row.stare != StarePornire::Pornit);
        second.release();
        // Cuantum.txt keeps its bytes even where .olm.lock is a second name for it and was locked.
        EXPECT_EQ(readBytes("Cuantum.txt"), kCuantum);
    }
}

} // namespace

namespace {

using olm::testing::fakeDialogs;

// The lock is the kernel's: another computer's program holds it for as long
// as it runs (what it leaves when it ends holds nothing), and its name in the
// lock file is only for the question.
TEST_F(Startup, AnotherComputersLockIsNamedAndNeverTakenWhileItsProgramRuns) {
    writeBytes("Cuantum.txt", kCuantum);
    writeBytes("Impozitar.txt", kImpozitar);
    // The other instance holds the kernel lock; the text written next changes only what the
    // question shows.
    olm::platform::InstanceLock other;
    ASSERT_TRUE(other.acquire());
    // Process number, program and computer name, one per line, as the question quotes them.
    writeBytes(".olm.lock", "4242\nolm\nalt-calculator\n");
    // Both answers must end the same way, since the lock stays held by the other instance.
    for (bool takeOver : {false, true}) {
        SCOPED_TRACE(takeOver);
        // Queued before the start, because the question is asked inside PornesteLucrul.
        fakeDialogs().answer(takeOver ? olm::platform::Answer::Yes : olm::platform::Answer::No);
        olm::platform::InstanceLock lock;

        const auto r = olm::PornesteLucrul(lock);

        EXPECT_EQ(r.stare, olm::StarePornire::AltaInstanta);
        EXPECT_NE(fakeDialogs().texts().back().find("Directorul de lucru " + olm::testing::workDir() +
                                                    " este folosit de programul pornit pe calculatorul "
                                                    "alt-calculator (procesul 4242)"),
                  std::string::npos);
        // Enter answers No: the other computer's program may be running still.
        EXPECT_EQ(fakeDialogs().messages.back().buttons, olm::platform::Buttons::YesNoDefaultNo);
        // Neither answer lets the start swap any file in.
        EXPECT_FALSE(std::filesystem::exists("FF1.txt"));
        // The refused start leaves the other instance's lock file as it was.
        EXPECT_EQ(readBytes(".olm.lock"), "4242\nolm\nalt-calculator\n");
    }
}

// The journal names a scratch file whose rename onto FF1_2002.txt was interrupted, and J19 holds a
// half-written scratch file.
TEST_F(Startup, InterruptedWritesAreFinishedBeforeTheFilesAreRead) {
    writeBytes("Cuantum.txt", kCuantum);
    writeBytes("Impozitar.txt", kImpozitar);
    // The working files are marked as belonging to another year, so the start must bring in the
    // fiscal year's copy.
    writeBytes(".olm-an", "lucru=2001\r\n");
    writeBytes("FF1_2002.txt", "saved before the crash\r\n");
    writeBytes(".olm-tmp-0123456789", "saved by the crashed commit\r\n");
    writeBytes(".olm-jurnal", olm::platform::files::commitRecordText({{".olm-tmp-0123456789", "FF1_2002.txt"}}));
    std::filesystem::create_directory("J19");
    writeBytes("J19/.olm-tmp-abcdefghij", "half a backup copy");
    olm::platform::InstanceLock lock;

    const auto r = olm::PornesteLucrul(lock);

    EXPECT_EQ(r.stare, olm::StarePornire::Pornit);
    // One journal rename was redone, and one stray scratch file was removed.
    EXPECT_EQ(r.renumiriReluate, 1);
    EXPECT_EQ(r.temporareSterse, 1);
    // The recovered content replaced the older FF1_2002.txt, and the swap then made it FF1.txt, so
    // the recovery ran before the files were read.
    EXPECT_EQ(readBytes("FF1.txt"), "saved by the crashed commit\r\n");
    EXPECT_EQ(olm::testing::entries("J19"), std::vector<std::string>{});
}

// Every entry below the test's directory and what it holds, the lock of its
// working directory "w" aside.
std::map<std::string, std::string> tree() {
    // Keyed by path; a directory maps to "<dir>" so that a file and a directory at the same path
    // differ.
    std::map<std::string, std::string> t;
    for (const auto& e : std::filesystem::recursive_directory_iterator("..")) {
        t[e.path()] = e.is_directory() ? "<dir>" : readBytes(e.path());
    }
    // Left out because the start under test writes this lock file.
    t.erase("../w/.olm.lock");
    return t;
}

// A record that is not whole, or whose names on disk are not what a commit
// leaves, or whose rename fails, leaves every file and scratch file as it
// was, here and outside: which scratch file goes where is not known.
TEST_F(Startup, AnInterruptedWriteThatCannotBeFinishedStopsTheStartNamingOnlyDataFiles) {
    namespace fs = std::filesystem;
    // Working one level down lets tree() also see files outside the working directory, where an
    // escaping rename would land.
    fs::create_directory("w");
    fs::current_path("w"); // "..": still the test's own directory
    const auto record = olm::platform::files::commitRecordText; // whole, but the rows name what no commit writes
    const std::string whole = record({{".olm-tmp-0123456789", "FF1_2002.txt"}});
    // 300 characters is longer than the 255-byte name limit of common Linux file systems, so a
    // rename to it fails.
    const std::string tooLong(300, 'x'); // no file can be renamed to it
    const struct {
        const char* name;
        // "<dir>" makes the loop create a directory at the journal's path instead of writing it.
        std::string record; // "<dir>": a directory
        // Every row shares this refusal unless it names its own text.
        std::string told = "Programul nu poate porni: scrierea intrerupta a fisierelor de date nu poate fi "
                           "terminata. Fisierele au fost lasate asa cum erau.";
    } rows[] = {
        {"the record a directory", "<dir>"},
        {"the record empty", ""},
        {"the record without its end line", whole.substr(0, whole.find("sfarsit"))},
        {"an end line without a checksum, as earlier versions wrote", whole.substr(0, whole.find("sfarsit")) + "sfarsit\r\n"},
        {"a target changed into another file", std::string(whole).replace(whole.find("FF1"), 3, "FF2")},
        {"a line ended by LF alone", record({{".olm-tmp-0123456789", "FF1_2002.txt\n.olm-tmp-abcdefghij\tFF2_2002.txt"}})},
        {"no rename", record({})},
        {"a target outside the working directory", record({{"../.olm-tmp-0123456789", "../FF1_2002.txt"}})},
        {"a control byte in a target", record({{".olm-tmp-0123456789", "FF1_2002.txt\x01"}})},
        {"a scratch name of another form", record({{".olm-tmp-0123", "FF1_2002.txt"}})},
        {"a scratch file beside another directory", record({{".olm-tmp-0123456789", "J20/FF1_2002.txt"}})},
        {"a target named twice",
         record({{".olm-tmp-0123456789", "FF1_2002.txt"}, {".olm-tmp-abcdefghij", "FF1_2002.txt"}})},
        {"a directory that is a link to a folder outside", record({{"L/.olm-tmp-zzzzzzzzzz", "L/victim.txt"}})},
        {"a scratch file replaced by an empty directory",
         record({{".olm-tmp-0123456789", "FF1_2002.txt"}, {".olm-tmp-emptydir00", "FF1.txt"}})},
        {"a scratch file replaced by a directory with content",
         record({{".olm-tmp-0123456789", "FF1_2002.txt"}, {".olm-tmp-fulldir000", "FF2_2002.txt"}})},
        {"a scratch file replaced by a link", record({{".olm-tmp-link000000", "FF1_2002.txt"}})},
        {"a new directory over a file", record({{".olm-tmp-fulldir000", "FF2_2002.txt"}})},
        {"a file over a directory, after a line that could be done",
         record({{".olm-tmp-0123456789", "FF1_2002.txt"}, {"J20/.olm-tmp-abcdefghij", "J20/FF1_2002.txt"}})},
        {"a rename that fails", record({{"J20/.olm-tmp-abcdefghij", "J20/" + tooLong}}),
         "scrierea intrerupta a fisierului J20/" + tooLong + " nu poate fi terminata (eroare "},
        {"a rename that fails in a directory the commit makes",
         record({{".olm-tmp-newdir0000/.olm-tmp-abcdefghij", ".olm-tmp-newdir0000/" + tooLong},
                 {".olm-tmp-newdir0000", "J22"}}),
         "scrierea intrerupta a fisierului J22/" + tooLong + " nu poate fi terminata (eroare "},
    };
    // Directories that the rows name as scratch files or as targets, so that each rename would
    // meet a directory.
    for (const char* d : {"../outside", ".olm-tmp-fulldir000", "J20/FF1_2002.txt/in-the-way", ".olm-tmp-emptydir00",
                          ".olm-tmp-newdir0000"}) {
        fs::create_directories(d);
    }
    // Each file holds its own path, so any move, overwrite or deletion shows up in tree().
    for (const char* f : {"FF1_2002.txt", "../FF1_2002.txt", "FF1.txt", "FF2_2002.txt", "../outside/victim.txt",
                          ".olm-tmp-0123456789", "../.olm-tmp-0123456789", "../outside/.olm-tmp-zzzzzzzzzz",
                          ".olm-tmp-fulldir000/FF2_2002.txt", ".olm-tmp-newdir0000/.olm-tmp-abcdefghij",
                          "J20/.olm-tmp-abcdefghij"}) {
        writeBytes(f, std::string("the content of ") + f);
    }
    // The link leads out of the working directory, so following it would touch ../outside.
    fs::create_directory_symlink("../outside", "L");
    // A scratch name that is a link to a file outside.
    fs::create_symlink("../outside/victim.txt", ".olm-tmp-link000000");
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // remove_all because an earlier row may have left a directory there.
        fs::remove_all(".olm-jurnal");
        r.record == "<dir>" ? (void)fs::create_directory(".olm-jurnal") : writeBytes(".olm-jurnal", r.record);
        // Snapshot taken after the journal is written, so it takes part in the comparison too.
        const auto before = tree();
        olm::platform::InstanceLock lock;

        const auto started = olm::PornesteLucrul(lock);

        EXPECT_EQ(started.stare, olm::StarePornire::Oprit);
        EXPECT_NE(started.mesaj.find(r.told), std::string::npos) << started.mesaj;
        // The refusal names data files only, never the journal or a scratch file; the J22 row is
        // named by its final name, not by the scratch directory's.
        EXPECT_EQ(started.mesaj.find(".olm"), std::string::npos) << started.mesaj;
        // Nothing in the test's directory or outside it moved, including the journal itself.
        EXPECT_EQ(tree(), before);
    }
    // Back to the shared working directory for the tests that follow.
    fs::current_path(olm::testing::workDir());
}

} // namespace
