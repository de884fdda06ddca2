// File > Exit with unsaved work in both survey windows of the real main window.
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <functional>

#include "../survey/SurveyKinds.h"
#include "AppTestSupport.h"
#include "DataCombo.h"
#include "MsgBox.h"
#include "SurveyWindow.h"

namespace hg::test {
namespace {

// Notes the window in front whenever a question is asked, then lets the double answer it.
class FrontAtEachQuestion : public MessageService {
public:
    FrontAtEachQuestion(ScriptedMessages& answers, frmMDI* frame) : m_answers(answers), m_frame(frame)
    {
        setMessageService(this);
    }
    ~FrontAtEachQuestion() override { setMessageService(&m_answers); }
    int show(const QString& prompt, int style, const QString& title) override
    {
        QMdiSubWindow* sub = m_frame->mdiArea()->activeSubWindow();
        fronts << (sub && sub->widget() ? sub->widget()->objectName() : QString());
        return m_answers.show(prompt, style, title);
    }
    QStringList fronts;

private:
    ScriptedMessages& m_answers;
    frmMDI* m_frame;
};

class SurveyExit : public MainWindowFixture {
protected:
    // Opens a survey window from the menu and types a cargo, a change to be offered for saving.
    QWidget* openWithCargo(const char* item)
    {
        frame->findChild<QAction*>(QLatin1String(item))->trigger();
        settle();
        QWidget* survey = active();
        auto* cargo = survey->findChild<QLineEdit*>(QStringLiteral("txtCargo"));
        cargo->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(cargo, QStringLiteral("Coal"));
        settle();
        return survey;
    }
    bool on(const QString& name) { return item(name)->isEnabled(); }
    // Opens a survey window from the menu and picks a ship without a hydrostatic table in its
    // ship list, the focus kept there.
    QWidget* openWithBareShip(const char* menuItem)
    {
        item(QLatin1String(menuItem))->trigger();
        settle();
        QWidget* survey = active();
        auto* ship = survey->findChild<DataCombo*>(QStringLiteral("dcbShip"));
        ship->setFocus(Qt::MouseFocusReason);
        ship->setText(QStringLiteral("MV Bare"));
        settle();
        messages.clear();
        return survey;
    }
};

const QString kCloseQuestion = QStringLiteral("Save changes to the draft/s");
const QString kNoTable = QStringLiteral("No Hydrostatic Data exists corresponding to the selected ship.\n\n"
                                        "Please provide Hydrostatic data for this ship and try again.");

// The ship list's rule guards only a save: every way of closing asks its question, No closes and
// Yes keeps the window with the rule's message and the focus in the list.
TEST_F(SurveyExit, AShipWithoutATableInTheFocusedListKeepsNoWindowOrTheProgramOpen)
{
    db.exec(QStringLiteral("INSERT INTO Ship (ShipName, LightShip) VALUES ('MV Bare', 100)"));
    const struct {
        const char* name;
        std::function<void()> close;
    } ways[] = {
        {"File > Close", [&] { item(QStringLiteral("mnuFile(6)"))->trigger(); }},
        {"toolbar Close", [&] { item(QStringLiteral("tbrMDI(9)"))->trigger(); }},
        {"Ctrl+F4", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier); }},
        {"its own close button", [&] { frame->mdiArea()->activeSubWindow()->close(); }},
    };
    for (const SurveyKindValue& kind : kSurveyKindValues) {
        for (const auto& way : ways) {
            SCOPED_TRACE(kind.name.toStdString() + " " + way.name);
            QWidget* survey = openWithBareShip(kind.menuCommand);
            messages.answer(vbYes);
            way.close();
            settle();
            ASSERT_EQ(messages.count(), 2);
            EXPECT_EQ(messages.messages().at(0).prompt, kCloseQuestion);
            EXPECT_EQ(messages.last().prompt, kNoTable);
            ASSERT_EQ(active(), survey);
            EXPECT_TRUE(survey->findChild<DataCombo*>(QStringLiteral("dcbShip"))->hasFocus());

            messages.clear();
            messages.answer(vbNo);
            way.close();
            settle();
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.last().prompt, kCloseQuestion);
            EXPECT_EQ(frame->ChildCount(), 0);
        }
    }

    // File > Exit: each window asks once, and No ends the program.
    // The second window comes to the front, and the first is closed first, each with no test.
    openWithBareShip("mnuHullGauge(5)");
    openWithBareShip("mnuHullGauge(10)");
    ASSERT_EQ(frame->ChildCount(), 2);
    messages.answer(vbNo);
    messages.answer(vbNo);
    item(QStringLiteral("mnuFile(18)"))->trigger();
    settle();
    EXPECT_EQ(messages.count(), 2);
    for (const auto& m : messages.messages()) EXPECT_EQ(m.prompt, kCloseQuestion);
    EXPECT_EQ(frmMDI::instance(), nullptr);
}

TEST_F(SurveyExit, EachWindowComesToTheFrontBeforeItAsksAndCancelLeavesTheMaskOfTheWindowLeft)
{
    openWithCargo("mnuHullGauge(5)");
    QWidget* discharging = openWithCargo("mnuHullGauge(10)");
    ASSERT_EQ(active(), discharging);
    messages.answer(vbNo);      // the loading window's inputs are dropped
    messages.answer(vbCancel);  // the discharging window stays
    FrontAtEachQuestion questions(messages, frame);

    item(QStringLiteral("mnuFile(18)"))->trigger();
    settle();

    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.messages().at(0).prompt, QStringLiteral("Save changes to the draft/s"));
    EXPECT_EQ(questions.fronts, (QStringList{QStringLiteral("frmHullGauge"), QStringLiteral("frmHGDispatch")}));
    ASSERT_EQ(frmMDI::instance(), frame);
    ASSERT_EQ(frame->ChildCount(), 1);
    EXPECT_EQ(active(), discharging);
    // The toolbar and the File items show the mask of the window left, not the all-off one.
    const QString mask = qobject_cast<SurveyWindow*>(discharging)->ToolbarMask();
    ASSERT_EQ(mask, QStringLiteral("011111011"));
    const struct {
        int position;
        const char* menuItem;
    } targets[] = {{1, "mnuFile(0)"}, {2, "mnuFile(4)"}, {4, "mnuFile(14)"}, {5, "mnuFile(12)"}, {7, nullptr}, {9, "mnuFile(6)"}};
    for (const auto& target : targets) {
        SCOPED_TRACE(target.position);
        const bool wanted = mask.at(target.position - 1) == QLatin1Char('1');
        EXPECT_EQ(on(QStringLiteral("tbrMDI(%1)").arg(target.position)), wanted);
        if (target.menuItem) {
            EXPECT_EQ(on(QLatin1String(target.menuItem)), wanted);
        }
    }
}

}  // namespace
}  // namespace hg::test
