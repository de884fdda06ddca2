#include "clsShip.h"

#include "DbError.h"
#include "MsgBox.h"
#include "StatusCodes.h"
#include "mdlGlobalDeclarations.h"
#include "mdlGlobalDefinitions.h"

namespace hg {

qint32 clsShip::SetShip(qint32 ShipID)
{
    if (LoadShip(ShipID) == status::kDone) return status::kDone;
    MsgBox(QStringLiteral("An internal error has occured."
                          "Please contact us with the error code on the titlebar of this dialog box."),
           vbCritical + vbOKOnly, QStringLiteral("HullGaugeVex-%1").arg(status::kShipReadMessage));
    return status::kShipFailed;
}

qint32 clsShip::LoadShip(qint32 ShipID)
{
    m_rsShip.close();
    m_lastFailureCause.clear();
    try {
        m_rsShip.open(QStringLiteral("SELECT * FROM Ship WHERE ShipID = ?"), gcnDatabase, {ShipID});
    } catch (const std::exception& e) {
        m_rsShip.close();
        m_lastFailureCause = plainCause(e);
        return status::kShipFailed;
    }
    return status::kDone;
}

bool clsShip::hasRow() const { return m_rsShip.isOpen() && !m_rsShip.eof(); }

const Recordset& clsShip::row() const
{
    if (!m_rsShip.isOpen())
        throw DbError(dberr::kObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
    return m_rsShip;  // the recordset itself refuses a read at end of data
}

Decimal clsShip::GetDistBetDraftMarks() const
{
    // No row gives 0, but a row with one of the three values blank throws instead of passing for a
    // distance.
    if (!hasRow()) return Decimal(0);
    const OptDecimal lbp = LBP();
    const OptDecimal fwd = FwdX();
    const OptDecimal aft = AftX();
    if (!lbp || !fwd || !aft) throw NullValueError();
    // With LBP 180, FwdX -2 and AftX 3 the result is 175.
    return *lbp + *fwd - *aft;
}

qint32 clsShip::ShipID() const { return row().value(QStringLiteral("ShipID")).toInt(); }

OptDecimal clsShip::number(const char* column) const { return row().decimal(QString::fromLatin1(column)); }

QString clsShip::text(const char* column) const
{
    const QVariant v = row().value(QString::fromLatin1(column));
    // Text has no blank form here, unlike the numeric columns, so a null has to be thrown.
    if (v.isNull()) throw NullValueError();
    return ValueText(v);
}

}  // namespace hg
