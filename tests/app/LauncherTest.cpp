// The Open launcher inside the real main window: every window reached through it, and its
// counting weighed against the main window's menus.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "frmOpen.h"

using namespace hg;
using namespace hg::test;

namespace {

// Panel 1 must hold exactly this text once the last child window has closed. While the launcher is
// up, the same panel must be empty.
const QString kHint = QStringLiteral("Press Ctrl-O to open the Open file box");

// The launcher's controls, as a user finds them.
struct Launcher {
    // Not owned. launch() builds a fresh Launcher for each drive, so neither it nor its pointer
    // should be kept after the drive returns.
    frmOpen* dialog;
    // Each control is looked up by class and object name on every call and used straight away, so
    // both must match what frmOpen gives its controls.
    QTreeWidget* tree() const { return dialog->findChild<QTreeWidget*>(QStringLiteral("tvOpen")); }
    QListWidget* list() const { return dialog->findChild<QListWidget*>(QStringLiteral("lvOpen")); }
    QLineEdit* name() const { return dialog->findChild<QLineEdit*>(QStringLiteral("txtFormToOpen")); }
    QPushButton* open() const { return dialog->findChild<QPushButton*>(QStringLiteral("cmdOpen")); }
    QPushButton* cancel() const { return dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel")); }

    // Texts come in row order, so comparing the result with a QStringList checks the order of the
    // icons as well as their names.
    QStringList names() const
    {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i) texts << list()->item(i)->text();
        return texts;
    }
    // The root, or one of its children by text.
    QTreeWidgetItem* node(const QString& text = QString()) const
    {
        QTreeWidgetItem* root = tree()->topLevelItem(0);
        // The root's own text is not searched. "Draft Survey" is both the root's text and a
        // child's, so node() gives the root and node("Draft Survey") gives the child.
        if (text.isEmpty()) return root;
        for (int i = 0; i < root->childCount(); ++i)
            if (root->child(i)->text(0) == text) return root->child(i);
        return nullptr;
    }
    void clickNode(QTreeWidgetItem* n) const
    {
        // Item views receive the mouse on their viewport, and visualItemRect answers in viewport
        // coordinates, so the two belong together. The node must exist and be visible, which holds
        // for the children while the root is expanded.
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(n).center());
    }
    QPoint itemPoint(const QString& text) const
    {
        const QList<QListWidgetItem*> found = list()->findItems(text, Qt::MatchExactly);
        // A name that is not listed gives a null point, which QTest takes as the centre of the
        // widget. Check that the name is listed first, as LauncherReach does, or the click lands
        // on whatever is in the middle.
        return found.isEmpty() ? QPoint() : list()->visualItemRect(found.first()).center();
    }
    void clickItem(const QString& text) const { QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, itemPoint(text)); }
    // What the system sends for a double click: a click, then a double-click press and its release.
    void doubleClickList(QPoint at) const
    {
        // Fetched once, so the closing release goes to the same widget even when the double click
        // has already ended the launcher.
        QWidget* v = list()->viewport();
        QTest::mouseClick(v, Qt::LeftButton, {}, at);
        QTest::mouseDClick(v, Qt::LeftButton, {}, at);
        QTest::mouseRelease(v, Qt::LeftButton, {}, at);
    }
    // Keys go in at the cursor, one at a time, and add to whatever the box already holds.
    void type(const QString& text) const { QTest::keyClicks(name(), text); }
    // A mouse event rather than a direct call, so a disabled button ignores it. The test with
    // blank names depends on that.
    void clickOpen() const { QTest::mouseClick(open(), Qt::LeftButton); }
};

class LauncherTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Handles what loading and showing the frame has queued, so that it does not run later
        // inside the launcher's loop.
        settle();
    }

    // File > Open (or Ctrl+O), then `drive` inside the launcher's own loop. A launcher the drive
    // leaves open is cancelled, so no test can hang on it. Returns whether the drive left it open.
    bool launch(const std::function<void(const Launcher&)>& drive, bool byShortcut = false)
    {
        bool shown = false;
        bool leftOpen = false;
        // Armed before the launcher is opened, because opening it does not return until it closes.
        // If no modal window appears, the timer fires in settle() at the latest, while the
        // captured locals still exist, and `shown` stays false.
        WhenModalShows([&](QWidget* modal) {
            // The cast gives null both for another modal window and for none at all, and the drive
            // is then skipped.
            auto* dialog = qobject_cast<frmOpen*>(modal);
            if (!dialog) return;
            shown = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
            drive(Launcher{dialog});
            // Read before reject(), which hides the dialog and would make every launcher look as
            // if the drive had closed it.
            leftOpen = dialog->isVisible();
            if (leftOpen) dialog->reject();
        });
        // The key goes to the frame and so tests the shortcut itself. The other branch triggers
        // the menu action directly.
        if (byShortcut)
            QTest::keyClick(frame, Qt::Key_O, Qt::ControlModifier);
        else
            item(QStringLiteral("mnuFile(2)"))->trigger();
        // Runs queued events and deferred deletes, so callers can look at windows and counts
        // straight after launch().
        settle();
        EXPECT_TRUE(shown) << "the launcher did not show";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        return leftOpen;
    }
    // The result of launch() is dropped here; callers judge by the active window and the two
    // counts.
    void openByTyping(const QString& text)
    {
        launch([&](const Launcher& l) {
            l.type(text);
            l.clickOpen();
        });
    }
};

TEST_F(LauncherTest, CtrlOShowsTheShipDataCategoryWithOpenDisabled)
{
    launch([this](const Launcher& l) {
        EXPECT_EQ(l.dialog->windowTitle(), QStringLiteral("Open"));
        EXPECT_TRUE(l.dialog->isModal());
        EXPECT_EQ(l.dialog->findChild<QLabel*>(QStringLiteral("VornXPForm1"))->text(), QStringLiteral("Open"));
        EXPECT_EQ(l.dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("File Name"));
        // Inside a lambda an ASSERT leaves only the lambda. launch() then still cancels the dialog
        // and the test goes on after it.
        ASSERT_EQ(l.tree()->topLevelItemCount(), 1);
        QTreeWidgetItem* root = l.node();
        EXPECT_EQ(root->text(0), QStringLiteral("Draft Survey"));
        EXPECT_TRUE(root->isExpanded());
        ASSERT_EQ(root->childCount(), 2);
        EXPECT_EQ(root->child(0)->text(0), QStringLiteral("Ship Data"));
        EXPECT_EQ(root->child(1)->text(0), QStringLiteral("Draft Survey"));
        // The first category is current from the start, which is why its three names are listed
        // before anything has been clicked.
        EXPECT_EQ(l.tree()->currentItem(), root->child(0));
        EXPECT_EQ(l.list()->viewMode(), QListView::IconMode);
        EXPECT_EQ(l.names(), (QStringList{"Ship Particulars", "Hydrostatic Data", "Port"}));
        for (int i = 0; i < l.list()->count(); ++i) EXPECT_FALSE(l.list()->item(i)->icon().isNull()) << i;
        EXPECT_TRUE(l.name()->text().isEmpty());
        EXPECT_EQ(l.open()->text(), QStringLiteral("&Open"));
        EXPECT_FALSE(l.open()->isEnabled());
        EXPECT_EQ(l.cancel()->text(), QStringLiteral("&Cancel"));
        // The main window is not the only window loaded while the launcher is.
        EXPECT_EQ(l.dialog->parentWidget(), frame);
        // The launcher empties the panel while it is up, so the hint about Ctrl-O does not show
        // behind it.
        EXPECT_EQ(frame->statusPanelText(1), QString());
    }, /*byShortcut=*/true);
    // The launcher is a dialog, not an MDI child, so showing and cancelling it leaves the count at
    // 0.
    EXPECT_EQ(frame->ChildCount(), 0);
}

// Each display name, picked from its category's icons (or typed, for the one no list shows),
// opens its window through the same counting opener as the menus.
struct Reach {
    const char* category;  // null: typed only
    const char* name;
    // The object name expected on the opened child. It also serves as the suffix of the test's
    // name, so it must be made of letters, digits or underscores.
    const char* form;
};

// Found by gtest through the argument's type, so a failing case is reported by its display name
// and not as raw bytes.
void PrintTo(const Reach& r, std::ostream* os) { *os << '"' << r.name << '"'; }

// LauncherTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LauncherReach : public LauncherTest, public ::testing::WithParamInterface<Reach> {};

TEST_P(LauncherReach, OpensItsWindowAndCountsIt)
{
    const Reach& r = GetParam();
    const QString name = QLatin1String(r.name);
    launch([&](const Launcher& l) {
        if (r.category) {
            l.clickNode(l.node(QLatin1String(r.category)));
            // On failure only the lambda ends: launch() cancels the dialog, no window opens, and
            // the ASSERT on active() below stops the test.
            ASSERT_TRUE(l.names().contains(name));
            l.clickItem(name);
            // A single click only fills the name box. Opening still takes the button.
            EXPECT_EQ(l.name()->text(), name);
        } else {
            EXPECT_FALSE(l.names().contains(name));
            l.type(name);
        }
        EXPECT_TRUE(l.open()->isEnabled());
        l.clickOpen();
        EXPECT_FALSE(l.dialog->isVisible());
    });
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->objectName(), QLatin1String(r.form));
    // ChildCount() counts windows and gintOpenChildren counts openings. After one opening of one
    // window both are 1.
    EXPECT_EQ(frame->ChildCount(), 1);
    EXPECT_EQ(gintOpenChildren, 1);
    EXPECT_TRUE(frame->isToolbarBandVisible());

    // Its own close gives the count back.
    item(QStringLiteral("mnuFile(6)"))->trigger();
    // The closed window has to be really gone before the counts, the band and the panel are read.
    settle();
    EXPECT_EQ(frame->ChildCount(), 0);
    EXPECT_EQ(gintOpenChildren, 0);
    EXPECT_FALSE(frame->isToolbarBandVisible());
    EXPECT_EQ(frame->statusPanelText(1), kHint);
}

// Test names come from the form, so each entry needs a different one; gtest does not accept
// duplicate names.
INSTANTIATE_TEST_SUITE_P(EveryDisplayName, LauncherReach,
    ::testing::Values(Reach{"Ship Data", "Ship Particulars", "frmShipParticulars"},
                      Reach{"Ship Data", "Hydrostatic Data", "frmHDT"},
                      Reach{"Ship Data", "Port", "frmPortMaster"},
                      Reach{nullptr, "Deductions", "frmDeductionMaster"},
                      Reach{"Draft Survey", "Loading Survey", "frmHullGauge"},
                      Reach{"Draft Survey", "Discharging Survey", "frmHGDispatch"}),
    [](const ::testing::TestParamInfo<Reach>& info) { return std::string(info.param.form); });

TEST_F(LauncherTest, ANameThatIsNotExactlyADisplayNameClosesTheLauncherAndOpensNothing)
{
    // The match is exact in case, blanks and length: "port" and "Port " both miss "Port". The list
    // also holds two category names and one object name, which are not display names either.
    const char* const near[] = {
        "deductions", "DEDUCTIONS", "Deductions ", " Deductions", "Deduction", "port", "Port ",
        "Ship  Particulars", "Hydrostatic Data Table", "frmPortMaster", "Draft Survey", "Ship Data",
    };
    for (const char* text : near) {
        SCOPED_TRACE(text);
        // False means that Open closed the launcher by itself, even though the name led nowhere.
        EXPECT_FALSE(launch([&](const Launcher& l) {
            l.type(QLatin1String(text));
            l.clickOpen();
        }));
        EXPECT_EQ(frame->ChildCount(), 0);
        EXPECT_EQ(gintOpenChildren, 0);
        EXPECT_FALSE(frame->isToolbarBandVisible());
    }
    // A name that matches nothing is passed over silently, without a message box.
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(LauncherTest, OpenIsEnabledOnlyForANameBesidesBlanks)
{
    struct Case { const char* typed; bool enabled; };
    // Only the trimmed text matters for the button: three blanks leave it disabled, while " x "
    // enables it because of the x.
    const Case cases[] = {{"   ", false}, {" ", false}, {" x ", true}, {"Port", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // True in all four cases: clicking the disabled button does not close the launcher, and
        // for the enabled cases the button is never clicked.
        EXPECT_TRUE(launch([&](const Launcher& l) {
            l.type(QLatin1String(c.typed));
            EXPECT_EQ(l.open()->isEnabled(), c.enabled);
            if (!c.enabled) l.clickOpen();  // a disabled button does nothing
            // Emptied again, it is disabled again.
            l.name()->selectAll();
            QTest::keyClick(l.name(), Qt::Key_Backspace);
            EXPECT_FALSE(l.open()->isEnabled());
        }));
    }
    EXPECT_EQ(gintOpenChildren, 0);
}

TEST_F(LauncherTest, CategoriesRefillTheListAndTheRootOnlyEmptiesTheName)
{
    EXPECT_TRUE(launch([](const Launcher& l) {
        l.clickNode(l.node(QStringLiteral("Draft Survey")));
        // A category click replaces the whole list and picks no name, so the box stays empty.
        EXPECT_EQ(l.names(), (QStringList{"Loading Survey", "Discharging Survey"}));
        EXPECT_TRUE(l.name()->text().isEmpty());

        l.clickItem(QStringLiteral("Discharging Survey"));
        EXPECT_EQ(l.name()->text(), QStringLiteral("Discharging Survey"));
        EXPECT_TRUE(l.open()->isEnabled());

        l.clickNode(l.node());
        EXPECT_TRUE(l.name()->text().isEmpty());
        EXPECT_FALSE(l.open()->isEnabled());
        // The root has no list of its own, so the names of the category clicked before it stay in
        // place.
        EXPECT_EQ(l.names(), (QStringList{"Loading Survey", "Discharging Survey"}));

        // A typed name goes too when a category is clicked.
        l.type(QStringLiteral("Deductions"));
        l.clickNode(l.node(QStringLiteral("Ship Data")));
        EXPECT_TRUE(l.name()->text().isEmpty());
        EXPECT_EQ(l.names(), (QStringList{"Ship Particulars", "Hydrostatic Data", "Port"}));
    }));
    EXPECT_EQ(frame->ChildCount(), 0);
}

TEST_F(LauncherTest, TheKeyboardChoosesACategoryAndANameAsTheMouseDoes)
{
    EXPECT_FALSE(launch([](const Launcher& l) {
        l.tree()->setFocus();
        // Ship Data is current when the launcher opens, so one step down reaches Draft Survey.
        QTest::keyClick(l.tree(), Qt::Key_Down);
        EXPECT_EQ(l.names(), (QStringList{"Loading Survey", "Discharging Survey"}));
        // Puts something in the box, so that the next step can show that moving to a category by
        // key empties it too.
        l.type(QStringLiteral("x"));
        QTest::keyClick(l.tree(), Qt::Key_Up);
        EXPECT_TRUE(l.name()->text().isEmpty());
        EXPECT_EQ(l.names(), (QStringList{"Ship Particulars", "Hydrostatic Data", "Port"}));

        // Tabbing into the list picks nothing; an arrow key does.
        l.list()->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(l.name()->text().isEmpty());
        // Focus starts from the first icon without choosing it, so Right lands on the second of
        // the three, Hydrostatic Data.
        QTest::keyClick(l.list(), Qt::Key_Right);
        EXPECT_EQ(l.name()->text(), QStringLiteral("Hydrostatic Data"));
        l.clickOpen();
    }));
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->objectName(), QStringLiteral("frmHDT"));
}

TEST_F(LauncherTest, DoubleClickingTheListActsAsOpen)
{
    // Beside the icons, with an empty name box: nothing happens.
    EXPECT_TRUE(launch([](const Launcher& l) {
        // Five pixels in from the bottom right corner is still inside the viewport but clear of
        // the icons.
        l.doubleClickList(l.list()->viewport()->rect().bottomRight() - QPoint(5, 5));
        EXPECT_TRUE(l.name()->text().isEmpty());
    }));
    EXPECT_EQ(gintOpenChildren, 0);

    EXPECT_FALSE(launch([](const Launcher& l) {
        l.doubleClickList(l.itemPoint(QStringLiteral("Hydrostatic Data")));
    }));
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->objectName(), QStringLiteral("frmHDT"));
    // The gesture holds a plain click and a double click, yet the window must be opened and
    // counted once.
    EXPECT_EQ(gintOpenChildren, 1);
}

TEST_F(LauncherTest, AnOpenWindowComesToTheFrontAndCountsAgainAsFromTheMenu)
{
    // Port is opened before Ship Particulars, so it is first in the sub-window list read below and
    // lies behind when the launcher is used.
    item(QStringLiteral("mnuShipData(20)"))->trigger();
    item(QStringLiteral("mnuShipData(5)"))->trigger();
    settle();
    ASSERT_EQ(active()->objectName(), QStringLiteral("frmShipParticulars"));
    QWidget* ports = frame->mdiArea()->subWindowList().at(0)->widget();

    openByTyping(QStringLiteral("Port"));
    EXPECT_EQ(active(), ports);
    EXPECT_EQ(frame->ChildCount(), 2);
    // Two openings from the menu and one from the launcher make 3, although only two windows
    // exist.
    EXPECT_EQ(gintOpenChildren, 3);

    // The deduction items, opened twice, count twice too.
    openByTyping(QStringLiteral("Deductions"));
    openByTyping(QStringLiteral("Deductions"));
    EXPECT_EQ(active()->objectName(), QStringLiteral("frmDeductionMaster"));
    EXPECT_EQ(frame->ChildCount(), 3);
    // Two more openings take the counter from 3 to 5, while only one more window is added.
    EXPECT_EQ(gintOpenChildren, 5);

    // Closing all three leaves the surplus: the band stays.
    for (int i = 0; i < 3; ++i) {
        item(QStringLiteral("mnuFile(6)"))->trigger();
        settle();
    }
    EXPECT_EQ(frame->ChildCount(), 0);
    // Each close gives back one opening, so 5 less 3 leaves 2 with no window open. The band
    // follows this counter and not the number of windows.
    EXPECT_EQ(gintOpenChildren, 2);
    EXPECT_TRUE(frame->isToolbarBandVisible());
}

TEST_F(LauncherTest, ClosingTheLauncherAnyWayEmptiesTheHintAndOpensNothing)
{
    // Port is open throughout, so both counts must read 1 after every round.
    item(QStringLiteral("mnuShipData(20)"))->trigger();
    settle();
    enum Way { CancelButton, EscapeKey, WindowClose };
    for (Way way : {CancelButton, EscapeKey, WindowClose}) {
        SCOPED_TRACE(way);
        EXPECT_FALSE(launch([&](const Launcher& l) {
            l.type(QStringLiteral("Port"));
            // Gives the panel a text that only the closing of the launcher can remove, so the
            // check below cannot pass by chance.
            frame->setStatusPanelText(1, QStringLiteral("a hint"));
            if (way == CancelButton) QTest::mouseClick(l.cancel(), Qt::LeftButton);
            if (way == EscapeKey) QTest::keyClick(l.name(), Qt::Key_Escape);
            if (way == WindowClose) l.dialog->close();
            EXPECT_EQ(frame->statusPanelText(1), QString());
        }));
        EXPECT_EQ(frame->ChildCount(), 1);
        // This is the telling count: opening Port again would leave ChildCount() at 1 but raise
        // this one to 2.
        EXPECT_EQ(gintOpenChildren, 1);
    }
}

TEST_F(LauncherTest, EnterInTheNameBoxOpensNothing)
{
    EXPECT_TRUE(launch([](const Launcher& l) {
        l.type(QStringLiteral("Port"));
        // Return does not press Open, even with a valid name in the box, so the launcher stays
        // until launch() cancels it.
        QTest::keyClick(l.name(), Qt::Key_Return);
    }));
    EXPECT_EQ(gintOpenChildren, 0);
}

}  // namespace
