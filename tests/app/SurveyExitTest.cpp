// File > Exit with unsaved work in both survey windows of the real main window.
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

#include "AppTestSupport.h"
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
};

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
