// Calculating a draft in either kind of survey window and reading it back as the surveyor does.
#include "SurveyDisplayFixture.h"
#include "frmHGDispatch.h"
#include "frmHullGauge.h"

namespace hg::test {
namespace {

// What the two kinds show differently in the rows 9 to 11 of the final result grid.
template <class Window>
struct Kind;
// The general template is declared without a body, so a window type that has no specialisation
// fails to compile instead of running with wrong captions.
template <>
struct Kind<frmHullGauge> {
    static inline const QStringList shownCaptions = {"Net Displacement", "LightShip", "Constant"};
    static inline const QStringList finalLayout = {"Final Net Displacement", "Net. Displacement", "Total Cargo Loaded"};
    static constexpr bool finalTotalBold = false;
};
template <>
struct Kind<frmHGDispatch> {
    // Row 11 holds the same figure in both kinds of window but is named differently, as a ship
    // arriving to discharge still has her cargo in it.
    static inline const QStringList shownCaptions = {"Net Displacement", "LightShip", "Cargo + Constant"};
    static inline const QStringList finalLayout = {"Final Net Displacement", "Initial Displacement", "Total Cargo Discharged"};
    static constexpr bool finalTotalBold = true;
};

// The base class depends on the template parameter, so the tests have to reach inherited members
// through this->.
template <class Window>
class CalculateTest : public SurveyDisplayTest<Window> {};

using Kinds = ::testing::Types<frmHullGauge, frmHGDispatch>;
// Runs each test of the suite once per window type in Kinds.
TYPED_TEST_SUITE(CalculateTest, Kinds);

// Rows common to both kinds. The three captions of Kind are appended to these nine, which matches
// the twelve figures expected beside them.
const QStringList kCaptions0to8 = {"Displacement@TMD",       "First Trim Correction",  "Second Trim Correction",
                                   "Total Trim Correction",  "List Correction",        "Displacement@even keel",
                                   "Density Correction",     "True Displacement",      "Total Deductibles"};

// Follows one draft from the typed readings to the constant. The expected texts also fix the
// rounding of each step, so a change of precision anywhere shows up here.
TYPED_TEST(CalculateTest, TheWorkedExampleShowsEveryFigureToItsRounding)
{
    this->open();
    this->calculateWorkedExample();

    const struct {
        const char* box;
        const char* text;
    } boxes[] = {{"txtFwdMean", "7.12"},           {"txtMidshipMean", "7.55"},          {"txtAftMean", "7.98"},
                 {"txtApparentTrim", "0.86"},       {"txtFwdCorrection", "-0.015"},      {"txtMidshipCorrection", "0.004"},
                 {"txtAftCorrection", "0.022"},     {"txtFwdTrueDraft", "7.105"},        {"txtMidshipTrueDraft", "7.554"},
                 {"txtAftTrueDraft", "8.002"},      {"txtTrueTrim", "0.897"},            {"txtTrueMeanDraft", "7.55373913"},
                 {"txtIpFactor", "0.1074783"},      {"txtMCTCPlus50IpFactor", "0.1074783"},
                 {"txtMCTCMinus50IpFactor", "0.1074783"}, {"txtDeflection", "0"},      {"txtDensity", "1.015"},
                 {"txtFwdPort", "7.1"},             {"txtAftStbd", "8"}};
    // The corrected drafts are mean plus correction, 7.12 - 0.015 = 7.105 forward and 7.98 + 0.022
    // = 8.002 aft, and their difference is the true trim of 0.897. The interpolation factor is the
    // draft's place between the two table rows: (7.55373913 - 7.5) / 0.5 = 0.1074783.
    for (const auto& b : boxes) EXPECT_EQ(this->text(b.box), QString::fromLatin1(b.text)) << b.box;
    // A deflection of 0 is neither hog nor sag, so the label is hidden.
    EXPECT_FALSE(this->template child<QLabel>("lblHogSag")->isVisible());

    EXPECT_EQ(this->row("fgrdHDT", 0), QStringList({"", "Hyd. Draft", "Displacement", "TPC", "LCF", "MCTC+50", "MCTC-50"}));
    EXPECT_EQ(this->row("fgrdHDT", 1), QStringList({"Below", "7.5", "20600", "24.2", "0.8", "313", "300"}));
    EXPECT_EQ(this->row("fgrdHDT", 2), QStringList({"Above", "8", "21210", "24.4", "0.5", "321", "306"}));
    // The difference is the row above less the row below, and it keeps its sign: 0.5 - 0.8 = -0.3
    // for the LCF.
    EXPECT_EQ(this->row("fgrdHDT", 3), QStringList({"Difference", "0.5", "610", "0.2", "-0.3", "8", "6"}));
    EXPECT_EQ(this->row("fgrdIpResult", 0), QStringList({"Interpolated Values", "65.562", "0.021", "-0.032", "0.86", "0.645"}));
    // Each result is the lower row plus difference times factor. For displacement 610 x 0.1074783
    // is shown as 65.562, but the result keeps five decimals: 20665.56174.
    EXPECT_EQ(this->row("fgrdIpResult", 1), QStringList({"Result", "20665.56174", "24.221", "0.768", "313.86", "300.645"}));
    EXPECT_EQ(this->column("fgrdResult", 0), QStringList({"TPC", "LCF", "MCTC+50", "MCTC-50", "dMCTC"}));
    EXPECT_EQ(this->column("fgrdResult", 1), QStringList({"24.221", "0.768", "313.86", "300.645", "13.215"}));
    EXPECT_EQ(this->column("fgrdFinalResult", 0), kCaptions0to8 + Kind<TypeParam>::shownCaptions);
    // The trim corrections make 18.341 and raise the displacement to 20683.9027. Density takes off
    // 201.79417, the deductibles 700 and the light ship 5000, which leaves 14782.10853.
    EXPECT_EQ(this->column("fgrdFinalResult", 1),
              QStringList({"20665.56174", "13.9067", "4.4342", "18.341", "0", "20683.9027", "-201.79417", "20482.10853",
                           "700", "19782.10853", "5000", "14782.10853"}));
    EXPECT_EQ(this->cellColor("fgrdFinalResult", 9, 1), this->kBlack);
    EXPECT_EQ(this->cellColor("fgrdFinalResult", 11, 1), this->kBlack);
    EXPECT_EQ(this->form->ShownNetDisplacement(), Decimal::fromString("19782.10853"));
    // The third deduction was not typed and has to stay blank, not turn into 0.
    EXPECT_EQ(this->column("fgrdDeduction", 1).mid(0, 3), QStringList({"500", "200", ""}));
    EXPECT_EQ(this->prompts(), QStringList());
}

}  // namespace
}  // namespace hg::test
