/*
 * Fills a survey's drafts, lays the loading report out from them and compares its captions with
 * fixed texts, then checks what the print call previews, prints or says in messages. There are two
 * routes: build returns a report whose captions are read directly, while RPrintSurvey leaves its
 * result in output and messages. Both work from the shared survey w, so drafts have to be stored
 * or calculated before the call, and a later change to w shows only in a report made afterwards.
 * The expected initial column is one table, reused with and without a final draft, so a final
 * draft that disturbed the initial figures would be noticed.
 */
#include <QLocale>
#include <QTemporaryDir>

#include "LoadingReportKind.h"
#include "RPrintSurvey.h"
#include "ReportChecks.h"
#include "SurveyReportFixture.h"

using namespace hg;
using namespace hg::test;

namespace {
// One label name and the exact text it has to show, unit and decimals included. Both are plain
// pointers, meant for string literals that outlive the test.
struct Expected {
    const char* label;
    const char* caption;
};

// Uses EXPECT rather than ASSERT, so one run reports every wrong caption, each with its label
// name. Captions are read as UTF-8 and label names as Latin-1, so only a caption may hold
// characters beyond Latin-1.
void expectCaptions(const Report& r, std::initializer_list<Expected> expected)
{
    for (const Expected& e : expected) EXPECT_EQ(r.caption(1, QString::fromLatin1(e.label)), QString::fromUtf8(e.caption)) << e.label;
}

// The initial column of the stored worked example.
const std::initializer_list<Expected> kWorkedExampleInitial = {
    {"lblInitDate", "05-03-2004"}, {"lblInitTime", "08:30"},
    {"lblInitFO", "500 MT"}, {"lblInitDO", "0 MT"}, {"lblInitBallast", "200 MT"},
    {"lblInitTotDeductibles", "700 MT"},
    {"lblInitFwdMeanDraft", "7.12 m"}, {"lblInitFwdCorrection", "-0.015 m"}, {"lblInitCorrDraftFwd", "7.105 m"},
    {"lblInitAftMeanDraft", "7.98 m"}, {"lblInitAftCorrection", "0.022 m"}, {"lblInitCorrDraftAft", "8.002 m"},
    {"lblInitFwdAftMean", "7.55 m"}, {"lblInitMidPortDraft", "7.52 m"}, {"lblInitMidStbdDraft", "7.58 m"},
    {"lblInitMeanMidDraft", "7.55 m"}, {"lblInitDeflection", "0 cm"}, {"lblInitTrueMeanDraft", "7.55373913 m"},
    {"lblInitDispInSeaWater", "20665.56174 MT"}, {"lblInitTPC", "24.221"}, {"lblInitLCF", "0.768"},
    {"lblInitdMCTC", "13.215"}, {"lblInit1stTrimCorr", "13.9067 MT"}, {"lblInit2ndTrimCorr", "4.4342 MT"},
    {"lblInitTotTrimCorr", "18.341 MT"}, {"lblInitDispAtEvenKeel", "20683.9027 MT"}, {"lblInitDensity", "1.015"},
    {"lblInitTrueDisplacement", "20482.10853 MT"}, {"lblInitTotDeductibles2", "700 MT"},
    {"lblInitNGDisp", "19782.10853 MT"}, {"lblInitComments", "Initial survey on arrival"},
};
}  // namespace

class LoadingReport : public SurveyReportTest {
protected:
    // The same object goes to build and to RPrintSurvey, so both routes are tested with one kind
    // of report.
    LoadingReportKind kind;
};

// Needs the initial draft alone, as the heading and the ship's particulars do not depend on a
// final one. The ship's name appears twice: in capitals in the heading and as stored in
// lblShipName2.
TEST_F(LoadingReport, StoredSurveyFillsHeadingParticularsAndSurveyLine)
{
    storeWorkedExampleInitial();
    const auto r = build(kind);
    expectCaptions(*r, {
        {"lblShipName", "MV EXAMPLE"}, {"lblReportTitle", "LOADPORT DRAFT SURVEY REPORT"},
        {"lblCallSign", "CALL"}, {"lblGrossTonnage", "15000"}, {"lblSummerDraft", "9.5 m"},
        {"lblFlag", "Flag"}, {"lblNetTonnage", "8000"}, {"lblSummerDeadweight", "25000 MT"},
        {"lblPortOfRegistry", "Registry Port, Country"}, {"lblOfficialNo", "1234567890"}, {"lblFwdX", "-2 m"},
        {"lblLOA", "128 m"}, {"lblLightShip", "5000 MT"}, {"Label50", "0.5 m"},
        {"lblLBP", "120 m"}, {"lblBreadth", "20 m"}, {"lblAftX", "3 m"},
        {"lblVoyageID", "V-042"}, {"lblPortName", "Port Hedland, Australia"}, {"lblCargo", "Coal in bulk"},
        {"lblShipName2", "MV Example"},
        // Captions stay as laid out.
        {"Label3", "OFFICIAL NO"}, {"lblResult2", "TOTAL CARGO LOADED"},
    });
}

// Without a final draft the constant is still given, because it needs only the initial net
// displacement less the light ship: 19782.10853 - 5000 = 14782.10853. The cargo loaded needs both
// drafts and stays empty. The final column's presets differ by label: some read 0 with a unit,
// others are blank, so an empty caption and a zero are not interchangeable here.
TEST_F(LoadingReport, InitialDraftOnlyLeavesTheFinalColumnAtItsPresets)
{
    storeWorkedExampleInitial();
    const auto r = build(kind);
    expectCaptions(*r, kWorkedExampleInitial);
    expectCaptions(*r, {
        {"lblConstant", "14782.10853 MT"}, {"lblTotCargoLoaded", ""},
        {"lblFinDate", ""}, {"lblFinTime", ""}, {"lblFinFO", "0 MT"}, {"lblFinTotDeductibles", "0 MT"},
        {"lblFinFwdMeanDraft", "0 m"}, {"lblFinDeflection", "0 cm"}, {"lblFinTPC", ""}, {"lblFinLCF", ""},
        {"lblFindMCTC", ""}, {"lblFinDensity", ""}, {"lblFinNGDisp", "0 MT"}, {"lblFinComments", ""},
    });
    EXPECT_EQ(labelsCutOff(*r), QStringList());
}

TEST_F(LoadingReport, FinalColumnConstantAndCargoLoaded)
{
    storeWorkedExampleInitial();
    storeFinal();
    const auto r = build(kind);
    // The initial column is compared again because storing a final draft must leave it untouched.
    expectCaptions(*r, kWorkedExampleInitial);
    // The final draft lies level at 8 m, so no trim correction arises and 21210 MT carries through
    // to the even keel. Density then gives 21210 x 1.015 / 1.025 = 21003.07317, the deductibles of
    // 350 leave 20653.07317, and taking off the initial 19782.10853 gives 870.96464 MT of cargo.
    expectCaptions(*r, {
        {"lblFinDate", "07-03-2004"}, {"lblFinTime", "17:45"}, {"lblFinFO", "300 MT"}, {"lblFinDO", "50 MT"},
        {"lblFinBallast", "0 MT"}, {"lblFinTotDeductibles", "350 MT"}, {"lblFinTotDeductibles2", "350 MT"},
        {"lblFinFwdMeanDraft", "8 m"}, {"lblFinFwdCorrection", "0 m"}, {"lblFinFwdAftMean", "8 m"},
        {"lblFinMidPortDraft", "8 m"}, {"lblFinTrueMeanDraft", "8 m"}, {"lblFinDispInSeaWater", "21210 MT"},
        {"lblFinTPC", "24.4"}, {"lblFinLCF", "0.5"}, {"lblFindMCTC", "15"}, {"lblFin1stTrimCorr", "0 MT"},
        {"lblFinDispAtEvenKeel", "21210 MT"}, {"lblFinDensity", "1.015"},
        {"lblFinTrueDisplacement", "21003.07317 MT"}, {"lblFinNGDisp", "20653.07317 MT"},
        {"lblFinComments", "Completed loading"},
        // The constant is the initial draft's; the cargo is final less initial.
        {"lblConstant", "14782.10853 MT"}, {"lblTotCargoLoaded", "870.96464 MT"},
    });
}

// Each deduction finds its row by item number, not by the order of adding: 3 fills the DO row, 26
// ballast, 28 and 29 the two miscellaneous rows. Rows without an item read 0 MT. The initial items
// are added after that draft is calculated and the final ones before, and both reach the report.
TEST_F(LoadingReport, DeductionItemsGoToTheirRowsByItemID)
{
    calculate(w->oInitDraft, "7.5", "7.5", "7.5");
    addDeduction(w->oInitDraft, 3, QVariant::fromValue(D("12.5")));
    // Item 30 has no row in the report, so its 99 must appear nowhere.
    addDeduction(w->oInitDraft, 30, QVariant::fromValue(D("99")));
    addDeduction(w->oInitDraft, 26, QVariant::fromValue(D("1")));
    addDeduction(w->oInitDraft, 26, QVariant::fromValue(D("150.25")));  // a later row of an item wins
    addDeduction(w->oFinalDraft, 28, QVariant::fromValue(D("4")));
    addDeduction(w->oFinalDraft, 29, QVariant::fromValue(D("5")));
    calculate(w->oFinalDraft, "7.5", "7.5", "7.5");
    const auto r = build(kind);
    expectCaptions(*r, {
        {"lblInitFO", "0 MT"}, {"lblInitDO", "12.5 MT"}, {"lblInitLO", "0 MT"}, {"lblInitFW", "0 MT"},
        {"lblInitBallast", "150.25 MT"}, {"lblInitProvisions", "0 MT"}, {"lblInitMisc1", "0 MT"}, {"lblInitMisc2", "0 MT"},
        {"lblFinMisc1", "4 MT"}, {"lblFinMisc2", "5 MT"}, {"lblFinDO", "0 MT"},
    });
    // Searches every label of the first section for the digits 99, so the other figures of this
    // test must not contain them, or it fails for the wrong reason.
    for (const ReportLabel& l : r->layout().sections.front().labels) EXPECT_FALSE(l.caption.contains(QStringLiteral("99"))) << l.name.toStdString();
}

// The deflection is the midship draft less the mean of the forward and aft drafts, in centimetres:
// above zero is a sag, below a hog, and zero has no word before it. In the last case the ends
// average (7.1 + 8) / 2 = 7.55, so 7.56 amidships gives Sag 1 cm, which shows that the ends are
// averaged and not taken singly.
TEST_F(LoadingReport, HullDeflectionIsSagHogOrLevel)
{
    struct Case { const char* fwd; const char* mid; const char* aft; const char* deflection; };
    const Case cases[] = {
        {"7.75", "8", "7.75", "Sag 25 cm"},
        {"7.75", "7.5", "7.75", "Hog 25 cm"},
        {"7.75", "7.75", "7.75", "0 cm"},
        {"7.1", "7.56", "8", "Sag 1 cm"},
    };
    for (const Case& c : cases) {
        // Recalculates the same draft for each case, so the report has to be built anew each time.
        calculate(w->oInitDraft, c.fwd, c.mid, c.aft);
        EXPECT_EQ(caption(*build(kind), "lblInitDeflection"), QString::fromLatin1(c.deflection)) << c.mid;
    }
}

TEST_F(LoadingReport, PortNameOnlyWhenThePortListShowsText)
{
    storeWorkedExampleInitial();
    // The stored survey still has its port; only the text shown in the list is cleared. An empty
    // caption therefore proves that the report takes the name from that text.
    w->portText.clear();
    EXPECT_EQ(caption(*build(kind), "lblPortName"), QString());
}

TEST_F(LoadingReport, NumbersUseTheUsersDecimalSeparator)
{
    storeWorkedExampleInitial();
    // The default locale belongs to the whole process, so it is set back as soon as the report is
    // built and before anything is compared. Otherwise later tests would see decimal commas.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto r = build(kind);
    QLocale::setDefault(QLocale::c());
    // Only the decimal sign changes: 14782,10853 has no thousands separator, although German
    // formatting would normally group the digits.
    expectCaptions(*r, {{"lblInitTrueMeanDraft", "7,55373913 m"}, {"Label50", "0,5 m"}, {"lblConstant", "14782,10853 MT"}});
}

TEST_F(LoadingReport, PreviewShowsAFreshSnapshotEachTime)
{
    storeWorkedExampleInitial();
    RPrintSurvey(*w, kind);
    // Changed between the two previews, so the first one can be shown to keep its own text instead
    // of following the draft.
    w->oInitDraft.setComments(QStringLiteral("changed since"));
    RPrintSurvey(*w, kind, true);
    // Stops the test here if a preview is absent, because the lines below index both entries. The
    // first call passed no preview argument, so two previews and no print also show that
    // previewing is the default.
    ASSERT_EQ(output.previews.size(), 2u);
    EXPECT_TRUE(output.prints.empty());
    EXPECT_EQ(caption(output.previews[0], "lblInitComments"), QStringLiteral("Initial survey on arrival"));
    EXPECT_EQ(caption(output.previews[1], "lblInitComments"), QStringLiteral("changed since"));
    EXPECT_EQ(messages.count(), 0);

    RPrintSurvey(*w, kind, false);
    ASSERT_EQ(output.prints.size(), 1u);
    EXPECT_EQ(caption(output.prints[0], "lblReportTitle"), QStringLiteral("LOADPORT DRAFT SURVEY REPORT"));
}

TEST_F(LoadingReport, CurrentTabIsTakenUpBeforePrinting)
{
    storeWorkedExampleInitial();
    struct Case { const char* tab; std::vector<int> updated; };
    // The numbers identify drafts and do not follow the order listed: Final is 1 and Daily is 2.
    // An unknown tab takes up nothing, yet the report is still previewed.
    const Case cases[] = {{"Initial", {0}}, {"Daily", {2}}, {"Final", {1}}, {"Other", {}}};
    for (const Case& c : cases) {
        // Only the record of updates starts afresh for each case; the previews add up, which is
        // why four are expected at the end.
        w->updated.clear();
        w->tab = QString::fromLatin1(c.tab);
        RPrintSurvey(*w, kind);
        EXPECT_EQ(w->updated, c.updated) << c.tab;
    }
    EXPECT_EQ(output.previews.size(), 4u);
}

// A valid draft is stored first, so the failing calculation alone stops the report. It stops
// before the current tab is taken up, and RPrintSurvey adds no message of its own.
TEST_F(LoadingReport, NothingWhenTheDraftCannotBeCalculated)
{
    storeWorkedExampleInitial();
    w->calculates = false;
    RPrintSurvey(*w, kind);
    EXPECT_TRUE(w->updated.empty());
    EXPECT_TRUE(output.previews.empty());
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(LoadingReport, InitialDraftNeitherStoredNorChanged)
{
    // A stored final draft does not make the report.
    storeFinal();
    for (const bool preview : {true, false}) {
        // Emptied for each pass so that the count covers one call. The prompt's last word depends
        // on whether a preview or a print was asked for.
        messages.clear();
        RPrintSurvey(*w, kind, preview);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().prompt, preview ? QStringLiteral("No valid draft for preview.") : QStringLiteral("No valid draft for printing."));
        EXPECT_EQ(messages.last().style, vbExclamation + vbOKOnly);
        EXPECT_EQ(messages.last().title, QStringLiteral("HullGaugeVex"));
    }
    EXPECT_TRUE(output.previews.empty());
    EXPECT_TRUE(output.prints.empty());
}

// A failure gives two messages in a fixed order: first the description of the error, then a
// general one with the error number in its title. No preview may be left behind.
TEST_F(LoadingReport, FailureTellsItsDescriptionThenTheErrorNumber)
{
    struct Case { const char* what; std::function<void()> arrange; const char* description; };
    // The order of the cases matters, because they share one survey. The first needs a draft that
    // was changed but never calculated, and the second stores a calculated one.
    const Case cases[] = {
        {"a changed draft never calculated", [this] { w->oInitDraft.setComments(QStringLiteral("x")); },
         "Invalid use of Null"},
        {"a port of registry not in the port list",
         [this] {
             storeWorkedExampleInitial();
             // Narrows the port list to a single port, so the stored port of registry, Registry
             // Port, can no longer be found in it.
             w->rsPort.setFilter(QStringLiteral("PortName"), QStringLiteral("Port Hedland"));
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        c.arrange();
        RPrintSurvey(*w, kind);
        ASSERT_EQ(messages.count(), 2);
        EXPECT_EQ(messages.messages()[0].style, vbOKOnly);
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("HullGaugeVex"));
        EXPECT_FALSE(messages.messages()[0].prompt.isEmpty());
        // A null description means that the exact wording is not fixed; the check above still
        // requires some text.
        if (c.description) {
            EXPECT_EQ(messages.messages()[0].prompt, QString::fromLatin1(c.description));
        }
        EXPECT_EQ(messages.last().prompt, QStringLiteral("Error while printing the report.\n\n"
                                                         "Please contact us with the error number on the titlebar of this dialog box"));
        EXPECT_EQ(messages.last().style, vbCritical + vbOKOnly);
        EXPECT_EQ(messages.last().title, QStringLiteral("HullGaugeVex-10067"));
        EXPECT_TRUE(output.previews.empty());
    }
}

TEST_F(LoadingReport, WorkedExampleOnOnePdfPage)
{
    storeWorkedExampleInitial();
    storeFinal();
    const auto r = build(kind);
    EXPECT_EQ(labelsCutOff(*r), QStringList());
    // Deletes its folder when the test ends, so the file is written and read within this scope.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("loadport.pdf"));
    writeReportPdf(*r, pdf);
    EXPECT_EQ(pdfPages(pdf), 1);
    const QString text = pdfText(pdf);
    // Looks for figures from both columns as well as the heading in the text taken from the file,
    // so a caption lost while drawing is noticed even if the layout holds it. A failure prints the
    // whole text.
    for (const char* figure : {"MV EXAMPLE", "LOADPORT DRAFT SURVEY REPORT", "Registry Port, Country", "Port Hedland, Australia",
                               "7.55373913 m", "20665.56174 MT", "13.9067 MT", "19782.10853 MT", "20653.07317 MT",
                               "14782.10853 MT", "870.96464 MT", "Initial survey on arrival", "Completed loading", "Suyveyor"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(figure))) << figure << "\n" << text.toStdString();

    // Letter paper is shorter and still holds the report on one page.
    writeReportPdf(*r, pdf, QPageSize(QPageSize::Letter));
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Suyveyor")));
}
