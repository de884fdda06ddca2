#pragma once

#include <QString>

#include "Decimal.h"
#include "Recordset.h"

namespace hg {

// Read access to one row of table Ship through the shared connection. Numeric particulars come
// back as stored (blank for null); reading one while no row is loaded throws DbError.
class clsShip {
public:
    clsShip() = default;
    clsShip(const clsShip&) = delete;
    clsShip& operator=(const clsShip&) = delete;

    // 1 done (also for an id that matches no row), 0 when the query failed (after a message).
    qint32 SetShip(qint32 ShipID);
    // SetShip without its message; why it failed, in plain words, in lastFailureCause().
    qint32 LoadShip(qint32 ShipID);
    // No row loaded, without reading the file.
    void Clear() { m_rsShip.close(); }
    // Empty after a load that worked, or when the cause is not known.
    QString lastFailureCause() const { return m_lastFailureCause; }
    // LBP + FwdX - AftX of the current row; 0 when there is none.
    Decimal GetDistBetDraftMarks() const;

    OptDecimal SummerDeadweight() const { return number("SummerDeadweight"); }
    OptDecimal SummerDraft() const { return number("SummerDraft"); }
    OptDecimal NetTonnage() const { return number("NetTonnage"); }
    OptDecimal GrossTonnage() const { return number("GrossTonnage"); }
    QString Flag() const { return text("Flag"); }
    OptDecimal IMONo() const { return number("IMONo"); }
    OptDecimal OfficialNo() const { return number("OfficialNo"); }
    OptDecimal PortOfRegistry() const { return number("PortOfRegistry"); }
    QString CallSign() const { return text("CallSign"); }
    OptDecimal LightShip() const { return number("LightShip"); }
    OptDecimal AftX() const { return number("AftX"); }
    OptDecimal MidX() const { return number("MidX"); }
    OptDecimal FwdX() const { return number("FwdX"); }
    OptDecimal Breadth() const { return number("Breadth"); }
    OptDecimal LOA() const { return number("LOA"); }
    OptDecimal LBP() const { return number("LBP"); }
    QString ShipName() const { return text("ShipName"); }
    qint32 ShipID() const;

    // True while a row is loaded.
    bool hasRow() const;

private:
    OptDecimal number(const char* column) const;
    // Throws NullValueError for a null column.
    QString text(const char* column) const;
    const Recordset& row() const;  // throws when no row is loaded

    Recordset m_rsShip;
    QString m_lastFailureCause;
};

}  // namespace hg
