/*
 * Drives a hydrostatic table window with real key and mouse events, so that a test can compare
 * what the screen shows, what the in-memory table holds and what the database stores. SetUp zeroes
 * the open-window counter and opens the database; a test then adds the ships it needs and calls
 * open(). That order matters: window and sub are null until open() has run, and the helpers use
 * window without checking it. Input goes in through the type and click helpers, and results come
 * back through entry, hint, tmds and stored.
 */
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

#include "DataGrid.h"
#include "FakeMdiFrame.h"
#include "FlexGrid.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "frmHDT.h"
#include "mdlGlobalDeclarations.h"

namespace hg::test {

// A fresh database, a fake main window and scripted message boxes around one hydrostatic table
// window.
class HdtWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The counter is a global, so without the reset a count left by one test would carry into
        // the next.
        gintOpenChildren = 0;
        db.openShared();
    }

    // Opens the window as the main window does: count, subwindow, show.
    frmHDT* open()
    {
        ++gintOpenChildren;
        frame.setToolbarBandVisible(true);
        window = new frmHDT;
        sub = frame.mdiArea()->addSubWindow(window);
        // An accepted close therefore deletes the subwindow and the table window inside it. After
        // that both pointers are stale until open() sets them again.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->resize(900, 620);
        frame.mdiArea()->show();
        sub->show();
        frame.mdiArea()->activateWindow();
        // A widget has the keyboard focus only in an active window, so the focus checks depend on
        // this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.mdiArea()));
        window->Form_Activate();
        QApplication::processEvents();
        return window;
    }

    QLineEdit* editor() const { return window->findChild<QLineEdit*>(QStringLiteral("txtGridTextbox")); }
    FlexGrid* entryGrid() const { return window->findChild<FlexGrid*>(QStringLiteral("fgrdInsertHD")); }
    DataGrid* table() const { return window->findChild<DataGrid*>(QStringLiteral("tdbHDT")); }
    QComboBox* ships() const { return window->findChild<QComboBox*>(QStringLiteral("dcbShipName")); }
    QString entry(int col) const { return entryGrid()->textMatrix(1, col); }
    QString hint() const { return window->findChild<QLabel*>(QStringLiteral("sbHDTPanel1"))->text(); }

    // The TMD column of the in-memory table, empty last row included.
    QStringList tmds() const
    {
        QStringList out;
        for (int r = 0; r < window->hdtArray().rowCount(); ++r) out << window->hdtArray().value(r, 0);
        return out;
    }

    // The stored rows of a ship in the order they were written, "TMD/Displacement/.../KB".
    QStringList stored(int shipId) const
    {
        QStringList out;
        QSqlQuery q(gcnDatabase.database());
        // Sorting by rowid and not by TMD lets a test see the order in which a save wrote the
        // rows.
        q.prepare(QStringLiteral("SELECT TMD, Displacement, TPC, MCTC, LCB, LCF, KM, KB FROM HydrostaticDataTable "
                                 "WHERE ShipID = ? ORDER BY rowid"));
        q.addBindValue(shipId);
        EXPECT_TRUE(q.exec());
        while (q.next()) {
            QStringList row;
            for (int c = 0; c < 8; ++c) row << Decimal::fromDouble(q.value(c).toDouble()).toString();
            out << row.join(QLatin1Char('/'));
        }
        return out;
    }

    // An empty text presses just the key, which is how a test leaves a column blank.
    void type(const QString& text, Qt::Key key = Qt::Key_Return)
    {
        QTest::keyClicks(editor(), text);
        QTest::keyClick(editor(), key);
    }
    void typeRow(const QStringList& values)
    {
        for (const QString& v : values) type(v);
    }
    void clickTableRow(int row)
    {
        const QRect r = table()->visualRect(table()->model()->index(row, 0));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
    }
    void clickEntryCell(int col)
    {
        FlexGrid* g = entryGrid();
        const QRect r(g->columnViewportPosition(col), g->rowViewportPosition(1), g->columnWidth(col), g->rowHeight(1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The editor lies exactly over the current entry cell.
    void expectEditorOverCell(int col, bool focused = true)
    {
        FlexGrid* g = entryGrid();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(g->col(), col);
        ASSERT_EQ(g->row(), 1);
        const QRect cell(g->mapTo(window, QPoint(g->cellLeft(), g->cellTop())), QSize(g->cellWidth(), g->cellHeight()));
        EXPECT_EQ(editor()->geometry(), cell);
        EXPECT_TRUE(editor()->isVisible());
        if (focused) {
            EXPECT_TRUE(editor()->hasFocus());
        }
    }

    // Members are destroyed in reverse order, so the frame goes while the message script and the
    // database still exist.
    TestDatabase db;
    ScriptedMessages msgs;
    FakeMdiFrame frame;
    frmHDT* window = nullptr;
    QMdiSubWindow* sub = nullptr;
};

// A row of the table as it is typed into the entry row.
inline const QStringList kNewRow = {"7.25", "20300", "24.1", "303", "1.5", "0.9", "9.8", "3.9"};

}  // namespace hg::test
