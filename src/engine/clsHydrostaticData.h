#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Decimal.h"

namespace hg {

// One ship's hydrostatic rows in ascending TMD order: bracketing of a draft, linear
// interpolation of displacement, TPC and LCF, and the MCTC half a metre above and below.
// Shows no messages; calling a lookup before InitHDT throws DbError.
class clsHydrostaticData {
public:
    struct HDTRow {
        OptDecimal TMD, Displacement, TPC, MCTC, LCF;
    };

    clsHydrostaticData() = default;
    clsHydrostaticData(const clsHydrostaticData&) = delete;
    clsHydrostaticData& operator=(const clsHydrostaticData&) = delete;

    OptDecimal TMD() const { return m_TMD; }
    OptDecimal Displacement() const { return m_Displacement; }
    OptDecimal TPC() const { return m_TPC; }
    OptDecimal MCTCPlus50() const { return m_MCTCPlus50; }
    OptDecimal MCTCMinus50() const { return m_MCTCMinus50; }
    OptDecimal LCF() const { return m_LCF; }
    OptDecimal IpFactor() const { return m_IpFactor; }
    OptDecimal IpDisplacement() const { return m_IpDisplacement; }
    OptDecimal IpTPC() const { return m_IpTPC; }
    OptDecimal IpLCF() const { return m_IpLCF; }
    OptDecimal IpMCTCPlus50() const { return m_IpMCTCPlus50; }
    OptDecimal IpMCTCMinus50() const { return m_IpMCTCMinus50; }
    OptDecimal IfMCTCPlus50() const { return m_IfMCTCPlus50; }
    OptDecimal IfMCTCMinus50() const { return m_IfMCTCMinus50; }

    // 1, 10012 (beyond the last row) or 10013 (below the first row).
    qint32 getResultantVals(const Decimal& vTMD);
    // intBoundType 1 the upper row, anything else the lower: 1, 10012, 10013, 10091, 10092.
    qint32 getBound(const Decimal& vTMD, qint16 intBoundType);
    // 1, 10010 (no rows) or 10011 (reading failed; no table is held then).
    qint32 InitHDT(qint32 lngShipID);
    // The largest TMD, or the number 10009 when the table is empty.
    Decimal GetMaxTMD() const;

    // Takes the table another instance has just read, in place of reading it again (the list
    // correction of one calculation works on the table that calculation read).
    void ShareTable(const clsHydrostaticData& other) { m_table = other.m_table; }

private:
    // A stored row as read: the five values as doubles, converted to decimals only when a
    // lookup reaches the row (a calculation touches a few dozen of a ship's rows).
    struct Entry {
        enum State : quint8 { Null, Number };
        double value[5];  // TMD, Displacement, TPC, MCTC, LCF
        State state[5];
    };
    struct Table {
        std::vector<Entry> rows;  // every row, in table order
        std::vector<int> search;  // rows with a TMD; the searches skip the others
        mutable std::unordered_map<int, Decimal> tmd;   // converted TMDs, by row
        mutable std::unordered_map<int, HDTRow> values; // converted rows, by row
    };

    qint32 FindBoundRows(const Decimal& x);
    OptDecimal GetMCTCAt(const Decimal& y);

    void requireTable() const;
    const Decimal& tmdAt(int searchIndex) const;
    // First searchable row whose TMD is >= x (orEqual) or > x.
    int firstAbove(const Decimal& x, bool orEqual) const;
    // Search index of the first row with TMD equal to x, or -1.
    int exactRow(const Decimal& x) const;
    HDTRow rowAt(int searchIndex) const;

    std::shared_ptr<const Table> m_table;  // none until InitHDT; never changed once read

    std::array<HDTRow, 2> m_bound;  // 0 lower, 1 upper

    OptDecimal m_TMD, m_Displacement, m_TPC, m_MCTCPlus50, m_MCTCMinus50, m_LCF;
    OptDecimal m_IpFactor, m_IpDisplacement, m_IpTPC, m_IpLCF;
    OptDecimal m_IpMCTCPlus50, m_IpMCTCMinus50, m_IfMCTCPlus50, m_IfMCTCMinus50;

    // Factor and increment of the last MCTC lookup.
    OptDecimal m_mctcFactor, m_mctcIncrement;
};

}  // namespace hg
