// Long texts on screen: a box the program fills shows the text's start, a box that cannot be
// scrolled tells the whole text in its tool tip, a drop-down list and the port list are as wide as
// their longest entries, nothing around the tabs' own frames moves, and the comments box shows
// whole lines; in the real main window at 1366 x 768 and 1920 x 1080.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <algorithm>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>

#include "../survey/SurveyKinds.h"
#include "AppTestSupport.h"
#include "Settings.h"
#include "UserTyping.h"
#include "mdlGlobalDeclarations.h"

namespace hg::test {
namespace {

const QString kPort = QStringLiteral("Saldanha Bay Iron Ore Terminal North Quay Berth 12");
const QString kVoyage = QStringLiteral("VOY-2026/EXTREME-LONG-IDENTIFIER-0123456789-ABCDEF");
const QString kCargo =
    QStringLiteral("Iron ore fines in bulk, Carajas origin (IOCJ), 8.5% moisture, loaded at berth 12 by shiploader SL-22");
const QSize kScreens[] = {{1366, 768}, {1920, 1080}};

// The box shows the first character of its text at its left edge.
bool showsStart(QLineEdit* box) { return box->cursorPositionAt(QPoint(2, box->height() / 2)) == 0; }

class SurveyWindowTexts : public MainWindowFixture, public ::testing::WithParamInterface<SurveyKindValue> {
protected:
    // A survey on file with the longest voyage, port and cargo, reopened as the window opens.
    QWidget* openLongSurvey(const QSize& screen)
    {
        frame->resize(screen);
        settle();
        const int port = db.addPort(kPort, QStringLiteral("Saldanha"), QStringLiteral("Southern Africa"));
        db.exec(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, Constant, IsLoading) "
                               "VALUES (7, 1, ?, ?, ?, 0, ?)"),
                {kVoyage, port, kCargo, GetParam().isLoading});
        SaveSetting(AppName(), GetParam().section, QStringLiteral("RecordID"), QStringLiteral("7"));
        return openSurvey();
    }
    QWidget* openSurvey()
    {
        item(QLatin1String(GetParam().menuCommand))->trigger();
        settle();
        QWidget* survey = active();
        // As a survey on file has them.
        tabs(survey)->setTabEnabled(1, true);
        tabs(survey)->setTabEnabled(2, true);
        return survey;
    }
    // Closed without saving, and the long survey and its port gone from the file.
    void close(QWidget* survey)
    {
        messages.answer(vbNo);
        survey->parentWidget()->close();
        settle();
        db.exec(QStringLiteral("DELETE FROM DraftParticulars"));
        db.exec(QStringLiteral("DELETE FROM Port WHERE PortName = ?"), {kPort});
    }
    static QTabBar* tabs(QWidget* survey) { return survey->findChild<QTabBar*>(QStringLiteral("sstHullGauge")); }
    static QComboBox* combo(QWidget* survey, const char* name) { return survey->findChild<QComboBox*>(QLatin1String(name)); }
    static QLineEdit* box(QWidget* survey, const char* name) { return survey->findChild<QLineEdit*>(QLatin1String(name)); }
};

TEST_P(SurveyWindowTexts, LongTextsShowTheirStartAndOnTabsThatLockThemTellTheWholeTextInATip)
{
    for (const QSize& screen : kScreens) {
        SCOPED_TRACE(screen.width());
        QWidget* survey = openLongSurvey(screen);
        QLineEdit* cargo = box(survey, "txtCargo");
        const struct {
            QWidget* tipped;
            QLineEdit* shown;
            QString text;
        } texts[] = {{cargo, cargo, kCargo},
                     {combo(survey, "dcbVoyageID"), combo(survey, "dcbVoyageID")->lineEdit(), kVoyage},
                     {combo(survey, "dcbPort"), combo(survey, "dcbPort")->lineEdit(), kPort}};
        for (int tab : {0, 1, 2, 0}) {
            SCOPED_TRACE(tab);
            tabs(survey)->setCurrentIndex(tab);
            settle();
            // Kept to be looked at when asked for.
            if (const QString dir = qEnvironmentVariable("HG_SCREENSHOT_DIR"); !dir.isEmpty())
                frame->grab().save(QDir(dir).filePath(QStringLiteral("%1-long-texts-tab%2-%3.png")
                                                          .arg(survey->objectName())
                                                          .arg(tab)
                                                          .arg(screen.width())));
            for (const auto& t : texts) {
                SCOPED_TRACE(t.text.toStdString());
                ASSERT_EQ(t.shown->text(), t.text);
                ASSERT_LT(t.shown->width(), t.shown->fontMetrics().horizontalAdvance(t.text));
                EXPECT_TRUE(showsStart(t.shown)) << t.shown->cursorPosition() << " " << t.shown->cursorPositionAt(QPoint(2, t.shown->height() / 2)) << " " << t.shown->hasFocus();
                EXPECT_EQ(t.shown->isEnabled(), tab == 0);
                EXPECT_EQ(t.tipped->toolTip(), tab == 0 ? QString() : t.text);
            }
        }
        // What the surveyor types shows its start again once the box is left.
        typeInto(cargo, QStringLiteral("Coal in bulk, ").repeated(7));
        EXPECT_FALSE(showsStart(cargo));
        tabAway();
        EXPECT_TRUE(showsStart(cargo));
        // A text that fits needs no tip.
        combo(survey, "dcbVoyageID")->setEditText(QStringLiteral("V-1"));
        tabs(survey)->setCurrentIndex(1);
        settle();
        EXPECT_EQ(combo(survey, "dcbVoyageID")->toolTip(), QString());
        close(survey);
    }
}

TEST_P(SurveyWindowTexts, ThePortListOpensAsWideAsItsLongestPort)
{
    for (const QSize& screen : kScreens) {
        SCOPED_TRACE(screen.width());
        QWidget* survey = openLongSurvey(screen);
        QComboBox* ports = combo(survey, "dcbPort");
        // In a style whose list opens no wider than its combo of itself.
        QStyle* plain = QStyleFactory::create(QStringLiteral("Windows"));
        ASSERT_NE(plain, nullptr);
        plain->setParent(ports);
        ports->setStyle(plain);
        ports->showPopup();
        settle();
        QAbstractItemView* list = ports->view();
        if (const QString dir = qEnvironmentVariable("HG_SCREENSHOT_DIR"); !dir.isEmpty())
            list->window()->grab().save(QDir(dir).filePath(QStringLiteral("%1-port-list-%2.png").arg(survey->objectName()).arg(screen.width())));
        const int row = ports->findText(kPort);
        ASSERT_GE(row, 0);
        // The entry's text and its margins in view.
        const QRect entry = list->visualRect(ports->model()->index(row, 0)).intersected(list->viewport()->rect());
        EXPECT_GE(entry.width(), list->fontMetrics().horizontalAdvance(kPort) + 4);
        EXPECT_LE(list->window()->width(), ports->screen()->availableGeometry().width());
        ports->hidePopup();
        close(survey);
    }
}

// Whatever stands outside the tabs' own frames stays where it is on every tab, and when the hull
// deflection shows "Sag" beside its box.
TEST_P(SurveyWindowTexts, NothingOutsideTheTabsOwnFramesMoves)
{
    for (const QSize& screen : kScreens) {
        SCOPED_TRACE(screen.width());
        frame->resize(screen);
        settle();
        QWidget* survey = openSurvey();
        const QList<QWidget*> own = {survey->findChild<QWidget*>(QStringLiteral("fmeDailyDraftResult")),
                                     survey->findChild<QWidget*>(QLatin1String(GetParam().initialFrame)),
                                     survey->findChild<QWidget*>(QLatin1String(GetParam().finalFrame))};
        // Every control the window names, where it stands in the window.
        const auto places = [&] {
            QMap<QWidget*, QRect> at;
            for (QWidget* w : survey->findChildren<QWidget*>()) {
                if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisibleTo(survey))
                    continue;
                if (std::any_of(own.begin(), own.end(), [w](QWidget* f) { return f == w || f->isAncestorOf(w); })) continue;
                at[w] = QRect(w->mapTo(survey, QPoint(0, 0)), w->size());
            }
            return at;
        };
        const auto expectSame = [](const QMap<QWidget*, QRect>& now, const QMap<QWidget*, QRect>& before) {
            for (auto it = now.begin(); it != now.end(); ++it) {
                if (before.contains(it.key())) {
                    EXPECT_EQ(it.value(), before.value(it.key())) << it.key()->objectName().toStdString();
                }
            }
        };
        const QMap<QWidget*, QRect> initial = places();
        ASSERT_TRUE(initial.contains(survey->findChild<QWidget*>(QStringLiteral("cmdCalculate"))));
        ASSERT_TRUE(initial.contains(survey->findChild<QWidget*>(QStringLiteral("txtComments"))));
        for (int tab : {1, 2, 0}) {
            SCOPED_TRACE(tab);
            tabs(survey)->setCurrentIndex(tab);
            settle();
            expectSame(places(), initial);
        }
        // A sagging hull: the midship draft deeper than the mean of fore and aft.
        survey->findChild<QComboBox*>(QStringLiteral("dcbShip"))->setCurrentIndex(0);
        const struct { const char* name; const char* value; } readings[] = {
            {"txtDensity", "1.025"},    {"txtFwdPort", "7"},       {"txtFwdStbd", "7"}, {"txtMidShipPort", "7.6"},
            {"txtMidshipStbd", "7.6"}, {"txtAftPort", "8"}, {"txtAftStbd", "8"}};
        for (const auto& r : readings) {
            typeInto(box(survey, r.name), QLatin1String(r.value));
            tabAway();
        }
        QTest::mouseClick(survey->findChild<QPushButton*>(QStringLiteral("cmdCalculate")), Qt::LeftButton);
        settle();
        auto* hogSag = survey->findChild<QWidget*>(QStringLiteral("lblHogSag"));
        ASSERT_TRUE(hogSag->isVisibleTo(survey)) << messages.last().prompt.toStdString();
        expectSame(places(), initial);
        close(survey);
    }
}

// Every line of the comments box is shown whole or not at all, at the top and scrolled.
TEST_P(SurveyWindowTexts, TheCommentsBoxShowsWholeLines)
{
    frame->resize(kScreens[0]);
    settle();
    QWidget* survey = openSurvey();
    auto* comments = survey->findChild<QPlainTextEdit*>(QStringLiteral("txtComments"));
    comments->setPlainText(QStringLiteral("Line\n").repeated(6).trimmed());
    settle();
    for (int scrolled : {0, 1}) {
        SCOPED_TRACE(scrolled);
        comments->verticalScrollBar()->setValue(scrolled);
        settle();
        int whole = 0;
        for (QTextBlock b = comments->document()->begin(); b.isValid(); b = b.next()) {
            QTextCursor at(b);
            const QRect line = comments->cursorRect(at);
            const int height = comments->viewport()->height();
            const bool inside = line.top() >= 0 && line.top() + comments->fontMetrics().height() <= height;
            const bool outside = line.top() >= height || line.bottom() < 0;
            EXPECT_TRUE(inside || outside) << "line " << b.blockNumber() << " at " << line.top() << " of " << height;
            whole += inside;
        }
        EXPECT_GE(whole, 2);
    }
    close(survey);
}

// The longest texts the report prints whole are the longest a surveyor can type: 50 characters of
// voyage, 100 of cargo, 255 of comments. More is refused, typed or pasted, never cut; a longer text
// kept on file before is shown whole and can be shortened.
TEST_P(SurveyWindowTexts, EachTextTakesAsMuchAsTheReportPrintsWhole)
{
    frame->resize(kScreens[0]);
    settle();
    QWidget* survey = openSurvey();
    QLineEdit* voyage = combo(survey, "dcbVoyageID")->lineEdit();
    QLineEdit* cargo = box(survey, "txtCargo");
    auto* comments = survey->findChild<QPlainTextEdit*>(QStringLiteral("txtComments"));
    const QString sentence = QStringLiteral("Draft marks read from a launch; ");
    const struct {
        QWidget* box;
        int longest;
    } limits[] = {{voyage, 50}, {cargo, 100}, {comments, 255}};
    for (const auto& l : limits) {
        SCOPED_TRACE(l.longest);
        const QString typed = sentence.repeated(10).left(l.longest + 7);
        typeInto(l.box, typed);
        const auto text = [&] { return l.box == comments ? comments->toPlainText() : static_cast<QLineEdit*>(l.box)->text(); };
        EXPECT_EQ(text(), typed.left(l.longest));
        // A paste that would run past the end is refused whole.
        QApplication::clipboard()->setText(QStringLiteral("xyz"));
        QTest::keyClick(l.box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(text(), typed.left(l.longest));
        QTest::keyClick(l.box, Qt::Key_Backspace);
        QTest::keyClick(l.box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(text(), typed.left(l.longest - 1));
        tabAway();
    }
    // A cargo kept on file at 150 characters.
    const QString kept = sentence.repeated(5).left(150);
    cargo->setText(kept);
    EXPECT_EQ(cargo->text(), kept);
    typeInto(cargo, QString());
    cargo->end(false);
    QTest::keyClick(cargo, Qt::Key_Backspace);
    EXPECT_EQ(cargo->text(), kept.chopped(1));
    QTest::keyClicks(cargo, QStringLiteral("ab"));
    EXPECT_EQ(cargo->text(), kept.chopped(1));
    tabAway();
    close(survey);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, SurveyWindowTexts, ::testing::ValuesIn(kSurveyKindValues), SurveyKindValue::testName);

// The port window's list holds the longest name the window accepts, 50 characters, without a
// scroll bar across it, and the window stays in view.
TEST_F(MainWindowFixture, ThePortListHoldsItsLongestNameWithoutAScrollBar)
{
    db.addPort(kPort);
    db.addPort(QStringLiteral("Kandla"));
    for (const QSize& screen : kScreens) {
        SCOPED_TRACE(screen.width());
        frame->resize(screen);
        settle();
        item(QStringLiteral("mnuShipData(20)"))->trigger();
        settle();
        QWidget* ports = active();
        auto* list = ports->findChild<QListWidget*>(QStringLiteral("dlstPortMaster"));
        ASSERT_GE(list->findItems(kPort, Qt::MatchExactly).size(), 1);
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(kPort) + 4);
        EXPECT_TRUE(frame->mdiArea()->viewport()->rect().contains(ports->parentWidget()->geometry()));
        if (const QString dir = qEnvironmentVariable("HG_SCREENSHOT_DIR"); !dir.isEmpty())
            frame->grab().save(QDir(dir).filePath(QStringLiteral("frmPortMaster-%1.png").arg(screen.width())));
        ports->parentWidget()->close();
        settle();
    }
}

// The ship window takes a ship name as long as the flag, 50 characters, as the reports print it.
TEST_F(MainWindowFixture, TheShipNameTakesAsMuchAsTheReportPrintsWhole)
{
    item(QStringLiteral("mnuShipData(5)"))->trigger();
    settle();
    QWidget* ships = active();
    QLineEdit* name = ships->findChild<QComboBox*>(QStringLiteral("cmbShipName"))->lineEdit();
    const QString typed = QStringLiteral("Cape Providence Iron Ore Carrier Saldanha Bay No12 North");
    typeInto(name, typed);
    EXPECT_EQ(name->text(), typed.left(50));
    EXPECT_EQ(ships->findChild<QLineEdit*>(QStringLiteral("txtFlag"))->maxLength(), 50);
    messages.answer(vbNo);
    ships->parentWidget()->close();
    settle();
}

}  // namespace
}  // namespace hg::test
