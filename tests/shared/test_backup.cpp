/*
 * Tests saving the four working data files into a subdirectory named after the employer, and
 * restoring them from it. Each test drives `SalvareDate` or `RestaurareDate` through the fake
 * dialogs, with answers queued beforehand. It then checks the files on disk and the messages
 * recorded, in order. The subdirectory name comes from the employer line: a type 1 line with code
 * 19 saves to J19, and a type 2 line with code 1800101221144 saves to F1800101221144. Saved names
 * carry the year from `AnFiscal`, as in FF1_2002.txt.
 */
#include "platform/files.h"
#include "shared/backup.h"
#include "shared/data_files.h"
#include "shared/employer_record.h"
#include "shared/state.h"
#include "support/failing_writer.h"
#include "support/fakes.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace olm {
namespace {

namespace files = platform::files;
namespace fs = std::filesystem;
using platform::Answer;
using platform::Icon;
using testing::fakeDialogs;
using testing::readBytes;
using testing::writeBytes;
using Linii = std::vector<std::string>;

// `RepA` is type 1 (its second field), so it saves under J19; `RepB` is type 2 and saves under
// F1800101221144.
const std::string RepA = "19,1,#FIRMA A#,##,##,#IASI#,#IASI#,##,##,,##,##,##,##,,##,##";
const std::string RepB = "1800101221144,2,##,#POP#,#ION#,#ARAD#,#ARAD#,##,##,,##,##,##,##,,##,##";

class Backup : public ::testing::Test {
protected:
    // Resets the shared program state, so each test starts with year 2002 and an empty employer
    // record; every `_2002` name the tests expect follows from this year.
    void SetUp() override {
        resetState();
        AnFiscal = 2002;
        AngajatorFisaI = {};
    }

    // Tags every line with `eticheta`, so a test can tell which employer's data ended up in the
    // working files or in a save.
    static void setLucru(const std::string& rep, const std::string& eticheta) {
        files::writeLines("Repfisc.txt", {rep});
        files::writeLines("FF1.txt", {"ff1 " + eticheta, "ff1 doi " + eticheta});
        files::writeLines("FF2.txt", {"ff2 " + eticheta});
        files::writeLines("Deduceri.txt", {"ded " + eticheta});
    }

    // Absolute path ending in a slash, as the messages quote it; for example `<cwd>/J19/`.
    static std::string cale(const std::string& sub) {
        return (fs::current_path() / sub).string() + "/";
    }

    // Messages recorded by the fake dialogs, oldest first.
    static const std::vector<testing::RecordedMessage>& mesaje() { return fakeDialogs().messages; }
};

TEST_F(Backup, SaveThenRestoreAnotherEmployer) {
    setLucru(RepA, "A");
    files::writeLines("FF1_2002.txt", {"ff1 A"});
    // Yes answers the question about deleting the working files, so the save also empties them.
    fakeDialogs().answer(Answer::Yes);
    // Set so the test can check that emptying the files also clears the employer record and the
    // county.
    AngajatorFisaI.CodAngajator = "19";
    TipAngajator = 1;
    EXPECT_TRUE(SalvareDate());

    // FF1.txt is saved under the code from Repfisc.txt with the year appended, two lines and all.
    EXPECT_EQ(files::readLines("J19/FF1_2002.txt"), (Linii{"ff1 A", "ff1 doi A"}));
    EXPECT_EQ(files::readLines("J19/FF2_2002.txt"), (Linii{"ff2 A"}));
    EXPECT_EQ(files::readLines("J19/Ded_2002.txt"), (Linii{"ded A"}));
    EXPECT_EQ(files::readLines("J19/Rep_2002.txt"), (Linii{RepA}));
    // Emptied with their yearly copies, in one step.
    for (const char* f : {"Repfisc.txt", "FF1.txt", "FF2.txt", "Deduceri.txt", "Rep_2002.txt", "FF1_2002.txt"}) {
        // After the Yes, each working file and its yearly copy still exists but holds nothing.
        EXPECT_TRUE(files::exists(f) && files::isEmpty(f)) << f;
    }
    EXPECT_EQ(AngajatorFisaI.CodAngajator, "");
    EXPECT_EQ(JudetAngajator, " ");
    // Exactly two messages: the delete question, then the report naming the subdirectory.
    ASSERT_EQ(mesaje().size(), 2u);
    EXPECT_EQ(mesaje()[0].text, "Doriti sa stergeti fisierele text de date din directorul de lucru ?");
    EXPECT_EQ(mesaje()[0].title, "");
    EXPECT_EQ(mesaje()[0].icon, Icon::None);
    EXPECT_EQ(mesaje()[1].text, "Salvarea a fost efectuata in subdirectorul " + cale("J19"));
    EXPECT_EQ(mesaje()[1].title, " ");

    // Another employer is typed, saved (kept in the working files) ...
    setLucru(RepB, "B");
    // With No the files are saved but kept, and `SalvareDate` returns false, unlike after Yes.
    fakeDialogs().answer(Answer::No);
    EXPECT_FALSE(SalvareDate());
    // RepB's type 2 gives the F prefix before its code.
    EXPECT_EQ(files::readLines("F1800101221144/Rep_2002.txt"), (Linii{RepB}));
    EXPECT_EQ(files::readLines("FF2.txt"), (Linii{"ff2 B"}));

    // ... and the first one comes back.
    fakeDialogs().answerInput("19");
    EXPECT_TRUE(RestaurareDate());
    EXPECT_EQ(files::readLines("Repfisc.txt"), (Linii{RepA}));
    EXPECT_EQ(files::readLines("FF1.txt"), (Linii{"ff1 A", "ff1 doi A"}));
    EXPECT_EQ(files::readLines("FF2.txt"), (Linii{"ff2 A"}));
    EXPECT_EQ(files::readLines("Deduceri.txt"), (Linii{"ded A"}));
    EXPECT_EQ(fakeDialogs().prompts, (Linii{"Dati CF/CNP angajator de restaurat : "}));
    EXPECT_EQ(fakeDialogs().inputTitles, (Linii{""}));
    EXPECT_EQ(mesaje().back().text, "Restaurarea a fost efectuata.");
    EXPECT_EQ(mesaje().back().title, " ");
}

// A second save of the same employer writes over the first one.
TEST_F(Backup, SavingAgainReplacesTheSavedFiles) {
    setLucru(RepA, "vechi");
    fakeDialogs().answer(Answer::No);
    SalvareDate();
    setLucru(RepA, "nou");
    // FF2.txt is missing here, yet J19/FF2_2002.txt must still exist, empty.
    files::remove("FF2.txt"); // a missing working file is saved as an empty one
    fakeDialogs().answer(Answer::No);
    SalvareDate();
    EXPECT_EQ(files::readLines("J19/FF1_2002.txt"), (Linii{"ff1 nou", "ff1 doi nou"}));
    EXPECT_TRUE(files::exists("J19/FF2_2002.txt"));
    EXPECT_TRUE(files::isEmpty("J19/FF2_2002.txt"));
    // Four files and no scratch file left in J19.
    EXPECT_EQ(files::listFiles("J19").size(), 4u);
}

// A missing employer line and a blank one both end at "Fisiere goale." with no directory made.
TEST_F(Backup, NothingToSaveWhenTheEmployerLineIsBlank) {
    SalvareDate(); // missing
    files::writeLines("Repfisc.txt", {"   "});
    SalvareDate(); // blank
    EXPECT_EQ(fakeDialogs().texts(), (Linii{"Fisiere goale.", "Fisiere goale."}));
    EXPECT_EQ(mesaje()[0].icon, Icon::Exclamation);
    EXPECT_EQ(mesaje()[0].title, "");
    EXPECT_EQ(testing::entries(), Linii{"Repfisc.txt"}); // no directory was made
    // Rep_2002.txt still holds the employer while Repfisc.txt was emptied: the save stops and
    // copies the yearly copy back in its place.
    files::writeLines("Rep_2002.txt", {RepA}); // then emptied from outside: damage
    files::writeLines("Repfisc.txt", {});
    EXPECT_FALSE(SalvareDate());
    EXPECT_EQ(fakeDialogs().texts().back(), "Fisierul Repfisc.txt era gol: copia Rep_2002.txt a ramas neschimbata si i-a "
                                            "luat locul. Salvarea nu a fost efectuata.");
    EXPECT_EQ(files::readLines("Repfisc.txt"), Linii{RepA});
}

TEST_F(Backup, AFailedCopyIsReportedAndTheWorkingFilesStay) {
    const std::string neschimbat = "Salvarea nu a fost efectuata, subdirectorul " + cale("J19") + " a ramas neschimbat. ";
    // Each row puts something in the way of the save, then checks the message and how many entries
    // J19 holds.
    const struct {
        const char* nume;
        void (*pune)(); // what stands in the way
        bool laInlocuire; // the copy of FF2.txt then cannot take its place
        std::string mesaj;
        std::size_t inJ19; // entries in the subdirectory, or in the folder it links to
    } randuri[] = {
        {"something in the way of one of the copies", [] { fs::create_directories("J19/FF2_2002.txt"); }, false,
         neschimbat + "Nu au putut fi copiate : J19/FF2_2002.txt (eroare 75).", 1},
        // Nothing is written through the link, which no start would follow.
        {"the subdirectory a link to a folder on a stick",
         [] { fs::create_directory("stick"), fs::create_directory_symlink("stick", "J19"); }, false,
         neschimbat + "Subdirectorul J19 este o legatura catre stick.", 0},
        // The next start replaces the files not replaced yet.
        {"a copy that cannot take its place after others did",
         [] { fs::create_directory("J19"), files::writeLines("J19/FF2_2002.txt", {"vechi"}); }, true,
         "Salvarea nu a fost efectuata pentru : J19/FF2_2002.txt (eroare 57).", 5}, // the four and a scratch
    };
    for (const auto& r : randuri) {
        SCOPED_TRACE(r.nume);
        // Clears what the previous row left, including a commit record that the third row's
        // partial commit may leave for the next start.
        fs::remove_all("J19"), fs::remove_all("stick"), fs::remove(".olm-jurnal");
        setLucru(RepA, "A");
        r.pune();
        // Only the third row names a file here, making the replacement of J19/FF2_2002.txt fail;
        // the writer is kept in a local that lives for the whole row.
        const auto inlocuire = testing::FailingWriter::atRename(r.laInlocuire ? "J19/FF2_2002.txt" : "");
        EXPECT_FALSE(SalvareDate()); // no question is asked: the fake would fail the test
        EXPECT_EQ(mesaje().back().text, r.mesaj);
        EXPECT_EQ(mesaje().back().icon, Icon::Exclamation);
        // Whatever failed, the working files are not emptied.
        EXPECT_EQ(files::readLines("FF2.txt"), (Linii{"ff2 A"}));
        EXPECT_EQ(testing::entries("J19").size(), r.inJ19);
    }
}

// A full disk is told of the file being saved, never of a scratch name or of
// the commit record, and the subdirectory is not made.
TEST_F(Backup, AFullDiskIsToldOfTheSavedFile) {
    // Both rows must give the same message: a fault while writing the copy and a fault while
    // writing the commit record are each reported as J19/FF1_2002.txt, error 61.
    setLucru(RepA, "A");
    for (const char* plin : {"J19/FF1_2002.txt", ".olm-jurnal"}) {
        SCOPED_TRACE(plin);
        const auto disc = testing::FailingWriter::afterBytes(plin, 0);
        EXPECT_FALSE(SalvareDate());
        EXPECT_EQ(mesaje().back().text, "Salvarea nu a fost efectuata, subdirectorul " + cale("J19") +
                                            " a ramas neschimbat. Nu au putut fi copiate : J19/FF1_2002.txt (eroare 61).");
        // The subdirectory is made only as part of the commit, so a failure leaves no J19.
        EXPECT_FALSE(fs::exists("J19"));
    }
}

TEST_F(Backup, NothingIsSavedFromAnUnreadableLineOrUnderACodeTheRestoreCannotTake) {
    // A directory named in lower case stands in for Repfisc.txt, which shows the employer file is
    // found whatever the case of its name; the read fails with error 75.
    fs::create_directories("repfisc.txt");
    EXPECT_FALSE(SalvareDate());
    EXPECT_EQ(fakeDialogs().texts(), (Linii{"Eroare 75 la citirea fisierului Repfisc.txt."}));
    fs::remove("repfisc.txt");

    // The code "19 " has a trailing space, which the restore would refuse, so nothing is saved and
    // no "J19 " directory appears.
    setLucru("19 ,1,#FIRMA A#,##,##,#IASI#,#IASI#,##,##,,##,##,##,##,,##,##", "A");
    EXPECT_FALSE(SalvareDate());
    EXPECT_TRUE(mesaje().back().text.starts_with("Salvarea nu a fost efectuata,")) << mesaje().back().text;
    EXPECT_FALSE(fs::exists("J19 "));
    EXPECT_EQ(files::readLines("FF1.txt"), (Linii{"ff1 A", "ff1 doi A"}));
}

TEST_F(Backup, RestoreRefusesAnythingButACodeOfDigits) {
    setLucru(RepB, "B");
    fs::create_directories("J19");
    files::writeLines("J19/FF1_2002.txt", {"salvat"});
    // A path part, a space, a code of 14 digits and a letter are each refused as "Cod incorect."
    for (const char* raspuns : {"../J19", "19 ", "12345678901234", "1a"}) {
        fakeDialogs().answerInput(std::string(raspuns));
        EXPECT_FALSE(RestaurareDate()) << raspuns;
        EXPECT_EQ(mesaje().back().text, "Cod incorect. Restaurarea nu a fost efectuata.");
        EXPECT_EQ(mesaje().back().icon, Icon::Exclamation);
    }
    // An empty answer and a cancelled prompt both end with the plain message and title " ".
    fakeDialogs().answerInput(std::string());
    fakeDialogs().answerInput(std::nullopt);
    EXPECT_FALSE(RestaurareDate());
    EXPECT_FALSE(RestaurareDate());
    EXPECT_EQ(mesaje().back().text, "Restaurarea nu a fost efectuata.");
    EXPECT_EQ(mesaje().back().title, " ");
    EXPECT_EQ(files::readLines("FF1.txt"), (Linii{"ff1 B", "ff1 doi B"}));
}

// Saved data is in J19; the working files hold employer B's.
TEST_F(Backup, RestoreFromAMissingOrEmptyDirectoryChangesNothing) {
    setLucru(RepB, "B");
    fakeDialogs().answerInput("19");
    EXPECT_FALSE(RestaurareDate());
    fs::create_directories("J19");
    fakeDialogs().answerInput("19");
    EXPECT_FALSE(RestaurareDate());
    // No space before "din", because `cale` already ends in a slash; a missing directory and an
    // empty one give the same message.
    const std::string mesaj = "Subdirectorul " + cale("J19") + "din care se doreste restaurarea nu exista.";
    EXPECT_EQ(fakeDialogs().texts(), (Linii{mesaj, mesaj}));
    EXPECT_EQ(mesaje()[0].title, "Olm");
    EXPECT_EQ(mesaje()[0].icon, Icon::None);
    EXPECT_EQ(files::readLines("Repfisc.txt"), (Linii{RepB}));
}

// The saved FF1 copy has odd case in its name, the Rep copy lacks CR LF, and FF2_2001 belongs to
// another year, so it is ignored.
TEST_F(Backup, RestoreEmptiesTheWorkingFilesWhoseYearlyCopyWasNotSaved) {
    setLucru(RepB, "B");
    files::writeLines("FF2_2002.txt", {"ff2 B"});
    fs::create_directories("J19");
    files::writeLines("J19/ff1_2002.TXT", {"ff1 salvat"});
    writeBytes("J19/Rep_2002.txt", RepA + "\nfara CR LF"); // copied byte for byte
    files::writeLines("J19/FF2_2001.txt", {"alt an"});
    fakeDialogs().answerInput("19");
    EXPECT_TRUE(RestaurareDate());
    EXPECT_EQ(files::readLines("FF1.txt"), (Linii{"ff1 salvat"}));
    // Repfisc.txt is restored byte for byte, not rewritten as lines.
    EXPECT_EQ(readBytes("Repfisc.txt"), RepA + "\nfara CR LF");
    // Nothing of the employer worked on before is left beside the one restored.
    EXPECT_TRUE(files::exists("FF2.txt") && files::isEmpty("FF2.txt"));
    EXPECT_TRUE(files::exists("Deduceri.txt") && files::isEmpty("Deduceri.txt"));
    // The yearly copies of the year hold the same: none brings employer B back.
    for (const auto& set : seturiFisiereLaSalvare()) {
        EXPECT_TRUE(files::exists(copieAnuala(set)) && files::sameBytes(copieAnuala(set), set.lucru)) << set.lucru;
    }
    EXPECT_EQ(mesaje().back().text, "Restaurarea a fost efectuata.");
}

// A subdirectory holding only another year's files restores nothing and is reported as not done.
TEST_F(Backup, RestoreOfAnotherYearOnlyIsNotReportedAsDone) {
    setLucru(RepB, "B");
    fs::create_directories("J19");
    files::writeLines("J19/FF1_2001.txt", {"alt an"});
    fakeDialogs().answerInput("19");
    EXPECT_FALSE(RestaurareDate());
    EXPECT_EQ(fakeDialogs().texts(), (Linii{"Restaurarea nu a fost efectuata."}));
    EXPECT_EQ(files::readLines("FF1.txt"), (Linii{"ff1 B", "ff1 doi B"}));
}

TEST_F(Backup, AFailedRestoreCopyIsReportedAndChangesNothing) {
    const struct {
        // `cale` is the path to block. When `legatura` is given, `cale` becomes a link to that
        // missing name; otherwise it becomes a directory.
        const char *nume, *cale, *legatura; // what stands in the way, a link to nothing when given
        std::string mesaj;
    } randuri[] = {
        {"a working file that is a directory", "Deduceri.txt", nullptr,
         "Nu au putut fi copiate : Deduceri.txt (eroare 75)."},
        {"a saved file that is a directory", "J19/FF1_2002.txt", nullptr,
         "J19/FF1_2002.txt este un director, nu un fisier."},
        {"a saved file that is a link to nothing", "J19/FF1_2002.txt", "lipsa.txt",
         "J19/FF1_2002.txt este o legatura catre lipsa.txt, care nu exista."},
    };
    for (const auto& r : randuri) {
        SCOPED_TRACE(r.nume);
        fs::remove_all("Deduceri.txt");
        fs::remove_all("J19");
        setLucru(RepB, "B");
        fs::create_directories("J19");
        for (const char* f : {"FF1_2002.txt", "FF2_2002.txt", "Ded_2002.txt", "Rep_2002.txt"}) {
            files::writeLines(std::string("J19/") + f, {std::string("salvat ") + f});
        }
        fs::remove(r.cale);
        // The earlier `remove` clears the file just written, so the link or directory takes its
        // place.
        r.legatura ? fs::create_symlink(r.legatura, r.cale) : (void)fs::create_directories(r.cale);
        // The listing taken before the restore, so the test can see that no scratch file is left
        // behind.
        const Linii inainte = testing::entries();
        fakeDialogs().answerInput("19");
        EXPECT_FALSE(RestaurareDate());
        EXPECT_EQ(mesaje().back().text,
                  "Restaurarea nu a fost efectuata, fisierele de lucru au ramas neschimbate. " + r.mesaj);
        EXPECT_EQ(mesaje().back().icon, Icon::Exclamation);
        EXPECT_EQ(files::readLines("FF1.txt"), (Linii{"ff1 B", "ff1 doi B"}));
        EXPECT_EQ(files::readLines("Repfisc.txt"), (Linii{RepB}));
        EXPECT_EQ(testing::entries(), inainte); // no scratch file left behind
    }
}

} // namespace
} // namespace olm
