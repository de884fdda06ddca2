// Opening, the ship list, the keyboard, Fetch and the tabs, the same in both survey windows.
#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>

#include "DataCombo.h"
#include "FlexGrid.h"
#include "Settings.h"
#include "mdlGlobalDeclarations.h"
#include "SurveyKinds.h"
#include "SurveyWindowFixture.h"

namespace hg::test {
namespace {

// Shared helpers for both window kinds; the kind supplies the window class and the settings
// section its remembered survey is kept under.
template <class Kind>
class SurveyState : public SurveyWindowTest<typename Kind::Window> {
protected:
    QTabBar* tabs() { return this->template child<QTabBar>("sstHullGauge"); }
    DataCombo* ship() { return this->template child<DataCombo>("dcbShip"); }
    // Focus goes to the list before the text is set, so that a following tab() leaves the list and
    // triggers its check.
    void chooseShip(const QString& name = QStringLiteral("MV Example"))
    {
        ship()->setFocus(Qt::MouseFocusReason);
        ship()->setText(name);
    }
    static QString section() { return Kind::section(); }
};

TYPED_TEST_SUITE(SurveyState, SurveyKinds);

TYPED_TEST(SurveyState, OpensOnAnEmptySurveyWithOnlyTheInitialTab)
{
    this->open();
    // One digit per command of the main window. The seventh is Delete, which is off because an
    // empty survey has nothing to delete.
    EXPECT_EQ(this->frame.lastMask(), QStringLiteral("011111011"));
    EXPECT_EQ(this->tabs()->currentIndex(), 0);
    EXPECT_FALSE(this->tabs()->isTabEnabled(1));
    EXPECT_FALSE(this->tabs()->isTabEnabled(2));
    // A RecordID of -1 marks a survey that has not been saved.
    EXPECT_EQ(this->form->RecordID(), -1);
    EXPECT_FALSE(this->form->IsDirty());
    EXPECT_EQ(this->msgs.count(), 0);
}

// A laptop screen of 1366 x 768 holds the whole window inside the main window's workspace.
TYPED_TEST(SurveyState, TheWindowFitsALaptopScreen)
{
    this->open();
    // The size hint is the least size the layout can shrink to, so the test does not depend on the
    // screen it runs on. The limit of 640 leaves 128 of the 768 pixels for the main window's own
    // bars.
    const QSize least = this->sub->minimumSizeHint();
    EXPECT_LE(least.width(), 1366) << least.width();
    EXPECT_LE(least.height(), 640) << least.height();
}

TYPED_TEST(SurveyState, ARememberedSurveyThatIsGoneOpensAnEmptySurveyWithoutAWord)
{
    // The setting must be written before the window opens, since opening is when the remembered
    // survey is looked up.
    SaveSetting(AppName(), this->section(), QStringLiteral("RecordID"), QStringLiteral("42"));
    this->open();
    EXPECT_EQ(this->msgs.count(), 0);
    EXPECT_EQ(this->ship()->text(), QString());
    EXPECT_FALSE(this->tabs()->isTabEnabled(1));
    EXPECT_FALSE(this->form->IsDirty());
}

TYPED_TEST(SurveyState, ChoosingAShipLoadsItIntoTheWindowAndMarksTheHeaderChanged)
{
    this->open();
    this->chooseShip();
    // The ship is loaded as soon as its name is set, before the focus leaves the list.
    EXPECT_EQ(this->form->objShip().ShipName(), QStringLiteral("MV Example"));
    EXPECT_TRUE(this->form->IsDirty());
    // Leaving the list runs the hydrostatic check, which this ship passes without a message.
    this->tab();
    EXPECT_EQ(this->msgs.count(), 0);
}

TYPED_TEST(SurveyState, AShipWithoutHydrostaticRowsCannotBeLeft)
{
    // Only the Ship row is added, so the ship can be chosen by name but has no hydrostatic data.
    this->db.exec(QStringLiteral("INSERT INTO Ship (ShipName, LightShip) VALUES ('MV Bare', 100)"));
    this->open();
    this->chooseShip(QStringLiteral("MV Bare"));
    this->tab();
    ASSERT_EQ(this->msgs.count(), 1);
    EXPECT_EQ(this->msgs.last().prompt, QStringLiteral("No Hydrostatic Data exists corresponding to the selected ship.\n\n"
                                                       "Please provide Hydrostatic data for this ship and try again."));
    EXPECT_EQ(this->msgs.last().style, vbExclamation);
    // Pending events run first, so a return of the focus that is still queued is counted.
    QApplication::processEvents();
    EXPECT_TRUE(this->ship()->hasFocus());

    // An emptied list is left without a test.
    this->msgs.clear();
    this->ship()->setText(QString());
    this->tab();
    EXPECT_EQ(this->msgs.count(), 0);
    EXPECT_FALSE(this->ship()->hasFocus());
}

TYPED_TEST(SurveyState, EnterMovesOnAndFromTheLastReadingIntoTheFirstDeduction)
{
    this->open();
    QLineEdit* density = this->box("txtDensity");
    density->setFocus(Qt::MouseFocusReason);
    // Return acts like Tab here and moves from the density to the first draft reading.
    QTest::keyClick(density, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), this->box("txtFwdPort"));

    QLineEdit* aftStbd = this->box("txtAftStbd");
    aftStbd->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(aftStbd, Qt::Key_Return);
    // The move into the grid may finish through queued events, so they run before the focus is
    // read.
    QApplication::processEvents();
    QLineEdit* editor = this->box("txtGridTextbox");
    EXPECT_EQ(QApplication::focusWidget(), editor);
    auto* grid = this->template child<FlexGrid>("fgrdDeduction");
    EXPECT_EQ(grid->row(), 0);
    // The editor must cover the current cell exactly. cellRect() is in the grid's coordinates
    // while geometry() is relative to the editor's parent, so the corner is mapped before the two
    // are compared.
    EXPECT_EQ(editor->geometry(), QRect(grid->mapTo(editor->parentWidget(), grid->cellRect().topLeft()),
                                        grid->cellRect().size()));
}

// From the three header lists as from any other control (the workspace's own Ctrl+F4), and
// always through the window's unload.
TYPED_TEST(SurveyState, CtrlF4ClosesTheWindowThroughItsUnload)
{
    // Each pass opens a new window, and the child count of 0 at its end shows that the previous
    // one is gone.
    for (const char* name : {"dcbShip", "dcbVoyageID", "dcbPort", "txtFwdPort"}) {
        SCOPED_TRACE(name);
        this->open();
        auto* control = this->template child<QWidget>(name);
        control->setFocus(Qt::MouseFocusReason);
        // The key goes to whichever widget really holds the focus, as a list may pass it on to an
        // inner edit field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(this->frame.ChildCount(), 0);
        // This global count returns to 0 only if the unload has run, so it tells a proper close
        // from a window that merely vanished.
        EXPECT_EQ(gintOpenChildren, 0);
        EXPECT_EQ(this->frame.lastMask(), QStringLiteral("001001010"));
    }
}

TYPED_TEST(SurveyState, FetchNeedsShipVoyageAndPort)
{
    this->open();
    this->chooseShip();
    this->msgs.clear();
    // The ship is chosen but voyage and port are both empty. Exactly one message is expected, so
    // the check stops at the first gap, the voyage.
    QTest::mouseClick(this->template child<QPushButton>("cmdGetDrafts"), Qt::LeftButton);
    ASSERT_EQ(this->msgs.count(), 1);
    EXPECT_EQ(this->msgs.last().prompt, QStringLiteral("Voyage-ID has left empty.\n\nPlease select a Voyage-ID and try again."));
    EXPECT_EQ(this->msgs.last().style, vbExclamation);
}

}  // namespace
}  // namespace hg::test
