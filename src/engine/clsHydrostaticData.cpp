#include "clsHydrostaticData.h"

#include "DbError.h"
#include "DecimalValue.h"
#include "StatusCodes.h"
#include "mdlGlobalDeclarations.h"

namespace hg {

using engine::decimalOf;
using engine::required;

qint32 clsHydrostaticData::InitHDT(qint32 lngShipID)
{
    m_loaded = false;
    m_rows.clear();
    m_search.clear();
    m_rsHDT.close();
    try {
        m_rsHDT.open(QStringLiteral("SELECT * FROM HydrostaticDataTable WHERE ShipID = ? ORDER BY TMD"), gcnDatabase,
                     {lngShipID});
        const int cTMD = m_rsHDT.fieldIndex(QStringLiteral("TMD"));
        const int cDisp = m_rsHDT.fieldIndex(QStringLiteral("Displacement"));
        const int cTPC = m_rsHDT.fieldIndex(QStringLiteral("TPC"));
        const int cMCTC = m_rsHDT.fieldIndex(QStringLiteral("MCTC"));
        const int cLCF = m_rsHDT.fieldIndex(QStringLiteral("LCF"));
        if (cTMD < 0 || cDisp < 0 || cTPC < 0 || cMCTC < 0 || cLCF < 0)
            throw DbError(dberr::kItemNotFound, QStringLiteral("Item cannot be found in the collection."));
        m_rows.reserve(static_cast<size_t>(m_rsHDT.recordCount()));
        for (m_rsHDT.moveFirst(); !m_rsHDT.eof(); m_rsHDT.moveNext()) {
            Entry e{m_rsHDT.value(cTMD), m_rsHDT.value(cDisp), m_rsHDT.value(cTPC), m_rsHDT.value(cMCTC),
                    m_rsHDT.value(cLCF), std::nullopt};
            // A row without a draft can never be found, as a find skips nulls.
            if (!e.tmd.isNull()) m_search.push_back(static_cast<int>(m_rows.size()));
            m_rows.push_back(std::move(e));
        }
        if (!m_rows.empty()) m_rsHDT.moveFirst();
    } catch (const std::exception&) {
        m_rows.clear();
        m_search.clear();
        m_rsHDT.close();
        return status::kReadingRowsFailed;
    }
    m_loaded = true;
    return m_rows.empty() ? status::kNoHydrostaticRows : status::kDone;
}

void clsHydrostaticData::requireTable() const
{
    if (!m_loaded)
        throw DbError(dberr::kObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
}

Decimal clsHydrostaticData::GetMaxTMD() const
{
    requireTable();
    if (m_rows.empty()) return Decimal(status::kTableEmpty);
    return required(decimalOf(m_rows.back().tmd));
}

const Decimal& clsHydrostaticData::tmdAt(int searchIndex) const
{
    const Entry& e = m_rows[static_cast<size_t>(m_search[static_cast<size_t>(searchIndex)])];
    if (!e.tmdValue) e.tmdValue = required(decimalOf(e.tmd));
    return *e.tmdValue;
}

int clsHydrostaticData::lowerBound(const Decimal& x) const
{
    int lo = 0;
    int hi = static_cast<int>(m_search.size());
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (tmdAt(mid) < x)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int clsHydrostaticData::upperBound(const Decimal& x) const
{
    int lo = 0;
    int hi = static_cast<int>(m_search.size());
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (!(x < tmdAt(mid)))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int clsHydrostaticData::exactRow(const Decimal& x) const
{
    const int i = lowerBound(x);
    return i < static_cast<int>(m_search.size()) && tmdAt(i) == x ? i : -1;
}

clsHydrostaticData::HDTRow clsHydrostaticData::rowAt(int searchIndex) const
{
    const Entry& e = m_rows[static_cast<size_t>(m_search[static_cast<size_t>(searchIndex)])];
    return HDTRow{tmdAt(searchIndex), decimalOf(e.displacement), decimalOf(e.tpc), decimalOf(e.mctc), decimalOf(e.lcf)};
}

qint32 clsHydrostaticData::FindBoundRows(const Decimal& x)
{
    requireTable();
    // Lower: the last row at or below x; upper: the first at or above x from the lower row on.
    const int lower = upperBound(x) - 1;
    if (lower < 0) return status::kBelowTable;
    m_bound[0] = rowAt(lower);
    int upper = lower;
    if (tmdAt(lower) != x) {
        upper = lower + 1;
        if (upper >= static_cast<int>(m_search.size())) return status::kAboveTable;
    }
    m_bound[1] = rowAt(upper);
    return status::kDone;
}

OptDecimal clsHydrostaticData::GetMCTCAt(const Decimal& y)
{
    requireTable();
    const int exact = exactRow(y);
    if (exact >= 0) {
        m_mctcFactor = Decimal(0);
        m_mctcIncrement = Decimal(0);
        return rowAt(exact).MCTC;
    }
    if (FindBoundRows(y) != status::kDone) {
        // Nothing to interpolate: leave no figure that could pass for a result.
        m_mctcFactor.reset();
        m_mctcIncrement.reset();
        return std::nullopt;
    }
    const HDTRow& lo = m_bound[0];
    const HDTRow& up = m_bound[1];
    const Decimal factor = (y - required(lo.TMD)) / (required(up.TMD) - required(lo.TMD));
    const Decimal increment = (required(up.MCTC) - required(lo.MCTC)) * factor;
    m_mctcFactor = factor;
    m_mctcIncrement = increment;
    return required(lo.MCTC) + increment;
}

qint32 clsHydrostaticData::getResultantVals(const Decimal& vTMD)
{
    requireTable();
    const Decimal& x = vTMD;
    const int exact = exactRow(x);
    if (exact >= 0) {
        const HDTRow r = rowAt(exact);
        m_TMD = r.TMD;
        m_Displacement = r.Displacement;
        m_TPC = r.TPC;
        m_LCF = r.LCF;
        m_IpFactor = Decimal(0);
        m_IpDisplacement = Decimal(0);
        m_IpTPC = Decimal(0);
        m_IpLCF = Decimal(0);
    } else {
        const qint32 rc = FindBoundRows(x);
        if (rc != status::kDone) return rc;
        const HDTRow& lo = m_bound[0];
        const HDTRow& up = m_bound[1];
        const Decimal factor = (x - required(lo.TMD)) / (required(up.TMD) - required(lo.TMD));
        m_IpFactor = factor;
        m_IpDisplacement = (required(up.Displacement) - required(lo.Displacement)) * factor;
        m_IpTPC = (required(up.TPC) - required(lo.TPC)) * factor;
        m_IpLCF = (required(up.LCF) - required(lo.LCF)) * factor;
        m_Displacement = required(lo.Displacement) + *m_IpDisplacement;
        m_TPC = required(lo.TPC) + *m_IpTPC;
        m_LCF = required(lo.LCF) + *m_IpLCF;
    }
    const Decimal half = Decimal::fromString("0.5");
    m_MCTCPlus50 = GetMCTCAt(x + half);
    m_IpMCTCPlus50 = m_mctcIncrement;
    m_IfMCTCPlus50 = m_mctcFactor;
    m_MCTCMinus50 = GetMCTCAt(x - half);
    m_IpMCTCMinus50 = m_mctcIncrement;
    m_IfMCTCMinus50 = m_mctcFactor;
    return status::kDone;
}

qint32 clsHydrostaticData::getBound(const Decimal& vTMD, qint16 intBoundType)
{
    const int k = intBoundType == 1 ? 1 : 0;
    const Decimal half = Decimal::fromString("0.5");
    qint32 rc = FindBoundRows(vTMD);
    if (rc != status::kDone) return rc;
    m_TMD = m_bound[k].TMD;
    m_Displacement = m_bound[k].Displacement;
    m_TPC = m_bound[k].TPC;
    m_LCF = m_bound[k].LCF;
    if (FindBoundRows(vTMD + half) != status::kDone) return status::kPlus50BeyondTable;
    m_MCTCPlus50 = m_bound[k].MCTC;
    if (FindBoundRows(vTMD - half) != status::kDone) return status::kMinus50BelowTable;
    m_MCTCMinus50 = m_bound[k].MCTC;
    return status::kDone;
}

}  // namespace hg
