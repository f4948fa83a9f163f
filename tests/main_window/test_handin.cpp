/*
 * Tests PredareDischeta, the hand-in of the four working files to the diskette directory, against
 * fake dialogs and a fake clock. Each test queues answers, runs the hand-in, then checks the
 * result, the entries left in the directory, the messages shown in order and the waits recorded.
 * The fixture resets the program state and sets fiscal year 2002. It writes the four working files
 * and keeps OLM_DRIVE_A and HOME as they were. The drive variable is unset, so the default
 * "discheta" under the working directory is used unless a test sets it.
 */
#include "main_window/diskette_handin.h"
#include "platform/drive.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/termination.h"
#include "shared/state.h"
#include "support/fakes.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace olm {
namespace {

namespace files = platform::files;
namespace fs = std::filesystem;
using platform::Answer;
using platform::Buttons;
using platform::Icon;
using testing::fakeClock;
using testing::fakeDialogs;
using Linii = std::vector<std::string>;

// The question every hand-in starts with.
const testing::ExpectedMessage Intrebare{"Ati introdus discheta  ?", "  ", Icon::None, Buttons::YesNo};

// Keeps an environment variable as it was before the test.
class Mediu {
public:
    // The value at construction is remembered; the destructor puts it back, or unsets the variable
    // when it was absent, so a test that changes it leaves nothing for the next test.
    explicit Mediu(const char* nume) : nume_(nume) {
        if (const char* v = std::getenv(nume)) {
            vechi_ = v;
        }
    }
    ~Mediu() {
        if (vechi_) {
            ::setenv(nume_, vechi_->c_str(), 1);
        } else {
            ::unsetenv(nume_);
        }
    }
    void seteaza(const std::string& v) { ::setenv(nume_, v.c_str(), 1); }
    void sterge() { ::unsetenv(nume_); }

private:
    const char* nume_;
    std::optional<std::string> vechi_;
};

class Handin : public ::testing::Test {
protected:
    void SetUp() override {
        resetState();
        AnFiscal = 2002;
        drive_.sterge(); // the default: "discheta" in the working directory
        files::writeLines("FF1.txt", {"fisa 1"});
        files::writeLines("FF2.txt", {"fisa 2"});
        files::writeLines("Deduceri.txt", {"deduceri"});
        files::writeLines("Repfisc.txt", {"angajator"});
    }

    // Expected lists below are always given in name order: CopiiAn is written sorted, and the
    // first test sorts its own list.
    static Linii peDischeta(const std::string& dir = "discheta") { return testing::entries(dir); }

    Mediu drive_{"OLM_DRIVE_A"};
    Mediu home_{"HOME"};
};

// The 2002 yearly-copy names of the four working files, which a complete hand-in leaves on the
// diskette and nothing else in its root.
const Linii CopiiAn{"Ded_2002.txt", "FF1_2002.txt", "FF2_2002.txt", "Rep_2002.txt"};

TEST_F(Handin, EmptiesTheDisketteAndCopiesTheWorkingFiles) {
    // The diskette starts with a subdirectory, a stray file, an old FF1_2002.txt and a leftover
    // temporary file. Afterwards only the subdirectory and the four fresh copies remain, and
    // FF1_2002.txt holds "fisa 1", not "vechi".
    fs::create_directories("discheta/pastrat");
    files::writeLines("discheta/VECHI.TXT", {"altceva"});
    files::writeLines("discheta/FF1_2002.txt", {"vechi"});
    testing::writeBytes("discheta/.olm-tmp-abcdefghij", "a copy cut short by a kill");
    fakeDialogs().answer(Answer::Yes);

    EXPECT_EQ(PredareDischeta(), RezultatPredare::Efectuata);

    Linii asteptat = CopiiAn;
    asteptat.push_back("pastrat"); // only the files of the root are deleted
    std::sort(asteptat.begin(), asteptat.end());
    EXPECT_EQ(peDischeta(), asteptat);
    EXPECT_EQ(files::readLines("discheta/FF1_2002.txt"), (Linii{"fisa 1"}));
    EXPECT_EQ(files::readLines("discheta/FF2_2002.txt"), (Linii{"fisa 2"}));
    EXPECT_EQ(files::readLines("discheta/Ded_2002.txt"), (Linii{"deduceri"}));
    EXPECT_EQ(files::readLines("discheta/Rep_2002.txt"), (Linii{"angajator"}));

    testing::expectMessages({Intrebare, {"Salvarea a fost efectuata.", " ", Icon::None}});
    // A successful hand-in ends with one 5-second wait after its message.
    EXPECT_EQ(fakeClock().waits, (std::vector<double>{5}));
}

// Answering No still costs the 5-second wait, and the existing file on the diskette stays.
TEST_F(Handin, NoStillWaitsAndTouchesNothing) {
    fs::create_directories("discheta");
    files::writeLines("discheta/a.txt", {"ramane"});
    fakeDialogs().answer(Answer::No);
    EXPECT_EQ(PredareDischeta(), RezultatPredare::Neefectuata);
    EXPECT_EQ(peDischeta(), (Linii{"a.txt"}));
    testing::expectMessages({Intrebare, {"Salvarea nu a fost efectuata.", " ", Icon::None}});
    EXPECT_EQ(fakeClock().waits, (std::vector<double>{5}));
}

// Yes to the question, Retry to the first missing-diskette error, Cancel to the second. That gives
// two identical error messages, each followed by a 20-second wait. The directory is never created.
TEST_F(Handin, NoDisketteLetsTheClerkGiveUp) {
    fakeDialogs().answer(Answer::Yes);
    fakeDialogs().answer(Answer::Retry);
    fakeDialogs().answer(Answer::Cancel);
    EXPECT_EQ(PredareDischeta(), RezultatPredare::Intrerupta);
    const testing::ExpectedMessage lipsa{"Eroare 71. Nu ati introdus discheta in unitate .", "  ",
                                         Icon::Exclamation, Buttons::RetryCancel};
    testing::expectMessages({Intrebare, lipsa, lipsa});
    EXPECT_EQ(fakeClock().waits, (std::vector<double>{20, 20}));
    EXPECT_FALSE(fs::exists("discheta"));
}

// The clerk puts the diskette in when told it is missing, then retries.
class DialogsCuDischeta : public testing::FakeDialogs {
public:
    // Every message is recorded. The missing-diskette error creates the directory and answers
    // Retry; a yes/no question gets Yes and anything else Ok.
    Answer message(const std::string& text, const std::string& title, Icon icon, Buttons buttons) override {
        messages.push_back({text, title, icon, buttons});
        if (text.starts_with("Eroare 71")) {
            fs::create_directories("discheta");
            return Answer::Retry;
        }
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
};

TEST_F(Handin, RetryAfterTheDisketteIsInContinues) {
    DialogsCuDischeta dialogs;
    platform::setDialogs(&dialogs);
    const auto rezultat = PredareDischeta();
    // Set back right after the call, since the local dialogs object is destroyed at the end of the
    // test.
    platform::setDialogs(&fakeDialogs());
    EXPECT_EQ(rezultat, RezultatPredare::Efectuata);
    EXPECT_EQ(peDischeta(), CopiiAn);
    EXPECT_EQ(dialogs.texts(), (Linii{"Ati introdus discheta  ?", "Eroare 71. Nu ati introdus discheta in unitate .",
                                      "Salvarea a fost efectuata."}));
    // One 20-second wait after the error, then the 5-second wait after success.
    EXPECT_EQ(fakeClock().waits, (std::vector<double>{20, 5}));
}

// Files on the diskette may not grow past a few bytes while it is alive.
using DischetaMica = testing::LimitaFisiere;

// FF2.txt grows to 200 lines of 100 characters, far past the 4096-byte limit. FF1_2002.txt, copied
// first, stays; FF2's copy fails with error 61, and the later files are never copied.
TEST_F(Handin, AFullDisketteKeepsTheCopiesMadeBeforeIt) {
    fs::create_directories("discheta");
    files::writeLines("FF2.txt", Linii(200, std::string(100, '2')));
    fakeDialogs().answer(Answer::Yes);
    RezultatPredare rezultat;
    {
        // The limit lives only in this block, so it is lifted before the checks.
        DischetaMica dischetaMica(4096);
        rezultat = PredareDischeta();
    }
    EXPECT_EQ(rezultat, RezultatPredare::Intrerupta);
    EXPECT_EQ(peDischeta(), (Linii{"FF1_2002.txt"}));
    testing::expectMessages({Intrebare, {"Eroare 61. Discheta plina. ", "  ", Icon::Exclamation}});
    EXPECT_EQ(fakeClock().waits, (std::vector<double>{20}));
}

// With Deduceri.txt gone, FF1 and FF2 are already copied when error 53 stops the hand-in, and Rep
// is never reached.
TEST_F(Handin, AMissingWorkingFileEndsWithItsErrorNumber) {
    fs::create_directories("discheta");
    files::remove("Deduceri.txt");
    fakeDialogs().answer(Answer::Yes);
    EXPECT_EQ(PredareDischeta(), RezultatPredare::Intrerupta);
    EXPECT_EQ(peDischeta(), (Linii{"FF1_2002.txt", "FF2_2002.txt"}));
    testing::expectMessages({Intrebare, "Eroare 53."});
}

TEST_F(Handin, TheDriveIsTheDirectoryOfTheEnvironmentVariable) {
    const fs::path altundeva = fs::current_path() / "unitate";
    fs::create_directories(altundeva);
    drive_.seteaza(altundeva.string());
    fakeDialogs().answer(Answer::Yes);
    EXPECT_EQ(PredareDischeta(), RezultatPredare::Efectuata);
    EXPECT_EQ(peDischeta(altundeva.string()), CopiiAn);
    // pathOf matches a name in any case and gives the yearly copy's own spelling inside the drive
    // directory.
    EXPECT_EQ(platform::drive::pathOf("ff1_2002.TXT"), (altundeva / "FF1_2002.txt").string());
}

// Whatever names it ("..", a path, a link), a folder whose emptying would
// take the working files or the clerk's own is refused, named and told why.
TEST_F(Handin, TheWorkingAndHomeDirectoriesAreNeverEmptied) {
    // The working directory is sus/a/b/lucru, HOME is sus/acasa, and lucru/leg links to sus/a.
    // Each drive name below resolves to the working directory, one of its ancestors or HOME. The
    // message names the resolved directory: "leg" gives sus/a.
    const fs::path sus = fs::current_path(), lucru = sus / "a" / "b" / "lucru";
    const std::vector<fs::path> pastrate = {sus, sus / "a", sus / "a" / "b", lucru, sus / "acasa"};
    for (const fs::path& d : pastrate) {
        fs::create_directories(d);
        files::writeLines((d / "pastrat.txt").string(), {"nu se sterge"});
    }
    fs::create_directory_symlink(sus / "a", lucru / "leg");
    home_.seteaza((sus / "acasa").string());
    fs::current_path(lucru);
    for (const auto& [unitate, director, motiv] : {
             std::tuple<std::string, fs::path, std::string>{".", lucru, "este directorul de lucru"},
             {(sus / "acasa" / ".." / "a" / "b" / "lucru" / ".").string(), lucru, "este directorul de lucru"},
             {"..", sus / "a" / "b", "contine directorul de lucru"},
             {"../../..", sus, "contine directorul de lucru"},
             {"leg", sus / "a", "contine directorul de lucru"},
             {(sus / "acasa").string(), sus / "acasa", "este directorul personal"}}) {
        SCOPED_TRACE(unitate);
        drive_.seteaza(unitate);
        fakeDialogs().answer(Answer::Yes);
        EXPECT_EQ(PredareDischeta(), RezultatPredare::Intrerupta);
        EXPECT_EQ(fakeDialogs().messages.back().text, "Eroare 52. Directorul " + director.string() +
                  " indicat ca discheta (OLM_DRIVE_A) " + motiv + "; el nu este golit. Salvarea nu a fost efectuata.");
        // Every pastrat.txt must survive each row, not only the one in the refused directory.
        EXPECT_TRUE(std::all_of(pastrate.begin(), pastrate.end(), [](auto& d) { return fs::exists(d / "pastrat.txt"); }));
    }
    // Goes back to the starting directory so later tests run where they expect.
    fs::current_path(sus);
}

// A log-out during a wait ends the command there, as "Anuleaza" would: no
// message after the wait, nothing more done on the diskette.
TEST_F(Handin, ASignalToEndCutsEachWaitShort) {
    // Each row gives the setup, the answer, the single wait that the signal cuts, the expected
    // result and the diskette's entries.
    const struct {
        const char* nume;
        bool dischetaIntrodusa;
        Answer raspuns;
        double asteptare;
        RezultatPredare rezultat;
        Linii peDischeta;
    } randuri[] = {
        {"the 20 seconds before an error", false, Answer::Yes, 20, RezultatPredare::Intrerupta, {}},
        {"the 5 seconds after the copies", true, Answer::Yes, 5, RezultatPredare::Efectuata, CopiiAn},
    };
    platform::catchTerminationSignals();
    // The signal is raised once before the loop and is still seen in both rows. After the wait no
    // message follows the question: neither the error nor the success message.
    ASSERT_EQ(std::raise(SIGTERM), 0);
    for (const auto& r : randuri) {
        SCOPED_TRACE(r.nume);
        fs::remove_all("discheta");
        if (r.dischetaIntrodusa) {
            fs::create_directories("discheta");
        }
        fakeClock().waits.clear();
        fakeDialogs().answer(r.raspuns);
        EXPECT_EQ(PredareDischeta(), r.rezultat);
        testing::expectMessages({Intrebare});
        EXPECT_EQ(fakeClock().waits, std::vector<double>{r.asteptare});
        if (r.dischetaIntrodusa) {
            EXPECT_EQ(peDischeta(), r.peDischeta);
        }
    }
}

TEST_F(Handin, AWriteProtectedDisketteCannotBeAccessed) {
    // Root ignores permission bits, so the read-only directory would still be writable.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not hold for root";
    }
    fs::create_directories("discheta");
    fs::permissions("discheta", fs::perms::owner_read | fs::perms::owner_exec);
    fakeDialogs().answer(Answer::Yes);
    const auto rezultat = PredareDischeta();
    // Write permission comes back right after the call, before any check can fail.
    fs::permissions("discheta", fs::perms::owner_all);
    EXPECT_EQ(rezultat, RezultatPredare::Intrerupta);
    EXPECT_EQ(fakeDialogs().messages.back().text, "Eroare 75.");
}

} // namespace
} // namespace olm
