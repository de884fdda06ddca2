/*
 * Builds the discharge port report from initial and final drafts and checks its captions, the
 * conditions for printing it and its PDF form. Drafts come either from stored example surveys or
 * from netDisplacement(), which sets one up directly on the survey window's draft objects. build()
 * returns a report whose labels can be read, while RPrintSurvey() goes through the draft check and
 * ends in a message or in captured output.
 */
#include <QTemporaryDir>

#include "DischargingReportKind.h"
#include "RPrintSurvey.h"
#include "ReportChecks.h"
#include "SurveyReportFixture.h"

using namespace hg;
using namespace hg::test;

class DischargingReport : public SurveyReportTest {
protected:
    // Level at 7.5 m in sea water: 20600 t less the deductions.
    void netDisplacement(clsDraft& d, const char* deductions)
    {
        // The deduction has to be in place before calculate(), which works out the net figure:
        // 5600 off 20600 leaves 15000.
        addDeduction(d, 2, QVariant::fromValue(D(deductions)));
        calculate(d, "7.5", "7.5", "7.5");
    }

    DischargingReportKind kind;
};

TEST_F(DischargingReport, InitialDraftOnlyLeavesConstantAndCargoEmpty)
{
    storeWorkedExampleInitial();
    const auto r = build(kind);
    EXPECT_EQ(caption(*r, "lblReportTitle"), QStringLiteral("DISCHARGE PORT DRAFT SURVEY REPORT"));
    EXPECT_EQ(caption(*r, "lblInitNGDisp"), QStringLiteral("19782.10853 MT"));
    EXPECT_EQ(caption(*r, "lblInitComments"), QStringLiteral("Initial survey on arrival"));
    EXPECT_EQ(caption(*r, "lblConstant"), QString());
    EXPECT_EQ(caption(*r, "lblTotCargoLoaded"), QString());
    // The missing final net displacement prints as zero, while the figures derived from it stay
    // blank.
    EXPECT_EQ(caption(*r, "lblFinNGDisp"), QStringLiteral("0 MT"));
    EXPECT_EQ(caption(*r, "lblFinDate"), QString());
    EXPECT_EQ(labelsCutOff(*r), QStringList());
}

TEST_F(DischargingReport, CargoDischargedAndConstantFromTheFinalDraft)
{
    // With a light ship of 5000, the first case has nets of 15000 and 4000: cargo 15000 - 4000 =
    // 11000 and constant 4000 - 5000 = -1000. The second swaps the nets, giving -11000 and 10000.
    struct Case { const char* initialDeductions; const char* finalDeductions; const char* cargo; const char* constant; };
    const Case cases[] = {
        {"5600", "16600", "11000 MT", "-1000 MT"},
        {"16600", "5600", "-11000 MT", "10000 MT"},  // more on board at the end
    };
    for (const Case& c : cases) {
        // Both drafts are emptied so that readings and deductions of the previous case do not
        // carry over.
        w->oInitDraft.NewDraft();
        w->oFinalDraft.NewDraft();
        netDisplacement(w->oInitDraft, c.initialDeductions);
        netDisplacement(w->oFinalDraft, c.finalDeductions);
        const auto r = build(kind);
        EXPECT_EQ(caption(*r, "lblTotCargoLoaded"), QString::fromLatin1(c.cargo));
        EXPECT_EQ(caption(*r, "lblConstant"), QString::fromLatin1(c.constant));
    }
}

TEST_F(DischargingReport, AnyStoredOrChangedDraftLetsTheReportBeBuilt)
{
    storeFinal();
    storeWorkedExampleInitial();
    // This empties the drafts held by the window, not the stored rows: GetDraft() still finds the
    // initial one further down.
    w->oInitDraft.NewDraft();
    w->oFinalDraft.NewDraft();
    // Only the daily draft is stored: the empty initial column fails at its first rounded figure.
    w->oDailyDraft.setHasRecord(true);
    RPrintSurvey(*w, kind);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Error while printing the report.\n\n"
                                                     "Please contact us with the error number on the titlebar of this dialog box"));
    EXPECT_EQ(messages.last().style, vbCritical + vbOKOnly);
    EXPECT_EQ(messages.last().title, QStringLiteral("HullGaugeVex-10066"));
    EXPECT_TRUE(output.previews.empty());

    messages.clear();
    // With no draft stored or changed, the request is refused before any figure is read, under the
    // plain program title without an error number.
    w->oDailyDraft.setHasRecord(false);
    RPrintSurvey(*w, kind, false);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("No valid draft for printing."));
    EXPECT_EQ(messages.last().title, QStringLiteral("HullGaugeVex"));

    messages.clear();
    ASSERT_EQ(w->oInitDraft.GetDraft(recordId), 1);
    // Clearing the record flag leaves the initial draft's figures loaded but no longer counting as
    // stored, so only the changed flags below decide.
    w->oInitDraft.setHasRecord(false);
    w->oFinalDraft.setToSave(true);  // the final draft alone, changed
    RPrintSurvey(*w, kind, false);
    EXPECT_EQ(messages.count(), 1);  // its blank figures fail
    w->oFinalDraft.setToSave(false);
    w->oInitDraft.setToSave(true);
    RPrintSurvey(*w, kind, false);
    // One print in the whole test, so none of the earlier attempts produced output.
    ASSERT_EQ(output.prints.size(), 1u);
    EXPECT_EQ(caption(output.prints[0], "Label3"), QStringLiteral("OFFICIAL NO."));
}

TEST_F(DischargingReport, WorkedExampleOnOnePdfPage)
{
    storeWorkedExampleInitial();
    storeFinal();
    const auto r = build(kind);
    // Label fit is checked on the report itself, since text missing from a label could also upset
    // the PDF text below.
    EXPECT_EQ(labelsCutOff(*r), QStringList());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("dischargeport.pdf"));
    writeReportPdf(*r, pdf);
    EXPECT_EQ(pdfPages(pdf), 1);
    const QString text = pdfText(pdf);
    // Cargo discharged is initial less final; the constant is the final draft's less the light ship.
    for (const char* figure : {"DISCHARGE PORT DRAFT SURVEY REPORT", "OFFICIAL NO.", "TOTAL CARGO DISCHARGED",
                               "-870.96464 MT", "15653.07317 MT", "19782.10853 MT", "20653.07317 MT"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(figure))) << figure << "\n" << text.toStdString();
}
