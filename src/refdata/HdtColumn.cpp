/*
 * Holds the fixed table of hydrostatic columns and works out, from a column's rule, the widest
 * text its editor can hold. One static array, built on the first call of at(), serves captions,
 * field names, value rules and messages alike, so a column number means the same column to every
 * caller. widest() reads nothing but the rule of its own column, so a changed bound or rounding
 * carries over to it.
 */
#include "HdtColumn.h"

#include <QLocale>
#include <array>

namespace hg {

namespace {
// The range is tested on the value as it will be kept, in the editor and in the table, whose
// cell rounds once more: 99.99999999 would be stored as a draft of 100.
NumericRule columnRule(int lower, int upper, int editorDecimals)
{
    return {.lower = Decimal(lower), .upper = Decimal(upper), .decimals = editorDecimals, .keptDecimals = HdtColumn::kCellDecimals};
}
}  // namespace

// The number must lie from 0 to 7. The cast turns a negative one into a huge index, so the array's
// at() throws std::out_of_range for -1 just as it does for 8.
const HdtColumn& HdtColumn::at(int col)
{
    // The position in this list is the column number. frmHDT::RSave() fills the parameters of its
    // INSERT in this order, so an entry moved here alone would store values under the wrong
    // fields.
    static const std::array<HdtColumn, kCount> columns = {{
        {QStringLiteral("Hyd. Draft"), QStringLiteral("TMD"), columnRule(0, 100, 8),
         QStringLiteral("Value of Hyd. Draft can only be a positive number greater than 0 and less than 100."),
         QStringLiteral("Value of Hyd. Draft can't be left blank."), QStringLiteral("Enter Hydrostatic draft in metres.")},
        {QStringLiteral("Displacement"), QStringLiteral("Displacement"), columnRule(0, 1000000, 3),
         QStringLiteral("Value of Displacement can only be a positive number greater than 0 and less than 1000000."),
         QStringLiteral("Value of Displacement can't be left blank."),
         QStringLiteral("Enter corresponding displacement in Metric Tonnes.")},
        {QStringLiteral("TPC"), QStringLiteral("TPC"), columnRule(0, 10000, 3),
         QStringLiteral("Value of TPC can only be a positive number  greater than 0 and less than 10000."),
         QStringLiteral("Value of TPC can't be left blank."), QStringLiteral("Enter Tonnes per centimeter immersion.")},
        {QStringLiteral("MCTC"), QStringLiteral("MCTC"), columnRule(0, 100000, 3),
         QStringLiteral("Value of MCTC can only be a positive number  greater than 0 and less than 100000."),
         QStringLiteral("Value of MCTC can't be left blank."), QStringLiteral("Enter corresponding MCTC.")},
        {QStringLiteral("LCB"), QStringLiteral("LCB"), columnRule(-1000, 1000, 3),
         QStringLiteral("Value of LCB can only be a positive number  greater than -1000 and less than 1000."),
         QStringLiteral("Value of LCB can't be left blank."),
         QStringLiteral("Enter Longitudinal center of buoyancy measured from midship. Distances forward of midship are -ve.")},
        {QStringLiteral("LCF"), QStringLiteral("LCF"), columnRule(-10000, 10000, 3),
         QStringLiteral("Value of LCF can only be a positive number  greater than -10000 and less than 10000."),
         QStringLiteral("Value of LCF can't be left blank."),
         QStringLiteral("Enter Longitudinal center of floatation measured from midship. Distances forward of midship are -ve.")},
        {QStringLiteral("KM"), QStringLiteral("KM"), columnRule(0, 1000, 3),
         QStringLiteral("Value of KM can only be a positive number greater than 0 and less than 1000."),
         QStringLiteral("Value of KM can't be left blank."), QStringLiteral("Enter corresponding transverse KM.")},
        {QStringLiteral("KB"), QStringLiteral("KB"), columnRule(0, 1000, 3),
         QStringLiteral("Value of KB can only be a positive number  greater than 0 and less than 1000."),
         QStringLiteral("Value of KB can't be left blank."), QStringLiteral("Enter corresponding KB.")},
    }};
    return columns.at(static_cast<size_t>(col));
}

QString HdtColumn::widest() const
{
    const Decimal zero(0);
    const Decimal& lower = rule.lower;
    const Decimal& upper = rule.upper;
    const int editorDecimals = rule.decimals;
    // The bound farther from zero decides the number of digits; for -1000 and 1000 it is 1000.
    const Decimal bound = upper < -lower ? -lower : upper;
    // The bound itself is excluded, hence one digit less: 100 has three characters and gives 99.
    // This fits bounds that are powers of ten.
    const int digits = static_cast<int>(bound.round(0).toString(QLocale::c()).size()) - 1;
    QString text = lower < zero ? QStringLiteral("-") : QString();
    text += QString(qMax(digits, 1), QLatin1Char('9'));
    if (editorDecimals > 0) {
        QString decimals(editorDecimals, QLatin1Char('9'));
        // With nines throughout, a draft of 99.99999999 would round up to 100 in the cell. The 4
        // in fifth place gives 99.99994999, which the cell keeps as 99.9999.
        if (editorDecimals > kCellDecimals) decimals[kCellDecimals] = QLatin1Char('4');
        text += QLatin1Char('.') + decimals;
    }
    return text;
}

}  // namespace hg
