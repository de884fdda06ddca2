#pragma once

#include <QStringList>
#include <gtest/gtest.h>

#include "frmHGDispatch.h"
#include "frmHullGauge.h"

namespace hg::test {

// What the two kinds of survey window show differently where their display is otherwise shared.
template <class Window>
struct Kind;

template <>
struct Kind<frmHullGauge> {
    // Captions of rows 9 to 11 of fgrdFinalResult for a calculated initial draft.
    static inline const QStringList initialCaptions = {"Net Displacement", "LightShip", "Constant"};
    // ... and as the Final tab is laid out before a calculated draft is shown.
    static inline const QStringList finalLayout = {"Final Net Displacement", "Net. Displacement", "Total Cargo Loaded"};
    static inline const QStringList finalCaptions = {"Final Net Displacement", "Initial Net Displacement",
                                                     "Total Cargo Loaded"};
    static constexpr bool finalTotalBold = false;
    // A deduction item without a row in a stored draft that has other rows.
    static inline const QString unlistedQuantity = QString();
    // Calculate's notices for a shown draft without a net displacement: none of its own, only the
    // constant worked out from it.
    static inline const QStringList emptyNetNotices = {"Invalid constant value.\n\nPlease check your input values."};
};

template <>
struct Kind<frmHGDispatch> {
    static inline const QStringList initialCaptions = {"Net Displacement", "LightShip", "Cargo + Constant"};
    static inline const QStringList finalLayout = {"Final Net Displacement", "Initial Displacement",
                                                   "Total Cargo Discharged"};
    static inline const QStringList finalCaptions = {"Final Net Displacement", "Initial Net Displacement",
                                                     "Total Cargo Discharged"};
    static constexpr bool finalTotalBold = true;
    static inline const QString unlistedQuantity = QStringLiteral("0");
    static inline const QStringList emptyNetNotices = {"Invalid Net Displacement value.\n\nPlease check your input values."};
};

using DisplayKinds = ::testing::Types<frmHullGauge, frmHGDispatch>;

inline const QStringList kResultCaptions = {"Displacement@TMD",      "First Trim Correction", "Second Trim Correction",
                                            "Total Trim Correction", "List Correction",       "Displacement@even keel",
                                            "Density Correction",    "True Displacement",     "Total Deductibles"};

// The figures of the worked example in fgrdFinalResult's column 1, without list correction.
inline const QStringList kWorkedExampleResults = {"20665.56174", "13.9067",     "4.4342",      "18.341",
                                                  "0",           "20683.9027",  "-201.79417",  "20482.10853",
                                                  "700",         "19782.10853", "5000",        "14782.10853"};

}  // namespace hg::test
