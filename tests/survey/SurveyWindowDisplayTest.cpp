// How either kind of survey window shows a draft: zero against blank, the hull deflection, a draft
// not yet calculated and the deductible quantities of a stored draft.
#include "SurveyDisplayFixture.h"
#include "SurveyKinds.h"
#include "clsDraft.h"

namespace hg::test {
namespace {

// Kind supplies the window class to test, and inside a test TypeParam gives the captions and flags
// in which the kinds differ. The base class depends on Kind, so inherited members are found only
// through this->.
template <class Kind>
class DisplayTest : public SurveyDisplayTest<typename Kind::Window> {};

// Every TYPED_TEST below runs once for each kind listed in SurveyKinds.
TYPED_TEST_SUITE(DisplayTest, SurveyKinds);

TYPED_TEST(DisplayTest, AComputedZeroShowsZeroAndAFigureNotComputedStaysEmpty)
{
    // A level draft on a chosen ship gives no trim, no corrections and no deflection, so the zeros
    // below are calculated results and not boxes left untouched.
    this->open();
    this->chooseShip();
    this->typeDraft(this->level("7.5"));
    this->pressCalculate();

    for (const char* box : {"txtApparentTrim", "txtFwdCorrection", "txtMidshipCorrection", "txtAftCorrection", "txtTrueTrim",
                            "txtIpFactor", "txtMCTCPlus50IpFactor", "txtMCTCMinus50IpFactor", "txtDeflection"})
        EXPECT_EQ(this->text(box), QStringLiteral("0")) << box;
    EXPECT_EQ(this->row("fgrdHDT", 3), QStringList({"Difference", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(this->row("fgrdIpResult", 0), QStringList({"Interpolated Values", "0", "0", "0", "0", "0"}));
    // Takes rows 0 to 9. With every correction and deduction at zero, the 20600 of the first row
    // comes through unchanged to row 9.
    EXPECT_EQ(this->column("fgrdFinalResult", 1).mid(0, 10),
              QStringList({"20600", "0", "0", "0", "0", "20600", "0", "20600", "0", "20600"}));
    // No list correction asked for: its figures are blank, not zero.
    EXPECT_EQ(this->text("txtResultantTPCP"), QString());
    // Joining the cells gives an empty string only if every cell in the row is blank.
    EXPECT_EQ(this->row("fgrdListCorrection", 1).join(QString()), QString());
    // Deductions left empty are unsaved zeros: shown empty.
    EXPECT_EQ(this->column("fgrdDeduction", 1).join(QString()), QString());
}

TYPED_TEST(DisplayTest, AZeroInputShowsAnEmptyBox)
{
    this->open();
    this->chooseShip();
    this->typeDraft(this->level("7.5"));
    this->pressCalculate();
    // Leaving the Initial tab stores its boxes in the initial draft. The zeros must be set after
    // that, or the typed readings would overwrite them; returning to the tab then shows the
    // draft's values.
    this->selectTab(2);
    this->form->oInitDraft().setFwdPort(QStringLiteral("0"));
    this->form->oInitDraft().setSpecificGravity(QStringLiteral("0"));
    this->selectTab(0);
    EXPECT_EQ(this->text("txtFwdPort"), QString());
    EXPECT_EQ(this->text("txtDensity"), QString());
    // The untouched starboard reading shows that the boxes were filled again from the draft, not
    // merely emptied.
    EXPECT_EQ(this->text("txtFwdStbd"), QStringLiteral("7.5"));
}

TYPED_TEST(DisplayTest, TheHullDeflectionIsSagWhenTheMidshipIsDeeperAndHogWhenShallower)
{
    // The deflection is a hundred times the gap between the midship mean and the mean of the two
    // ends, shown without a sign. In the last case the means are 7.51, 7.61 and 7.7: the ends
    // average 7.605, the midship is 0.005 deeper, and the box shows 0.5 with Sag.
    const struct {
        typename TestFixture::Draft draft;
        const char* deflection;
        const char* label;
    } cases[] = {
        {{"1.025", {"7.5", "7.5", "7.6", "7.6", "7.5", "7.5"}}, "10", "Sag"},
        {{"1.025", {"7.6", "7.6", "7.5", "7.5", "7.6", "7.6"}}, "10", "Hog"},
        {{"1.025", {"7.5", "7.52", "7.62", "7.6", "7.7", "7.7"}}, "0.5", "Sag"},
    };
    this->open();
    this->chooseShip();
    auto* label = this->template child<QLabel>("lblHogSag");
    // All cases run in one window, so the label has to change from Sag to Hog and back again.
    for (const auto& c : cases) {
        this->typeDraft(c.draft);
        this->pressCalculate();
        EXPECT_EQ(this->text("txtDeflection"), QString::fromLatin1(c.deflection)) << c.label;
        EXPECT_TRUE(label->isVisible()) << c.label;
        EXPECT_EQ(label->text(), QString::fromLatin1(c.label));
    }
    EXPECT_EQ(this->prompts(), QStringList());
}

TYPED_TEST(DisplayTest, ADraftNotYetCalculatedShowsOnlyItsInputsAndTheCaptions)
{
    this->open();
    this->calculateWorkedExample();
    // Drops whatever the worked example prompted, so the check for no prompts covers the Final tab
    // alone.
    this->msgs.clear();
    this->selectTab(2);

    for (const char* box : {"txtDensity", "txtFwdPort", "txtAftStbd", "txtFwdMean", "txtApparentTrim", "txtTrueTrim",
                            "txtTrueMeanDraft", "txtMidshipTrueDraft", "txtIpFactor", "txtMCTCMinus50IpFactor"})
        EXPECT_EQ(this->text(box), QString()) << box;
    // Before a calculation the rows from 9 on carry the layout captions of the window kind; after
    // it they carry finalCaptions().
    EXPECT_EQ(this->column("fgrdFinalResult", 0), kResultCaptions + TypeParam::finalLayout());
    EXPECT_EQ(this->cellBold("fgrdFinalResult", 11, 0), TypeParam::kFinalTotalBold);
    EXPECT_TRUE(this->cellBold("fgrdFinalResult", 9, 0));
    for (const char* grid : {"fgrdFinalResult", "fgrdResult", "fgrdIpResult", "fgrdDeduction"})
        EXPECT_EQ(this->column(grid, 1).join(QString()), QString()) << grid;
    // mid(1) skips the row's caption, which stays in place while the figures are blank.
    EXPECT_EQ(this->row("fgrdHDT", 1).mid(1).join(QString()), QString());
    EXPECT_EQ(this->prompts(), QStringList());

    // Calculated, the Final tab compares with the initial draft.
    this->typeDraft(this->level("8"));
    // The initial draft calculated at the start is still held by the window, and the comparison
    // needs it.
    this->pressCalculate();
    EXPECT_EQ(this->column("fgrdFinalResult", 0).mid(9), TypeParam::finalCaptions());
    EXPECT_EQ(this->cell("fgrdFinalResult", 9, 1), QStringLiteral("21210"));
    EXPECT_EQ(this->cell("fgrdFinalResult", 10, 1), QStringLiteral("19782.10853"));
}

// The deductions of a stored initial draft, shown after the draft was fetched.
TYPED_TEST(DisplayTest, AStoredDraftShowsItsQuantitiesAndItsZeros)
{
    // With 500 stored for Fuel Oil, the first row shows 500 and the items without a stored row
    // show what the window kind uses for an unlisted quantity. With nothing stored, every row
    // shows 0.
    const struct {
        QList<int> fuelOil;  // the stored Fuel Oil quantity, or none at all
        QString fuel;
        QString others;
    } cases[] = {
        {{500}, QStringLiteral("500"), TypeParam::unlistedQuantity()},
        {{}, QStringLiteral("0"), QStringLiteral("0")},
    };
    this->open();
    this->chooseShip();
    for (const auto& c : cases) {
        // Each pass inserts RecordID 1 again, so the survey of the pass before has to go first.
        this->db.exec(QStringLiteral("DELETE FROM DraftParticulars"));
        this->db.exec(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, Constant, "
                                     "IsLoading) VALUES (1, ?, 'V1', ?, 'Coal', 0, 1)"),
                      {this->shipId, this->portId});
        // The draft is built and saved outside the window, so what the window shows later can come
        // only from the fetch.
        clsDraft stored;
        stored.setDraftType(0);
        stored.setShipID(this->shipId);
        // The braced list compiles only while all six setters share one signature, as its element
        // type is deduced from them.
        for (auto setter : {&clsDraft::setFwdPort, &clsDraft::setFwdStbd, &clsDraft::setMidPort, &clsDraft::setMidStbd,
                            &clsDraft::setAftPort, &clsDraft::setAftStbd})
            (stored.*setter)(QStringLiteral("7.5"));
        stored.setSpecificGravity(QStringLiteral("1.025"));
        // An empty list runs no pass, which leaves the draft without any deduction row.
        for (int quantity : c.fuelOil) {
            stored.Deductions().addNew();
            stored.Deductions().setValue(QStringLiteral("ItemID"), 2);
            stored.Deductions().setValue(QStringLiteral("Quantity"), quantity);
            stored.Deductions().update();
        }
        ASSERT_EQ(stored.Calculate(0), 0);
        ASSERT_EQ(stored.SaveDraft(1), 1);

        // The fetch happens while another tab is shown, so the return to the Initial tab is what
        // puts the fetched draft on screen.
        this->selectTab(2);
        ASSERT_EQ(this->form->oInitDraft().GetDraft(1), 1);
        this->selectTab(0);
        const QStringList quantities = this->column("fgrdDeduction", 1);
        EXPECT_EQ(quantities.front(), c.fuel);
        for (const QString& q : quantities.mid(1)) EXPECT_EQ(q, c.others);
        // The edit box of the deduction grid has to agree with the first row's quantity.
        EXPECT_EQ(this->text("txtGridTextbox"), c.fuel);
    }
}

}  // namespace
}  // namespace hg::test
