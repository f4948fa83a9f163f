// The converter of DBF tables: the worked example through DBF tables and
// back, the rules of the values, every structure error (a header that
// disagrees with its table among them) listed in "ferr.txt" with no text
// file changed, and the converter stopped by a signal while it runs.

#include "dbf_test_support.h"
#include "exchange/verification_employer.h"
#include "platform/termination.h"
#include "shared/record_shape.h"
#include "support/file_bytes.h"
#include "support/golden.h"
#include "support/sample_data.h"
#include "transfer/dbf_table.h"
#include "transfer/transfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace olm::testing {
namespace {

namespace files = platform::files;
using transfer::FelColoana;
using transfer::TabeleDbf;

// The example's lines that a DBF table can hold: those of their record's
// shape (an employer's line of the earlier form turned into the current one).
std::vector<std::string> liniiBune(std::size_t tabel) {
    // One structure template per table, in the same order as TabeleDbf(): 0 Rep, 1 FF1, 2 FF2, 3
    // deductions, so `tabel` must be below 4.
    const std::string_view sabloane[] = {SablonRepfisc, SablonFf1, SablonFf2, SablonDeduceri};
    std::vector<std::string> bune;
    for (std::string l : files::readLines(example("verification/in/" + TabeleDbf()[tabel].fisierText))) {
        // Every line goes through the conversion; value_or(l) keeps the line as it was when no
        // conversion applies, so only employer lines of the earlier form are rewritten.
        l = RepfiscInFormaCurenta(l).value_or(l);
        // Lines that fail their template are dropped here, and the tests expect the converter to
        // write back exactly the lines that are kept.
        if (VerificaStructura(l, sabloane[tabel])) {
            bune.push_back(l);
        }
    }
    // File order is kept, and the comparisons after a conversion depend on it.
    return bune;
}

// `inPlus`: columns after those of the layout, their values blank.
void scrieLinii(std::size_t tabel, const std::vector<std::string>& linii, const std::vector<ColoanaTest>& inPlus = {}) {
    const auto& t = TabeleDbf()[tabel];
    std::vector<std::vector<std::string>> inregistrari;
    for (const auto& l : linii) {
        // valoriStrat splits the text line into one value per layout column, in layout order.
        inregistrari.push_back(valoriStrat(t, l));
        // Each record gets one empty value for each extra column, so its length matches the column
        // list built below. For example, 10 layout values and 2 extra columns give 12 values, the
        // last two blank.
        inregistrari.back().resize(inregistrari.back().size() + inPlus.size());
    }
    auto coloane = coloaneStrat(t);
    coloane.insert(coloane.end(), inPlus.begin(), inPlus.end());
    // The table is written under its 2002 name, the year the tests put in tr12.txt.
    scrieTabel(transfer::NumeTabelAnual(t, 2002), coloane, inregistrari);
}

// Returns v.end() when no column has that name; callers erase or dereference the result, so the
// name must be one of the layout's.
std::vector<ColoanaTest>::iterator coloana(std::vector<ColoanaTest>& v, const std::string& nume) {
    return std::find_if(v.begin(), v.end(), [&](const ColoanaTest& c) { return c.nume == nume; });
}

TEST(Transfer, TheWorkedExampleComesBackFromDbfTablesUnchanged) {
    // The fiscal year the converter reads to build each table's name.
    writeBytes("tr12.txt", "2002\r\n");
    // A stale fault list, so the run below must show that a successful conversion deletes it.
    writeBytes("ferr.txt", "old\r\n");
    for (std::size_t i = 0; i < TabeleDbf().size(); ++i) {
        scrieLinii(i, liniiBune(i));
    }
    // 0 is the converter's result when every table is converted.
    EXPECT_EQ(transfer::RuleazaTransfer(), 0);
    for (std::size_t i = 0; i < TabeleDbf().size(); ++i) {
        EXPECT_EQ(files::readLines(TabeleDbf()[i].fisierText), liniiBune(i)) << i;
    }
    EXPECT_FALSE(files::exists("ferr.txt"));

    // FF2's columns reversed, in lower case, one more, a record deleted,
    // the file's name in other letters.
    const auto& ff2 = TabeleDbf()[2];
    // Columns and values are reversed together, so each value stays with its column and only their
    // order in the file changes.
    auto coloane = coloaneStrat(ff2);
    auto valori = valoriStrat(ff2, liniiBune(2).front());
    std::reverse(coloane.begin(), coloane.end());
    std::reverse(valori.begin(), valori.end());
    for (auto& c : coloane) {
        std::transform(c.nume.begin(), c.nume.end(), c.nume.begin(), ::tolower);
    }
    // A column outside the layout with a value, which the converter must ignore.
    coloane.push_back({"ALTCEVA", 'C', 5});
    valori.push_back("x");
    // Removes the upper-case file, so only the name in other letters is there to be found.
    std::filesystem::remove("FF2_2002.dbf");
    // Two identical records, the first marked deleted through {0}.
    scrieTabel("ff2_2002.DBF", coloane, {valori, valori}, {0});
    EXPECT_EQ(transfer::RuleazaTransfer(), 0);
    // One line expected: the deleted record is skipped, and columns are matched by name whatever
    // their order or case.
    EXPECT_EQ(files::readLines("FF2.txt"), std::vector<std::string>{liniiBune(2).front()});
}

// A number is taken whole or refused: never rounded to 15 digits, never read
// as 0, never written with an exponent.
TEST(Transfer, ValuesOfEachKindOfColumn) {
    const std::string nul = "valoare nula sau prea mare pentru latimea coloanei", cifre = "valoare cu mai mult de 15 cifre",
                      domeniu = "valoare in afara domeniului numeric";
    // A raw DBF field and the kind and type it is read as, with the expected text or fault.
    struct Caz {
        FelColoana fel;
        char tip;
        std::string brut;
        // The null flag handed to ValoareDinDbf next to the raw bytes.
        bool nul;
        std::string text;
        std::string eroare = ""; // the start of the fault, "" for none
    } cazuri[] = {
        {FelColoana::Text, 'C', "A#B\r\nC", false, "ABC"},
        {FelColoana::Text, 'C', "", true, ""},
        {FelColoana::Cod, 'C', "0123", false, "0123"},
        {FelColoana::Cod, 'N', "1750305123453", false, "1750305123453"},
        {FelColoana::Cod, 'N', "*****", true, ""},
        {FelColoana::Numar, 'N', "1.50", false, "1.5"},
        {FelColoana::Numar, 'F', "-1.5E+02", false, "-150"},
        {FelColoana::Numar, 'N', "", true, ""},
        {FelColoana::Numar, 'N', "*****", true, "", nul},
        {FelColoana::Numar, 'N', "12a", false, "", "valoare nenumerica"},
        {FelColoana::Numar, 'N', "-0.000123456789012345000", false, "-0.000123456789012345"},
        {FelColoana::Numar, 'N', "0E400", false, "0"},
        {FelColoana::Numar, 'N', "0.00001", false, "0.00001"},
        {FelColoana::Numar, 'N', "123456789012345E5", false, "12345678901234500000"},
        {FelColoana::Numar, 'N', "1234567890123456", false, "", cifre},
        {FelColoana::Numar, 'N', "1.000000000000001", false, "", cifre},
        {FelColoana::Numar, 'N', "1e400", false, "", domeniu},
        {FelColoana::Numar, 'N', "-1e-400", false, "", domeniu},
        {FelColoana::Numar, 'N', "1e-310", false, "", domeniu}, // only a subnormal double holds it
        {FelColoana::Numar, 'N', "1e-308", false, "", domeniu},
        {FelColoana::Numar, 'N', "1e-307", false, "0." + std::string(306, '0') + "1"},
        // Quoted as it stands: a control byte escaped, a backslash doubled.
        {FelColoana::Numar, 'N', "\x1B" "1\xE2\\", false, "", "valoare nenumerica \"\\x1B1\xE2\\\\\""},
        {FelColoana::Numar, 'N', "12#3", false, "", "valoare nenumerica \"12#3\""},
        {FelColoana::Numar, 'N', "12\r3", false, "", "valoare nenumerica \"12\\x0D3\""},
        {FelColoana::Data, 'D', "20020301", false, "01/03/2002"},
        {FelColoana::Data, 'D', "00000000", true, ""},
        {FelColoana::Data, 'D', "2002AB01", false, "", "data gresita"},
        {FelColoana::Data, 'C', "1.3.2002", false, "1.3.2002"},
        // Written without "#" marks, a code or a date would split its field.
        {FelColoana::Cod, 'C', "0123,4", false, "", "valoare cu virgula sau \"#\" (\"0123,4\")"},
        {FelColoana::Data, 'C', "1#3.2002", false, "", "valoare cu virgula sau \"#\""},
        {FelColoana::Cod, 'C', "84\n587", false, "", "valoare cu octetul de control 10,"},
        {FelColoana::Data, 'C', "1.3.2002\x7f", false, "", "valoare cu octetul de control 127,"},
        {FelColoana::Cod, 'C', "AB\xE2", false, "AB\xE2"}, // a code page's letter is no control byte
        {FelColoana::Cod, 'C', "*", false, "*"},
        {FelColoana::Text, 'C', "A,B", false, "A,B"},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.brut);
        // Each case is converted on its own, with no table or file involved.
        const transfer::ValoareCamp v = transfer::ValoareDinDbf(c.fel, c.tip, c.brut, c.nul);
        EXPECT_EQ(v.text, c.text);
        // Only the prefix the case gives is compared, so a case may name just the start of a
        // longer message.
        EXPECT_EQ(v.eroare.substr(0, c.eroare.size()), c.eroare);
        // Needed because an empty expected prefix matches any fault at the line above; this makes
        // "no fault" an exact requirement.
        EXPECT_EQ(v.eroare.empty(), c.eroare.empty()) << v.eroare;
    }
}

// The four good tables, and text files that must stay as they are.
void tabeleBune() {
    // Rewrites the year and all four good tables, so each caller starts from the same state.
    writeBytes("tr12.txt", "2002\r\n");
    for (std::size_t i = 0; i < TabeleDbf().size(); ++i) {
        scrieLinii(i, liniiBune(i));
        // Marker content, so that any write to a text file shows up in the comparisons.
        writeBytes(TabeleDbf()[i].fisierText, "as it was\r\n");
    }
}

// Each fault of a table is listed in "ferr.txt" and no text file changes. A
// table's records too must agree with its header as shapelib reads them
// (their marks, their number, NULs in values), or the table is one fault;
// honest shapes other writers make are read.
TEST(Transfer, EveryStructureErrorIsListedAndNoTextFileChanges) {
    namespace fs = std::filesystem;
    // Returns the change as a deferred action that runs only when a row's `strica` is called,
    // after tabeleBune has rewritten the tables. The file name and change are captured by value
    // because the action outlives this call.
    const auto octeti = [](const char* fisier, std::function<void(std::string&)> schimba) {
        return [=] { schimbaOcteti(fisier, schimba); };
    };
    const auto descriptor = [&](const char* col, std::function<void(std::string&, std::size_t)> schimba) {
        auto c = coloaneStrat(TabeleDbf()[2]);
        // The field descriptors follow the 32-byte header, 32 bytes each. For example, the third
        // column's descriptor starts at 32 + 32 * 2 = 96.
        const auto la = static_cast<std::size_t>(32 + 32 * (coloana(c, col) - c.begin()));
        return octeti("FF2_2002.dbf", [=](std::string& b) { schimba(b, la); });
    };
    const auto latime = [&](const char* col, int cu) {
        // Byte 16 of a descriptor holds the column's width; `cu` is added to it, wrapping as a
        // char.
        return descriptor(col, [=](std::string& b, std::size_t la) { b.at(la + 16) = static_cast<char>(b.at(la + 16) + cu); });
    };
    const auto nume = [&](const char* col, std::string nume11) {
        // The first 11 bytes of a descriptor are the column's name.
        return descriptor(col, [=](std::string& b, std::size_t la) { b.replace(la, 11, nume11); });
    };
    const auto aduna = [&](const char* fisier, std::size_t la, std::size_t lung, std::uint32_t cu) {
        // Reads the header's number of `lung` bytes at `la`, adds `cu`, and writes it back in the
        // same place.
        return octeti(fisier, [=](std::string& b) { puneNumarAntet(b, la, lung, numarAntet(b, la, lung) + cu); });
    };
    // Into the surname of FF2's first record: 40 bytes after the mark and the code's 13.
    const auto inNume = [&](std::size_t de, std::string s) {
        // The header length from bytes 8–9, plus 1 for the record's mark and 13 for the code,
        // lands on the surname's first byte; `de` moves within it. For example, de = 1 is the
        // surname's second byte.
        return octeti("FF2_2002.dbf", [=](std::string& b) { b.replace(numarAntet(b, 8, 2) + 14 + de, s.size(), s); });
    };
    const std::string deteriorat = " are antetul deteriorat: ";
    const std::string faraMarca = deteriorat + "inregistrarea 1 nu incepe cu marca \" \" sau \"*\" a unei inregistrari.";
    // The number of records in FF1; the top-bit message and the cut-short row's record number are
    // both derived from it.
    const std::size_t ff1 = liniiBune(1).size();
    const auto trunchiat = [](std::size_t r) {
        return "Fisierul FF1_2002.dbf: inregistrarea " + std::to_string(r) + " nu poate fi citita (fisier trunchiat).";
    };
    struct Caz {
        const char* nume;
        std::function<void()> strica;
        // The exact single line expected in ferr.txt.
        std::string ferr; // "": converted
    } cazuri[] = {
        {"count one short",
         octeti("FF1_2002.dbf", [](std::string& b) { puneNumarAntet(b, 4, 4, numarAntet(b, 4, 4) - 1); }),
         "Fisierul FF1_2002.dbf" + deteriorat + "numara 4 inregistrari, dar fisierul are mai multe."},
        {"end mark, then anything", octeti("FF2_2002.dbf", [](std::string& b) { b += "xyz"; }), ""},
        {"no end mark", octeti("FF2_2002.dbf", [](std::string& b) { b.pop_back(); }), ""},
        {"fewer bytes than a record after the counted ones", octeti("FF2_2002.dbf", [](std::string& b) { b.back() = 'x'; }),
         "Fisierul FF2_2002.dbf: dupa inregistrarile numarate urmeaza mai putin decat o inregistrare, nu marca de "
         "sfarsit a tabelului (octeti in plus: 1)."},
        {"a width one short", latime("V01", -1),
         "Fisierul FF2_2002.dbf" + deteriorat + "latimile coloanelor dau o inregistrare de 669 octeti, nu de 670."},
        {"a width of 0", latime("RECTIF", -1), "Fisierul FF2_2002.dbf" + deteriorat + "coloana RECTIF are latimea 0."},
        {"FoxPro's head: its version, 263 bytes after the descriptors", octeti("FF2_2002.dbf", [](std::string& b) {
             // A different version byte. The 263 zero bytes go at the end of the header, and the
             // header length grows by the same amount, so the records stay intact and the table
             // must still convert.
             b[0] = 0x30;
             const std::uint32_t lungime = numarAntet(b, 8, 2);
             b.insert(lungime, 263, '\0');
             puneNumarAntet(b, 8, 2, lungime + 263);
         }), ""},
        {"count with its top bit set", aduna("FF1_2002.dbf", 4, 4, 0x80000000u), "Fisierul FF1_2002.dbf" + deteriorat +
         "numarul de inregistrari " + std::to_string(0x80000000u + ff1) + " are bitul cel mai semnificativ pus."},
        {"header length one too large", aduna("Rep_2002.dbf", 8, 2, 1), "Fisierul Rep_2002.dbf" + faraMarca},
        {"cut short after a faulty value", octeti("FF1_2002.dbf", [](std::string& b) {
             b.replace(b.find("1.5"), 3, "1a5"); // the first record's first coefficient
             // Cutting the last 10 bytes leaves the last record incomplete. The only line expected
             // names the truncation, so record 1's faulty value is not listed.
             b.resize(b.size() - 10);
         }), trunchiat(ff1)},
        {"a NUL inside a value", inNume(1, std::string(1, '\0')),
         "Fisierul FF2_2002.dbf, inregistrarea 1, coloana NUME: valoare taiata de un octet NUL."},
        {"NULs and blanks after a value", inNume(35, std::string("\0 \0\0 ", 5)), ""},
        {"a name padded with blanks and a NUL", nume("V01", std::string("V01       \0", 11)), ""},
        {"a name filling its 11 bytes with blanks", nume("NUME", "NUME       "), ""},
        {"extra columns named in code page 1250 and in UTF-8",
         [] { scrieLinii(3, liniiBune(3), {{"SUM\xC3", 'N', 15}, {"SUM\xC4\x82", 'C', 5}}); }, ""},
        {"missing column", [] {
             auto c = coloaneStrat(TabeleDbf()[2]);
             c.erase(coloana(c, "AS3"));
             // A table with no records and without AS3; a missing column is reported even when
             // there is nothing to convert.
             scrieTabel("FF2_2002.dbf", c, {});
         }, "Fisierul FF2_2002.dbf: lipseste coloana AS3."},
        {"wrong type", [] {
             auto c = coloaneStrat(TabeleDbf()[1]);
             // V01 is written as character data, which the message says a number column refuses.
             coloana(c, "V01")->tip = 'C';
             scrieTabel("FF1_2002.dbf", c, {});
         }, "Fisierul FF1_2002.dbf: coloana V01 are tipul C; se accepta N sau F."},
        {"truncated in its second record", [] {
             const std::string b = readBytes("FF1_2002.dbf");
             // header + 1 record + 10
             std::filesystem::resize_file("FF1_2002.dbf", numarAntet(b, 8, 2) + numarAntet(b, 10, 2) + 10);
         }, "Fisierul FF1_2002.dbf: inregistrarea 2 nu poate fi citita (fisier trunchiat)."},
        {"not a DBF file", [] { writeBytes("Ded_2002.dbf", "1830710123451,#DUMA#\r\n"); },
         "Fisierul Ded_2002.dbf nu este un tabel DBF sau este deteriorat."},
        {"missing table", [] { std::filesystem::remove("Rep_2002.dbf"); }, "Fisierul Rep_2002.dbf lipseste."},
        {"year not four digits", [] { writeBytes("tr12.txt", "02\r\n"); },
         "Fisierul tr12.txt nu contine anul fiscal (patru cifre)."},
        {"amount overflow", [] {
             auto v = valoriStrat(TabeleDbf()[3], liniiBune(3).front());
             // Index 11 is column C02, as the message shows; asterisks are how a DBF writer marks
             // a number too wide for its column.
             v[11] = "****";
             scrieTabel("Ded_2002.dbf", coloaneStrat(TabeleDbf()[3]), {v});
         }, "Fisierul Ded_2002.dbf, inregistrarea 1, coloana C02: valoare nula sau prea mare pentru latimea coloanei (\"****\")."},
        {"a directory", [] { fs::remove("FF2_2002.dbf"); fs::create_directory("FF2_2002.dbf"); },
         "FF2_2002.dbf este un director, nu un fisier."},
        {"a dangling link", [] { fs::remove("Ded_2002.dbf"); fs::create_symlink("x.dbf", "Ded_2002.dbf"); },
         "Ded_2002.dbf este o legatura catre x.dbf, care nu exista."},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        // Each row starts from good tables, so one row's damage cannot carry into the next.
        tabeleBune();
        c.strica();
        // 1 when any fault is listed, 0 otherwise.
        EXPECT_EQ(transfer::RuleazaTransfer(), c.ferr.empty() ? 0 : 1);
        // A converted row expects no lines, so ferr.txt must not be written, or must be left
        // empty.
        EXPECT_EQ(files::readLines("ferr.txt"), c.ferr.empty() ? std::vector<std::string>{} : std::vector{c.ferr});
        for (std::size_t i = 0; i < TabeleDbf().size(); ++i) {
            const std::string& text = TabeleDbf()[i].fisierText;
            // All or nothing: either all four text files hold their good lines in CRLF form, or
            // none of them changed.
            EXPECT_EQ(readBytes(text), c.ferr.empty() ? crlf(liniiBune(i)) : "as it was\r\n") << text;
        }
        fs::remove_all("FF2_2002.dbf"); // no directory or link in the next row's way
        fs::remove("Ded_2002.dbf");
    }
}

TEST(Transfer, ASignalStopsTheConverterLeavingNoScratchFileAndTheTextFilesAsTheyWere) {
    // A firm large enough to be converting for a second or more.
    const SampleSet firma = generateSample(2000);
    // Index 0 stays null: the Rep table keeps what tabeleBune wrote, and the loop below starts at
    // 1.
    const std::vector<std::string>* linii[] = {nullptr, &firma.ff1, &firma.ff2, &firma.deduceri};
    tabeleBune();
    for (std::size_t i = 1; i < TabeleDbf().size(); ++i) {
        scrieLinii(i, *linii[i]);
        // Each table's records are repeated 40 times to stretch the run long enough to be
        // interrupted.
        repetaInregistrari(transfer::NumeTabelAnual(TabeleDbf()[i], 2002), 40);
    }
    // Counts the scratch files in the working directory; one appearing means the converter has
    // begun writing.
    const auto ciorne = [] {
        const auto e = entries();
        return std::count_if(e.begin(), e.end(), [](const std::string& n) { return files::isScratchFile(n); });
    };
    for (int semnal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(semnal);
        const pid_t copil = ::fork();
        // The child replaces itself with the converter program; 127 is its exit code only if exec
        // fails.
        if (copil == 0) {
            ::execl(OLM_TRANSFER_PROGRAM, OLM_TRANSFER_PROGRAM, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // A sentinel: waitpid with WNOHANG leaves `stare` untouched while the child runs, so -1
        // means the child has not been reaped.
        int stare = -1;
        const auto pana = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Polls every millisecond until a scratch file appears, the child ends, or 20 seconds
        // pass.
        while (ciorne() == 0 && ::waitpid(copil, &stare, WNOHANG) == 0 && std::chrono::steady_clock::now() < pana) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(stare, -1) << "ended before it was asked to";
        // The signal arrives while the converter is writing its scratch file.
        ASSERT_EQ(::kill(copil, semnal), 0);
        ASSERT_EQ(::waitpid(copil, &stare, 0), copil);
        // The converter must end by that very signal, not through an exit code.
        EXPECT_TRUE(WIFSIGNALED(stare) && WTERMSIG(stare) == semnal) << stare;
        // Its scratch files are removed before it ends.
        EXPECT_EQ(ciorne(), 0);
        EXPECT_FALSE(files::exists("ferr.txt"));
        for (const auto& t : TabeleDbf()) {
            EXPECT_EQ(readBytes(t.fisierText), "as it was\r\n") << t.fisierText;
        }
    }
    // Not only before the commit: the reading stops at its next record.
    platform::catchTerminationSignals();
    ASSERT_EQ(std::raise(SIGTERM), 0);
    platform::LinesOut citite;
    // The signal is already pending when reading starts, so the read throws TransferOprit at its
    // next record.
    EXPECT_THROW(transfer::CitesteTabelDbf(TabeleDbf()[1], "FF1_2002.dbf", citite), transfer::TransferOprit);
    // Nothing is collected, not even the first record.
    EXPECT_TRUE(citite.lines.empty());
}


} // namespace
} // namespace olm::testing
