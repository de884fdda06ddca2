#pragma once

#include <QLocale>
#include <QString>

#include "DataCombo.h"
#include "SurveyWindowFixture.h"
#include "SurveyWindowProbe.h"
#include "frmHGDispatch.h"
#include "frmHullGauge.h"

namespace hg::test {

// What the tests of the shared steps expect of each kind of survey window.
struct LoadingSurvey {
    using Window = SurveyWindowProbe<frmHullGauge>;
    static QString midshipStbdRange() { return QStringLiteral("Please enter value  greater than 0 and less than 100."); }
    static QString aftStbdRange() { return QStringLiteral("Please enter value  greater than 0 and less than 100."); }
    static QString deductionRange() { return QStringLiteral("Value of deduction can be  greater than 0 and less than 100000."); }
    static QString rounded12_34567() { return QStringLiteral("12.3457"); }
    static QString shown99999_9999() { return QStringLiteral("99999.9999"); }
};

struct DischargingSurvey {
    using Window = SurveyWindowProbe<frmHGDispatch>;
    static QString midshipStbdRange() { return QStringLiteral("Please enter value greater than 0 and less than 100."); }
    static QString aftStbdRange() { return QStringLiteral("Please enter value  greater than 0 and less 100."); }
    static QString deductionRange() { return QStringLiteral("Value of deduction can be greater than  0 and less than 100000."); }
    static QString rounded12_34567() { return QStringLiteral("12.346"); }
    static QString shown99999_9999() { return {}; }  // rounds to 100000
};

using SurveyKinds = ::testing::Types<LoadingSurvey, DischargingSurvey>;

// The survey window of one kind, with a ship chosen.
template <class Kind>
class SurveyKindTest : public SurveyWindowTest<typename Kind::Window> {
protected:
    using Base = SurveyWindowTest<typename Kind::Window>;

    void openWithShip()
    {
        this->open();
        this->template child<DataCombo>("dcbShip")->setText(QStringLiteral("MV Example"));
        QApplication::processEvents();
    }
    // Types into a box and leaves it with Tab.
    void enter(const char* name, const QString& text)
    {
        this->type(this->box(name), text);
        Base::tab();
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
};

// The user's locale switched for one test.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) : m_saved(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

}  // namespace hg::test
