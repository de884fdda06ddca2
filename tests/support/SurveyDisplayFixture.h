#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include "DataCombo.h"
#include "FlexGrid.h"
#include "SurveyWindowFixture.h"

namespace hg::test {

// Captions of the first nine rows of fgrdFinalResult, alike in both kinds.
inline const QStringList kResultCaptions = {"Displacement@TMD",      "First Trim Correction", "Second Trim Correction",
                                            "Total Trim Correction", "List Correction",       "Displacement@even keel",
                                            "Density Correction",    "True Displacement",     "Total Deductibles"};

// The figures of the worked example in fgrdFinalResult's column 1, without list correction.
inline const QStringList kWorkedExampleResults = {"20665.56174", "13.9067",     "4.4342",      "18.341",
                                                  "0",           "20683.9027",  "-201.79417",  "20482.10853",
                                                  "700",         "19782.10853", "5000",        "14782.10853"};

// The survey window as a surveyor uses it to calculate and read a draft: choosing the ship,
// typing the density, readings and deductions, pressing Calculate, and reading grids and boxes.
template <class Window>
class SurveyDisplayTest : public SurveyWindowTest<Window> {
protected:
    using Base = SurveyWindowTest<Window>;
    using Base::box;
    using Base::child;
    using Base::form;
    using Base::tab;
    using Base::type;

    // Density and the six readings: forward port, starboard, midship port, starboard, aft port, starboard.
    struct Draft {
        const char* density;
        const char* readings[6];
    };
    // Even keel at `draft` metres in water of the table's density.
    static Draft level(const char* draft) { return {"1.025", {draft, draft, draft, draft, draft, draft}}; }

    // Types the ship's name into dcbShip and leaves it with Tab.
    void chooseShip(const QString& name = QStringLiteral("MV Example"))
    {
        auto* ship = this->template child<DataCombo>("dcbShip");
        ship->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ship->lineEdit()->selectAll();
        QTest::keyClicks(ship, name);
        tab();
    }

    // Types the density and readings, each box left with Tab.
    void typeDraft(const Draft& draft)
    {
        const char* names[] = {"txtDensity", "txtFwdPort", "txtFwdStbd", "txtMidShipPort",
                               "txtMidshipStbd", "txtAftPort", "txtAftStbd"};
        for (int i = 0; i < 7; ++i) {
            type(box(names[i]), QString::fromLatin1(i == 0 ? draft.density : draft.readings[i - 1]));
            tab();
        }
    }

    // Clicks into the first quantity of the deductions grid and enters the quantities downwards.
    void typeDeductions(const QStringList& quantities)
    {
        QLineEdit* editor = box("txtGridTextbox");
        QTest::mouseClick(editor, Qt::LeftButton);
        for (const QString& quantity : quantities) {
            QTest::keyClicks(editor, quantity);
            QTest::keyClick(editor, Qt::Key_Return);
        }
    }

    // Types a text into a box (emptying it for an empty text) and leaves it with Tab.
    void fill(const char* name, const QString& text)
    {
        type(box(name), text);
        if (text.isEmpty()) QTest::keyClick(box(name), Qt::Key_Delete);
        tab();
    }

    // On the tab `index`: the even-keel draft at `draft` metres typed in and calculated.
    void calculateLevel(int index, const char* draft, const QStringList& deductions = {})
    {
        selectTab(index);
        typeDraft(level(draft));
        if (!deductions.isEmpty()) typeDeductions(deductions);
        pressCalculate();
    }

    void pressCalculate()
    {
        QTest::mouseClick(this->template child<QPushButton>("cmdCalculate"), Qt::LeftButton);
        QApplication::processEvents();
    }

    // The worked example of the ship "MV Example", deductions 500 and 200, calculated.
    void calculateWorkedExample(bool listCorrection = false)
    {
        chooseShip();
        this->typeWorkedExample();
        typeDeductions({QStringLiteral("500"), QStringLiteral("200")});
        if (listCorrection) QTest::mouseClick(this->template child<QCheckBox>("chkInitListCorrection"), Qt::LeftButton);
        pressCalculate();
    }

    // Makes the Daily and Final tabs selectable, as a survey on file has them, and selects one.
    void selectTab(int index)
    {
        auto* tabs = this->template child<QTabBar>("sstHullGauge");
        tabs->setTabEnabled(1, true);
        tabs->setTabEnabled(2, true);
        tabs->setCurrentIndex(index);
        QApplication::processEvents();
    }

    FlexGrid* grid(const char* name) const { return this->template child<FlexGrid>(name); }
    QString cell(const char* name, int row, int col) const { return grid(name)->textMatrix(row, col); }
    QStringList column(const char* name, int col) const
    {
        QStringList texts;
        for (int r = 0; r < grid(name)->rows(); ++r) texts << cell(name, r, col);
        return texts;
    }
    QStringList row(const char* name, int r) const
    {
        QStringList texts;
        for (int c = 0; c < grid(name)->cols(); ++c) texts << cell(name, r, c);
        return texts;
    }
    QColor cellColor(const char* name, int row, int col) const
    {
        const QTableWidgetItem* item = grid(name)->item(row, col);
        return item ? item->foreground().color() : QColor(Qt::black);
    }
    bool cellBold(const char* name, int row, int col) const
    {
        const QTableWidgetItem* item = grid(name)->item(row, col);
        return item && item->font().bold();
    }
    QColor color(const char* name) const { return Window::foreColor(box(name)); }
    QString text(const char* name) const { return box(name)->text(); }

    // A ship with the worked example's geometry and table, every displacement raised by
    // `displacementOffset`; returns its ShipID.
    int addShip(const QString& name, double displacementOffset, double lightShip)
    {
        auto& db = this->db;
        db.exec(QStringLiteral("INSERT INTO Ship (ShipName, LBP, FwdX, MidX, AftX, LightShip) VALUES (?, 120, -2.0, 0.5, 3.0, ?)"),
                {name, lightShip});
        const int id = db.scalar(QStringLiteral("SELECT max(ShipID) FROM Ship")).toInt();
        const double rows[][5] = {{7.0, 20000, 24.0, 300, 1.00}, {7.5, 20600, 24.2, 306, 0.80},
                                  {8.0, 21210, 24.4, 313, 0.50}, {8.5, 21830, 24.6, 321, 0.10}};
        for (const auto& r : rows)
            db.exec(QStringLiteral("INSERT INTO HydrostaticDataTable (ShipID, TMD, Displacement, TPC, MCTC, LCB, LCF, KM, KB) "
                                   "VALUES (?, ?, ?, ?, ?, 0, ?, 0, 0)"),
                    {id, r[0], r[1] + displacementOffset, r[2], r[3], r[4]});
        return id;
    }

    QStringList prompts() const
    {
        QStringList texts;
        for (const auto& m : this->msgs.messages()) texts << m.prompt;
        return texts;
    }

    static inline const QColor kRed{255, 0, 0};
    static inline const QColor kBlack{0, 0, 0};
};

}  // namespace hg::test
