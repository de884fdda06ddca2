#include "clsHydrostaticData.h"

#include <QSqlError>
#include <QSqlQuery>

#include "DbError.h"
#include "DecimalValue.h"
#include "StatusCodes.h"
#include "mdlGlobalDeclarations.h"

namespace hg {

using engine::required;

namespace {

// A stored value as the table keeps it; REAL columns come back as doubles.
void keep(const QVariant& v, double& value, quint8& state)
{
    // The states written here must keep the numbers of Entry::State, 0 for Null and 1 for Number,
    // because InitHDT casts them. The zero under a null is only a filler; valueOf looks at the
    // state first.
    value = 0;
    if (v.isNull() || !v.isValid()) {
        state = 0;
        return;
    }
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
        value = v.toDouble();
        state = 1;
        return;
    default: {
        // Anything else is what a decimal conversion makes of it.
        const OptDecimal d = decimalOf(v);  // throws for a non-number
        if (!d) {
            state = 0;
            return;
        }
        value = d->toDouble();
        state = 1;
    }
    }
}

OptDecimal valueOf(double value, quint8 state)
{
    if (state == 0) return std::nullopt;
    return Decimal::fromDouble(value);
}

}  // namespace

qint32 clsHydrostaticData::InitHDT(qint32 lngShipID)
{
    // The old table goes first and the new one is put in place only when fully read, so a failed
    // read leaves none and lookups throw. A ship without rows still gets an empty table, which
    // lookups can handle.
    m_table.reset();
    auto table = std::make_shared<Table>();
    try {
        // Only the columns the lookups use, read straight into the table: a ship's table runs to
        // a thousand rows and more, and it is read afresh for every calculation.
        QSqlQuery q(gcnDatabase.database());
        q.setForwardOnly(true);
        if (!q.prepare(QStringLiteral("SELECT TMD, Displacement, TPC, MCTC, LCF FROM HydrostaticDataTable "
                                      "WHERE ShipID = ? ORDER BY TMD")))
            throw DbError::fromSql(q.lastError());
        q.bindValue(0, lngShipID);
        if (!q.exec()) throw DbError::fromSql(q.lastError());
        while (q.next()) {
            Entry e;
            for (int c = 0; c < 5; ++c) {
                quint8 state = 0;
                keep(q.value(c), e.value[c], state);
                e.state[c] = static_cast<Entry::State>(state);
            }
            // A row without a draft can never be found, as a find skips nulls.
            if (e.state[0] != Entry::Null) table->search.push_back(static_cast<int>(table->rows.size()));
            // The search list took rows.size() just before this line, which is the index the row
            // receives here.
            table->rows.push_back(e);
        }
        // next() returns false at the end and on an error alike; without this check a broken read
        // would pass for a shorter table.
        if (q.lastError().isValid()) throw DbError::fromSql(q.lastError());
        q.finish();
    } catch (const std::exception&) {
        return status::kReadingRowsFailed;
    }
    // Asked before the move, which leaves the local pointer null.
    const bool empty = table->rows.empty();
    m_table = std::move(table);
    return empty ? status::kNoHydrostaticRows : status::kDone;
}

void clsHydrostaticData::requireTable() const
{
    if (!m_table)
        throw DbError(dberr::kObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
}

Decimal clsHydrostaticData::GetMaxTMD() const
{
    requireTable();
    // The status number comes back as a decimal, so a caller must test for it before using the
    // result as a draft.
    if (m_table->rows.empty()) return Decimal(status::kTableEmpty);
    const Entry& last = m_table->rows.back();
    return required(valueOf(last.value[0], last.state[0]));
}

// References into an unordered_map survive later insertions, so the result stays valid while other
// rows are converted. Instances joined by ShareTable fill the same cache without a lock, so their
// lookups belong on one thread.
const Decimal& clsHydrostaticData::tmdAt(int searchIndex) const
{
    const int row = m_table->search[static_cast<size_t>(searchIndex)];
    auto it = m_table->tmd.find(row);
    if (it == m_table->tmd.end()) {
        const Entry& e = m_table->rows[static_cast<size_t>(row)];
        it = m_table->tmd.emplace(row, required(valueOf(e.value[0], e.state[0]))).first;
    }
    return it->second;
}

// With TMDs 5.0, 5.1 and 5.2 and x = 5.1, orEqual gives index 1 and otherwise 2. When no row
// qualifies the result is the number of searchable rows, which callers must check before using it
// as an index.
int clsHydrostaticData::firstAbove(const Decimal& x, bool orEqual) const
{
    // The rows are in ascending TMD order: halve the range while the row stands below the bound.
    int lo = 0;
    int hi = static_cast<int>(m_table->search.size());
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const Decimal& tmd = tmdAt(mid);
        if (orEqual ? tmd < x : !(x < tmd))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int clsHydrostaticData::exactRow(const Decimal& x) const
{
    const int i = firstAbove(x, true);
    return i < static_cast<int>(m_table->search.size()) && tmdAt(i) == x ? i : -1;
}

clsHydrostaticData::HDTRow clsHydrostaticData::rowAt(int searchIndex) const
{
    const int row = m_table->search[static_cast<size_t>(searchIndex)];
    // Cached by position in rows, not by search index; the two differ once a row without a TMD has
    // been skipped.
    auto it = m_table->values.find(row);
    if (it == m_table->values.end()) {
        const Entry& e = m_table->rows[static_cast<size_t>(row)];
        const HDTRow r{tmdAt(searchIndex), valueOf(e.value[1], e.state[1]), valueOf(e.value[2], e.state[2]),
                       valueOf(e.value[3], e.state[3]), valueOf(e.value[4], e.state[4])};
        it = m_table->values.emplace(row, r).first;
    }
    return it->second;
}

qint32 clsHydrostaticData::FindBoundRows(const Decimal& x)
{
    requireTable();
    // Lower: the last row at or below x; upper: the first at or above x from the lower row on.
    const int lower = firstAbove(x, false) - 1;
    if (lower < 0) return status::kBelowTable;
    m_bound[0] = rowAt(lower);
    int upper = lower;
    if (tmdAt(lower) != x) {
        upper = lower + 1;
        if (upper >= static_cast<int>(m_table->search.size())) return status::kAboveTable;
    }
    m_bound[1] = rowAt(upper);
    return status::kDone;
}

OptDecimal clsHydrostaticData::GetMCTCAt(const Decimal& y)
{
    requireTable();
    // An exact hit must be handled before bracketing: both bounds would be the same row and the
    // factor would divide by zero.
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
    // For y = 8.54 between 8.50 with MCTC 120 and 8.60 with MCTC 121, the factor is 0.04 / 0.10 =
    // 0.4, the increment 0.4 and the result 120.4.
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
        // These refer to m_bound itself, so they must be used up before the GetMCTCAt calls below,
        // which search again and overwrite it.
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
    // Copied at once, as the lookup for the lower draft replaces both figures. A draft half a
    // metre off the table leaves its MCTC blank, yet the result is still kDone.
    m_IpMCTCPlus50 = m_mctcIncrement;
    m_IfMCTCPlus50 = m_mctcFactor;
    m_MCTCMinus50 = GetMCTCAt(x - half);
    m_IpMCTCMinus50 = m_mctcIncrement;
    m_IfMCTCMinus50 = m_mctcFactor;
    return status::kDone;
}

// Takes whole rows without interpolating. With rows every 0.10 and a draft of 8.04, type 1 reads
// the figures at 8.10 and the MCTC at 8.60 and 7.60. Every search refills m_bound, so each figure
// is copied out before the next one.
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
