// clsDraft: storing, fetching and deleting a draft. The survey window wraps saves in its transaction.
#include "DbError.h"
#include "DecimalValue.h"
#include "MsgBox.h"
#include "SourceFailure.h"
#include "RowAsRead.h"
#include "StatusCodes.h"
#include "clsDraft.h"
#include "mdlGlobalDeclarations.h"
#include "mdlGlobalDefinitions.h"

namespace hg {

using engine::required;

namespace {

// Throws NullValueError on a blank, which is how a draft with a missing reading is kept out of the
// database.
QVariant decimalParam(const OptDecimal& v) { return QVariant::fromValue(required(v)); }

// The stored columns of a draft row, in the order of rowValues.
const QStringList& rowColumns()
{
    // StillOnFile pairs these names with the values by position, and GetDraft reads the row back
    // in this order, so a column added here needs its value at the same place in rowValues and in
    // both statements of writeDraftRow.
    static const QStringList columns{
        QStringLiteral("SpecificGravity"),  QStringLiteral("DraftType"),        QStringLiteral("FwdPortDraft"),
        QStringLiteral("FwdStbdDraft"),     QStringLiteral("MidshipPortDraft"), QStringLiteral("MidshipStbdDraft"),
        QStringLiteral("AftPortDraft"),     QStringLiteral("AftStbdDraft"),     QStringLiteral("ListCorrected"),
        QStringLiteral("NetDisplacement"),  QStringLiteral("Comments"),         QStringLiteral("DateTime")};
    return columns;
}

}  // namespace

// New ids start at 1, so -1 matches no stored draft and the query yields an open, empty list with
// the right columns for the window to fill. If the open fails, the list stays closed and
// writeDeductions later refuses the save.
void clsDraft::InitDeductions()
{
    m_rsDeductions.close();
    try {
        m_rsDeductions.open(QStringLiteral("SELECT DraftID, ItemID, Quantity FROM DeductionTrans WHERE DraftID = ?"),
                            gcnDatabase, {-1});
    } catch (const std::exception& e) {
        ShowSourceFailure(e, QStringLiteral("clsDraft::InitDeductions"));
    }
}

qint32 clsDraft::GetNewDraftID()
{
    try {
        Recordset rs;
        rs.open(QStringLiteral("SELECT MAX(DraftID) AS MaxDraftID FROM DraftDetails"), gcnDatabase);
        const QVariant v = rs.eof() ? QVariant() : rs.value(0);
        // MAX over an empty table is null, which gives the first draft number 1; with 41 as the
        // highest, the next is 42. The 0 returned on failure is never a valid id, and
        // writeDraftRow tests for it.
        return v.isNull() ? 1 : v.toInt() + 1;
    } catch (const std::exception& e) {
        ShowSourceFailure(e, QStringLiteral("clsDraft::GetNewDraftID"));
        return 0;
    }
}

// Writes the draft row first and its deductions after it, in the caller's transaction. Success
// changes neither m_ToSave nor m_DraftMode, and m_rowOnFile moves on only when the caller reports
// the commit through SaveCommitted.
qint32 clsDraft::SaveDraft(qint32 RecordID)
{
    m_lastFailureCause.clear();
    if (!m_ToSave) return status::kDone;
    try {
        // Inside the try because the check reads the database and can throw; such a failure ends
        // as kSaveFailed like a failed write.
        if (!StillOnFile(RecordID)) {
            if (m_DraftMode != 0) return status::kChangedElsewhere;
            // Only types 0 and 2 need telling apart from Final here, and a new daily draft (2)
            // always passes StillOnFile, so whatever is not 0 is the Final draft.
            m_lastFailureCause = m_DraftType == 0 ? QStringLiteral("This survey already has an Initial draft on file.")
                                                  : QStringLiteral("This survey already has a Final draft on file.");
            return status::kDraftTypeOnFile;
        }
        writeDraftRow(RecordID);
        // The stored deductions are replaced as a whole, so items removed or set to zero in the
        // list disappear from the file too. This has to follow writeDraftRow, which gives a new
        // draft its m_DraftID.
        gcnDatabase.execute(QStringLiteral("DELETE FROM DeductionTrans WHERE DraftID = ?"), {m_DraftID});
        writeDeductions();
    } catch (const std::exception& e) {
        // Only the refused unique index is the duplicate date and time; the window tells any
        // other refusal by its cause.
        const auto* db = dynamic_cast<const DbError*>(&e);
        if (db && db->number() == dberr::kGeneralFailure) return status::kDuplicateDraft;
        m_lastFailureCause = plainCause(e);
        return status::kSaveFailed;
    }
    return status::kDone;
}

// Kept apart from the write because a transaction can still be rolled back: until the commit,
// m_rowOnFile must describe the old row, or the next StillOnFile would compare against values that
// never reached the file.
void clsDraft::SaveCommitted() { m_rowOnFile = m_rowWritten; }

bool clsDraft::StillOnFile(qint32 RecordID)
{
    if (m_DraftMode == 0) {
        if (m_DraftType == 2) return true;  // a survey holds any number of daily drafts
        return gcnDatabase
                   .scalar(QStringLiteral("SELECT count(*) FROM DraftDetails WHERE RecordID = ? AND DraftType = ?"),
                           {RecordID, static_cast<int>(m_DraftType)})
                   .toInt() == 0;
    }
    // Not known what is on file: nothing may be written over it.
    if (m_rowOnFile.size() != rowColumns().size()) return false;
    // The two keys go in front of both lists, so names and values stay aligned. A row that has
    // been deleted, moved to another survey or changed in any of these columns no longer matches.
    return RowAsRead(QStringList{QStringLiteral("DraftID"), QStringLiteral("RecordID")} + rowColumns(),
                     QVariantList{m_DraftID, m_RecordID} + m_rowOnFile)
        .isOnFile(gcnDatabase, QStringLiteral("DraftDetails"));
}

// The order is that of rowColumns and of the placeholders in writeDraftRow. The net displacement,
// FinalResult[9], is required as well, so a draft whose calculation did not get that far cannot be
// stored.
QVariantList clsDraft::rowValues() const
{
    return {decimalParam(m_SpecificGravity),
            static_cast<int>(m_DraftType),
            decimalParam(m_FwdPort),
            decimalParam(m_FwdStbd),
            decimalParam(m_MidPort),
            decimalParam(m_MidStbd),
            decimalParam(m_AftPort),
            decimalParam(m_AftStbd),
            m_ListCorrected,
            decimalParam(m_FinalResult[9]),
            m_Comments.isNull() ? QStringLiteral("") : m_Comments,
            DateToDateTime(m_HGDate + QLatin1Char(' ') + m_HGTime).toLongLong()};
}

void clsDraft::writeDraftRow(qint32 RecordID)
{
    // Every value is taken before anything is written: a blank one cannot be stored.
    const QVariantList values = rowValues();
    // Only a candidate at this point; it counts as the row on file once SaveCommitted copies it.
    m_rowWritten = values;
    // An update leaves the row's survey alone: RecordID is used only for a new row. The draft's id
    // goes last, for the WHERE clause.
    if (m_DraftMode != 0) {
        QVariantList params = values;
        params << m_DraftID;
        const int changed =
            gcnDatabase.execute(QStringLiteral("UPDATE DraftDetails SET SpecificGravity = ?, DraftType = ?, FwdPortDraft = ?, "
                                               "FwdStbdDraft = ?, MidshipPortDraft = ?, MidshipStbdDraft = ?, AftPortDraft = ?, "
                                               "AftStbdDraft = ?, ListCorrected = ?, NetDisplacement = ?, Comments = ?, "
                                               "\"DateTime\" = ? WHERE DraftID = ?"),
                                params);
        // A row that is not there is not saved.
        if (changed != 1) throw std::runtime_error("draft row not on file");
        return;
    }
    const qint32 id = GetNewDraftID();
    // No number could be drawn; it has already been reported.
    if (id == 0) throw std::runtime_error("no new DraftID");
    m_DraftID = id;
    // The draft now belongs to that survey: deleting the initial draft deletes this survey.
    m_RecordID = RecordID;
    // The two keys come before the twelve stored values, filling the fourteen placeholders in
    // column order.
    QVariantList params{m_DraftID, RecordID};
    params << values;
    gcnDatabase.execute(QStringLiteral("INSERT INTO DraftDetails (DraftID, RecordID, SpecificGravity, DraftType, "
                                       "FwdPortDraft, FwdStbdDraft, MidshipPortDraft, MidshipStbdDraft, AftPortDraft, "
                                       "AftStbdDraft, ListCorrected, NetDisplacement, Comments, \"DateTime\") "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        params);
}

// Inserts the list's rows under the draft's current id, not under the DraftID held in the list,
// since a new draft's id is drawn only during the save. SaveDraft has already removed the old
// rows. Quantities of 12.5, 0 and 3 give two inserts.
void clsDraft::writeDeductions()
{
    Recordset& list = m_rsDeductions;
    if (!list.isOpen()) throw DbError(dberr::kObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
    if (list.recordCount() <= 0) return;
    // Only non-zero quantities are stored; the zero rows leave the list.
    for (list.moveFirst(); !list.eof(); list.moveNext()) {
        // A blank quantity throws and so fails the whole save; it is not taken as zero.
        const Decimal quantity = required(list.decimal(QStringLiteral("Quantity")));
        if (quantity.isZero()) {
            list.deleteCurrent();
            continue;
        }
        gcnDatabase.execute(QStringLiteral("INSERT INTO DeductionTrans (DraftID, ItemID, Quantity) VALUES (?, ?, ?)"),
                            {m_DraftID, list.value(QStringLiteral("ItemID")), QVariant::fromValue(quantity)});
    }
}

// The reset happens only after a successful delete, so that a failed one leaves the draft's
// readings and keys in place for another try.
qint32 clsDraft::DeleteDraft()
{
    const qint32 status = DeleteStoredRow();
    if (status == status::kDone) NewDraft();
    return status;
}

qint32 clsDraft::DeleteStoredRow()
{
    m_lastFailureCause.clear();
    // A draft that was never stored has no row to remove, so the call succeeds without touching
    // the database.
    if (m_DraftMode == 1) {
        try {
            if (m_DraftType == 0)  // the initial draft takes its whole survey with it
                gcnDatabase.execute(QStringLiteral("DELETE FROM DraftParticulars WHERE RecordID = ?"), {m_RecordID});
            else
                gcnDatabase.execute(QStringLiteral("DELETE FROM DraftDetails WHERE DraftID = ?"), {m_DraftID});
        } catch (const std::exception& e) {
            m_lastFailureCause = plainCause(e);
            return status::kDeleteFailed;
        }
    }
    return status::kDone;
}

// Set the draft type before calling, since it selects the row along with RecordID. The date and
// time pick one particular draft; without them a daily fetch takes the latest one, and an Initial
// or Final fetch needs no more because a survey holds one of each.
qint32 clsDraft::GetDraft(qint32 RecordID, const QString& DDate, const QString& DTime)
{
    try {
        QString sql = QStringLiteral("SELECT * FROM DraftDetails WHERE RecordID = ? AND DraftType = ?");
        QVariantList params{RecordID, static_cast<int>(m_DraftType)};
        if (!DDate.isEmpty() || !DTime.isEmpty()) {
            sql += QStringLiteral(" AND \"DateTime\" = ?");
            params << DateToDateTime(DDate + QLatin1Char(' ') + DTime).toLongLong();
        } else if (m_DraftType == 2) {
            // Of daily drafts stamped on the 1st, 2nd and 3rd of a month, this picks the one of
            // the 3rd.
            sql += QStringLiteral(" AND \"DateTime\" = (SELECT MAX(\"DateTime\") FROM DraftDetails "
                                  "WHERE RecordID = ? AND DraftType = 2)");
            params << RecordID;
        }
        m_rsDraft.close();
        m_rsDraft.open(sql, gcnDatabase, params);
        if (m_rsDraft.eof()) {
            NewDraft();
            return status::kNoStoredDraft;
        }
        const Recordset& r = m_rsDraft;
        m_DraftID = r.value(QStringLiteral("DraftID")).toInt();
        m_RecordID = r.value(QStringLiteral("RecordID")).toInt();
        // The members are assigned directly, not through the setters, so that loading stored
        // values does not raise m_ToSave.
        m_SpecificGravity = r.decimal(QStringLiteral("SpecificGravity"));
        const QVariant stamp = r.value(QStringLiteral("DateTime"));
        m_HGDate = DateTimeToDate(stamp);
        m_HGTime = DateTimeToTime(stamp);
        m_FwdPort = r.decimal(QStringLiteral("FwdPortDraft"));
        m_FwdStbd = r.decimal(QStringLiteral("FwdStbdDraft"));
        m_MidPort = r.decimal(QStringLiteral("MidshipPortDraft"));
        m_MidStbd = r.decimal(QStringLiteral("MidshipStbdDraft"));
        m_AftPort = r.decimal(QStringLiteral("AftPortDraft"));
        m_AftStbd = r.decimal(QStringLiteral("AftStbdDraft"));
        m_ListCorrected = r.value(QStringLiteral("ListCorrected")).toBool();
        m_Comments = r.text(QStringLiteral("Comments"));
        m_rowOnFile.clear();
        // Kept as the database returned them, not as converted above, for StillOnFile to compare
        // with the row later.
        for (const QString& column : rowColumns()) m_rowOnFile << r.value(column);

        m_rsDeductions.close();
        m_rsDeductions.open(QStringLiteral("SELECT DraftID, ItemID, Quantity FROM DeductionTrans WHERE DraftID = ?"),
                            gcnDatabase, {m_DraftID});
        Decimal total(0);
        // A blank quantity counts as 0: 12.5, blank and 3 add up to 15.5. The loop runs the list
        // to its end, so the cursor is put back on the first row afterwards.
        for (; !m_rsDeductions.eof(); m_rsDeductions.moveNext())
            total += m_rsDeductions.decimal(QStringLiteral("Quantity")).value_or(Decimal(0));
        if (m_rsDeductions.recordCount() > 0) m_rsDeductions.moveFirst();
        m_TotDeductibles = total;

        // Set last, so that the draft is marked as stored only once its row and its deductions
        // have both been read.
        m_DraftMode = 1;
        m_HasRecord = true;
    } catch (const std::exception&) {
        return status::kFetchFailed;
    }
    Calculate(0);  // its messages appear as usual; the fetch itself succeeded
    return status::kDone;
}

}  // namespace hg
