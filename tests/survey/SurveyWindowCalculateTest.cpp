// Calculating a draft in either kind of survey window, as the surveyor does it.
#include <QDir>
#include <QImage>

#include "SurveyDisplayFixture.h"
#include "SurveyKinds.h"

namespace hg::test {
namespace {

// Drives a survey window the way a user does (open it, choose a ship, type readings and
// deductions, press Calculate) and compares what its boxes and grids show with fixed figures.
// Several tests start from one worked example, so a change in the arithmetic or in the rounding
// shows up in more than one of them. The helpers describe three states of the window: nothing
// shown, list correction panel empty, list correction shown. Tests of rejected input check the
// message and that no figures are on show. The suite runs once for each kind in SurveyKinds, and
// TypeParam supplies the texts that differ between the kinds.
template <class Kind>
class CalculateTest : public SurveyDisplayTest<typename Kind::Window> {
protected:
    // Every locked figure box of the window is empty and the result grids hold only captions.
    void expectNothingShown()
    {
        // Read-only marks a box as a calculated figure, so typed inputs are passed over and may
        // keep their text. A line edit inside a combo box is a picker's text, not a figure, and is
        // passed over too. The word template is needed because the type of form depends on Kind.
        for (QLineEdit* box : this->form->template findChildren<QLineEdit*>())
            if (box->isReadOnly() && !qobject_cast<QComboBox*>(box->parentWidget())) {
                EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
            }
        // Joining the column gives an empty string only when each of its cells is empty, so one
        // comparison covers the whole column.
        for (const char* grid : {"fgrdFinalResult", "fgrdResult"})
            EXPECT_EQ(this->column(grid, 1).join(QString()), QString()) << grid;
        // mid(1) drops the row caption (Below, Above, Difference), which stays when the figures
        // go.
        for (int r = 1; r < 4; ++r) EXPECT_EQ(this->row("fgrdHDT", r).mid(1).join(QString()), QString());
        // Just the first nine captions are compared, because those after them depend on the kind
        // of draft.
        EXPECT_EQ(this->column("fgrdFinalResult", 0).mid(0, 9), kResultCaptions);
    }
    void expectListCorrectionPanelEmpty()
    {
        for (const char* box : {"txtIpFactorTPCP", "txtIpFactorTPCS", "txtIpValueTPCP", "txtIpValueTPCS", "txtResultantTPCP",
                                "txtResultantTPCS"})
            EXPECT_EQ(this->text(box), QString()) << box;
        EXPECT_EQ(this->row("fgrdListCorrection", 0), QStringList({"Draft(P)", "TPC(P)", "Draft(S)", "TPC(S)"}));
        for (int r = 1; r < 4; ++r) EXPECT_EQ(this->row("fgrdListCorrection", r).join(QString()), QString());
    }
    // Expects the worked example with the list correction on; the figures hold for its midship
    // readings of 7.52 port and 7.58 starboard and for no other input.
    void expectListCorrectionShown()
    {
        EXPECT_EQ(this->row("fgrdListCorrection", 1), QStringList({"7.5", "24.2", "7.5", "24.2"}));
        EXPECT_EQ(this->row("fgrdListCorrection", 2), QStringList({"8", "24.4", "8", "24.4"}));
        EXPECT_EQ(this->row("fgrdListCorrection", 3), QStringList({"0.5", "0.2", "0.5", "0.2"}));
        // Each side is interpolated on its own between the rows 7.5 and 8. Port: (7.52 - 7.5) /
        // 0.5 = 0.04, times the TPC difference 0.2 gives 0.008, and 24.2 + 0.008 = 24.208.
        // Starboard: 0.08 / 0.5 = 0.16, giving 0.032 and 24.232.
        const struct {
            const char* box;
            const char* text;
        } boxes[] = {{"txtIpFactorTPCP", "0.04"},  {"txtIpValueTPCP", "0.008"},  {"txtResultantTPCP", "24.208"},
                     {"txtIpFactorTPCS", "0.16"},  {"txtIpValueTPCS", "0.032"},  {"txtResultantTPCS", "24.232"}};
        for (const auto& b : boxes) EXPECT_EQ(this->text(b.box), QString::fromLatin1(b.text)) << b.box;
        // Six times the TPC difference 0.024 times the midship draft difference 0.06 is 0.00864,
        // shown to four places.
        EXPECT_EQ(this->cell("fgrdFinalResult", 4, 1), QStringLiteral("0.0086"));
        EXPECT_EQ(this->cell("fgrdFinalResult", 5, 1), QStringLiteral("20683.91134"));
        // 20683.91134 scaled by the density, 1.015 / 1.025, is 20482.11708; the deductions of 500
        // and 200 leave 19782.11708.
        EXPECT_EQ(this->cell("fgrdFinalResult", 9, 1), QStringLiteral("19782.11708"));
        EXPECT_EQ(this->cell("fgrdFinalResult", 11, 1), QStringLiteral("14782.11708"));
    }
};

TYPED_TEST_SUITE(CalculateTest, SurveyKinds);

TYPED_TEST(CalculateTest, TheWorkedExampleShowsEveryFigureToItsRounding)
{
    this->open();
    this->calculateWorkedExample();

    // The figures build on each other: the forward mean 7.12 with its correction -0.015 gives
    // 7.105, and the true trim is 8.002 - 7.105 = 0.897. The factor is (7.55373913 - 7.5) / 0.5 =
    // 0.1074783. Typed values come back without trailing zeros, 7.10 as 7.1.
    const struct {
        const char* box;
        const char* text;
    } boxes[] = {{"txtFwdMean", "7.12"},         {"txtMidshipMean", "7.55"},       {"txtAftMean", "7.98"},
                 {"txtApparentTrim", "0.86"},     {"txtFwdCorrection", "-0.015"},   {"txtMidshipCorrection", "0.004"},
                 {"txtAftCorrection", "0.022"},   {"txtFwdTrueDraft", "7.105"},     {"txtMidshipTrueDraft", "7.554"},
                 {"txtAftTrueDraft", "8.002"},    {"txtTrueTrim", "0.897"},         {"txtTrueMeanDraft", "7.55373913"},
                 {"txtIpFactor", "0.1074783"},    {"txtMCTCPlus50IpFactor", "0.1074783"},
                 {"txtMCTCMinus50IpFactor", "0.1074783"}, {"txtDeflection", "0"}, {"txtDensity", "1.015"},
                 {"txtFwdPort", "7.1"},           {"txtAftStbd", "8"}};
    for (const auto& b : boxes) EXPECT_EQ(this->text(b.box), QString::fromLatin1(b.text)) << b.box;
    EXPECT_FALSE(this->template child<QLabel>("lblHogSag")->isVisible());

    EXPECT_EQ(this->row("fgrdHDT", 0), QStringList({"", "Hyd. Draft", "Displacement", "TPC", "LCF", "MCTC+50", "MCTC-50"}));
    EXPECT_EQ(this->row("fgrdHDT", 1), QStringList({"Below", "7.5", "20600", "24.2", "0.8", "313", "300"}));
    EXPECT_EQ(this->row("fgrdHDT", 2), QStringList({"Above", "8", "21210", "24.4", "0.5", "321", "306"}));
    EXPECT_EQ(this->row("fgrdHDT", 3), QStringList({"Difference", "0.5", "610", "0.2", "-0.3", "8", "6"}));
    // Each value is the factor times the Difference row, so 0.1074783 * 610 = 65.562. The next row
    // adds it to the Below row: 20600 + 65.562, and for LCF, where the difference is negative, 0.8
    // - 0.032 = 0.768.
    EXPECT_EQ(this->row("fgrdIpResult", 0), QStringList({"Interpolated Values", "65.562", "0.021", "-0.032", "0.86", "0.645"}));
    EXPECT_EQ(this->row("fgrdIpResult", 1), QStringList({"Result", "20665.56174", "24.221", "0.768", "313.86", "300.645"}));
    EXPECT_EQ(this->column("fgrdResult", 0), QStringList({"TPC", "LCF", "MCTC+50", "MCTC-50", "dMCTC"}));
    EXPECT_EQ(this->column("fgrdResult", 1), QStringList({"24.221", "0.768", "313.86", "300.645", "13.215"}));
    EXPECT_EQ(this->column("fgrdFinalResult", 0), kResultCaptions + TypeParam::initialCaptions());
    EXPECT_EQ(this->column("fgrdFinalResult", 1), kWorkedExampleResults);
    for (int r : {0, 9, 11}) EXPECT_TRUE(this->cellBold("fgrdFinalResult", r, 0)) << r;
    EXPECT_FALSE(this->cellBold("fgrdFinalResult", 10, 0));
    EXPECT_EQ(this->cellColor("fgrdFinalResult", 9, 1), this->kBlack);
    EXPECT_EQ(this->cellColor("fgrdFinalResult", 11, 1), this->kBlack);
    // The window's own net displacement must agree with the figure without list correction, at the
    // five decimals on show.
    EXPECT_EQ(this->form->ShownNetDisplacement(), Decimal::fromString("19782.10853"));
    EXPECT_EQ(this->column("fgrdDeduction", 1).mid(0, 3), QStringList({"500", "200", ""}));
    this->expectListCorrectionPanelEmpty();
    EXPECT_EQ(this->prompts(), QStringList());
}

// After a first calculation the box acts at once, without another press of Calculate, and
// unticking it must bring back exactly the earlier results.
TYPED_TEST(CalculateTest, TheListCorrectionIsShownOnlyWhileItsBoxIsTicked)
{
    this->open();
    this->calculateWorkedExample();
    this->expectListCorrectionPanelEmpty();

    auto* box = this->template child<QCheckBox>("chkInitListCorrection");
    QTest::mouseClick(box, Qt::LeftButton);
    this->expectListCorrectionShown();
    EXPECT_TRUE(this->form->oInitDraft().ListCorrected());

    QTest::mouseClick(box, Qt::LeftButton);
    this->expectListCorrectionPanelEmpty();
    EXPECT_EQ(this->column("fgrdFinalResult", 1), kWorkedExampleResults);
    EXPECT_EQ(this->prompts(), QStringList());
}

TYPED_TEST(CalculateTest, TickingTheBoxBeforeTheFirstCalculationWaitsForCalculate)
{
    this->open();
    this->chooseShip();
    this->typeWorkedExample();
    this->typeDeductions({QStringLiteral("500"), QStringLiteral("200")});
    QTest::mouseClick(this->template child<QCheckBox>("chkInitListCorrection"), Qt::LeftButton);
    // The tick alone must not start a calculation, even though ship, readings and deductions are
    // already complete.
    EXPECT_EQ(this->text("txtTrueMeanDraft"), QString());
    EXPECT_EQ(this->column("fgrdFinalResult", 1).join(QString()), QString());
    this->expectListCorrectionPanelEmpty();

    this->pressCalculate();
    this->expectListCorrectionShown();
}

// A true mean draft of 0 stops the calculation silently, before any displacement.
TYPED_TEST(CalculateTest, ADraftShownWithoutANetDisplacementIsNoticedByTheDischargingWindow)
{
    // A corrected midship draft of -0.5 between 1 forward and 2 aft.
    this->db.exec(QStringLiteral("INSERT INTO Ship (ShipName, LBP, FwdX, MidX, AftX, LightShip) VALUES ('MV Odd', 1, 0, -1, 0, 5000)"));
    // The hydrostatic rows need the number the database gave the ship just inserted.
    const int id = this->db.scalar(QStringLiteral("SELECT max(ShipID) FROM Ship")).toInt();
    for (const double tmd : {7.0, 8.0})
        this->db.exec(QStringLiteral("INSERT INTO HydrostaticDataTable (ShipID, TMD, Displacement, TPC, MCTC, LCB, LCF, KM, KB) "
                                     "VALUES (?, ?, 20000, 24, 300, 0, 1, 0, 0)"),
                      {id, tmd});
    this->open();
    this->chooseShip(QStringLiteral("MV Odd"));
    // The trim is 2 - 1 = 1, and with MidX -1 and LBP 1 the midship draft becomes 0.5 - 1 = -0.5.
    // Midship weighs six times in the mean: (1 + 6 * -0.5 + 2) / 8 = 0.
    this->typeDraft({"1.025", {"1", "1", "0.5", "0.5", "2", "2"}});
    this->msgs.clear();
    this->pressCalculate();
    EXPECT_EQ(this->text("txtTrueMeanDraft"), QStringLiteral("0"));
    EXPECT_EQ(this->cell("fgrdFinalResult", 9, 1), QString());
    // The expected notices come from TypeParam, as the two kinds of window differ here.
    EXPECT_EQ(this->prompts(), TypeParam::emptyNetNotices());
}

// The valid results are put on show first, so the test proves that a failed calculation removes
// old figures rather than leaving them beside new inputs.
TYPED_TEST(CalculateTest, ATrueMeanDraftBeyondTheTableEmptiesEveryResult)
{
    this->open();
    this->calculateWorkedExample();
    this->msgs.clear();
    this->typeDraft(this->level("8.6"));
    this->pressCalculate();
    EXPECT_EQ(this->prompts(), QStringList({"Value of TMD > calculated TMD does not exists in Hydrostatic data for the "
                                            "current ship.\n\nPlease check your input values."}));
    this->expectNothingShown();
    EXPECT_EQ(this->text("txtFwdPort"), QStringLiteral("8.6"));  // the inputs stay as typed

    this->msgs.clear();
    EXPECT_FALSE(this->form->Calculate());  // so printing produces nothing
}

TYPED_TEST(CalculateTest, AMidshipReadingOutsideTheTableForTheListCorrectionEmptiesTheResults)
{
    this->open();
    this->chooseShip();
    // The midship mean is (6.9 + 8.1) / 2 = 7.5, which the table covers, so the plain calculation
    // succeeds. The list correction looks up 6.9 and 8.1 separately and finds no row below 6.9.
    this->typeDraft({"1.025", {"7.5", "7.5", "6.9", "8.1", "7.5", "7.5"}});
    this->pressCalculate();
    ASSERT_EQ(this->text("txtTrueMeanDraft"), QStringLiteral("7.5"));
    auto* box = this->template child<QCheckBox>("chkInitListCorrection");
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(this->prompts(),
              QStringList({"Value of TMD < Midship Port does not exists in Hydrostatic data for the current ship."}));
    // The tick is taken back, so the box does not announce a correction that was never made.
    EXPECT_FALSE(box->isChecked());
    this->expectNothingShown();
}

TYPED_TEST(CalculateTest, WithoutAShipNothingIsCalculated)
{
    this->open();
    this->typeWorkedExample();
    EXPECT_FALSE(this->form->Calculate());
    EXPECT_EQ(this->msgs.count(), 1);
    this->expectNothingShown();
}

TYPED_TEST(CalculateTest, AnEmptyDensityIsReportedAndNothingIsCopied)
{
    this->open();
    this->chooseShip();
    this->typeWorkedExample();
    this->type(this->box("txtDensity"), QString());
    QTest::keyClick(this->box("txtDensity"), Qt::Key_Delete);
    this->pressCalculate();
    EXPECT_EQ(this->prompts(), QStringList({"Incomplete data.\n\nPlease enter value for Density."}));
    // The density is checked before the readings are copied, so the draft still has no forward
    // port value although one was typed.
    EXPECT_FALSE(this->form->oInitDraft().FwdPort().has_value());
    EXPECT_EQ(this->text("txtTrueMeanDraft"), QString());
}

TYPED_TEST(CalculateTest, ADecimalCommaLocaleReadsAndWritesCommas)
{
    // Set before the window opens, and held in a named object so that it lasts for the whole test.
    const DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    this->open();
    this->chooseShip();
    this->typeDraft({"1,015", {"7,10", "7,14", "7,52", "7,58", "7,96", "8,00"}});
    this->typeDeductions({QStringLiteral("500"), QStringLiteral("200")});
    this->pressCalculate();
    EXPECT_EQ(this->text("txtTrueMeanDraft"), QStringLiteral("7,55373913"));
    EXPECT_EQ(this->text("txtFwdCorrection"), QStringLiteral("-0,015"));
    EXPECT_EQ(this->text("txtFwdPort"), QStringLiteral("7,1"));
    EXPECT_EQ(this->row("fgrdHDT", 3), QStringList({"Difference", "0,5", "610", "0,2", "-0,3", "8", "6"}));
    QStringList expected = kWorkedExampleResults;
    // Swapping the decimal sign is enough because the figures carry no thousands separators.
    expected.replaceInStrings(QStringLiteral("."), QStringLiteral(","));
    EXPECT_EQ(this->column("fgrdFinalResult", 1), expected);
    EXPECT_EQ(this->prompts(), QStringList());
}

// Writes a picture of the calculated worked example when HG_SCREENSHOT_DIR names a folder.
TYPED_TEST(CalculateTest, PictureOfTheCalculatedWorkedExample)
{
    const QString dir = qEnvironmentVariable("HG_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HG_SCREENSHOT_DIR not set";
    this->open();
    this->calculateWorkedExample(true);
    // Lets pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    const QImage picture = this->sub->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    // Saving does not create the folder, so it must already exist or this check fails.
    EXPECT_TRUE(picture.save(QDir(dir).filePath(this->form->objectName() + QStringLiteral("-calculated.png"))));
}

}  // namespace
}  // namespace hg::test
