// The main window driven through its widgets: start-up, commands and exit.

#include "main_window/employer_form.h"
#include "main_window/intro_form.h"
#include "platform/date_style.h"
#include "tax_parameters/impozit_frm.h"
#include "shared/state.h"
#include "support/drive.h"
#include "support/fakes.h"
#include "support/file_bytes.h"
#include "support/sample_data.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using namespace olm::testing;
using olm::Intro;

// Each test starts from reset shared state, with a minimal Cuantum.txt and Impozitar.txt in the
// working directory, and unloads the forms afterwards so no window carries over into the next
// test.
class IntroForm : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes first so a fiscal year or grid left by an earlier test cannot hide a failed
        // read here.
        olm::resetState();
        // Written with CRLF line ends and closed by the eof line; the start reports a Cuantum.txt
        // without eof (see test_startup.cpp).
        writeBytes("Cuantum.txt", "2002,3,31\r\n 1,1600000,0.5,0.5,0.5,\r\n13,19200000,5,1,0.5,0.5,0.15,0.15,\r\neof\r\n");
        // One grid row followed by eof; a grid without eof is reported as unreadable at start.
        writeBytes("Impozitar.txt", " 1,0,1800000,0,18\r\neof\r\n");
    }
    void TearDown() override { unloadAllForms(); }
    // Main returns true only when the start went ahead, so the instance is fetched and activated
    // only after that check.
    Intro& start() {
        EXPECT_TRUE(olm::Main());
        Intro& intro = Intro::instance();
        activate(intro);
        return intro;
    }
};

TEST_F(IntroForm, StartsOnTheMainWindowAndExitWritesTheYearlyCopies) {
    writeBytes("FF1.txt", "last year\r\n");
    Intro& intro = start();

    EXPECT_TRUE(intro.visible());
    // The part after the slash is the fiscal year read from Cuantum.txt.
    EXPECT_EQ(intro.caption(), "Impozitul pe venit (varianta distribuita de Velmora) - versiunea 2.1 /2002");
    // These shared tables are checked before any other form opens, so Main has already filled
    // them.
    EXPECT_EQ(olm::Judete[42], "VRANCEA");
    EXPECT_EQ(olm::NrRandImpozitar, 129);
    EXPECT_EQ(readBytes("FF1_2001.txt"), "last year\r\n");
    // Changed after the start so the copy made at exit can be told apart from the one made at
    // start.
    writeBytes("FF1.txt", "this year\r\n");

    // The window's close box.
    closeByCloseBox(intro);
    // Closing defers the deletion, so queued deletes must run before loaded() can report false.
    runDeferredDeletes();
    EXPECT_FALSE(Intro::loaded());

    EXPECT_EQ(readBytes("FF1_2002.txt"), "this year\r\n");
    EXPECT_EQ(readBytes("FF1.txt"), "last year\r\n");
    // The other yearly files appear at exit although the test never wrote them.
    for (const char* f : {"Rep_2002.txt", "FF2_2002.txt", "Ded_2002.txt"}) {
        EXPECT_TRUE(std::filesystem::exists(f)) << f;
    }
    // A normal exit shows no message at all.
    expectMessages({});
}

// Command8 opens the tax grid editor, which must get its own unload when the main window closes.
TEST_F(IntroForm, OpenWindowsRunTheirOwnClosingStepsBeforeTheExit) {
    Intro& intro = start();
    click(*intro.Command8);
    ASSERT_TRUE(olm::ImpozitFrm::loaded());

    closeByCloseBox(intro);
    runDeferredDeletes();

    EXPECT_FALSE(olm::ImpozitFrm::loaded());
    // The grid editor writes its file when it closes, comment block included.
    EXPECT_NE(readBytes("Impozitar.txt").find("eof\r\nDaca apar erori"), std::string::npos);
}

// A missing Cuantum.txt makes Main fail with one exclamation message, and FF1.txt is never
// created, so no data file was touched.
TEST_F(IntroForm, WithoutDeductionParametersTheProgramSaysSoAndEnds) {
    std::filesystem::remove("Cuantum.txt");
    EXPECT_FALSE(olm::Main());
    expectOneMessage("Fisierul Cuantum.txt nu exista. Programul nu poate porni fara parametrii din Cuantum.txt.", "",
                     olm::platform::Icon::Exclamation);
    runDeferredDeletes();
    EXPECT_FALSE(Intro::loaded());
    EXPECT_FALSE(std::filesystem::exists("FF1.txt"));
}

TEST_F(IntroForm, ButtonsOfWindowsNotYetThereStayDisabled) {
    Intro& intro = start();
    for (auto* b : {intro.Command3.get(), intro.Command5.get(), intro.Command2.get(),
                    intro.Command11.get(), intro.Command6.get(), intro.Command9.get()}) {
        // The button's caption in the failure output names the button that is wrongly enabled.
        EXPECT_FALSE(b->enabled()) << b->caption();
    }
    for (auto* b : {intro.Command1.get(), intro.Tabel5.get(), intro.But_salvari.get(), intro.b_salv.get(), intro.b_rest.get(),
                    intro.Command10.get(), intro.Command8.get(), intro.Command7.get()}) {
        EXPECT_TRUE(b->enabled()) << b->caption();
    }
}

// Ticking Check1 writes the alphabetical copies, and going through Command7 with Yes clears the
// tick and removes those copies again.
TEST_F(IntroForm, SortingMakesTheAlphabeticalCopiesAndTheHelpUntickesIt) {
    auto sample = olm::testing::generateSample(30, {});
    olm::testing::writeSample(sample, olm::testing::yearlyFileNames(2002));
    Intro& intro = start();

    click(*intro.Check1);
    ASSERT_EQ(intro.Check1->value(), 1);
    EXPECT_TRUE(std::filesystem::exists("ff1_sort1.txt"));
    EXPECT_TRUE(std::filesystem::exists("ff2_sort1.txt"));

    // The answer is queued before the click because the print question is asked inside Command7's
    // handler.
    fakeDialogs().answer(olm::platform::Answer::Yes);
    // The help file must exist so that the help contents can be shown ahead of the printable text.
    writeBytes("help1.hlp", "help text\r\n");
    click(*intro.Command7);

    EXPECT_EQ(intro.Check1->value(), 0);
    EXPECT_FALSE(std::filesystem::exists("ff1_sort1.txt"));
    EXPECT_FALSE(std::filesystem::exists("ff2_sort1.txt"));
    expectOneMessage("Doriti listarea fisierului help.txt ?", "", olm::platform::Icon::None,
                     olm::platform::Buttons::YesNo);
    // The help contents first, then the printable help text.
    ASSERT_EQ(fakeTextViewer().shown.size(), 2u);
    EXPECT_EQ(fakeTextViewer().shown[1], "help.txt");
}

// An MM/dd/yy style refuses Command1 with a message and leaves the main window up; after dd/MM/yy
// is restored the same click opens Fisa_I and hides the main window.
TEST_F(IntroForm, TheSheetsOpenOnlyWithADayFirstDateStyle) {
    Intro& intro = start();
    olm::platform::setShortDateStyle("MM/dd/yy");
    click(*intro.Command1);
    olm::platform::setShortDateStyle("dd/MM/yy");

    expectMessages({"Nu aveti setarea 'Short date Style: dd/mm/yy' (la Regional Settings)."});
    EXPECT_TRUE(intro.visible());
    EXPECT_FALSE(olm::Fisa_I::loaded());

    click(*intro.Command1);
    ASSERT_TRUE(olm::Fisa_I::loaded());
    EXPECT_TRUE(olm::Fisa_I::instance().visible());
    EXPECT_FALSE(intro.visible());
}

TEST_F(IntroForm, BackgroundRunsFromBlueToBlack) {
    Intro& intro = start();
    QWidget* fundal = intro.Fundal->widget();
    QImage image(fundal->size(), QImage::Format_RGB32);
    // White shows through anywhere the background leaves unpainted, and it would fail the red == 0
    // check at mid-height.
    image.fill(Qt::white);
    fundal->render(&image);
    const int h = image.height();
    EXPECT_EQ(QColor(image.pixel(5, 0)), QColor(0, 0, 255));
    // A linear fade from 255 to 0 gives about 255 / 2 ≈ 128 at half the height, so the tolerance
    // is ±2.
    EXPECT_NEAR(QColor(image.pixel(5, h / 2)).blue(), 128, 2);
    EXPECT_EQ(QColor(image.pixel(5, h / 2)).red(), 0);
    EXPECT_LE(QColor(image.pixel(5, h - 1)).blue(), 1);
}

// A window with unsaved edits that asks on closing and will not close.
class RefusingForm : public olm::platform::SingleForm<RefusingForm> {
    // Lets the SingleForm base reach this form's protected members, formUnload among them.
    friend class olm::platform::SingleForm<RefusingForm>;

public:
    // Static so the answers stay readable after the end-on-request run.
    static inline std::vector<bool> answers;
    // While true, every unload of this form is cancelled.
    static inline bool refuse = true;

protected:
    // The question is recorded first, then the unload is cancelled whatever the answer was.
    void formUnload(bool& cancel) override {
        answers.push_back(olm::platform::askYesNo("Salvati modificarile?", " "));
        cancel = refuse;
    }
};

// Ending on request must not wait on a form that refuses to close: the main window still unloads,
// the yearly copies are written, the lock is freed and no message is recorded.
TEST_F(IntroForm, EndedFromOutsideNoWindowAsksAndTheExitStepsRun) {
    writeBytes("FF1.txt", "last year\r\n");
    start();
    RefusingForm::instance().show();
    RefusingForm::answers.clear();
    writeBytes("FF1.txt", "this year\r\n");

    olm::TerminaLaCerere();
    runDeferredDeletes();

    EXPECT_FALSE(Intro::loaded());
    // Asked, and nobody answered: No.
    EXPECT_FALSE(RefusingForm::answers.empty());
    EXPECT_EQ(std::count(RefusingForm::answers.begin(), RefusingForm::answers.end(), true), 0);
    EXPECT_EQ(readBytes("FF1_2002.txt"), "this year\r\n");
    EXPECT_EQ(readBytes("FF1.txt"), "last year\r\n");
    // The lock can be acquired again only if the ending released it.
    EXPECT_TRUE(olm::platform::InstanceLock().acquire());
    EXPECT_TRUE(fakeDialogs().messages.empty());
    // Let the form close, so that it does not outlive this test.
    RefusingForm::refuse = false;
    RefusingForm::unload();
    // Reset here so the next test starts attended.
    olm::platform::setUnattended(false);
}

// A directory standing at FF2_2002.txt makes the swap fail; Main returns false with exit code 1
// and one message, and FF1_2001.txt was never written.
TEST_F(IntroForm, FilesThatCannotBeSwappedAreReportedAndTheProgramEndsWithAFailure) {
    writeBytes("FF1.txt", "last year\r\n");
    std::filesystem::create_directory("FF2_2002.txt");
    int cod = 0;
    EXPECT_FALSE(olm::Main(&cod));
    EXPECT_EQ(cod, 1);
    ASSERT_EQ(fakeDialogs().messages.size(), 1u);
    EXPECT_NE(fakeDialogs().messages[0].text.find("Eroare 75 la fisierul FF2_2002.txt. Nici un fisier nu a fost "
                                                  "schimbat. Programul se opreste."),
              std::string::npos);
    // The swap is all-or-nothing, so the FF1 copy that would have succeeded is absent too.
    EXPECT_FALSE(std::filesystem::exists("FF1_2001.txt"));
    runDeferredDeletes();
    EXPECT_FALSE(Intro::loaded());
}

} // namespace
