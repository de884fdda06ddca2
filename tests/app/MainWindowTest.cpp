/*
 * Drives the real main window through its menu items and toolbar buttons and checks what reaches
 * the child windows, the message double and the desktop. Small test children log the commands they
 * receive, so a test can compare the whole log with the expected order. Opening goes through a
 * counting opener and closing is reported from the child's close event; together they move the
 * shared open count, the toolbar band and the status text. Closed windows are deleted later, so
 * tests flush deferred deletes before they check counts or pointers.
 */
#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "ChildOpener.h"
#include "DataEntryWindows.h"
#include "LeaveValidation.h"
#include "MdiFrame.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"

using namespace hg;
using namespace hg::test;

// A survey-like child: offers all four commands and keeps the protocol.
class SurveyChild : public QWidget {
    Q_OBJECT
public:
    SurveyChild() { setWindowTitle(QStringLiteral("Survey")); }
    // Q_INVOKABLE puts the method into the meta-object, where a caller can find it by name; a
    // plain method would not be found that way.
    Q_INVOKABLE int RNew() { calls << QStringLiteral("RNew"); return 1; }
    // The log tells a plain save from a quiet one; the tests expect the plain form from both the
    // toolbar and the menu.
    Q_INVOKABLE int RSave(bool quiet = false) { calls << (quiet ? QStringLiteral("RSave(quiet)") : QStringLiteral("RSave")); return 1; }
    Q_INVOKABLE int RDelete() { calls << QStringLiteral("RDelete"); return 1; }
    // The flag is logged because it is the only difference between the two print commands: button
    // 4 must give RPrint(false) and button 5 RPrint(true).
    Q_INVOKABLE void RPrint(bool preview = true) { calls << (preview ? QStringLiteral("RPrint(true)") : QStringLiteral("RPrint(false)")); }
    // Runs when the child is activated and replaces the frame's mask with its own, so a test that
    // wants every button on must set the mask after opening the child.
    Q_INVOKABLE void Form_Activate()
    {
        ++activations;
        mainFrame()->SetMDIToolbar(mask);
    }

    QStringList calls;
    int activations = 0;
    // While true, the child ignores its close event and stays open.
    bool refuseClose = false;
    // Position n, counted from 1, belongs to button n. The 0 at position 7 leaves Delete off, so
    // tests that click it set an all-ones mask first.
    QString mask = QStringLiteral("110111011");

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // A refusal returns before the report below, so a child that stays open still counts as
        // open.
        if (refuseClose) {
            event->ignore();
            return;
        }
        DataEntryWindowClosed(this);
        event->accept();
    }
};

// A reference-data-like child: no RPrint.
class RefDataChild : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE int RNew() { calls << QStringLiteral("RNew"); return 1; }
    // Takes no argument, unlike the survey's RSave; the Save command has to reach both forms.
    Q_INVOKABLE int RSave() { calls << QStringLiteral("RSave"); return 1; }
    Q_INVOKABLE int RDelete() { calls << QStringLiteral("RDelete"); return 1; }
    QStringList calls;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Each child reports its own closing; without this call gintOpenChildren would stay too
        // high and the band would not be hidden.
        DataEntryWindowClosed(this);
        event->accept();
    }
};

// Records the addresses handed to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls its handler by method name with one QUrl, so the name and the
    // parameter must stay as the registration below expects them.
    void open(const QUrl& url) { urls << url; }
};

namespace {

// Lighter than MainWindowFixture: it adds no example ship and does not activate the frame itself.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        db.openShared();
        frame = frmMDI::Load();
        frame->show();
    }
    void TearDown() override
    {
        // Deletes through frmMDI::instance() and not through frame, because some tests close the
        // program themselves. The instance is null then, and deleting null does nothing.
        UnloadMainWindow();
        ResetProgramState();
    }

    QAction* item(const QString& name) { return frame->findChild<QAction*>(name); }
    // The index counts from 1 and includes the separators at 3, 6 and 8, so it equals the position
    // in the mask.
    QAction* button(int index) { return item(QStringLiteral("tbrMDI(%1)").arg(index)); }
    void clickButton(int index)
    {
        // Clicks the button's widget with the mouse instead of triggering the action, so the
        // toolbar itself is tested too. A disabled button ignores the click, so the mask must
        // allow it beforehand.
        auto* bar = frame->findChild<QToolBar*>(QStringLiteral("tbrMDI"));
        QTest::mouseClick(bar->widgetForAction(button(index)), Qt::LeftButton);
    }
    template <class T>
    T* open(const QString& name)
    {
        // The name is the key: asking for a name that is already open returns the existing child,
        // yet still adds one to gintOpenChildren.
        return OpenDataEntryWindow<T>(name);
    }
    // A widget hosted in a QMdiArea has its QMdiSubWindow as parent; with another kind of parent
    // the cast gives null.
    QMdiSubWindow* subOf(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

    TestDatabase db;
    ScriptedMessages messages;
    // Not owned here. It must not be used once a test has closed the main window.
    frmMDI* frame = nullptr;
};

TEST_F(MainWindow, LoadsWithItsCaptionMenusAndEverythingButOpenAndExitOff)
{
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("HullGaugeVex"));
    EXPECT_EQ(mainFrame(), frame);
    struct Item { const char* name; const char* caption; const char* shortcut; bool enabled; };
    // No child is open yet, so the File commands that act on one start disabled: New, Save, Close,
    // Print Preview and Print.
    const Item items[] = {
        {"mnuFile(0)", "&New", "Ctrl+N", false},       {"mnuFile(2)", "&Open", "Ctrl+O", true},
        {"mnuFile(4)", "&Save", "Ctrl+S", false},      {"mnuFile(6)", "&Close", "Ctrl+F4", false},
        {"mnuFile(12)", "Print Pre&view", "", false},  {"mnuFile(14)", "&Print", "Ctrl+P", false},
        {"mnuFile(18)", "E&xit", "", true},            {"mnuShipData(5)", "&Ship Particulars", "", true},
        {"mnuShipData(10)", "&Hydrostatic Data Table", "", true}, {"mnuShipData(20)", "&Port", "", true},
        {"mnuHullGauge(5)", "&Loading", "", true},     {"mnuHullGauge(10)", "Disch&arging", "", true},
        {"mnuTools(5)", "&Calculator", "", true},      {"mnuTools(10)", "&Notepad", "", true},
        {"mnuHelp(5)", "&Daily Tips", "", true},       {"mnuHelp(6)", "&Contents", "F1", true},
        {"mnuHelp(10)", "&Technical Support", "", true}, {"mnuHelp(14)", "S&ubmit bugs", "", true},
        {"mnuHelp(20)", "&About HullGaugeVex....", "", true}, {"mnuVeltrix(10)", "visit HullGaugeVex", "", true},
    };
    for (const Item& i : items) {
        SCOPED_TRACE(i.name);
        QAction* a = item(QLatin1String(i.name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QLatin1String(i.caption));
        EXPECT_EQ(a->shortcut().toString(), QLatin1String(i.shortcut));
        EXPECT_EQ(a->isEnabled(), i.enabled);
    }
    for (int b : {1, 2, 4, 5, 9}) EXPECT_EQ(button(b)->data().toString().isEmpty(), false);
    // The separators take up indexes of their own, which keeps button numbers and mask positions
    // equal.
    EXPECT_TRUE(button(3)->isSeparator() && button(6)->isSeparator() && button(8)->isSeparator());
    EXPECT_EQ(button(5)->toolTip(), QStringLiteral("Print Preview"));
    EXPECT_FALSE(frame->isToolbarBandVisible());
    EXPECT_EQ(frame->ChildCount(), 0);
}

TEST_F(MainWindow, MaskEnablesOnlyItsOnesAndNeverOpenOrExit)
{
    // Enabled state of buttons 1 2 4 5 7 9 and of File New, Save, Print, Print Preview, Close.
    struct Case { const char* mask; const char* expected; };
    // "010110001" has ones at 2, 4, 5 and 9, so buttons 1 2 4 5 7 9 read 011101. "001001010" has
    // ones at the separators only, so nothing is enabled. A short mask leaves the remaining
    // buttons off, and a character other than 1 counts as off: "11x1y1z1" enables 1, 2 and 4 but
    // not 5 or 7.
    const Case cases[] = {
        {"111111111", "111111"}, {"1", "100000"}, {"", "000000"}, {"001001010", "000000"},
        {"010110001", "011101"}, {"11x1y1z1", "111000"}, {"000000101", "000011"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        // Everything is switched on first, so each row shows that the mask turns commands off and
        // does not just leave them as they were.
        frame->SetMDIToolbar(QStringLiteral("111111111"));
        frame->SetMDIToolbar(QLatin1String(c.mask));
        const int positions[] = {1, 2, 4, 5, 7, 9};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(button(positions[i])->isEnabled(), c.expected[i] == '1') << positions[i];
        EXPECT_EQ(item(QStringLiteral("mnuFile(0)"))->isEnabled(), c.expected[0] == '1');
        EXPECT_EQ(item(QStringLiteral("mnuFile(4)"))->isEnabled(), c.expected[1] == '1');
        // Print is button 4 and Print Preview button 5, so item 14 follows the third digit and
        // item 12 the fourth, the reverse of their menu order.
        EXPECT_EQ(item(QStringLiteral("mnuFile(14)"))->isEnabled(), c.expected[2] == '1');
        EXPECT_EQ(item(QStringLiteral("mnuFile(12)"))->isEnabled(), c.expected[3] == '1');
        // The fifth digit is Delete's and has no File item checked here, so Close follows the
        // sixth.
        EXPECT_EQ(item(QStringLiteral("mnuFile(6)"))->isEnabled(), c.expected[5] == '1');
        EXPECT_TRUE(item(QStringLiteral("mnuFile(2)"))->isEnabled());
        EXPECT_TRUE(item(QStringLiteral("mnuFile(18)"))->isEnabled());
    }
    // Without an argument: everything off.
    frame->SetMDIToolbar(QStringLiteral("111111111"));
    // C++ picks overloads and default arguments by static type, so the cast makes this call use
    // MdiFrame's declaration.
    static_cast<MdiFrame*>(frame)->SetMDIToolbar();
    for (int b : {1, 2, 4, 5, 7, 9}) EXPECT_FALSE(button(b)->isEnabled()) << b;
    for (int i : {0, 4, 6, 12, 14}) EXPECT_FALSE(item(QStringLiteral("mnuFile(%1)").arg(i))->isEnabled()) << i;
}

TEST_F(MainWindow, CommandsReachTheActiveChildByMemberName)
{
    auto* survey = open<SurveyChild>(QStringLiteral("frmHullGauge"));
    ASSERT_NE(survey, nullptr);
    EXPECT_EQ(survey->activations, 1);
    EXPECT_TRUE(button(2)->isEnabled());  // its mask arrived on activation

    // The survey's own mask leaves button 7 off; without this line RDelete would be absent from
    // the log.
    frame->SetMDIToolbar(QStringLiteral("111111111"));
    clickButton(1);
    clickButton(2);
    clickButton(4);
    clickButton(5);
    clickButton(7);
    item(QStringLiteral("mnuFile(0)"))->trigger();
    item(QStringLiteral("mnuFile(4)"))->trigger();
    item(QStringLiteral("mnuFile(12)"))->trigger();
    item(QStringLiteral("mnuFile(14)"))->trigger();
    // The first five entries come from the buttons, the last four from the menu. The two RPrint
    // calls change places because the toolbar is clicked Print first and the menu Print Preview
    // first.
    EXPECT_EQ(survey->calls, (QStringList{"RNew", "RSave", "RPrint(false)", "RPrint(true)", "RDelete", "RNew",
                                          "RSave", "RPrint(true)", "RPrint(false)"}));

    // A window without RPrint gets nothing from Print; the survey, no longer active, nothing at all.
    auto* ports = open<RefDataChild>(QStringLiteral("frmPortMaster"));
    // Opening the second child made it the active one. The survey's log is emptied so that a
    // command still reaching it would show.
    survey->calls.clear();
    clickButton(4);
    clickButton(5);
    item(QStringLiteral("mnuFile(14)"))->trigger();
    clickButton(2);
    // The logged save shows that commands do arrive at this child, so the silence after the three
    // print commands comes from its lack of RPrint.
    EXPECT_EQ(ports->calls, QStringList{"RSave"});
    EXPECT_TRUE(survey->calls.isEmpty());
    EXPECT_EQ(messages.count(), 0);

    // Coming back to the survey is a new activation.
    frame->mdiArea()->setActiveSubWindow(subOf(survey));
    EXPECT_EQ(survey->activations, 2);
}

// Save, Print Preview and Print keep or print what is typed: the value still in the child's
// focused field passes its rule before they reach the child. New, Delete, Close and Exit may drop
// it: they reach the child at once, which asks its own question; a child without changes closes.
TEST_F(MainWindow, OnlyCommandsThatKeepOrPrintWaitForTheFocusedFieldOfTheChild)
{
    const struct {
        const char* name;
        std::function<void()> command;
        const char* call;  // what the child receives once the value is accepted; none: it closes
        // When true, the command runs twice: the bad value stops it after one check and the child
        // receives nothing, then the good value lets it through after a second check.
        bool waits;
    } cases[] = {
        {"Save button", [&] { clickButton(2); }, "RSave", true},
        {"File > Save", [&] { item(QStringLiteral("mnuFile(4)"))->trigger(); }, "RSave", true},
        {"Print Preview button", [&] { clickButton(5); }, "RPrint(true)", true},
        {"File > Print", [&] { item(QStringLiteral("mnuFile(14)"))->trigger(); }, "RPrint(false)", true},
        {"New button", [&] { clickButton(1); }, "RNew", false},
        {"File > New", [&] { item(QStringLiteral("mnuFile(0)"))->trigger(); }, "RNew", false},
        {"Delete button", [&] { clickButton(7); }, "RDelete", false},
        {"File > Close", [&] { item(QStringLiteral("mnuFile(6)"))->trigger(); }, nullptr, false},
        {"Close button", [&] { clickButton(9); }, nullptr, false},
        {"its own close button", [&] { frame->mdiArea()->currentSubWindow()->close(); }, nullptr, false},
    };
    // Counts the runs of the field's rule, which shows whether a command waited for it.
    int checks = 0;
    SurveyChild* survey = nullptr;
    QLineEdit* field = nullptr;
    const auto openWithBadValue = [&] {
        survey = open<SurveyChild>(QStringLiteral("frmHullGauge"));
        ASSERT_NE(survey, nullptr);
        field = new QLineEdit(survey);
        auto* other = new QLineEdit(survey);
        // The QPointer is captured by value, so the rule keeps its own row's field when the outer
        // pointer moves on to the next. It turns null when the field is deleted, and a late check
        // then cancels nothing.
        LeaveValidation::attach(field, [&checks, f = QPointer<QLineEdit>(field)](bool& cancel) {
            ++checks;
            cancel = f && f->text() == QLatin1String("bad");
        });
        field->show();
        other->show();
        // Has to follow the opening, because activation brings the survey's own mask, in which
        // Delete is off.
        frame->SetMDIToolbar(QStringLiteral("111111111"));
        field->setFocus();
        field->setText(QStringLiteral("bad"));
        // Reset last, so rule runs caused by the setup are not counted as the command's.
        checks = 0;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openWithBadValue();
        c.command();
        // Lets queued work finish, so a check or a command that arrives late is seen as well.
        QApplication::processEvents();
        if (c.waits) {
            EXPECT_TRUE(survey->calls.isEmpty());
            EXPECT_EQ(checks, 1);
            // The refused value must keep the focus, or the user would have to find the field
            // again.
            EXPECT_EQ(survey->focusWidget(), field);
            field->setText(QStringLiteral("good"));
            c.command();
            EXPECT_EQ(checks, 2);
        } else {
            EXPECT_EQ(checks, 0);
        }
        // Rows without a call have closed the child through the command itself, so survey is not
        // touched for them; the others still have to be closed here.
        if (c.call) {
            EXPECT_EQ(survey->calls, QStringList{QString::fromLatin1(c.call)});
            frame->mdiArea()->currentSubWindow()->close();
        }
        FlushDeletes();
        // No child may remain: the next row opens the same name and would otherwise get this one
        // back, with its old log.
        EXPECT_EQ(frame->ChildCount(), 0);
    }

    // File > Exit closes the program the same way.
    openWithBadValue();
    item(QStringLiteral("mnuFile(18)"))->trigger();
    FlushDeletes();
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(frmMDI::instance(), nullptr);
}

TEST_F(MainWindow, TheTipWindowGetsNoCommandsAndNothingFails)
{
    auto* survey = open<SurveyChild>(QStringLiteral("frmHullGauge"));
    // Set while the survey is in front, whose own mask would leave Delete off.
    frame->SetMDIToolbar(QStringLiteral("111111111"));
    frmTipOfDay* tip = frmTipOfDay::ShowInMainWindow();
    ASSERT_EQ(frame->mdiArea()->currentSubWindow()->widget(), tip);
    // Button 9 is left out because Close does act on the tip; it is clicked further down.
    for (int b : {1, 2, 4, 5, 7}) clickButton(b);
    for (int i : {0, 4, 12, 14}) item(QStringLiteral("mnuFile(%1)").arg(i))->trigger();
    EXPECT_TRUE(survey->calls.isEmpty());
    EXPECT_EQ(messages.count(), 0);
    // The 1 is the survey's; the tip adds nothing.
    EXPECT_EQ(gintOpenChildren, 1);
    // Close still closes it: it is the active child.
    clickButton(9);
    FlushDeletes();
    EXPECT_EQ(OpenTip(frame), nullptr);
    EXPECT_EQ(frame->ChildCount(), 1);
}

TEST_F(MainWindow, OpeningTheSameWindowTwiceCountsTwiceAndKeepsTheBandAfterItCloses)
{
    auto* first = open<SurveyChild>(QStringLiteral("frmShipParticulars"));
    EXPECT_TRUE(frame->isToolbarBandVisible());
    auto* again = open<SurveyChild>(QStringLiteral("frmShipParticulars"));
    EXPECT_EQ(again, first);
    EXPECT_EQ(frame->ChildCount(), 1);
    // Two requests, one window: the opener counts requests, ChildCount counts windows.
    EXPECT_EQ(gintOpenChildren, 2);

    item(QStringLiteral("mnuFile(6)"))->trigger();
    FlushDeletes();
    EXPECT_EQ(frame->ChildCount(), 0);
    // One close takes off one, so 2 becomes 1 although no window is left. The band follows this
    // count and stays visible.
    EXPECT_EQ(gintOpenChildren, 1);
    EXPECT_TRUE(frame->isToolbarBandVisible());
    // The hint follows the windows that are really open, so it appears together with the band
    // here.
    EXPECT_EQ(frame->statusPanelText(1), QStringLiteral("Press Ctrl-O to open the Open file box"));
    // The all-off mask came with the close.
    EXPECT_FALSE(item(QStringLiteral("mnuFile(4)"))->isEnabled());
    EXPECT_FALSE(button(9)->isEnabled());
}

TEST_F(MainWindow, LastWindowClosingHidesTheBandAndShowsTheHintOnlyWhenNoOtherChildStays)
{
    auto* survey = open<SurveyChild>(QStringLiteral("frmHullGauge"));
    frmTipOfDay::ShowInMainWindow();
    // Some text is put in first, so the empty panel below proves that closing the survey cleared
    // it.
    frame->setStatusPanelText(1, QStringLiteral("a hint"));
    subOf(survey)->close();
    FlushDeletes();
    // The survey was the only counted window, so its closing brings the count to 0 and hides the
    // band. The tip is still open, so the panel is emptied and does not show the hint.
    EXPECT_EQ(gintOpenChildren, 0);
    EXPECT_FALSE(frame->isToolbarBandVisible());
    EXPECT_EQ(frame->statusPanelText(1), QString());

    auto* ports = open<RefDataChild>(QStringLiteral("frmPortMaster"));
    // The tip is closed by its own OK button; the count must stay at the 1 that the port window
    // added.
    OpenTip(frame)->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    FlushDeletes();
    EXPECT_EQ(gintOpenChildren, 1);  // the tip does not count itself
    subOf(ports)->close();
    FlushDeletes();
    // With the tip gone as well, the port window was the last child, so this time the hint
    // appears.
    EXPECT_EQ(frame->statusPanelText(1), QStringLiteral("Press Ctrl-O to open the Open file box"));
    EXPECT_FALSE(frame->isToolbarBandVisible());
}

TEST_F(MainWindow, ChildThatRefusesToCloseKeepsItselfAndTheProgramOpen)
{
    auto* survey = open<SurveyChild>(QStringLiteral("frmHullGauge"));
    survey->refuseClose = true;
    item(QStringLiteral("mnuFile(6)"))->trigger();
    FlushDeletes();
    EXPECT_EQ(frame->ChildCount(), 1);
    EXPECT_EQ(gintOpenChildren, 1);

    // The frame's close has to ask the children first; one refusal makes close() return false and
    // leaves the database open.
    EXPECT_FALSE(frame->close());
    FlushDeletes();
    // Stops the test if the frame is gone, because the lines below still use the pointer.
    ASSERT_EQ(frmMDI::instance(), frame);
    EXPECT_TRUE(gcnDatabase.isOpen());

    survey->refuseClose = false;
    EXPECT_TRUE(frame->close());
    // The accepted close also deletes the frame, so from here on only the instance pointer and the
    // globals are checked.
    FlushDeletes();
    EXPECT_EQ(frmMDI::instance(), nullptr);
    EXPECT_EQ(gintOpenChildren, 0);
    EXPECT_FALSE(gcnDatabase.isOpen());
}

TEST_F(MainWindow, ShipDataItemsOpenTheirWindowsThroughTheCountingOpener)
{
    struct Case { const char* item; const char* form; };
    const Case cases[] = {{"mnuShipData(5)", "frmShipParticulars"}, {"mnuShipData(10)", "frmHDT"}, {"mnuShipData(20)", "frmPortMaster"}};
    int opened = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        item(QLatin1String(c.item))->trigger();
        item(QLatin1String(c.item))->trigger();  // a second time only brings it to the front
        // Both triggers count although the second opens nothing new: after three rows the count is
        // 6 with 3 children open.
        opened += 2;
        EXPECT_EQ(gintOpenChildren, opened);
        ASSERT_NE(frame->mdiArea()->activeSubWindow(), nullptr);
        EXPECT_EQ(frame->mdiArea()->activeSubWindow()->widget()->objectName(), QLatin1String(c.form));
    }
    EXPECT_EQ(frame->ChildCount(), 3);
    EXPECT_TRUE(frame->isToolbarBandVisible());
    // Opened by a direct call instead of a menu item. It is a window of its own, so the children
    // go from 3 to 4.
    EXPECT_NE(OpenDeductionMaster(), nullptr);
    EXPECT_EQ(frame->ChildCount(), 4);
}

TEST_F(MainWindow, SurveyItemsOpenTheLoadingAndDischargingWindows)
{
    item(QStringLiteral("mnuHullGauge(5)"))->trigger();
    item(QStringLiteral("mnuHullGauge(10)"))->trigger();
    ASSERT_EQ(frame->ChildCount(), 2);
    QStringList names;
    for (QMdiSubWindow* sub : frame->mdiArea()->subWindowList()) names << sub->widget()->objectName();
    // Sorting makes the comparison independent of the order in which the area lists its windows;
    // "frmHG" comes before "frmHu" because capitals sort first.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("frmHGDispatch"), QStringLiteral("frmHullGauge")}));
    EXPECT_EQ(gintOpenChildren, 2);
    EXPECT_TRUE(frame->isToolbarBandVisible());
}

TEST_F(MainWindow, DailyTipsOpensTheTipWithoutCountingIt)
{
    item(QStringLiteral("mnuHelp(5)"))->trigger();
    item(QStringLiteral("mnuHelp(5)"))->trigger();
    // The second trigger reuses the open tip. ChildCount includes it and gintOpenChildren does
    // not, so the band stays hidden.
    EXPECT_EQ(frame->ChildCount(), 1);
    EXPECT_NE(OpenTip(frame), nullptr);
    EXPECT_EQ(gintOpenChildren, 0);
    EXPECT_FALSE(frame->isToolbarBandVisible());
}

TEST_F(MainWindow, WindowMenuListsTheOpenChildren)
{
    auto* survey = open<SurveyChild>(QStringLiteral("frmHullGauge"));
    frmTipOfDay::ShowInMainWindow();
    auto* menu = frame->findChild<QMenu*>(QStringLiteral("mnuWindow"));
    // The list is read after this signal, which is sent by hand so that no popup has to be opened.
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 2);
    // The text is built from a number counted from 1, with an ampersand for its access key, and
    // the child's window title.
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("&1 Survey"));
    EXPECT_EQ(menu->actions().at(1)->text(), QStringLiteral("&2 Tip of the Day"));
    // The check mark is on the tip because it was opened last and is the active child.
    EXPECT_TRUE(menu->actions().at(1)->isChecked());
    menu->actions().at(0)->trigger();
    EXPECT_EQ(frame->mdiArea()->currentSubWindow(), subOf(survey));
}

TEST_F(MainWindow, HelpAddressesGoToTheDesktop)
{
    UrlRecorder recorder;
    // The recorder takes over these schemes, so the addresses end up in its list and no browser or
    // mail program starts.
    for (const char* scheme : {"https", "mailto", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &recorder, "open");
    // The order of these names fixes the positions used below: the address of the first item is
    // urls.at(0).
    for (const char* name : {"mnuHelp(6)", "mnuHelp(10)", "mnuHelp(14)", "mnuVeltrix(5)", "mnuVeltrix(10)", "mnuVeltrix(15)"})
        item(QLatin1String(name))->trigger();
    // The handlers are removed before the first ASSERT, which could leave the test early while
    // they still point to the local recorder.
    for (const char* scheme : {"https", "mailto", "file"}) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));

    // The address at position 5 is covered by this count alone.
    ASSERT_EQ(recorder.urls.size(), 6);
    EXPECT_TRUE(recorder.urls.at(0).isLocalFile());
    EXPECT_TRUE(recorder.urls.at(0).toLocalFile().endsWith(QStringLiteral("/HullGaugeHelp.chm")));
    EXPECT_EQ(recorder.urls.at(1).scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(recorder.urls.at(2).toString().endsWith(QStringLiteral("/downloads/hullgauge/bugs.php")));
    EXPECT_TRUE(recorder.urls.at(3).toString().endsWith(QStringLiteral("/veltrix")));
    EXPECT_TRUE(recorder.urls.at(4).toString().endsWith(QStringLiteral("/downloads/hullgauge")));
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(MainWindow, ToolsStartTheDesktopProgramOrSayNoneWasFound)
{
    QTemporaryDir bin;
    const QByteArray path = qgetenv("PATH");
    // The search path is narrowed to an empty folder, so no calculator can be found, whatever the
    // computer has installed.
    qputenv("PATH", bin.path().toLocal8Bit());
    item(QStringLiteral("mnuTools(5)"))->trigger();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("No calculator was found on this computer.")));
    EXPECT_EQ(messages.last().title, QStringLiteral("HullGaugeVex"));

    // A setting names the editor to use.
    const QString marker = bin.filePath(QStringLiteral("started"));
    // Placed in the only folder on PATH, so the bare name in the setting is enough to find it.
    const QString script = bin.filePath(QStringLiteral("my-editor"));
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The full path to touch is needed because the script inherits the narrowed PATH. The
        // marker it creates proves that the script really ran.
        f.write(QStringLiteral("#!/bin/sh\n/usr/bin/touch '%1'\n").arg(marker).toLocal8Bit());
    }
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Stored under Options, which ResetProgramState removes, so the setting does not carry over to
    // the next test.
    SaveSetting(AppName(), QStringLiteral("Options"), QStringLiteral("Text Editor"), QStringLiteral("my-editor"));
    item(QStringLiteral("mnuTools(10)"))->trigger();
    qputenv("PATH", path);
    // Still the one message from the calculator: starting the editor reported nothing.
    EXPECT_EQ(messages.count(), 1);
    // The editor runs as a process of its own, so its marker can appear after the trigger returns;
    // the wait ends when the file exists or after 5 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 5000));
}

}  // namespace

#include "MainWindowTest.moc"
