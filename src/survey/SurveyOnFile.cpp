/*
 * Keeps a survey row as it was read and compares it with the database before the window writes
 * over or deletes it. The row in m_row and the set of known daily drafts are the memory that the
 * checks measure the file against, so both must be renewed after a fetch or a committed write.
 * Most checks also filter by m_loading, which has to be set before they are used. The header write
 * itself leaves m_row alone, and the caller passes the new row to replaceRow.
 */
#include "SurveyOnFile.h"

#include <algorithm>
#include <stdexcept>

#include "Connection.h"
#include "RowAsRead.h"
#include "SourceFailure.h"
#include "clsDraft.h"
#include "mdlGlobalDeclarations.h"

namespace hg {

namespace {
constexpr qint16 kInitialDraft = 0;
const QString kDailyDraftIds = QStringLiteral("SELECT DraftID FROM DraftDetails WHERE RecordID = ? AND DraftType = 2");
}  // namespace

// isOpen comes first so that a closed recordset is not asked for its position.
bool SurveyOnFile::hasCurrentRow() const { return m_row.isOpen() && !m_row.eof() && !m_row.bof(); }

void SurveyOnFile::replaceRow(Recordset&& row)
{
    if (m_row.isOpen()) m_row.close();
    m_row = std::move(row);
}

// With the row closed, hasCurrentRow is false, so surveyRowAsRead refuses and deletedSinceRead
// does not claim a deletion.
void SurveyOnFile::forgetSurveyRow() { m_row.close(); }

bool SurveyOnFile::holdsSurveyRow(bool hasParticulars, qint32 recordId) const
{
    if (hasParticulars) return true;
    // Fetched, but its drafts were not: the header row is on show all the same.
    return recordId > 0 && hasCurrentRow() && m_row.recordCount() > 0 &&
           m_row.value(QStringLiteral("RecordID")).toInt() == recordId;
}

// A number that belongs to a survey of the other kind gives an empty recordset, not an error.
Recordset SurveyOnFile::readSurveyRow(qint32 recordId) const
{
    Recordset row;
    row.open(QStringLiteral("SELECT * FROM DraftParticulars WHERE RecordID = ? AND IsLoading = ?"), gcnDatabase,
             {recordId, m_loading ? 1 : 0});
    return row;
}

// The number and kind come from the window, the other five columns from the row as read; a change
// to any of them on file makes the answer false.
bool SurveyOnFile::surveyRowAsRead(qint32 recordId) const
{
    if (!hasCurrentRow()) return false;
    if (m_row.value(QStringLiteral("RecordID")).toInt() != recordId) return false;
    QStringList columns{QStringLiteral("RecordID"), QStringLiteral("IsLoading")};
    QVariantList values{recordId, m_loading ? 1 : 0};
    for (const char* column : {"ShipID", "VoyageID", "PortID", "Cargo", "Constant"}) {
        columns << QString::fromLatin1(column);
        // Reads the column just appended, which keeps names and values paired by position.
        values << m_row.value(columns.last());
    }
    return RowAsRead(columns, values).isOnFile(gcnDatabase, QStringLiteral("DraftParticulars"));
}

// Cargo and Constant are left out, so an edit of those alone is not taken for a deletion, while a
// changed ship, voyage or port is. IS lets a null match a null: with "=", a row read without a
// port would count 0 and seem deleted.
bool SurveyOnFile::deletedSinceRead(qint32 recordId) const
{
    return hasCurrentRow() &&
           gcnDatabase
                   .scalar(QStringLiteral("SELECT count(*) FROM DraftParticulars WHERE RecordID = ? AND IsLoading = ? AND "
                                          "ShipID IS ? AND VoyageID IS ? AND PortID IS ?"),
                           {recordId, m_loading ? 1 : 0, m_row.value(QStringLiteral("ShipID")),
                            m_row.value(QStringLiteral("VoyageID")), m_row.value(QStringLiteral("PortID"))})
                   .toInt() == 0;
}

bool SurveyOnFile::storedConstantDiffers(const QVariant& written) const
{
    if (!hasCurrentRow()) return false;
    const QVariant stored = m_row.value(QStringLiteral("Constant"));
    const QVariant value = toDbValue(written);
    // Null and 0 differ, two nulls do not, and two values are compared as numbers, so 12.50 and
    // 12.5 are equal.
    return stored.isNull() != value.isNull() || (!stored.isNull() && stored.toDouble() != value.toDouble());
}

// Compares with "=", so a null ship or port matches no survey and the result is none.
std::optional<bool> SurveyOnFile::loadingOfSurveyWith(const QVariant& shipId, const QString& voyageId, const QVariant& portId)
{
    // One index spans both kinds: the survey in the way may be of either.
    const QVariant loading = gcnDatabase.scalar(
        QStringLiteral("SELECT IsLoading FROM DraftParticulars WHERE ShipID = ? AND VoyageID = ? AND PortID = ?"),
        {shipId, voyageId, portId});
    if (loading.isNull()) return std::nullopt;
    return loading.toInt() != 0;
}

qint32 SurveyOnFile::GetNewRecordID(qint32 largestShown)
{
    try {
        Recordset rs;
        rs.open(QStringLiteral("SELECT MAX(RecordID) AS MaxRecordID FROM DraftParticulars"), gcnDatabase);
        // MAX over an empty table still returns one row, holding null, hence the null test besides
        // eof. With 41 on file and 45 still shown the new number is 46; with an empty table and 0
        // shown it is 1.
        const QVariant v = rs.eof() ? QVariant() : rs.value(0);
        // Another program may have deleted a survey that a window here still shows: its number
        // is not given to a new one.
        return std::max(v.isNull() ? 1 : v.toInt() + 1, largestShown + 1);
    } catch (const std::exception& e) {
        ShowSourceFailure(e, QStringLiteral("clsDraft::GetNewRecordID"));
        // writeSurveyHeader refuses 0, so a failed draw cannot end in a stored survey.
        return 0;
    }
}

qint32 SurveyOnFile::writeSurveyHeader(bool onFile, const Header& header, const QVariant& constant, qint32 newRecordId) const
{
    // The order must match the placeholders of both statements below. A ship or port that was not
    // chosen is written as null, not as 0.
    const QVariantList values{header.shipId.isValid() ? QVariant(header.shipId.toInt()) : QVariant(), header.voyageId,
                              header.portId.isValid() ? QVariant(header.portId.toInt()) : QVariant(), header.cargo};
    if (onFile) {
        // The number comes from the row as read, so `onFile` requires that m_row has a current
        // row.
        const qint32 recordId = m_row.value(QStringLiteral("RecordID")).toInt();
        const int changed =
            gcnDatabase.execute(QStringLiteral("UPDATE DraftParticulars SET ShipID = ?, VoyageID = ?, PortID = ?, Cargo = ?, "
                                               "Constant = ? WHERE RecordID = ?"),
                                QVariantList(values) << constant << recordId);
        // A row that is not there is not saved.
        if (changed != 1) throw std::runtime_error("survey row not on file");
        return recordId;
    }
    // No number could be drawn (already reported): a survey 0 must not be written.
    if (newRecordId <= 0) throw std::runtime_error("no new RecordID");
    gcnDatabase.execute(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, "
                                       "Constant, IsLoading) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                        QVariantList{newRecordId} << values << constant << (m_loading ? 1 : 0));
    return newRecordId;
}

void SurveyOnFile::deleteSurveyWithoutInitialDraft(qint32 recordId) const
{
    // The count of deleted rows is not looked at, so a survey already gone passes without an
    // error.
    gcnDatabase.execute(QStringLiteral("DELETE FROM DraftParticulars WHERE RecordID = ? AND IsLoading = ?"),
                        {recordId, m_loading ? 1 : 0});
}

bool SurveyOnFile::underSurvey(const clsDraft& draft, qint32 recordId)
{
    // A fetch that stopped halfway leaves drafts of the survey shown before.
    return draft.DraftMode() == 0 || draft.RecordID() == recordId;
}

bool SurveyOnFile::deletableAsRead(qint32 recordId, bool surveyOnFile, const clsDraft& draft,
                                   std::initializer_list<clsDraft*> shown) const
{
    // A stored draft only under the survey row it read. The Initial draft takes the whole survey,
    // so an Initial or Final draft never read here must not be on file.
    if (!surveyOnFile || !surveyRowAsRead(recordId)) return false;
    const bool wholeSurvey = draft.DraftType() == kInitialDraft;
    // Drafts are matched by address: `draft` must be one of the objects in `shown`, or its own
    // state goes unchecked. A Final or Daily draft is checked alone, an Initial one together with
    // all the others.
    for (clsDraft* other : shown)
        if ((other == &draft || wholeSurvey) && !(underSurvey(*other, recordId) && other->StillOnFile(recordId))) return false;
    return !wholeSurvey || onlyKnownDailyDrafts(recordId);
}

QSet<qint32> SurveyOnFile::dailyDraftsOnFile(qint32 recordId)
{
    QSet<qint32> ids;
    Recordset daily;
    daily.open(kDailyDraftIds, gcnDatabase, {recordId});
    for (; !daily.eof(); daily.moveNext()) ids.insert(daily.value(0).toInt());
    return ids;
}

bool SurveyOnFile::readDailyDraftsKnown(qint32 recordId)
{
    try {
        m_dailyDraftsKnown = dailyDraftsOnFile(recordId);
    } catch (const std::exception&) {
        // With the set empty, onlyKnownDailyDrafts holds only for a survey without daily drafts,
        // so a failed read blocks deleting one that has some.
        m_dailyDraftsKnown.clear();
        return false;
    }
    return true;
}

bool SurveyOnFile::onlyKnownDailyDrafts(qint32 recordId) const
{
    // A subset test: with 4 and 7 known, finding only 4 on file passes, but finding 4 and 9 does
    // not.
    return m_dailyDraftsKnown.contains(dailyDraftsOnFile(recordId));
}

}  // namespace hg
